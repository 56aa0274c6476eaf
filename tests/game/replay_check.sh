#!/usr/bin/env bash
# Recorded levels, won and lost, play back to the same outcome, time and kills, and leave the player's
# record byte for byte as it was, ending within a frame of the recorded end. A won level is played back only with the fail-only switch off.
set -euo pipefail
playtest=$1
data=$2
export ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { python3 -c "import json,sys; print(json.loads(sys.stdin.read().splitlines()[-1])['$1'])"; }

check() {  # name, then the recording's options
  local name=$1; shift
  local user="$work/$name"
  local played replayed
  played=$("$playtest" --data "$data" --user "$user" --save-replay "$work/$name.json" "$@" 2>/dev/null)
  cp "$user/UserData.json" "$work/$name.record"
  replayed=$("$playtest" --data "$data" --user "$user" --replay "$work/$name.json" \
             --set IsReplayFailOnly=false 2>/dev/null)
  # The replayed win is applied after the level run's step of its frame, so the end may come a frame late.
  python3 -c "import sys; sys.exit(abs($(field game_seconds <<<"$played") - $(field game_seconds <<<"$replayed")) > 0.02)" ||
    { echo "$name: ends at another time: played $played, replayed $replayed"; exit 1; }
  for key in outcome kills; do
    [[ $(field $key <<<"$played") == $(field $key <<<"$replayed") ]] ||
      { echo "$name: $key differs: played $played, replayed $replayed"; exit 1; }
  done
  [[ $(field errors <<<"$replayed") == 0 ]] || { echo "$name: errors in the replay: $replayed"; exit 1; }
  cmp -s "$user/UserData.json" "$work/$name.record" || { echo "$name: the replay changed the record"; exit 1; }
  echo "$name: $(field outcome <<<"$replayed") with $(field kills <<<"$replayed") kills, played back alike"
}

for level in 1 2 3; do
  check "won$level" --level "$level" --weapon 3 --seed "$level"
  check "lost$level" --level "$level" --bot idle --seed "$level"
done
