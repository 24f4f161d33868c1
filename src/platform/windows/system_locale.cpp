/*
 * Asks Windows for the user's locale name, returned as UTF-8 or empty on failure, and for the ANSI
 * code page.
 */
#include "platform/system_locale.h"

#include "platform/windows/wide_text.h"

#include <windows.h>

namespace glyvern {

std::string systemLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH];
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0)
        return {};
    return windows::utf8FromWide(name);
}

int systemAnsiCodePage() {
    return static_cast<int>(GetACP());
}

} // namespace glyvern
