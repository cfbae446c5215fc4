#!/usr/bin/env bash
# How much of what ezdxf draws of each DXF file in a folder Open DXF shows: builds the dump
# program (build/, configured as README says) and runs tests/dxf/render_compare.py on every .dxf
# file of the folder, two rows a file (its ink, then its lines of text). The folder defaults to
# ../shared/dxf-samples beside the checkout; options after it go to render_compare.py (--png
# FOLDER keeps the images, --texts gives a row to each line of text).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-../shared/dxf-samples}"
[ $# -gt 0 ] && shift
if [ ! -d "$folder" ]; then
  echo "No folder $folder: name the folder of DXF files to compare." >&2
  exit 2
fi
cmake --build build --target dxf_render_dump >/dev/null
exec /usr/bin/python3 tests/dxf/render_compare.py --dump build/tests/dxf_render_dump "$@" "$folder"
