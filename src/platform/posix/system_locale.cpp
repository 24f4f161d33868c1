#include "platform/system_locale.h"

#include <cstdlib>

namespace glyvern {

std::string systemLocaleName() {
    // The order setlocale(LC_CTYPE, "") reads them in: LC_ALL overrides, LANG is the fallback.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return {};
}

int systemAnsiCodePage() {
    return 0;
}

} // namespace glyvern
