#!/usr/bin/env bash
# Builds the core and its tests with the address and undefined-behaviour sanitizers in
# build-fuzz/ (clang, no Qt; the fuzz targets are built there too) and runs them, so that a write
# past a table's end, a use after free or an overflow fails the run instead of passing unnoticed.
# `scripts/sanitize.sh build` only builds, `scripts/sanitize.sh test` only runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
step="${1:-all}"
if [ "$step" != test ]; then
  scripts/configure-sanitized.sh
  cmake --build build-fuzz -j"$(nproc)"
fi
[ "$step" = build ] && exit 0
cd build-fuzz
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
ctest --output-on-failure -j"$(nproc)"
