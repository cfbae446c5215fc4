#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tavolin.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. To run without a desktop, use:  xvfb-run ./run.sh" >&2
  exit 1
fi
exec build/tavolin "$@"
