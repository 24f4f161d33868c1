/*
 * Converts text between UTF-8 and UTF-16 and turns UTF-8 paths into the wide form the system calls
 * take. Each conversion asks the system twice, first for the length and then to fill a string of
 * that length.
 */
#include "platform/windows/wide_text.h"

#include <cctype>
#include <windows.h>

namespace glyvern::windows {

std::wstring wideFromUtf8(const std::string& text) {
    // A length of 0 makes the system call fail, so empty text is answered here.
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), n);
    return wide;
}

std::string utf8FromWide(const std::wstring& text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int n =
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

std::wstring systemPath(const std::string& path) {
    const std::wstring wide = wideFromUtf8(path);
    if (wide.empty() || wide.rfind(L"\\\\?\\", 0) == 0)
        return wide;
    // This count includes the closing null, the second call's does not, so n >= needed means the
    // path no longer fitted.
    const DWORD needed = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return wide;
    std::wstring full(needed, L'\0');
    const DWORD n = ::GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (n == 0 || n >= needed)
        return wide;
    full.resize(n);
    if (full.size() < MAX_PATH - 12) // room for the 8.3 name a new file may get
        return full;
    // \\server\share becomes \\?\UNC\server\share.
    if (full.rfind(L"\\\\", 0) == 0) // \\server\share\...
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

bool isDeviceName(const std::string& path) {
    // Without a separator npos + 1 wraps to 0, and the whole path is the name.
    std::string name = path.substr(path.find_last_of("\\/:") + 1);
    // Cut at the first dot: "nul.tar.gz" is still NUL.
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CONIN$" ||
        name == "CONOUT$")
        return true;
    return name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) &&
           name[3] >= '0' && name[3] <= '9';
}

} // namespace glyvern::windows
