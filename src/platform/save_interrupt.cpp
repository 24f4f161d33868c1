#include "platform/save_interrupt.h"
#include "platform/temporary_registry.h"

#include <array>
#include <atomic>

namespace glyvern {

namespace {

// Enough for every picture export-set stages at once, plus a font file.
constexpr size_t SlotCount = 256;

// Plain atomic pointers: the handler may read them at any instant, with no lock to take.
std::array<std::atomic<const char*>, SlotCount> temporaries{};
static_assert(std::atomic<const char*>::is_always_lock_free);

} // namespace

void removeRegisteredTemporaries(void (*remove)(const char* path)) noexcept {
    for (auto& slot : temporaries)
        if (const char* path = slot.load(std::memory_order_acquire))
            remove(path);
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

} // namespace glyvern
