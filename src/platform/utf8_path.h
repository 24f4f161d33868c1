#pragma once

#include <filesystem>
#include <string>

namespace glyvern {

// Every path in the program is UTF-8 in a std::string. std::filesystem takes a plain string in
// the system's narrow encoding, which on Windows is the ANSI code page, so paths cross into it
// only through these.
inline std::filesystem::path pathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace glyvern
