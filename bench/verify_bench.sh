#!/usr/bin/env bash
# `cindermoor verify` on every built-in level, then `verify --no-taps`, on one
# core: the whole process timed from outside (farm-bench when the machine
# has it, else bash's time, best of three). Target: under 30 s each with all
# sixty levels.
#   bench/verify_bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for args in "verify" "verify --no-taps"; do
  echo "cindermoor $args:"
  if command -v farm-bench >/dev/null; then
    # shellcheck disable=SC2086
    farm-bench -n 3 --pin 0 --timeout 600 -- "$build/cindermoor" $args | grep -E 'cpu s|wall s|peak'
  else
    for run in 1 2 3; do
      # shellcheck disable=SC2086
      { time taskset -c 0 "$build/cindermoor" $args >/dev/null; } 2>&1 | grep real
    done
  fi
done
