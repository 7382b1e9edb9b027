// Marks a station loop to be compiled twice, for the x86-64 baseline and for AVX2, with the choice made
// once at load time by the processor found. Both versions do the same IEEE operations in the same order
// (no fused multiply-add: the build sets -ffp-contract=off and AVX2 does not include FMA), so the
// results are the same to the last bit; only the number of stations done per instruction differs.
// Clang refuses to pass 32-byte lanes between an AVX2 clone and the inline helpers, which it compiles
// for the baseline; with clang, and in a build with ZARVEL_NO_CLONES, the loops are built for the
// baseline only.
#pragma once

#if defined(__x86_64__) && defined(__ELF__) && defined(__GNUC__) && !defined(__clang__) && !defined(ZARVEL_NO_CLONES)
#define ZARVEL_STATION_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define ZARVEL_STATION_LOOP
#endif
