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

// Marks a test that measures or reads text as a font draws it. The editor's tests run under Qt's
// offscreen platform on Windows too, which finds no font there and draws every character as a
// box; the real-window tests under Wine show the text drawn.
#ifdef _WIN32
#define SKIP_TEXT_ON_WINDOWS()                                                                     \
    GTEST_SKIP() << "Qt's offscreen platform for Windows has no fonts: text is drawn as boxes"
#else
#define SKIP_TEXT_ON_WINDOWS() static_cast<void>(0)
#endif
