#!/usr/bin/env bash
# Builds the core and its tests with the address and undefined-behaviour sanitizers in
# build-asan/ (no Qt) and runs them, so that a write past a table's end, a use after free or an
# overflow fails the run instead of passing unnoticed.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVOLIN_QT=OFF \
      -DTAVOLIN_SANITIZE=address,undefined >/dev/null
cmake --build build-asan -j"$(nproc)"
cd build-asan
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
ctest --output-on-failure -j"$(nproc)"
