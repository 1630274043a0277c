#!/usr/bin/env bash
# The window benchmark: the game in a window under its own Xvfb, measured
# from outside as a player's machine would feel it: time from start to the
# first non-black picture on the display, resident memory and CPU share of
# one core after a few seconds. Each screen is measured next to the peer
# game's menu when that is installed (the Debian package pingus, run as
# `pingus -s -m -w`), all in one run on the same machine.
#
#   bench/window_bench.sh [--runs N] [--seconds S] [--minutes M] [--peer]
#                         [--renderer NAME] [BUILD_DIR]
#
#   --runs N        runs of each screen (default 3)
#   --seconds S     how long a screen runs before CPU and memory are taken
#                   (default 5); CPU is then averaged over 2 s
#   --minutes M     also run the 40-dragon level for M minutes, memory every
#                   15 s, and print the growth after the first minute
#   --peer          install the peer game (apt-get) when it is missing
#   --renderer NAME pass --renderer NAME to the game (default: its own choice)
#
# Targets (issue 11): start screen CPU at most half of the peer's menu,
# memory at most 40 MB, first picture no later than the peer's; the level
# with 40 dragons at most 8 % of a core and 50 MB, flat over 5 minutes.
# Xvfb and ImageMagick are installed when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3 secs=5 minutes=0 want_peer=0 renderer="" build=build
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --seconds) secs=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --peer) want_peer=1; shift ;;
    --renderer) renderer=$2; shift 2 ;;
    -h|--help) sed -n '2,22p' "$0"; exit 0 ;;
    *) build=$1; shift ;;
  esac
done

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v import >/dev/null || need+=(imagemagick)
peer=$(command -v pingus || true)
[[ -z "$peer" && -x /usr/games/pingus ]] && peer=/usr/games/pingus
[[ -z "$peer" && $want_peer -eq 1 ]] && need+=(pingus)
if [[ ${#need[@]} -gt 0 ]]; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  echo "Installing: ${need[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
  peer=$(command -v pingus || true)
  [[ -z "$peer" && -x /usr/games/pingus ]] && peer=/usr/games/pingus
fi

game=$build/cindermoor
[[ -x "$game" ]] || { echo "no $game: build first (scripts/build.sh)" >&2; exit 1; }
tmp=$(mktemp -d)
xpid=""
cleanup() {
  [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
hz=$(getconf CLK_TCK)

now() { date +%s.%N; }
free_display() {
  for n in $(seq 140 240); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { echo "$n"; return; }
  done
  echo "no free X display" >&2
  exit 1
}
start_x() {
  disp=$(free_display)
  Xvfb ":$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$disp ]] && break; sleep 0.02; done
  sleep 0.3
}
stop_x() {
  kill "$xpid" 2>/dev/null || true
  wait "$xpid" 2>/dev/null || true
  xpid=""
}
# Any pixel of a small copy of the screen that is not black.
nonblack() {
  local shot
  shot=$(import -display ":$disp" -window root -resize 64x48 txt:- 2>/dev/null || true)
  # grep reads to the end: nothing in the pipe stops early.
  tail -n +2 <<<"$shot" | grep -v -e '#000000' -e 'black' >/dev/null
}
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0; }
rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status" 2>/dev/null || echo 0; }

# measure LABEL COMMAND...: one line of figures for one run.
measure() {
  local label=$1
  shift
  start_x
  local t0 first="" pid
  t0=$(now)
  DISPLAY=":$disp" "$@" >/dev/null 2>"$tmp/err" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && awk -v a="$(now)" -v b="$t0" -v s="$secs" 'BEGIN { exit !(a - b < s) }'; do
    if [[ -z "$first" ]] && nonblack; then first=$(awk -v a="$(now)" -v b="$t0" 'BEGIN { printf "%.3f", a - b }'); fi
    sleep 0.02
  done
  local c0 c1 w0 w1
  c0=$(ticks "$pid") w0=$(now)
  sleep 2
  c1=$(ticks "$pid") w1=$(now)
  local cpu rss
  cpu=$(awk -v a="$c0" -v b="$c1" -v s="$w0" -v e="$w1" -v hz="$hz" 'BEGIN { printf "%.1f", 100 * (b - a) / hz / (e - s) }')
  rss=$(rss_mb "$pid")
  kill -0 "$pid" 2>/dev/null || echo "  ($label ended early: $(head -c 300 "$tmp/err"))" >&2
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  stop_x
  printf "  %-34s first picture %6s s   memory %6s MB   CPU %5s %%\n" "$label" "${first:-none}" "$rss" "$cpu"
}

game_args=()
[[ -n "$renderer" ]] && game_args+=(--renderer "$renderer")
# The heaviest fixture level: the one with the most rows.
heaviest=$(wc -l tests/fixtures/levels/*.txt | grep -v ' total$' | sort -n | tail -1 | awk '{ print $2 }')

# What the game itself says about its start (renderer, start-up steps).
start_x
DISPLAY=":$disp" timeout 3 "$game" --data-dir "$tmp/data" --verbose "${game_args[@]}" 2>&1 >/dev/null |
  sed 's/^/  /' || true
stop_x

for ((i = 1; i <= runs; i++)); do
  echo "run $i"
  measure "start screen" "$game" --data-dir "$tmp/data" "${game_args[@]}"
  echo "  level map                          not in the game yet"
  measure "level $(basename "$heaviest")" "$game" --data-dir "$tmp/data" --level-file "$heaviest" "${game_args[@]}"
  if [[ -n "$peer" ]]; then
    measure "peer: pingus menu" "$peer" -s -m -w
  else
    echo "  peer: pingus is not installed (--peer installs it)"
  fi
done

if [[ $minutes -gt 0 ]]; then
  echo "memory of the level $(basename "$heaviest") over $minutes minutes (MB, every 15 s):"
  start_x
  DISPLAY=":$disp" "$game" --data-dir "$tmp/data" --level-file "$heaviest" "${game_args[@]}" >/dev/null 2>&1 &
  pid=$!
  samples=()
  c0=$(ticks "$pid") w0=$(now)
  for ((s = 0; s <= minutes * 60; s += 15)); do
    [[ $s -gt 0 ]] && sleep 15
    samples+=("$(rss_mb "$pid")")
  done
  c1=$(ticks "$pid") w1=$(now)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  stop_x
  echo "  ${samples[*]}"
  # From the sample at one minute to the last one.
  awk -v a="${samples[4]:-0}" -v b="${samples[-1]}" 'BEGIN { printf "  after the first minute: %+.1f MB\n", b - a }'
  awk -v a="$c0" -v b="$c1" -v s="$w0" -v e="$w1" -v hz="$hz" \
    'BEGIN { printf "  CPU over the whole run: %.1f %%\n", 100 * (b - a) / hz / (e - s) }'
fi
