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

# The normal suite, in a temporary folder of its own that it must leave as it found it: only Qt's
# runtime-<user> folders may stay. Each of its processes may hold at most 6 GiB of data (ulimit -d:
# heap and private writable mappings), about four times the largest peak address space (VmPeak)
# of any process it runs: test_gui 1.4 GB, the program on an X display 1.05 GB, an ezdxf audit
# 0.39 GB, a core test 0.17 GB. So a test that allocates without end fails, not the machine. Data,
# not address space (ulimit -v): glibc reserves 64 MB of address space for each thread that
# allocates, so test_gui's VmPeak grows with the cores (0.31 GB with one arena), and a bound on
# address space fails it on a machine with more of them. The sanitizer and fuzz stages run with
# no bound: the sanitizers cannot start under one.
run_tests() {
  local folder left status=0
  folder=$(mktemp -d)
  chmod 1777 "$folder"
  (ulimit -d $((6 * 1024 * 1024)) && cd build &&
    TMPDIR="$folder" QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)") || status=$?
  left=$(find "$folder" -mindepth 1 -maxdepth 1 ! -name 'runtime-*')
  if [ -n "$left" ]; then
    printf 'Tests left these in the temporary folder:\n%s\n' "$left" >&2
    status=1
  fi
  rm -rf "$folder"
  return $status
}

stage "include rules" scripts/check-includes.sh
stage install scripts/install-deps.sh
stage build scripts/build.sh
stage tests run_tests
stage "sanitizer build" scripts/sanitize.sh build
stage "sanitizer tests" scripts/sanitize.sh test
stage "fuzz build" cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets
stage fuzz scripts/fuzz.sh
