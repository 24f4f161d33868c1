/*
 * Pairs each picture in one suite folder with the outcome text from the inventory. The suite is
 * located first, and a missing one gives an empty list. Otherwise the inventory becomes a map
 * keyed like "g/pal1.bmp", in which the directory walk looks up each file.
 */
#include "bmp_suite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace glyvern::test {

namespace {

std::string trim(const std::string& s) {
    const size_t begin = s.find_first_not_of(" \t");
    // Carriage return is stripped only at the end, where getline leaves it on files with CRLF line
    // ends.
    const size_t end = s.find_last_not_of(" \t\r");
    return begin == std::string::npos ? "" : s.substr(begin, end - begin + 1);
}

// INVENTORY.txt lines: name | what it tests | header facts | outcome
std::map<std::string, std::string> readInventory(const std::string& dir) {
    std::map<std::string, std::string> outcomes;
    std::ifstream in(dir + "/INVENTORY.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const size_t first = line.find('|');
        const size_t last = line.rfind('|');
        if (first == std::string::npos || first == last)
            continue;
        // Taking the last bar keeps bars in the middle columns harmless: "a | b | c | d" stores
        // "d" under "a". A repeated name keeps its last outcome.
        outcomes[trim(line.substr(0, first))] = trim(line.substr(last + 1));
    }
    return outcomes;
}

} // namespace

std::string bmpSuiteDir() {
    const std::string dir = GLYVERN_BMPSUITE_DIR;
    std::error_code error;
    // The error_code overload returns false for an unreadable path instead of throwing.
    return std::filesystem::is_directory(dir + "/g", error) ? dir : "";
}

std::vector<SuiteFile> bmpSuiteFiles(const std::string& folder) {
    const std::string dir = bmpSuiteDir();
    std::vector<SuiteFile> files;
    if (dir.empty())
        return files;
    const auto outcomes = readInventory(dir);
    for (const auto& entry : std::filesystem::directory_iterator(dir + "/" + folder)) {
        if (!entry.is_regular_file())
            continue;
        SuiteFile f;
        f.name = folder + "/" + entry.path().filename().string();
        f.path = entry.path().string();
        const auto it = outcomes.find(f.name);
        f.outcome = it == outcomes.end() ? "" : it->second;
        files.push_back(f);
    }
    // Directory iteration order is unspecified, so sorting keeps test runs repeatable.
    std::sort(files.begin(), files.end(),
              [](const SuiteFile& a, const SuiteFile& b) { return a.name < b.name; });
    return files;
}

} // namespace glyvern::test
