#!/usr/bin/env bash
# Fails when a lower folder of src/ includes a header of a folder above it that it must not
# know: the database knows neither the engine, the commands nor the main window, and the engine
# knows neither the commands nor the main window. program/program.h, the one state, includes
# them all and is not one of these folders. The DXF folders are stages, each knowing only those
# it builds on, and the rest of the program knows them through dxf/dxf.h alone.
# Where a text stands is the engine's (engine/text_anchor.h): outside the rooms that run the
# window and its commands, no file reaches into Place Text or Text Edit for it.
set -euo pipefail
cd "$(dirname "$0")/.."

found=0
check() {  # check <folder> <forbidden folder or header>...
  local folder=$1
  shift
  local pattern
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($(IFS='|'; echo "$*"))[/\"]"
  if grep -rnE "$pattern" "src/$folder"; then found=1; fi
}
check database mainwindow engine commands
check engine mainwindow commands

dxf_folders=(dxf/format dxf/curves dxf/read dxf/kinds dxf/import dxf/write)
check dxf/format dxf/curves dxf/read dxf/kinds dxf/import dxf/write
check dxf/curves dxf/read dxf/kinds dxf/import dxf/write
check dxf/read dxf/kinds dxf/import dxf/write
check dxf/kinds dxf/import dxf/write
check dxf/write dxf/read dxf/kinds dxf/import
check dxf dxf/dxf.h
for folder in src/*/; do
  folder=${folder#src/}
  folder=${folder%/}
  if [ "$folder" != dxf ]; then check "$folder" "${dxf_folders[@]}"; fi
  case $folder in
    commands | mainwindow | qt | app) ;;
    *) check "$folder" commands/place_text.h commands/text_edit.h ;;
  esac
done

if [ "$found" -ne 0 ]; then
  echo "check-includes: the includes above reach from a lower folder into a higher one" >&2
  exit 1
fi
