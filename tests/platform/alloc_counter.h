#pragma once

#include <cstddef>

namespace glyvern::test {

// Counts the bytes held in this test program, so that a test can show that a reader stayed
// within its memory cap or refused a picture before allocating for it. On glibc every malloc
// is counted (operator new and C libraries such as libspng come through it): the program
// replaces the malloc family, or, under AddressSanitizer, which owns malloc, installs its
// allocation hooks. Elsewhere only operator new is counted.
class AllocationWatch {
public:
    AllocationWatch(); // starts watching: the peak is measured from the bytes held now
    // The most bytes held at once since the watch began, beyond those held at its start.
    size_t peakGrowth() const;

private:
    long long startLive_;
};

} // namespace glyvern::test
