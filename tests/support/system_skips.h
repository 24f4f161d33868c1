#pragma once

#include <gtest/gtest.h>

// Marks a test of something only POSIX systems have (fork, signals, file-size limits, FIFOs,
// devices, file modes, other users): on Windows it is skipped with its reason, and the Windows
// counterpart, where there is one, sits beside it.
#ifdef _WIN32
#define SKIP_ON_WINDOWS(why) GTEST_SKIP() << "POSIX only: " << why
#else
#define SKIP_ON_WINDOWS(why) static_cast<void>(0)
#endif
