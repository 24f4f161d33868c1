#pragma once

#include <cstddef>

namespace glyvern::test {

// Counts the bytes held through operator new in this test program (it replaces the global
// allocation functions), so a test can show that a reader stayed within its memory cap.
class AllocationWatch {
public:
    AllocationWatch(); // starts watching: the peak is measured from the bytes held now
    // The most bytes held at once since the watch began, beyond those held at its start.
    size_t peakGrowth() const;

private:
    size_t startLive_;
};

} // namespace glyvern::test
