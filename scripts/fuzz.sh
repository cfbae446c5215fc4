#!/usr/bin/env bash
# Builds every fuzz target of tests/fuzz with clang in build-fuzz/ and runs each for
# FUZZ_SECONDS seconds (default 60) from a copy of its seeds in tests/fuzz/corpus/<name>/, so the
# run never writes into the repository. A crash, a sanitizer finding, a hang or an unsound
# table fails the run; the input that caused it is kept in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"

scripts/configure-sanitized.sh
cmake --build build-fuzz -j"$(nproc)" --target fuzz_targets

findings=build-fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for target in build-fuzz/tests/fuzz/*_fuzzer; do
  [ -x "$target" ] || continue
  name=$(basename "$target" _fuzzer)
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "tests/fuzz/corpus/$name" ]; then cp -r "tests/fuzz/corpus/$name/." "$corpus/"; fi
  log="$findings/$name.log"
  echo "Fuzzing $name for ${seconds}s (log: $log)"
  if "$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
       -artifact_prefix="$findings/$name-" "$corpus" >"$log" 2>&1; then
    # libFuzzer's final stats: the inputs run and their average rate over the whole run.
    runs=$(awk '/stat::number_of_executed_units:/ {print $2}' "$log")
    rate=$(awk '/stat::average_exec_per_sec:/ {print $2}' "$log")
    echo "$name: ${runs:-?} inputs in ${seconds}s, ${rate:-?} inputs per second"
  else
    echo "FAILED: $name; the last lines of its log:" >&2
    tail -n 60 "$log" >&2
    status=1
  fi
done
exit $status
