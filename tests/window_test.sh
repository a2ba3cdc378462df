#!/usr/bin/env bash
# Starts the game on the current X display, resizes its window, takes the welcome gift with a real click, hides the
# window, and ends the game in order. Also checks that a start that cannot work fails with one line, and that the
# software renderer and OpenGL draw the same scenes alike in a real window.
#   window_test.sh FOLDER_OF_THE_PROGRAMS
set -euo pipefail

programs=$1
scratch=$(mktemp -d)
game=
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  cat "$scratch/log" >&2
  echo "window test: $*" >&2
  exit 1
}

# refuses CAUSE COMMAND...
refuses() {
  local cause=$1
  shift
  if timeout 30 "$@" 2>"$scratch/refusal"; then fail "it should have stopped: $*"; fi
  [[ $(wc -l <"$scratch/refusal") == 1 ]] && grep -q -- "$cause" "$scratch/refusal" ||
    fail "expected one line about '$cause', got: $(cat "$scratch/refusal")"
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

saved() { echo "get player $1" | "$programs/drophop-drive" --profile "$scratch/profile"; }

# Silent on a machine with loudspeakers too.
export SDL_AUDIODRIVER=dummy
touch "$scratch/log"
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$programs/drophop" --profile "$scratch/other"
refuses "--colour" "$programs/drophop" --colour
refuses "settings.json" env DROPHOP_DATA="$scratch" "$programs/drophop" --profile "$scratch/other"

"$programs/drophop" --profile "$scratch/profile" --seed 1 --size 540x960 2>"$scratch/log" &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vimbo Zeroruz$') || fail "no window appeared"
refuses "$scratch/profile" "$programs/drophop" --profile "$scratch/profile"

# The gift's button, in the window's new size; clicked until the journal shows the gift.
xdotool windowsize "$window" 405 720
for attempt in {1..60}; do
  grep -q firstLoginGift "$scratch/profile/journal.jsonl" && break
  xdotool mousemove --window "$window" 202 542 mousedown 1 sleep 0.1 mouseup 1 sleep 0.4 || fail "the window is gone"
done

xdotool windowunmap --sync "$window" sleep 1
before=$(cpu_ticks)
sleep 1
# The sound device's thread still wakes, to play silence.
(($(cpu_ticks) - before <= 3)) || fail "the game works while its window is hidden"

kill -TERM "$game"
timeout 15 tail --pid="$game" --sleep-interval=0.1 -f /dev/null || fail "the game did not quit"
wait "$game" || fail "the game quit with status $?"
! grep -q '^exception:' "$scratch/log" || fail "the game logged an exception"
[[ $(saved Money) =~ \"value\":1[67][0-9][0-9] ]] || fail "the gift was not saved: $(saved Money)"

# The same scenes on each renderer: the board, the prize wheel with its turned pictures, the page that holds it while
# it grows and fades in, a scratch card with a band of its foil scratched away, and the curtain on the way to the
# powerball, with its large turned rays. On the software renderer the painter paints every call itself. Either
# renderer falling back to the other is a failure too.
scenes='set player MainGameGuideProgress 1
set player isGetFirstBigGift 1
set plain IsShowCardEnter 1
launch
wait 3
shot DIR/board.png
tap mainGameUI/btnRedeem
wait 0.1
shot DIR/redeem-entering.png
wait 1.9
shot DIR/redeem.png
tap redeemUI/btnClose
wait 2
tap scratchCardManager/enterBtn
wait 2
drag 150 400 400 420 0.5
wait 0.5
shot DIR/card.png
quit
launch
wait 3
tap mainGameUI/btnPowerBall
wait 1
shot DIR/curtain.png
quit'
for renderer in software opengl; do
  mkdir -p "$scratch/$renderer"
  sed "s#DIR#$scratch/$renderer#" <<<"$scenes" |
    SDL_RENDER_DRIVER=$renderer timeout 60 "$programs/drophop-drive" --window --profile "$scratch/$renderer-profile" \
      --seed 1 --now 2027-01-05T10:00:00Z >"$scratch/answers" 2>"$scratch/log" || fail "the scenes failed on $renderer"
  ! grep -q '"ok":false' "$scratch/answers" || fail "on $renderer: $(grep '"ok":false' "$scratch/answers")"
  ! grep -q 'falling back' "$scratch/log" || fail "$renderer could not draw in the window"
done
for scene in board redeem-entering redeem card curtain; do
  "$(dirname "$0")/support/compare_pictures.py" "$scratch/software/$scene.png" "$scratch/opengl/$scene.png" 0.005 \
    >/dev/null || fail "the renderers draw the $scene differently"
done
