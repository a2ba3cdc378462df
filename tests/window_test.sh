#!/usr/bin/env bash
# Starts the game on the current X display, clicks in its window, resizes it and ends it in order.
#   window_test.sh PROGRAM
set -euo pipefail

scratch=$(mktemp -d)
"$1" --profile "$scratch/profile" --seed 1 --size 540x960 2>"$scratch/log" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  cat "$scratch/log" >&2
  echo "window test: $*" >&2
  exit 1
}

is_running() { kill -0 "$game" 2>/dev/null; }

click() {
  is_running || fail "the game ended by itself"
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1 sleep 0.4
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vimbo Zeroruz$') || fail "no window appeared"

for y in 240 400 560 620 680 740; do click 270 "$y"; done
xdotool windowsize "$window" 450 800 sleep 0.4
click 225 300

is_running || fail "the game ended by itself"
kill -TERM "$game"
timeout 15 tail --pid="$game" --sleep-interval=0.1 -f /dev/null || fail "the game did not quit"
wait "$game" || fail "the game quit with status $?"
! grep -q '^exception:' "$scratch/log" || fail "the game logged an exception"
