#!/usr/bin/env bash
# Builds every fuzz target of tests/fuzz with clang in build-fuzz/ and runs each for
# FUZZ_SECONDS seconds (default 60) from a copy of its seeds in tests/fuzz/corpus/<name>/, so the
# run never writes into the repository. The targets run side by side, as many at once as this
# process may use cores (`nproc`), each one process on one core for its full time, with its
# dictionary tests/fuzz/<name>.dict when it has one. A crash, a sanitizer finding, a hang or an
# unsound table fails the run; the input that caused it is kept in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
at_once=$(nproc)

scripts/configure-sanitized.sh
cmake --build build-fuzz -j"$at_once" --target fuzz_targets

findings=build-fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one target and writes what it has to say into $work/<name>.report: its inputs and rate,
# or its failure with the end of its log. The exit status tells whether it failed.
fuzz_one() {
  local target=$1 name corpus log report
  name=$(basename "$target" _fuzzer)
  corpus="$work/$name"
  report="$work/$name.report"
  log="$findings/$name.log"
  mkdir -p "$corpus"
  if [ -d "tests/fuzz/corpus/$name" ]; then cp -r "tests/fuzz/corpus/$name/." "$corpus/"; fi
  # A target's dictionary, tests/fuzz/<name>.dict, gives it words its seeds may lack.
  local dict=()
  if [ -f "tests/fuzz/$name.dict" ]; then dict=(-dict="tests/fuzz/$name.dict"); fi
  if "$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 "${dict[@]}" \
       -artifact_prefix="$findings/$name-" "$corpus" >"$log" 2>&1; then
    # libFuzzer's final stats: the inputs run and their average rate over the whole run.
    local runs rate
    runs=$(awk '/stat::number_of_executed_units:/ {print $2}' "$log")
    rate=$(awk '/stat::average_exec_per_sec:/ {print $2}' "$log")
    echo "$name: ${runs:-?} inputs in ${seconds}s, ${rate:-?} inputs per second" >"$report"
  else
    { echo "FAILED: $name; the last lines of its log:"; tail -n 60 "$log"; } >"$report"
    return 1
  fi
}

targets=()
for target in build-fuzz/tests/fuzz/*_fuzzer; do
  [ -x "$target" ] && targets+=("$target")
done

status=0
running=0
finish_one() {
  if ! wait -n; then status=1; fi
  running=$((running - 1))
}
for target in "${targets[@]}"; do
  [ $running -ge "$at_once" ] && finish_one
  name=$(basename "$target" _fuzzer)
  echo "Fuzzing $name for ${seconds}s (log: $findings/$name.log)"
  fuzz_one "$target" &
  running=$((running + 1))
done
while [ $running -gt 0 ]; do finish_one; done

# The reports in the targets' order, failures on stderr.
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzzer)
  report="$work/$name.report"
  if [ ! -f "$report" ]; then echo "FAILED: $name did not run" >&2
  elif grep -q '^FAILED:' "$report"; then cat "$report" >&2
  else cat "$report"; fi
done
exit $status
