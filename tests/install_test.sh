#!/usr/bin/env bash
# Installs the game into a scratch prefix, starts it from its menu entry in another folder and for a user with a
# fresh home, ends it in order, and removes it again. Needs an X display.
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "$0")")/.." && pwd)
scratch=$(mktemp -d)
# A blank in the path, as in many a home folder.
prefix="$scratch/my games"
game=
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  [[ -f $scratch/log ]] && cat "$scratch/log" >&2
  echo "install test: $*" >&2
  exit 1
}

"$root/scripts/install" --prefix "$prefix" 2>"$scratch/install.log" || fail "the install failed: $(cat "$scratch/install.log")"
entry=$prefix/share/applications/drophop.desktop
for path in bin/drophop lib/drophop/data/settings.json lib/drophop/sound/MainBGM.wav "${entry#"$prefix/"}" \
  share/icons/hicolor/scalable/apps/drophop.svg; do
  [[ -e $prefix/$path ]] || fail "the install left out $path"
done
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry" || fail "the menu entry is not valid"; fi
grep -qx 'Icon=drophop' "$entry" || fail "the menu entry names no icon"

# As the menu starts it: its own command line, from the home folder of a user who has never played.
command=$(sed -n 's/^Exec=//p' "$entry")
mkdir -p "$scratch/home"
(cd "$scratch/home" && exec env -i HOME="$scratch/home" DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
  SDL_AUDIODRIVER=dummy sh -c "exec $command") 2>"$scratch/log" &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Vimbo Zeroruz$' >/dev/null || fail "no window appeared"
sleep 1
kill -TERM "$game"
wait "$game" || fail "the installed game quit with status $?"
[[ -f $scratch/home/.local/share/drophop/prefs.sqlite ]] || fail "the game saved nothing in the user's profile"

"$root/scripts/install" --remove --prefix "$prefix" 2>"$scratch/install.log" || fail "the removal failed"
# The desktop's own indexes of what is installed stay, brought up to date.
left=$(find "$prefix" -not -type d -not -name mimeinfo.cache -not -name icon-theme.cache)
[[ -z $left ]] || fail "the removal left: $left"
[[ -f $scratch/home/.local/share/drophop/prefs.sqlite ]] || fail "the removal took the saved game"
