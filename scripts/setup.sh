#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need.
# Idempotent and silent when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libopenal-dev libsndfile1-dev libasound2-dev
  libcairo2-dev libfreetype-dev
  libcli11-dev libinih-dev
  libssl-dev  # SHA-256 of a recorded level's text, MD5 of the payment notice
  libcurl4-openssl-dev  # the payment notice over HTTPS
  python3 openssl  # the payment notice's tests run a local HTTPS server
  libnotify-dev
  # The window played with a real pointer in the tests: an X server of its
  # own and a mouse that moves by command.
  xvfb xdotool
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-comfortaa fonts-open-sans
  clang libclang-rt-14-dev
  # Packaging and its checks: dpkg-shlibdeps computes the package's
  # dependencies; the install test validates the desktop entry, the metainfo
  # and the man page.
  dpkg-dev desktop-file-utils appstream groff-base
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
