#!/usr/bin/env bash
# Runs the benchmarks of a bench build (its build folder as $1): the kernels, the side-by-side
# ratio programs, then the end-to-end runs of the converter. The goal figures they print as
# "RATIO name value" are repeated at the end, one per line, in a fixed order.
set -uo pipefail
dir=$(cd "${1:?usage: run_bench.sh BENCH_BUILD_DIR [benchmark options]}" && pwd)
log=$(mktemp)
runs="$dir/bench_runs"
rm -rf "$runs"
trap 'rm -f "$log"; rm -rf "$runs"' EXIT

status=0
"$dir/bench/csvconv_bench" --benchmark_counters_tabular=true "${@:2}" | tee -a "$log" || status=1
for ratio in "$dir"/bench/*_ratio; do "$ratio" | tee -a "$log" || status=1; done
"$dir/bench/csvconv_e2e" "$runs" | tee -a "$log" || status=1
"$dir/bench/csvconv_suite" "$runs" | tee -a "$log" || status=1

echo
for name in search_vs_io resp_speedup format_speedup removal_speedup removal_speedup_20000 removal_speedup_60000 rss_sparse_mb inventory_vs_io report_vs_read suite_gather_vs_read suite_parallel; do
    grep -oE "RATIO $name [^[:space:]]+" "$log" | tail -n 1
done
exit $status
