#!/usr/bin/env bash
# Lays out the example suite in DEST: suite.csv and one folder per run holding the example
# analysis (case1.inp) and its result files, made by the example writer from the El Centro
# record scaled by the run's im.
#   make_runs.sh DEST [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
examples="$(dirname "$here")"
dest="${1:?usage: make_runs.sh DEST [BUILD_DIR]}"
build="$(cd "${2:-$examples/../build}" && pwd)"
mkdir -p "$dest"
cp "$here/suite.csv" "$dest/"
pids=()
while IFS=, read -r _ folder input result _ im; do
    mkdir -p "$dest/$folder"
    cp "$examples/case1.inp" "$dest/$folder/$input"
    (cd "$dest/$folder" && "$build/tools/mkexample" "$examples/elcentro1940_NS_chopra_g.txt" "${result%.TP18}" "$im") &
    pids+=($!)
done < <(tail -n +2 "$here/suite.csv")
for p in "${pids[@]}"; do wait "$p"; done
