#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> live{0};
std::atomic<size_t> peak{0};

// Each block carries its size in front; 16 bytes keep the default new alignment.
constexpr size_t HeaderSize = 16;

void* allocate(size_t size) {
    void* block = std::malloc(size + HeaderSize);
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<size_t*>(block) = size;
    const size_t now = live.fetch_add(size) + size;
    size_t seen = peak.load();
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
    return static_cast<char*>(block) + HeaderSize;
}

void release(void* p) noexcept {
    if (p == nullptr)
        return;
    void* block = static_cast<char*>(p) - HeaderSize;
    live.fetch_sub(*static_cast<size_t*>(block));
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

namespace glyvern::test {

AllocationWatch::AllocationWatch() : startLive_(live.load()) {
    peak.store(startLive_);
}

size_t AllocationWatch::peakGrowth() const {
    const size_t top = peak.load();
    return top > startLive_ ? top - startLive_ : 0;
}

} // namespace glyvern::test
