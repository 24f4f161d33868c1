#include "platform/save_interrupt.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace glyvern {

namespace {

// Enough for every picture export-set stages at once, plus a font file.
constexpr size_t SlotCount = 256;

// Plain atomic pointers: the handler may read them at any instant, with no lock to take.
std::array<std::atomic<const char*>, SlotCount> temporaries{};
static_assert(std::atomic<const char*>::is_always_lock_free);

constexpr int TerminatingSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTemporariesAndDie(int signal) {
    for (auto& slot : temporaries)
        if (const char* path = slot.load(std::memory_order_acquire))
            ::unlink(path);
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

int registerTemporary(const char* path) {
    for (size_t i = 0; i < SlotCount; ++i) {
        const char* expected = nullptr;
        if (temporaries[i].compare_exchange_strong(expected, path, std::memory_order_acq_rel))
            return static_cast<int>(i);
    }
    return -1;
}

void unregisterTemporary(int slot) {
    if (slot >= 0 && static_cast<size_t>(slot) < SlotCount)
        temporaries[static_cast<size_t>(slot)].store(nullptr, std::memory_order_release);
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
