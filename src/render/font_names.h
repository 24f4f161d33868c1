#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace glyvern::render {

// Font family, style and extension names compare without regard to ASCII letter case.
inline std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace glyvern::render
