#pragma once

#include <string>

namespace glyvern::test {

// A DejaVu font file as the font lookup reports it: from Debian's fonts-dejavu packages, or on
// Windows (under Wine) from the system's Fonts folder, where scripts/test puts copies of them.
inline std::string installedFont(const std::string& file) {
#ifdef _WIN32
    return "C:\\windows\\Fonts\\" + file;
#else
    return "/usr/share/fonts/truetype/dejavu/" + file;
#endif
}

// What the lookup says of a family that is not installed.
inline std::string unknownFamilyMessage(const std::string& family) {
#ifdef _WIN32
    return "No font of the family \"" + family + "\" is installed";
#else
    return "No font of the family \"" + family +
           "\" is installed; fontconfig matched DejaVu Sans Book (" +
           installedFont("DejaVuSans.ttf") + ") instead";
#endif
}

} // namespace glyvern::test
