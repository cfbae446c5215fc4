#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tavolin from the caller's folder with the
# caller's arguments: ./run.sh site.zkd opens site.zkd; ./run.sh --print site.dxf --output
# site.pdf prints with no window (--help, --version and --print need no display).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# What the build says goes to standard error: standard output is the program's.
(cd "$here" && scripts/install-deps.sh && scripts/build.sh) >&2
needs_display=1
for arg in "$@"; do
  case "$arg" in
    --) break ;;
    --help | -h | --version | --print) needs_display=0 ;;
  esac
done
if [ $needs_display -eq 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. To run without a desktop, use:  xvfb-run ./run.sh" >&2
  exit 1
fi
exec "$here/build/tavolin" "$@"
