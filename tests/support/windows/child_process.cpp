// Child programs on Windows: CreateProcessW with pipes for both outputs. What only POSIX has
// (fork, file-size limits, another user) is refused with a reason; tests of it skip there.
#include "support/child_process.h"

#include "platform/utf8_path.h"
#include "platform/windows/wide_text.h"

#include <filesystem>
#include <stdexcept>
#include <thread>
#include <windows.h>

namespace glyvern::test {

namespace {

HANDLE handleOf(intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// The quoting the C runtime's argument parser undoes: backslashes are literal unless they come
// before a quote, where they are doubled.
std::wstring quoted(const std::wstring& argument) {
    // An empty argument must be quoted too, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // One backslash before a quote becomes three: two that read as one, and one that escapes
        // the quote. In C:\my dir the single backslash comes before a letter and stays single.
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    // Backslashes at the end stand before the closing quote, so they are doubled or they would
    // escape it.
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

std::string drain(HANDLE pipe) {
    std::string text;
    char chunk[4096];
    DWORD got = 0;
    // ReadFile fails once the last write end is closed and the pipe is empty, which is the normal
    // end here.
    while (::ReadFile(pipe, chunk, sizeof chunk, &got, nullptr) && got > 0)
        text.append(chunk, got);
    return text;
}

void makePipe(HANDLE& readEnd, HANDLE& writeEnd) {
    // Both ends start out inheritable, and the read end is then withdrawn, so the child gets only
    // the end it writes to.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        throw std::runtime_error("CreatePipe failed");
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
}

} // namespace

std::string runWithFileSizeLimit(long, const std::function<std::string()>&) {
    throw std::runtime_error("Windows has no file-size limits for a process");
}

ChildProgram::ChildProgram(const std::vector<std::string>& argv, const ChildOptions& options) {
    if (options.fileSizeLimit >= 0 || options.asNonRoot)
        throw std::runtime_error("file-size limits and another user are POSIX only");
    std::wstring commandLine;
    // Even an empty first argument yields two quote marks, so an empty commandLine means that
    // nothing has been added yet.
    for (const std::string& a : argv)
        commandLine += (commandLine.empty() ? L"" : L" ") + quoted(windows::wideFromUtf8(a));
    HANDLE outRead, outWrite, errRead, errWrite;
    makePipe(outRead, outWrite);
    makePipe(errRead, errWrite);
    // The child can use this handle as its input only if it is inheritable; reading NUL gives end
    // of file at once.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE nothing = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    const std::wstring program = windows::systemPath(argv.at(0));
    const std::wstring folder = options.folder.empty() ? L"" : windows::systemPath(options.folder);
    // CreateProcessW may write into the command line, hence the mutable data(). The parent's write
    // ends are closed right after, whether or not the start worked, because drain would never see
    // the end while one stayed open.
    const BOOL started =
        ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    ::CloseHandle(nothing);
    if (!started) {
        ::CloseHandle(outRead);
        ::CloseHandle(errRead);
        throw std::runtime_error("cannot start " + argv.at(0));
    }
    ::CloseHandle(process.hThread);
    pid_ = static_cast<pid_t>(process.dwProcessId);
    process_ = reinterpret_cast<intptr_t>(process.hProcess);
    out_ = reinterpret_cast<intptr_t>(outRead);
    err_ = reinterpret_cast<intptr_t>(errRead);
}

ChildProgram::~ChildProgram() {
    // wait() after the kill collects the process and closes the three handles.
    if (!waited_) {
        ::TerminateProcess(handleOf(process_), 1);
        wait();
    }
}

// Call it once, since it closes the handles it reads from.
ChildResult ChildProgram::wait() {
    ChildResult result;
    // Both pipes are drained together, so a program that fills one cannot stall on it.
    std::thread errors([&] { result.err = drain(handleOf(err_)); });
    // This thread reads the output while the other reads the errors; the join must come before
    // result.err is used.
    result.out = drain(handleOf(out_));
    errors.join();
    ::WaitForSingleObject(handleOf(process_), INFINITE);
    DWORD status = 0;
    ::GetExitCodeProcess(handleOf(process_), &status);
    ::CloseHandle(handleOf(out_));
    ::CloseHandle(handleOf(err_));
    ::CloseHandle(handleOf(process_));
    waited_ = true;
    // Codes above the int range turn negative: 0xC0000005, an access violation, reads as
    // -1073741819.
    result.status = static_cast<int>(status);
    return result;
}

ChildResult runProgram(const std::vector<std::string>& argv, const ChildOptions& options) {
    ChildProgram program(argv, options);
    return program.wait();
}

// Never empty here, so a test that asks first can skip with this reason.
std::string nonRootUnavailable() {
    return "Windows has no user nobody to drop to";
}

void giveToNonRoot(const std::string&) {}

std::string folderForNonRoot() {
    return utf8FromPath(std::filesystem::temp_directory_path());
}

} // namespace glyvern::test
