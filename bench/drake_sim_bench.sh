#!/usr/bin/env bash
# The dragon benchmark: `sim` on a level of about 200 terrain rows with 0, 10,
# 20 and 40 dragons walking, in simulated frames per second on one core (the
# best of three runs, since other work on the machine only slows a run down).
# Target: 30,000 frames per second with 40 dragons.
#   bench/drake_sim_bench.sh [BUILD_DIR] [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
frames=${2:-30000}
level=tests/fixtures/levels/drake_bench40.txt
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for n in 0 10 20 40; do
  # The first n dragons of the level; with none, one dragon still to come
  # (there is no spawn point) keeps the level from ending.
  awk -v n="$n" '
    /^obj_drake / { if (++d > n) next }
    NR == 3 && n == 0 { sub(/ 0 0 1\r?$/, " 1 1 1\r") }
    { print }' "$level" > "$tmp/level$n.txt"
  best=""
  for run in 1 2 3; do
    ms=$(taskset -c 0 "$build/cindermoor" sim --level-file "$tmp/level$n.txt" --frames "$frames" --timing |
         sed -n 's/.*"frame_ms":\([0-9.e-]*\).*/\1/p')
    if [[ -z "$best" ]] || awk -v a="$ms" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$ms; fi
  done
  awk -v n="$n" -v ms="$best" 'BEGIN { printf "%2d dragons: %8.2f us/frame  %7.0f frames/s\n", n, ms * 1000, 1000 / ms }'
done
