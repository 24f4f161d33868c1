// Large blocks of pages through mmap, with transparent huge pages asked for where Linux has them.
#include "platform/page_memory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace glyvern::pages {

namespace {
constexpr size_t HugePage = size_t{2} << 20;
}

size_t pageSize() {
    static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

void* reserve(size_t size) {
    void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // A 4 KiB page costs a fault on first touch, which for a 291 MB file is most of its load;
    // a 2 MiB page costs one for 512 of them. Only a hint: without it the block works the same.
    if (size >= HugePage)
        ::madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
}

void release(void* block, size_t size) {
    ::munmap(block, size);
}

void keepOnly(void* block, size_t size, size_t keep) {
    if (keep < size)
        ::munmap(static_cast<char*>(block) + keep, size - keep);
}

void discard(void* at, size_t size) {
    if (size > 0)
        ::madvise(at, size, MADV_DONTNEED);
}

} // namespace glyvern::pages
