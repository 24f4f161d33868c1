// Ctrl+C, Ctrl+Break, closing the console window, logging off and shutting down end a save with
// its temporary files removed. The console runs its handler on a thread of its own, so
// SaveSignalsHeld is a lock the handler waits for.
#include "platform/save_interrupt.h"
#include "platform/temporary_registry.h"
#include "platform/windows/wide_text.h"

#include <mutex>
#include <windows.h>

namespace glyvern {

namespace {

std::mutex& registration() {
    static std::mutex lock;
    return lock;
}

BOOL WINAPI removeTemporariesOnExit(DWORD) {
    const std::lock_guard<std::mutex> held(registration());
    // The files are open with FILE_SHARE_DELETE; they go when the process closes them.
    removeRegisteredTemporaries(
        [](const char* path) { ::DeleteFileW(windows::systemPath(path).c_str()); });
    return FALSE; // the next handler, in the end the system's, ends the process
}

} // namespace

void installSaveInterruptHandlers() {
    ::SetConsoleCtrlHandler(removeTemporariesOnExit, TRUE);
}

SaveSignalsHeld::SaveSignalsHeld() : saved_{} {
    registration().lock();
}

SaveSignalsHeld::~SaveSignalsHeld() {
    registration().unlock();
}

} // namespace glyvern
