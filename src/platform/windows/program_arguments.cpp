#include "platform/program_arguments.h"
#include "platform/windows/wide_text.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

namespace glyvern {

// argv holds the arguments in the ANSI code page, which loses what it cannot spell; the wide
// command line has them all.
std::vector<std::string> programArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(windows::utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

// The program writes UTF-8 with plain line ends, as on every other system: the console is told
// so, and the C runtime must not turn "\n" into "\r\n" (pictures may go to standard output).
void prepareStandardStreams() {
    ::SetConsoleOutputCP(CP_UTF8);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

} // namespace glyvern
