#!/usr/bin/env bash
# Times `tavolin --print` to a PDF file as a whole process, on the generated files of
# bench/dxf_mix.h: the DXF benchmarks' 60,000-entity mix, the 60,000-entity plan with its DASHED
# and CENTER layers, and the same plan with every line type CONTINUOUS. When LibreCAD is
# installed, `librecad dxf2pdf` of the mix and of the plan are timed beside it. 3 rounds of one
# run each, then the medians (and the largest memory our program took) and the ratios.
# Usage: scripts/print-time.sh [path to tavolin, default build/tavolin]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/tavolin}"
[ -x build/bench/write_dxf_mix ] || cmake --build build --target write_dxf_mix >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bench/write_dxf_mix "$work/mix.dxf"
build/bench/write_dxf_mix --plan "$work/plan.dxf"
build/bench/write_dxf_mix --plan-continuous "$work/plan-continuous.dxf"
mkdir -p "$work/librecad" "$work/runtime"
chmod 700 "$work/runtime"

# run <command...>: runs it and prints its wall time in seconds, and with GNU time installed
# the most memory it held, in MB, after a space.
run() {
  local start end
  start=$(date +%s%N)
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -f %M -o "$work/memory" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  else
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  fi
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
  [ -x /usr/bin/time ] && awk '{ printf " %.0f", $1 / 1024 }' "$work/memory"
  return 0
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

librecad=$(command -v librecad || true)
files=(mix plan plan-continuous)
declare -A seconds memory theirs
for _ in 1 2 3; do
  for f in "${files[@]}"; do
    read -r s m <<<"$(run "$program" --print "$work/$f.dxf" --output "$work/$f.pdf")"
    seconds[$f]+="$s " memory[$f]+="${m:-} "
  done
  [ -n "$librecad" ] || continue
  for f in mix plan; do
    read -r s _ <<<"$(run env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
                        "$librecad" dxf2pdf -a -t "$work/librecad" "$work/$f.dxf")"
    theirs[$f]+="$s "
    # Its PDF goes to the disk now rather than during the next run timed.
    sync
  done
done
for f in "${files[@]}"; do
  # shellcheck disable=SC2086
  ours=$(median ${seconds[$f]})
  printf '%-16s tavolin --print, s:  %s  median %s' "$f" "${seconds[$f]}" "$ours"
  # shellcheck disable=SC2086
  [ -n "${memory[$f]// /}" ] && printf ', most memory %s MB' "$(printf '%s\n' ${memory[$f]} | sort -n | tail -1)"
  echo
  if [ -n "${theirs[$f]:-}" ]; then
    # shellcheck disable=SC2086
    lc=$(median ${theirs[$f]})
    printf '%-16s librecad dxf2pdf, s: %s  median %s\n' "" "${theirs[$f]}" "$lc"
    awk -v a="$lc" -v b="$ours" -v f="$f" 'BEGIN { printf "%-16s tavolin is %.1f times as fast\n", "", a / b }'
  fi
done
# shellcheck disable=SC2086
awk -v a="$(median ${seconds[plan]})" -v b="$(median ${seconds[plan-continuous]})" \
    'BEGIN { printf "the plan takes %.2f times the time of the same plan all CONTINUOUS", a / b }'
if [ -n "${memory[plan]// /}" ]; then
  # shellcheck disable=SC2086
  awk -v a="$(median ${memory[plan]})" -v b="$(median ${memory[plan-continuous]})" \
      'BEGIN { printf " and %.2f times its memory (medians)", a / b }'
fi
echo
[ -n "$librecad" ] || echo "LibreCAD is not installed: no comparison (apt-get install librecad)"
echo "on $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
