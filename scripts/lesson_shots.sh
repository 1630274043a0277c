#!/usr/bin/env bash
# Screenshots of the tutorial screen and of every lesson at its key moments
# (finger on the tool, finger on the target, the effect), at both densities
# and in both languages, from the lesson fixtures.
#   scripts/lesson_shots.sh OUT_DIR [BUILD_DIR]
set -euo pipefail
out=${1:?usage: scripts/lesson_shots.sh OUT_DIR [BUILD_DIR]}
build=${2:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
exe=$build/cindermoor
levels=$here/tests/fixtures/lesson_levels
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Frames of the key moments in each lesson level (the text runs under the
# countdown, so every scene starts at frame 145).
declare -A moments=(
  [1]="202 278 291" [2]="200 276 300" [3]="242 303 340 372" [4]="212 338 408 440"
  [5]="212 292 400 589 595" [6]="224 300 324 420" [7]="242 313 322" [8]="242 309 330"
  [9]="202 260" [10]="220 319 330")
# The map's level 1, Play, then the tutorial screen with its text and its scene.
taps=$data/tutorial.taps
printf '5 press 512 499\n6 release 512 499\n20 press 243 210\n21 release 243 210\n70 press 512 607\n71 release 512 607\n' >"$taps"

for lang in en de; do
  for density in 1x 2x; do
    display=()
    [[ $density == 2x ]] && display=(--platform ios --display 2048x1536)
    "$exe" sim --lang "$lang" "${display[@]}" --levels-dir "$levels" --data-dir "$data/$lang$density" --taps "$taps" \
      --frames 330 --shot "120:$out/tutorial_text_${lang}_$density.png" --shot "330:$out/tutorial_scene_${lang}_$density.png" >/dev/null
    for n in "${!moments[@]}"; do
      shots=()
      for f in ${moments[$n]}; do shots+=(--shot "$f:$out/lesson${n}_${f}_${lang}_$density.png"); done
      "$exe" sim --lang "$lang" "${display[@]}" --levels-dir "$levels" --level "$n" --frames 600 "${shots[@]}" >/dev/null
    done
  done
done
echo "shots in $out"
