#pragma once

// Marks test-harness code that a fuzz target runs around each input (resets, snapshots): the
// fuzzer is given no coverage or comparison feedback from it, so its guidance comes from the
// program alone and the harness does not pay a callback for every comparison it makes.
#if defined(__clang__)
#define TAV_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define TAV_NO_COVERAGE
#endif
