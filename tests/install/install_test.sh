#!/usr/bin/env bash
# Installs the game into a temporary prefix and looks at it the way a desktop
# and a player do: the files in their places, the desktop entry and the
# AppStream metainfo valid, the man page covering every option, the game
# running headless from a folder that is not the build's, and an uninstall
# from install_manifest.txt leaving nothing behind.
# install_test.sh CMAKE BUILD_DIR CONFIGURED_PREFIX
set -euo pipefail
cmake=$1 build=$2 configured=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/cm-install-XXXXXX")
# Every install rewrites the build's install_manifest.txt, which is how a
# player's own `cmake --install` is undone: put it back as it was.
manifest=$build/install_manifest.txt
[[ -e $manifest ]] && cp -p "$manifest" "$work/manifest.kept"
restore() {
  if [[ -e $work/manifest.kept ]]; then cp -p "$work/manifest.kept" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
prefix=$work/prefix
app=io.cindermoor.Cindermoor
game=$prefix/bin/cindermoor
failed=false
fail() {
  echo "FAIL: $*" >&2
  failed=true
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

# --- the files a desktop looks for ------------------------------------------
for f in bin/cindermoor share/cindermoor/art/art.manifest share/cindermoor/sound/sound.manifest \
  share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/man/man6/cindermoor.6.gz; do
  [[ -s $prefix/$f ]] || fail "$f is not installed"
done
[[ -x $game ]] || fail "bin/cindermoor is not executable"
for font in "$build"/data/fonts/*.ttf; do
  name=$(basename "$font")
  # A link to the font package's file: it must lead to a readable font.
  [[ -r $prefix/share/cindermoor/fonts/$name ]] || fail "font $name is missing or a dangling link"
done

# Icons: every size in its folder, as many pixels as the folder says.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
icon=$(sed -n 's/^Icon=//p' "$prefix/share/applications/$app.desktop")
for n in 16 24 32 48 64 128 256 512; do
  f=$prefix/share/icons/hicolor/${n}x${n}/apps/$icon.png
  if [[ ! -s $f ]]; then
    fail "no ${n}x${n} icon named '$icon', as the desktop entry says"
  elif [[ $(png_size "$f") != "${n}x${n}" ]]; then
    fail "the ${n}x${n} icon is $(png_size "$f") pixels"
  fi
done

# --- the desktop entry and the metainfo -------------------------------------
desktop=$prefix/share/applications/$app.desktop
desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 || true
[[ -s $work/desktop.txt ]] && fail "desktop-file-validate: $(cat "$work/desktop.txt")"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -x $prefix/bin/$exec_name ]] || fail "Exec=$exec_name is not an installed program"
grep -q '^Name\[de\]=' "$desktop" || fail "the desktop entry has no German name"
grep -q '^Comment\[de\]=' "$desktop" || fail "the desktop entry has no German comment"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "the desktop entry's categories are not Game;LogicGame;"

meta=$prefix/share/metainfo/$app.metainfo.xml
appstreamcli validate --no-net "$meta" >"$work/meta.txt" 2>&1 || fail "appstreamcli validate: $(cat "$work/meta.txt")"
grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$meta" ||
  fail "the metainfo does not launch the installed desktop entry $app.desktop"
grep -q '@[A-Z_]*@' "$meta" && fail "the metainfo still holds a placeholder: $(grep -o '@[A-Z_]*@' "$meta" | head -1)"
version=$("$game" --version | awk '{print $2}')
newest=$(grep -o '<release version="[^"]*"' "$meta" | head -1 | sed 's/.*="//; s/"$//')
[[ $newest == "$version" ]] || fail "the newest release in the metainfo is '$newest', the game is $version"

# --- the man page ------------------------------------------------------------
man=$work/cindermoor.6
gzip -dc "$prefix/share/man/man6/cindermoor.6.gz" >"$man"
groff -man -ww -z "$man" >"$work/groff.txt" 2>&1
[[ -s $work/groff.txt ]] && fail "groff warns about the man page: $(head -3 "$work/groff.txt")"
grep -q "Cindermoor $version" "$man" || fail "the man page does not carry the version $version"
for option in $({ "$game" --help; "$game" sim --help; "$game" verify --help; } | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" "$man" || fail "the man page does not mention $option"
done

# --- the installed game, started from elsewhere -----------------------------
mkdir "$work/elsewhere"
cd "$work/elsewhere"
run() { env -u CINDERMOOR_ASSETS "$@" >"$work/out.txt" 2>"$work/err.txt"; }
if run "$game" sim --frames 5 --dump --shot "5:$work/shot.png"; then
  grep -q '"screen":"rm_gamestart"' "$work/out.txt" || fail "the installed game's dump is not of the start screen"
  [[ -s $work/shot.png ]] || fail "the installed game drew no shot"
else
  fail "the installed game does not run: $(cat "$work/err.txt")"
fi
# Without its share folder it says where it looked; the override still works.
if [[ ! -e $configured/share/cindermoor/art/art.manifest ]]; then
  mv "$prefix/share/cindermoor" "$prefix/share/moved"
  if run "$game" sim --frames 1; then
    fail "the installed game ran without its data"
  else
    grep -qF "$prefix/share/cindermoor" "$work/err.txt" || fail "no word of the share folder: $(cat "$work/err.txt")"
  fi
  run env CINDERMOOR_ASSETS="$prefix/share/moved" "$game" sim --frames 1 ||
    fail "CINDERMOOR_ASSETS does not override: $(cat "$work/err.txt")"
  mv "$prefix/share/moved" "$prefix/share/cindermoor"
fi
cd "$work"

# --- uninstall: every installed file is in the manifest ---------------------
xargs -d '\n' rm -f <"$manifest"
left=$(find "$prefix" ! -type d)
[[ -z $left ]] || fail "removing install_manifest.txt's files leaves: $left"

$failed && exit 1
echo "installed, validated, ran and uninstalled"
