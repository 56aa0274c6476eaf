#!/usr/bin/env bash
# A first launch in a real window under Xvfb goes into level 1, and a real mouse held where the walkers
# come shoots them down until the level is won. Skipped (77) where there is no Xvfb or xdotool.
set -euo pipefail
holdout=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77

work=$(mktemp -d)
trap 'kill "$game" "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# A fresh user folder: the first launch plays level 1 at once.
"$holdout" --size 1280x720 --user "$work/user" >"$work/log" 2>&1 &
game=$!
window=$(xdotool search --sync --name '^Holdout$' | head -n 1)
xdotool windowmove "$window" 0 0

# The level's report of its start, then the walkers' lead-in.
for _ in $(seq 300); do grep -q '"levelState":1' "$work/log" && break; sleep 0.1; done
grep -q '"levelState":1' "$work/log" || { echo "the level did not start"; cat "$work/log"; exit 1; }
sleep 12

# Hold the button on the walkers' line, a little right of the middle, at head height.
xdotool mousemove 808 456 mousedown 1
won=false
for _ in $(seq 900); do
  if grep -q '"levelState":2' "$work/log"; then won=true; break; fi
  sleep 0.1
done
xdotool mouseup 1
$won || { echo "the level was not won by the held mouse"; tail -20 "$work/log"; exit 1; }
grep -o '"score":[0-9]*,"star":[0-9]*,"curLevelSkill":[0-9]*' "$work/log" | tail -1
echo "real mouse presses shot the walkers down and won level 1"

kill -TERM "$game"
wait "$game"
