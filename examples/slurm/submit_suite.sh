#!/usr/bin/env bash
# Submits a suite to Slurm: an array of one task per run, then a gather job that starts when every
# task has ended, however it ended (afterany). Slurm's log files go to SUITE_slurm/ beside the
# suite file, never into a run's folder. Prints the two job ids: array first, gather second.
#   submit_suite.sh SUITE.csv [gather options: --units U --period T ...]
# The converter is $CSVCONV, else the csvconv on PATH. Partition, time limit and account come
# from sbatch's own environment (SBATCH_PARTITION, SBATCH_TIMELIMIT, SBATCH_ACCOUNT ...).
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: submit_suite.sh SUITE.csv [gather options]" >&2; exit 2; }
suite="$(realpath "$1")"
shift
# An absolute name: the jobs run in the suite's folder.
csvconv="$(command -v "${CSVCONV:-csvconv}")" || { echo "submit_suite.sh: no csvconv (set CSVCONV)" >&2; exit 2; }
csvconv="$(realpath "$csvconv")"
here="$(dirname "$(realpath "$0")")"
# A suite file that is refused stops here, before anything is submitted.
runs="$("$csvconv" --suite "$suite" --count)"
folder="$(dirname "$suite")"
logs="$folder/$(basename "$suite" .csv)_slurm"
mkdir -p "$logs"
common=(--parsable --chdir="$folder" --export="ALL,CSVCONV=$csvconv")
array="$(sbatch "${common[@]}" --array="1-$runs" --output="$logs/task_%A_%a.out" "$here/suite.sbatch" "$suite")"
array="${array%%;*}"
gather="$(sbatch "${common[@]}" --dependency="afterany:$array" --job-name=csvconv-gather \
    --output="$logs/gather_%j.out" "$here/suite.sbatch" "$suite" "$@")"
echo "${array} ${gather%%;*}"
