#!/usr/bin/env bash
# The program in a real window under Xvfb: it draws what a headless run draws, answers a real click and a
# resize, and quits cleanly on SIGTERM. Skipped (77) where there is no Xvfb or xdotool.
set -euo pipefail
holdout=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null || exit 77

work=$(mktemp -d)
trap 'kill "$game" "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

# A returning player, so that the title opens rather than the first level.
mkdir -p "$work/user"
echo '{"NeedStartBeginnerLevel": false}' >"$work/user/UserData.json"

# The same first picture headless, at the same size.
"$holdout" --headless --frames 30 --screenshot-every 30 --screenshots "$work/headless" --user "$work/user" 2>/dev/null
headless=$work/headless/000030.png

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$holdout" --size 1280x720 --user "$work/user" 2>"$work/log" &
game=$!
window=$(xdotool search --sync --name '^Holdout$' | head -n 1)
xdotool windowmove "$window" 0 0
sleep 1.5

pixel() { convert "$1" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$2+$3" info:; }
import -window root -crop 1280x720+0+0 "$work/window.png"
differing=$(compare -metric AE -fuzz 8% "$work/window.png" "$headless" null: 2>&1 || true)
echo "pixels that differ from the headless picture: $differing"
((${differing%%.*} < 1280 * 720 / 50)) || { echo "the window does not draw what headless draws"; exit 1; }

# Press the play button (a little left of its centre, off its label) and see it sink; let go off the
# button, so that the title stays.
before=$(pixel "$work/window.png" 560 472)
xdotool mousemove 560 472 mousedown 1
sleep 0.5
import -window root -crop 1280x720+0+0 "$work/pressed.png"
xdotool mousemove 100 100
sleep 0.2
xdotool mouseup 1
pressed=$(pixel "$work/pressed.png" 560 472)
echo "button before $before, pressed $pressed"
[[ $before != "$pressed" ]] || { echo "the button did not answer the click"; exit 1; }

# A narrower window scales the layout by 0.75 about the middle: the same point of the button moves there.
xdotool windowsize "$window" 960 720
sleep 2
import -window root -crop 960x720+0+0 "$work/resized.png"
resized=$(pixel "$work/resized.png" 420 444)
echo "after the resize the middle shows $resized"
# Scaled art blends its shading a little differently, so the colour need only be near.
near() {
  local IFS=,
  local -a a=($1) b=($2)
  for i in 0 1 2; do (( ${a[i]} - ${b[i]} <= 16 && ${b[i]} - ${a[i]} <= 16 )) || return 1; done
}
near "$resized" "$before" || { echo "the layout did not follow the resize"; exit 1; }

kill -TERM "$game"
wait "$game"
echo "quit cleanly"
