#!/usr/bin/env bash
# Runs the benchmarks of a bench build (its build folder as $1): the kernels, the side-by-side
# ratio programs, then the end-to-end runs of the converter. The goal figures they print as
# "RATIO name value" are repeated at the end with their goals, one per line, in a fixed order; a
# figure missing or a program failing makes the exit status non-zero.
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

# The goals: name, then "<=" or ">=" and the bound.
goals=(
    "search_vs_io <= 1.5"
    "output_vs_io <= 3.0"
    "resp_speedup >= 6"
    "resp_speedup_1core >= 5"
    "format_speedup >= 5"
    "format_vs_to_chars <= 0.5"
    "removal_speedup >= 10"
    "removal_speedup_20000 >= 1"
    "removal_speedup_60000 >= 1"
    "rss_sparse_mb <= 64"
    "inventory_vs_io <= 1.5"
    "report_vs_read <= 2.0"
    "measures_vs_parts <= 1.3"
    "suite_gather_vs_read <= 1.5"
    "suite_parallel >= 1.6"
)
echo
for goal in "${goals[@]}"; do
    read -r name op bound <<<"$goal"
    value=$(grep -oE "RATIO $name [^[:space:]]+" "$log" | tail -n 1 | cut -d' ' -f3)
    if [ -z "$value" ]; then
        echo "RATIO $name MISSING (goal $op $bound)"
        status=1
        continue
    fi
    met=$(awk -v v="$value" -v op="$op" -v b="$bound" 'BEGIN { print (op == "<=" ? v <= b : v >= b) ? "met" : "NOT MET" }')
    echo "RATIO $name $value (goal $op $bound, $met)"
done
exit $status
