#pragma once

#include <string>
#include <vector>

namespace glyvern::test {

// A picture of the public BMP Suite with the outcome its INVENTORY.txt gives it.
struct SuiteFile {
    std::string name;    // "g/pal1.bmp"
    std::string path;    // full path
    std::string outcome; // "decodes as standard", "reject: bpp 2", "GAP: ..." and so on
};

// The suite's folder, or "" when it is not there (the tests then skip).
std::string bmpSuiteDir();

// Every file in folder ("g", "q", "b" or "x"), sorted by name, each with its inventory line's
// outcome ("" when the inventory has no line for it).
std::vector<SuiteFile> bmpSuiteFiles(const std::string& folder);

} // namespace glyvern::test
