#!/usr/bin/env bash
# Times `tavolin --print` of the DXF benchmarks' 60,000-entity file to a PDF file as a whole
# process and, when LibreCAD is installed, `librecad dxf2pdf` of the same file: 3 runs each,
# alternating, then the medians and their ratio.
# Usage: scripts/print-time.sh [path to tavolin, default build/tavolin]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/tavolin}"
[ -x build/bench/write_dxf_mix ] || cmake --build build --target write_dxf_mix >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bench/write_dxf_mix "$work/mix.dxf"
mkdir -p "$work/librecad" "$work/runtime"
chmod 700 "$work/runtime"

seconds() {  # seconds <command...>: runs it, prints its wall time in seconds
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}
median() { printf '%s\n' "$@" | sort -n | sed -n 2p; }

librecad=$(command -v librecad || true)
ours=() theirs=()
for run in 1 2 3; do
  ours+=("$(seconds "$program" --print "$work/mix.dxf" --output "$work/mix.pdf")")
  if [ -n "$librecad" ]; then
    theirs+=("$(seconds env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
                 "$librecad" dxf2pdf -a -t "$work/librecad" "$work/mix.dxf")")
  fi
done
echo "tavolin --print, s:     ${ours[*]}   median $(median "${ours[@]}")"
if [ -n "$librecad" ]; then
  echo "librecad dxf2pdf, s:    ${theirs[*]}   median $(median "${theirs[@]}")"
  awk -v a="$(median "${theirs[@]}")" -v b="$(median "${ours[@]}")" \
      'BEGIN { printf "tavolin is %.1f times as fast\n", a / b }'
else
  echo "LibreCAD is not installed: no comparison (apt-get install librecad)"
fi
echo "on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
