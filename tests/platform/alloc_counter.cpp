/*
 * Keeps a running total of the bytes the program holds, and the highest value of that total, so
 * that a watch can tell how far it rose after the watch began. The preprocessor picks one way of
 * seeing allocations: sanitizer hooks, a replaced malloc family or a replaced operator new. Each
 * way passes a new block's size to taken and the same size to given on release, since a difference
 * would stay in the total. The two counters are atomics shared by the whole process, and a new
 * watch resets the peak for every watch.
 */
#include "alloc_counter.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define GLYVERN_COUNT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLYVERN_COUNT_ASAN 1
#endif
#endif
#if !defined(GLYVERN_COUNT_ASAN) && defined(__GLIBC__)
#define GLYVERN_COUNT_MALLOC 1
#endif

namespace {

// Signed: a block freed that was taken before counting began (or through a call not replaced)
// may take the count below where it started.
std::atomic<long long> live{0};
std::atomic<long long> peak{0};

void taken(size_t size) {
    const long long now =
        live.fetch_add(static_cast<long long>(size)) + static_cast<long long>(size);
    // A failed exchange reloads seen, so the loop ends once the peak is at least now, whichever
    // thread raised it.
    long long seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void given(size_t size) {
    live.fetch_sub(static_cast<long long>(size));
}

} // namespace

#if defined(GLYVERN_COUNT_ASAN)

// AddressSanitizer's allocator reports every block, operator new's included.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}

namespace {

void mallocHook(const volatile void*, size_t size) {
    taken(size);
}

void freeHook(const volatile void* p) {
    given(__sanitizer_get_allocated_size(p));
}

// Initialising this constant is what installs the hooks; its value is not read.
[[maybe_unused]] const int hooksInstalled =
    __sanitizer_install_malloc_and_free_hooks(mallocHook, freeHook);

} // namespace

#elif defined(GLYVERN_COUNT_MALLOC)

// glibc's own allocator under the replaced names; a block's size is what malloc_usable_size
// says, the same when it is taken and when it is given back.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
void __libc_free(void* p);
}

namespace {

void* counted(void* p) {
    if (p != nullptr)
        taken(malloc_usable_size(p));
    return p;
}

} // namespace

extern "C" {

void* malloc(size_t size) noexcept {
    return counted(__libc_malloc(size));
}

void* calloc(size_t count, size_t size) noexcept {
    return counted(__libc_calloc(count, size));
}

void* realloc(void* p, size_t size) noexcept {
    // Read first, because the old block may be gone once __libc_realloc returns.
    const size_t before = p != nullptr ? malloc_usable_size(p) : 0;
    void* moved = __libc_realloc(p, size);
    if (moved == nullptr && size != 0)
        return nullptr; // p is still held
    // Also reached when size is 0 and null comes back: the old block was freed, and counted then
    // adds nothing.
    given(before);
    return counted(moved);
}

void* reallocarray(void* p, size_t count, size_t size) noexcept {
    // Dividing avoids the very overflow it looks for, and a size of 0 must not reach the division.
    if (size != 0 && count > SIZE_MAX / size) {
        errno = ENOMEM;
        return nullptr;
    }
    // The replaced realloc does the counting; counting here too would take the block twice.
    return realloc(p, count * size);
}

void free(void* p) noexcept {
    if (p == nullptr)
        return;
    // The size can be asked only while the block is still held.
    given(malloc_usable_size(p));
    __libc_free(p);
}

void* memalign(size_t alignment, size_t size) noexcept {
    return counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(size_t alignment, size_t size) noexcept {
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
    // A power of two shares no bit with the number below it: 16 & 15 is 0, but 24 & 23 is 16.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* p = counted(__libc_memalign(alignment, size));
    if (p == nullptr)
        return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(size_t size) noexcept {
    return counted(__libc_valloc(size));
}

void* pvalloc(size_t size) noexcept {
    return counted(__libc_pvalloc(size));
}

} // extern "C"

#else

// Without a way to see malloc, operator new is counted; each block carries its size in front,
// 16 bytes keeping the default new alignment.
namespace {

constexpr size_t HeaderSize = 16;

// A request for 40 bytes mallocs 56, stores 40 at the front and returns the address 16 bytes in,
// so the block must be freed through release.
void* allocate(size_t size) {
    void* block = std::malloc(size + HeaderSize);
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    taken(size);
    return static_cast<char*>(block) + HeaderSize;
}

void release(void* p) noexcept {
    if (p == nullptr)
        return;
    void* block = static_cast<char*>(p) - HeaderSize;
    given(*static_cast<size_t*>(block));
    std::free(block);
}

} // namespace

void* operator new(size_t size) {
    return allocate(size);
}

void* operator new[](size_t size) {
    return allocate(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    // allocate reports failure by throwing, and that must not leave a noexcept function.
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept {
    release(p);
}

void operator delete[](void* p) noexcept {
    release(p);
}

void operator delete(void* p, size_t) noexcept {
    release(p);
}

void operator delete[](void* p, size_t) noexcept {
    release(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}

#endif

namespace glyvern::test {

AllocationWatch::AllocationWatch() : startLive_(live.load()) {
    peak.store(startLive_);
}

size_t AllocationWatch::peakGrowth() const {
    // A start of 1000 and a peak of 1500 give 500. A later watch may set the peak below this
    // start, and a negative difference must not reach the cast.
    const long long top = peak.load();
    return top > startLive_ ? static_cast<size_t>(top - startLive_) : 0;
}

} // namespace glyvern::test
