#!/usr/bin/env bash
# Configures and builds the whole project in build/ (Release).
set -euo pipefail
cd "$(dirname "$0")/.."
# Ninja (when installed) keeps every core busy to the end of the build; a build/ configured
# earlier keeps its generator.
generator=()
if [ ! -f build/CMakeCache.txt ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake "${generator[@]}" -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
