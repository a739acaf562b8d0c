#!/usr/bin/env bash
# Converts the example analysis in a folder of its own (demo/).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
out="$top/demo"
rm -rf "$out"
mkdir -p "$out"
cp "$top/examples/case1.inp" "$out/"
cd "$out"
printf 'case1.inp\nmodel.TP18\n' | "$build/csvconv"
ls -l
