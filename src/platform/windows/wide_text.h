#pragma once

// UTF-8 to UTF-16 and back, and paths as the wide Windows calls take them. Windows only.
#include <string>

namespace glyvern::windows {

std::wstring wideFromUtf8(const std::string& text);
std::string utf8FromWide(const std::wstring& text);

// path made absolute, with the \\?\ prefix when it is longer than the old 260-character limit,
// so that such paths open too. The wide calls all take it.
std::wstring systemPath(const std::string& path);

// Whether the path's last part is a name Windows keeps for a device in every folder (NUL, CON,
// COM1, "nul.txt" ...): opening it reaches the device, not a file.
bool isDeviceName(const std::string& path);

} // namespace glyvern::windows
