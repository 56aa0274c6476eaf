#!/usr/bin/env bash
# The first level in a real window under Xvfb, shot with the real mouse: the button held down on the
# road where the walkers pass, until one falls and the wave bar's fill starts. Skipped (77) where there
# is no Xvfb or xdotool.
set -euo pipefail
holdout=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null || exit 77

work=$(mktemp -d)
trap 'xdotool mouseup 1 2>/dev/null || true; kill "$game" "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
mkdir -p "$work/user"  # a first launch goes straight into level 1

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$holdout" --size 1280x720 --user "$work/user" 2>"$work/log" &
game=$!
window=$(xdotool search --sync --name '^Holdout$' | head -n 1)
xdotool windowmove "$window" 0 0
sleep 4  # the boot and the loading scene

pixel() { convert "$1" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$2+$3" info:; }
# The start of the wave bar's fill, dark until the first death and the rot green of the fill after it.
green() { local r g b; IFS=, read -r r g b <<<"$1"; ((g > 150 && g > r && g > b)); }
import -window root -crop 1280x720+0+0 "$work/before.png"
empty=$(pixel "$work/before.png" 400 56)
! green "$empty" || { echo "the wave bar is filled before any shot"; exit 1; }

# The road at the walkers' feet, two thirds of the way to the pickup.
xdotool mousemove 760 610 mousedown 1
killed=""
for _ in $(seq 60); do
  sleep 1
  import -window root -crop 1280x720+0+0 "$work/now.png"
  now=$(pixel "$work/now.png" 400 56)
  if green "$now"; then killed=$now; break; fi
done
xdotool mouseup 1
echo "wave bar before $empty, after the shooting ${killed:-unchanged}"
[[ -n $killed ]] || { echo "no walker fell to the held button"; cat "$work/log"; exit 1; }

kill -TERM "$game"
wait "$game" || true
echo "a walker fell to real clicks"
