#include "fonts/pixel_words.h"

#include "fonts/font_file.h"
#include "platform/page_memory.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GLYVERN_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define GLYVERN_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define GLYVERN_POISON(at, size) ((void)(at), (void)(size))
#define GLYVERN_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

namespace glyvern {

namespace {

// Buffers are aligned as operator new aligns them.
constexpr size_t Alignment = alignof(std::max_align_t);
// The most pixel bytes ten sets can hold, and the alignment gaps between 2,240 buffers.
constexpr uint64_t MostPixelBytes =
    uint64_t{SetCount} * CharacterCount * MaxGlyphSide * MaxGlyphSide * 2;
constexpr size_t Gaps = size_t{SetCount} * CharacterCount * Alignment;
// Smaller files are read into ordinary buffers: the heap has room for them in pages it has
// touched already, where a block of their own would be new pages, each a fault.
constexpr uint64_t SmallestFile = uint64_t{4} << 20;
// Freed buffers' pages go back to the system once this much has been freed, in one pass over
// the freed ranges, rather than a system call for each glyph.
constexpr size_t DiscardAfter = size_t{8} << 20;

size_t roundUp(size_t n, size_t unit) {
    return (n + unit - 1) / unit * unit;
}

// One block for a file's glyph buffers. Buffers are cut from it front to back while it fills;
// it is given back when the fill has ended and its last buffer is freed.
struct Arena {
    char* base = nullptr;
    size_t size = 0; // reserved, in whole pages
    size_t used = 0;
    size_t live = 0;        // buffers not yet freed, plus one while the fill goes on
    size_t undiscarded = 0; // bytes freed since the last discard pass
    std::vector<std::pair<size_t, size_t>> freed; // [begin, end) offsets

    bool holds(const void* p) const {
        const char* c = static_cast<const char*>(p);
        return c >= base && c < base + size;
    }
};

// Every arena that still has buffers. Looked up on each free; there are seldom more than a
// few, and none at all when no file has been read. Never destroyed: glyphs in static objects
// are freed after main returns.
struct Registry {
    std::mutex lock;
    std::vector<Arena*> arenas;
};
Registry& registry() {
    static Registry* const r = new Registry;
    return *r;
}
std::atomic<size_t> arenaCount{0};

thread_local Arena* fillingArena = nullptr;

void dropArena(Arena* arena) {
    GLYVERN_UNPOISON(arena->base, arena->size);
    pages::release(arena->base, arena->size);
    std::vector<Arena*>& arenas = registry().arenas;
    arenas.erase(std::find(arenas.begin(), arenas.end(), arena));
    arenaCount.store(arenas.size(), std::memory_order_relaxed);
    delete arena;
}

// Merges the freed ranges (the alignment gaps between them belong to no one) and gives back
// the whole pages inside each.
void discardFreed(Arena& arena) {
    auto& ranges = arena.freed;
    std::sort(ranges.begin(), ranges.end());
    size_t kept = 0;
    for (size_t i = 1; i < ranges.size(); ++i) {
        if (ranges[i].first <= roundUp(ranges[kept].second, Alignment))
            ranges[kept].second = std::max(ranges[kept].second, ranges[i].second);
        else
            ranges[++kept] = ranges[i];
    }
    ranges.resize(ranges.empty() ? 0 : kept + 1);
    const size_t page = pages::pageSize();
    for (const auto& [begin, end] : ranges) {
        const size_t first = roundUp(begin, page);
        const size_t last = end / page * page;
        if (last > first)
            pages::discard(arena.base + first, last - first);
    }
    arena.undiscarded = 0;
}

} // namespace

namespace pixel_memory {

void* allocate(size_t bytes) {
    Arena* arena = fillingArena;
    if (arena != nullptr && bytes > 0) {
        const size_t at = roundUp(arena->used, Alignment);
        if (at <= arena->size && bytes <= arena->size - at) {
            const std::lock_guard<std::mutex> hold(registry().lock);
            arena->used = at + bytes;
            ++arena->live;
            GLYVERN_UNPOISON(arena->base + at, bytes);
            return arena->base + at;
        }
    }
    return ::operator new(bytes);
}

void deallocate(void* p, size_t bytes) noexcept {
    if (p == nullptr)
        return;
    if (arenaCount.load(std::memory_order_relaxed) > 0) {
        const std::lock_guard<std::mutex> hold(registry().lock);
        for (Arena* arena : registry().arenas) {
            if (!arena->holds(p))
                continue;
            GLYVERN_POISON(p, bytes);
            if (--arena->live == 0) {
                dropArena(arena);
                return;
            }
            const size_t at = static_cast<size_t>(static_cast<char*>(p) - arena->base);
            arena->freed.emplace_back(at, at + bytes);
            arena->undiscarded += bytes;
            if (arena->undiscarded >= DiscardAfter)
                discardFreed(*arena);
            return;
        }
    }
    ::operator delete(p);
}

} // namespace pixel_memory

PixelFill::PixelFill(uint64_t fileSize) : outerArena_(fillingArena) {
    fillingArena = nullptr;
    // The file's pixels are at most its size, and no more than ten sets can hold; a glyph the
    // file is too short for gets a buffer of its own.
    const uint64_t want = std::min(fileSize, MostPixelBytes) + Gaps;
    if (fileSize < SmallestFile)
        return;
    const size_t size = roundUp(static_cast<size_t>(want), pages::pageSize());
    auto arena = std::make_unique<Arena>();
    const std::lock_guard<std::mutex> hold(registry().lock);
    registry().arenas.reserve(registry().arenas.size() + 1);
    arena->base = static_cast<char*>(pages::reserve(size));
    if (arena->base == nullptr)
        return; // the buffers come from the heap, as any other's
    arena->size = size;
    arena->live = 1;
    GLYVERN_POISON(arena->base, arena->size);
    registry().arenas.push_back(arena.get());
    arenaCount.store(registry().arenas.size(), std::memory_order_relaxed);
    arena_ = arena.get();
    fillingArena = arena.release();
}

PixelFill::~PixelFill() {
    fillingArena = static_cast<Arena*>(outerArena_);
    auto* arena = static_cast<Arena*>(arena_);
    if (arena == nullptr)
        return;
    const std::lock_guard<std::mutex> hold(registry().lock);
    if (--arena->live == 0) {
        dropArena(arena);
        return;
    }
    // What the file did not need goes back now; the buffers keep the rest.
    const size_t keep = roundUp(arena->used, pages::pageSize());
    GLYVERN_UNPOISON(arena->base + keep, arena->size - keep);
    pages::keepOnly(arena->base, arena->size, keep);
    arena->size = keep;
}

} // namespace glyvern
