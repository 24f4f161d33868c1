// Signals end a save with its temporary files removed.
#include "platform/save_interrupt.h"
#include "platform/temporary_registry.h"

#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace glyvern {

namespace {

constexpr int TerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTemporariesAndDie(int signal) {
    removeRegisteredTemporaries([](const char* path) { ::unlink(path); });
    // The signal stays blocked until the handler returns; it then ends the process as it
    // would have without the handler, so the parent sees the same status.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

sigset_t terminatingSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : TerminatingSignals)
        sigaddset(&set, s);
    return set;
}

} // namespace

void installSaveInterruptHandlers() {
    std::signal(SIGXFSZ, SIG_IGN);
    for (int s : TerminatingSignals) {
        struct sigaction old {};
        if (::sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue; // started with it ignored (nohup): keep it so
        struct sigaction action {};
        action.sa_handler = removeTemporariesAndDie;
        sigemptyset(&action.sa_mask);
        for (int other : TerminatingSignals)
            sigaddset(&action.sa_mask, other);
        ::sigaction(s, &action, nullptr);
    }
}

SaveSignalsHeld::SaveSignalsHeld() {
    static_assert(sizeof(sigset_t) <= sizeof saved_);
    const sigset_t set = terminatingSet();
    sigset_t old;
    ::pthread_sigmask(SIG_BLOCK, &set, &old);
    std::memcpy(saved_, &old, sizeof old);
}

SaveSignalsHeld::~SaveSignalsHeld() {
    sigset_t old;
    std::memcpy(&old, saved_, sizeof old);
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

} // namespace glyvern
