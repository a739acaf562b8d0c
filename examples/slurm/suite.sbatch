#!/usr/bin/env bash
#SBATCH --job-name=csvconv-suite
#SBATCH --ntasks=1
#SBATCH --cpus-per-task=1
# A suite on Slurm. As an array task: converts the run of the task's index,
#   sbatch --array=1-N suite.sbatch SUITE.csv
# without an array: gathers the runs (further arguments, such as --units and --period, go to it),
#   sbatch --dependency=afterany:ARRAY_JOB suite.sbatch SUITE.csv [--units U] [--period T]...
# submit_suite.sh does both. The converter is $CSVCONV, else the csvconv on PATH.
set -euo pipefail
suite="${1:?usage: sbatch [--array=1-N] suite.sbatch SUITE.csv [gather options]}"
shift
csvconv="${CSVCONV:-csvconv}"
if [ -n "${SLURM_ARRAY_TASK_ID:-}" ]; then
    exec "$csvconv" --suite "$suite" --task "$SLURM_ARRAY_TASK_ID"
fi
exec "$csvconv" --suite "$suite" --gather "$@"
