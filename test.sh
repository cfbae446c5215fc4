#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal suite, the core suite under
# the address and undefined-behaviour sanitizers, and each fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
scripts/sanitize.sh
scripts/fuzz.sh
