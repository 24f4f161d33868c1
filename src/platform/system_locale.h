#pragma once

#include <string>

namespace glyvern {

// The name of the locale the user runs under, as the system gives it: on POSIX the first
// non-empty of LC_ALL, LC_CTYPE and LANG ("ru_RU.UTF-8"), empty when none is set; on Windows
// the user's default locale ("ru-RU").
std::string systemLocaleName();

// The system's ANSI code page (GetACP) on Windows; 0 on POSIX, which has none.
int systemAnsiCodePage();

} // namespace glyvern
