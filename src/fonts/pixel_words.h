#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

namespace glyvern {

namespace pixel_memory {
// The allocator's side, in pixel_words.cpp.
void* allocate(size_t bytes);
void deallocate(void* p, size_t bytes) noexcept;
} // namespace pixel_memory

// A word made from this is left as it is instead of zeroed; see unsetWords().
struct UnsetWord {};

// The allocator of glyphs' pixel words. It behaves as std::allocator does, with two additions: a
// word can be made without zeroing it (unsetWords), and while a PixelFill is alive on the thread
// glyph buffers are cut from one block for the whole file being read, which a large file fills
// with far fewer page faults than thousands of separate buffers. Such a buffer is an ordinary one
// to everyone else: it can be changed, resized, moved, swapped and freed, on any thread.
template <class T> struct PixelAllocator {
    using value_type = T;
    using is_always_equal = std::true_type;

    PixelAllocator() = default;
    template <class U> PixelAllocator(const PixelAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(pixel_memory::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { pixel_memory::deallocate(p, n * sizeof(T)); }

    template <class U> void construct(U* p, UnsetWord) noexcept {
        ::new (static_cast<void*>(p)) U; // default-initialised: not zeroed
    }
    template <class U, class... Args> void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <class U> bool operator==(const PixelAllocator<U>&) const noexcept { return true; }
};

// A glyph's pixels: Width × Height 5-5-5 words.
using PixelWords = std::vector<uint16_t, PixelAllocator<uint16_t>>;

// Equal to plain words of the same values (a picture's, a sheet's).
inline bool operator==(const PixelWords& a, const std::vector<uint16_t>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// count UnsetWords, for a vector to be made of: it makes its words in one pass that does nothing.
class UnsetWords {
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = UnsetWord;
    using difference_type = std::ptrdiff_t;
    using pointer = const UnsetWord*;
    using reference = UnsetWord;

    UnsetWords() = default;
    explicit UnsetWords(difference_type at) : at_(at) {}
    UnsetWord operator*() const { return {}; }
    UnsetWord operator[](difference_type) const { return {}; }
    UnsetWords& operator++() { return ++at_, *this; }
    UnsetWords operator++(int) { return UnsetWords(at_++); }
    UnsetWords& operator--() { return --at_, *this; }
    UnsetWords operator--(int) { return UnsetWords(at_--); }
    UnsetWords& operator+=(difference_type n) { return at_ += n, *this; }
    UnsetWords& operator-=(difference_type n) { return at_ -= n, *this; }
    friend UnsetWords operator+(UnsetWords i, difference_type n) { return i += n; }
    friend UnsetWords operator+(difference_type n, UnsetWords i) { return i += n; }
    friend UnsetWords operator-(UnsetWords i, difference_type n) { return i -= n; }
    friend difference_type operator-(UnsetWords a, UnsetWords b) { return a.at_ - b.at_; }
    friend auto operator<=>(UnsetWords, UnsetWords) = default;

private:
    difference_type at_ = 0;
};

// A buffer of exactly count words that are not zeroed: for a reader that writes every one of them
// before anything reads it.
inline PixelWords unsetWords(size_t count) {
    return PixelWords(UnsetWords(0), UnsetWords(static_cast<std::ptrdiff_t>(count)));
}

// While alive, on the calling thread only: glyph buffers are cut one after another from a block
// of about fileSize bytes (the size of the file their words are read from). On destruction the
// block's unused end is given back; the block itself lives until the last buffer cut from it is
// freed.
class PixelFill {
public:
    explicit PixelFill(uint64_t fileSize);
    ~PixelFill();
    PixelFill(const PixelFill&) = delete;
    PixelFill& operator=(const PixelFill&) = delete;

private:
    void* arena_ = nullptr;
    void* outerArena_ = nullptr;
};

} // namespace glyvern
