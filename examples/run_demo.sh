#!/usr/bin/env bash
# Converts the example analysis in a folder of its own (demo/): builds the result files
# model.TP18 / model.TP19 from the El Centro record, then runs the converter on them, lists
# the data sets of the two files, writes the intensity measures and the page of charts of the run;
# then converts and gathers the example suite (demo/suite/): the same analysis under the record at
# eight scalings.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
out="$top/demo"
rm -rf "$out"
mkdir -p "$out"
cp "$top/examples/case1.inp" "$out/"
cd "$out"
"$build/tools/mkexample" "$top/examples/elcentro1940_NS_chopra_g.txt" model
printf 'case1.inp\nmodel.TP18\n' | "$build/csvconv"
# What the result files hold, set by set, and whether a request can fetch each set.
"$build/csvconv" --inventory model.TP18 model.TP19
# Intensity measures of every history (the tables are in cm and s), then shown under the charts.
"$build/csvconv" --measures case1 --units cm --period 0.3 --period 1.0
# Charts of every table of the run, in one page that opens offline.
"$build/csvconv" --report case1
ls -l
# Eight runs, two at a time, then their peaks, statistics and spectra gathered beside suite.csv.
"$top/examples/suite/make_runs.sh" "$out/suite" "$build"
"$build/csvconv" --suite "$out/suite/suite.csv" -j 2
# The suite's input motions (in cm/s2) against the EN 1998-1 spectrum of ground C, ag = 0.18 g, for a
# first-mode period of 0.6 s: the verdict, the compliance and verdict tables and the suite page.
"$build/csvconv" --suite "$out/suite/suite.csv" --gather --target ec8:type=1,ground=C,ag=0.18 --t1 0.6 --units cm
echo "The report of the run: $out/case1_report.html (open it with: xdg-open demo/case1_report.html)"
echo "The gathered suite: $out/suite/suite_runs.csv, suite_peaks.csv, suite_stats.csv, suite_spectra.csv"
echo "Its check and page: $out/suite/suite_verdict.csv, suite_compliance.csv, suite_report.html"
