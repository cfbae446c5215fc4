#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal suite, the core suite under
# the address and undefined-behaviour sanitizers, and each fuzz target for a minute. At the end,
# also after a failure, it prints how long each stage took.
set -euo pipefail
cd "$(dirname "$0")"

stages=()
begun=$SECONDS
minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
stage() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  stages+=("$(printf '%-16s %s' "$name" "$(minutes $((SECONDS - start)))")")
}
report() {
  echo "Stage times:"
  [ ${#stages[@]} -gt 0 ] && printf '  %s\n' "${stages[@]}"
  printf '  %-16s %s\n' total "$(minutes $((SECONDS - begun)))"
}
trap report EXIT

run_tests() { (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"); }

stage "include rules" scripts/check-includes.sh
stage install scripts/install-deps.sh
stage build scripts/build.sh
stage tests run_tests
stage "sanitizer build" scripts/sanitize.sh build
stage "sanitizer tests" scripts/sanitize.sh test
stage "fuzz build" cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets
stage fuzz scripts/fuzz.sh
