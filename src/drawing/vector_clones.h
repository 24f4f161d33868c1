#pragma once

// Marks a function whose loops carry a glyph's pixels to be compiled twice: for the x86-64
// baseline, and for AVX2, twice as wide, which the loader picks on a processor that has it.
// The choice is made through GNU indirect functions, so only where the toolchain has them;
// elsewhere the function is compiled once, as usual. Both versions come from the same source,
// so they draw the same pixels.
#if defined(__x86_64__) && defined(__linux__) && (defined(__GNUC__) || defined(__clang__))
#define GLYVERN_VECTOR_CLONES [[gnu::target_clones("avx2", "default")]]
#else
#define GLYVERN_VECTOR_CLONES
#endif
