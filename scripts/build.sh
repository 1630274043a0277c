#!/usr/bin/env bash
# Installs what is missing and builds into build/ (or build-sanitize/ with --sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [[ "${1:-}" == "--sanitize" ]]; then
  dir=build-sanitize
  flags+=(-DCINDERMOOR_SANITIZE=ON -DCINDERMOOR_BENCH=OFF)
fi
generator="Unix Makefiles"
command -v ninja >/dev/null && generator=Ninja
# CMake refuses to switch generators in a configured folder: a folder made
# with the other one starts over (the generated art and sounds come back
# with the first build).
if [[ -f "$dir/CMakeCache.txt" ]] &&
  ! grep -qxF "CMAKE_GENERATOR:INTERNAL=$generator" "$dir/CMakeCache.txt"; then
  echo "Reconfiguring $dir for $generator"
  rm -rf "$dir"
fi
cmake -S . -B "$dir" -G "$generator" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
