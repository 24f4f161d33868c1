#include "platform/errors.h"
#include "platform/windows/wide_text.h"

#include <windows.h>

namespace glyvern {

// The system's message for a GetLastError() code, in UTF-8, without the line end and full
// stop it comes with (the error box adds its own).
std::string systemErrorText(int systemError) {
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(systemError), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (n == 0 || text == nullptr)
        return "system error " + std::to_string(systemError);
    std::wstring message(text, n);
    ::LocalFree(text);
    while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' ||
                                message.back() == L' ' || message.back() == L'.'))
        message.pop_back();
    return windows::utf8FromWide(message);
}

} // namespace glyvern
