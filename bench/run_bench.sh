#!/usr/bin/env bash
# Runs the benchmark kernels of a bench build (its build folder as $1).
set -euo pipefail
dir=${1:?usage: run_bench.sh BENCH_BUILD_DIR}
"$dir/bench/csvconv_bench" --benchmark_counters_tabular=true "${@:2}"
for ratio in "$dir"/bench/*_ratio; do "$ratio"; done
