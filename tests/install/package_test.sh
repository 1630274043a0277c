#!/usr/bin/env bash
# Builds the Debian package and reads it back: its name and section, the
# dependencies dpkg-shlibdeps computed from the executable (plus the fonts it
# links to), and the files in their places under /usr.
# package_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/cm-package-XXXXXX")
# Every install rewrites the build's install_manifest.txt, which is how a
# player's own `cmake --install` is undone: put it back as it was.
manifest=$build/install_manifest.txt
[[ -e $manifest ]] && cp -p "$manifest" "$work/manifest.kept"
restore() {
  if [[ -e $work/manifest.kept ]]; then cp -p "$work/manifest.kept" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
failed=false
fail() {
  echo "FAIL: $*" >&2
  failed=true
}

cd "$work"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  exit 1
}
debs=("$work"/out/cindermoor_*.deb)
[[ ${#debs[@]} -eq 1 && -s ${debs[0]} ]] || { echo "FAIL: no cindermoor_*.deb: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == cindermoor ]] || fail "the package is not named cindermoor"
[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"
version=$("$build/cindermoor" --version | awk '{print $2}')
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "package version $(dpkg-deb -f "$deb" Version), game $version"

# Every library the game is linked with, found by dpkg-shlibdeps with a
# version; the fonts by hand, since no linker sees them.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libopenal1 libsndfile1 libinih1 libcurl4; do
  [[ ", $depends" == *", $lib (>= "* ]] || fail "Depends lacks a computed '$lib (>= ...)': $depends"
done
for pkg in fonts-comfortaa fonts-open-sans; do
  [[ ", $depends," == *", $pkg,"* ]] || fail "Depends lacks $pkg: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *ca-certificates* ]] || fail "Recommends lacks ca-certificates"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files.txt"
for f in ./usr/bin/cindermoor ./usr/share/cindermoor/art/art.manifest ./usr/share/cindermoor/sound/sound.manifest \
  ./usr/share/cindermoor/fonts/Comfortaa-Bold.ttf ./usr/share/applications/io.cindermoor.Cindermoor.desktop \
  ./usr/share/metainfo/io.cindermoor.Cindermoor.metainfo.xml ./usr/share/icons/hicolor/16x16/apps/cindermoor.png \
  ./usr/share/icons/hicolor/512x512/apps/cindermoor.png ./usr/share/man/man6/cindermoor.6.gz; do
  grep -qxF "$f" "$work/files.txt" || fail "the package lacks $f"
done
# Nothing of the build tree or the tests rides along.
grep -E 'cm_.*tests|/build/|\.a$' "$work/files.txt" && fail "the package holds build or test files"

$failed && exit 1
echo "package $(basename "$deb"): $depends"
