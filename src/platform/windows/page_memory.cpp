// Large blocks of pages through VirtualAlloc; Windows commits them but backs only those touched.
#include "platform/page_memory.h"

#include <windows.h>

namespace glyvern::pages {

size_t pageSize() {
    static const size_t size = [] {
        SYSTEM_INFO info{};
        ::GetSystemInfo(&info);
        return static_cast<size_t>(info.dwPageSize);
    }();
    return size;
}

void* reserve(size_t size) {
    return ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void release(void* block, size_t) {
    ::VirtualFree(block, 0, MEM_RELEASE);
}

void keepOnly(void* block, size_t size, size_t keep) {
    if (keep < size)
        ::VirtualFree(static_cast<char*>(block) + keep, size - keep, MEM_DECOMMIT);
}

void discard(void* at, size_t size) {
    if (size > 0)
        ::VirtualAlloc(at, size, MEM_RESET, PAGE_READWRITE);
}

} // namespace glyvern::pages
