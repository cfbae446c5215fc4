#!/usr/bin/env bash
# Times the program's start as a whole process, from exec to its main window first painted
# (TAVOLIN_QUIT_WHEN_SHOWN makes it quit then), 10 times, and prints each time and the median
# with the machine's core count and load. Runs offscreen unless QT_QPA_PLATFORM says otherwise
# (under a virtual display: QT_QPA_PLATFORM=xcb xvfb-run scripts/startup-time.sh).
# Usage: scripts/startup-time.sh [path to tavolin, default build/tavolin]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/tavolin}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" TAVOLIN_QUIT_WHEN_SHOWN=1
times=()
for run in $(seq 10); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to main window shown, ms: ${times[*]}"
echo "median of 10: $(( (sorted[4] + sorted[5]) / 2 )) ms on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
