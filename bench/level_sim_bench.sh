#!/usr/bin/env bash
# The heavy fixture levels in `sim`, in simulated frames per second on one
# core (the best of three runs: other work on the machine only slows a run).
# Target: 30,000 frames per second for each.
#   bench/level_sim_bench.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
frames=${2:-30000}
for level in drake_bench40 traps_bench40 ambient_bench40 mechanisms_bench40; do
  best=""
  for run in 1 2 3; do
    ms=$(taskset -c 0 "$build/cindermoor" sim --level-file "tests/fixtures/levels/$level.txt" --frames "$frames" --timing |
         sed -n 's/.*"frame_ms":\([0-9.e-]*\).*/\1/p')
    if [[ -z "$best" ]] || awk -v a="$ms" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$ms; fi
  done
  awk -v l="$level" -v ms="$best" 'BEGIN { printf "%-20s %8.2f us/frame  %7.0f frames/s\n", l, ms * 1000, 1000 / ms }'
done
