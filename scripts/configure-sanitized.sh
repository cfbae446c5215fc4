#!/usr/bin/env bash
# Configures build-fuzz/, the one sanitized build: clang with the address and undefined-behaviour
# sanitizers and libFuzzer's coverage, no Qt layer (the pdf_text fuzz target alone compiles the few
# Qt files that write a page's texts, and links Qt's libraries). It holds both the core tests
# (scripts/sanitize.sh) and the fuzz targets (scripts/fuzz.sh), so the core is compiled once for
# both. Line tables are all the debug information a sanitizer report needs for its file:line
# stack. Ninja is used when installed, unless build-fuzz/ was configured earlier with another
# generator.
set -euo pipefail
cd "$(dirname "$0")/.."
generator=()
if [ ! -f build-fuzz/CMakeCache.txt ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
CC=clang CXX=clang++ cmake "${generator[@]}" -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DTAVOLIN_QT=OFF \
      -DTAVOLIN_TESTS=ON -DTAVOLIN_FUZZ=ON -DTAVOLIN_SANITIZE=address,undefined >/dev/null
