#!/usr/bin/env bash
# Recorded boss fights, with the thrown stones and missiles that the gunner shoots down, and a yard of
# props, a barricade that runners break at and club throwers, won and lost, play back to the same
# outcome, kills and end, and leave the player's record byte for byte as it was. The yard, on the stage with the props, and the ball turret's
# girder are levels of this test's own; each recording must hold the lines of what it is there to show.
# Usage: replay_levels_check.sh PLAYTEST DATA PROTOC SCHEMA ENEMY_TABLE
set -euo pipefail
playtest=$1
shipped=$(realpath "$2")
protoc=$3
schema=$4
enemies=$5
export ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The shipped data folder with the test's level file in place of the shipped one.
yard="$work/data"
mkdir "$yard"
for entry in "$shipped"/*; do
  [[ $(basename "$entry") == levelDataB_QV ]] || ln -s "$entry" "$yard/"
done
cat > "$work/yard.txtpb" <<'LEVEL'
Levels {
  LevelName: "Yard"
  SceneID: "2"
  Survivors { routeIndex: 1 type: 1 }
  Waves {
    needWait: true
    Items { type: 1 routeIndex: 1 timeToNext: 2 }
    Items { type: 10 routeIndex: 1 timeToNext: 2 }
    Items { type: 56 routeIndex: 0 timeToNext: 2 }
    Items { type: 10 routeIndex: 0 timeToNext: 2 }
    Items { type: 56 routeIndex: 1 timeToNext: 2 }
  }
  TimeBeforeStart: 3
  TimeAfterEnd: 2
  DistanceCount: 1
  LevelTotalEnemyCount: 5
  LevelHPRate: 1
  ExtraCouns: 60
}
# The ball turret on its girder, which no shipped level has yet.
Levels {
  LevelName: "Girder"
  SceneID: "7"
  Survivors { routeIndex: 1 type: 1 }
  Waves { needWait: true Items { type: 47 routeIndex: 1 timeToNext: 1 } }
  TimeBeforeStart: 2
  TimeAfterEnd: 1.5
  DistanceCount: 1
  LevelTotalEnemyCount: 1
  LevelHPRate: 1
  ExtraCouns: 60
}
LEVEL
cat "$work/yard.txtpb" "$enemies" |
  "$protoc" --proto_path="$(dirname "$schema")" --encode=holdout.levels.AllLevelData "$schema" > "$yard/levelDataB_QV"

field() { python3 -c "import json,sys; print(json.loads(sys.stdin.read().splitlines()[-1])['$1'])"; }
# The kinds of line in a replay file's text.
kinds() {
  python3 - "$1" <<'PY'
import base64, gzip, json, sys
text = base64.b64decode(gzip.decompress(base64.b64decode(json.load(open(sys.argv[1]))["content"]))).decode()
print(" ".join(sorted({line.split(",")[1] for line in text.splitlines() if line})))
PY
}

check() {  # name, data folder, the line kinds the recording must hold, then the recording's options
  local name=$1 data=$2 needs=$3
  shift 3
  local user="$work/$name" played replayed
  played=$(timeout 120 "$playtest" --data "$data" --user "$user" --save-replay "$work/$name.json" "$@" 2>/dev/null)
  cp "$user/UserData.json" "$work/$name.record"
  local recorded
  recorded=" $(kinds "$work/$name.json") "
  for kind in $needs; do
    [[ $recorded == *" $kind "* ]] || { echo "$name: no line of kind $kind in the recording ($recorded)"; exit 1; }
  done
  replayed=$(timeout 120 "$playtest" --data "$data" --user "$user" --replay "$work/$name.json" \
             --set IsReplayFailOnly=false 2>/dev/null)
  # The replayed win is applied after the level run's step of its frame, so the end may come a frame late.
  python3 -c "import sys; sys.exit(abs($(field game_seconds <<<"$played") - $(field game_seconds <<<"$replayed")) > 0.02)" ||
    { echo "$name: ends at another time: played $played, replayed $replayed"; exit 1; }
  [[ $(field outcome <<<"$played") == $(field outcome <<<"$replayed") ]] ||
    { echo "$name: the outcome differs: played $played, replayed $replayed"; exit 1; }
  [[ $(field kills <<<"$played") == $(field kills <<<"$replayed") ]] ||
    { echo "$name: the kills differ: played $played, replayed $replayed"; exit 1; }
  [[ $(field errors <<<"$replayed") == 0 ]] || { echo "$name: errors in the replay: $replayed"; exit 1; }
  cmp -s "$user/UserData.json" "$work/$name.record" || { echo "$name: the replay changed the record"; exit 1; }
  echo "$name: $(field outcome <<<"$replayed") with $(field kills <<<"$replayed") kills, played back alike"
}

# Kinds: 4 hits and deaths, 6 props, 7 the gunner's health, 8 thrown objects, 9 barricades, 11 spawns, 12 the win.
check blue-boss-won "$shipped" "4 11 12" --level 6 --weapon 1 --seed 2
check blue-boss-lost "$shipped" "7 11" --level 6 --bot idle --seed 2
check titan-won "$shipped" "4 11 12" --level 10 --weapon 3 --seed 2
check titan-lost "$shipped" "7 11" --level 10 --bot idle --seed 2
check missile-titan-won "$shipped" "4 8 11 12" --level 14 --weapon 1 --seed 2
check missile-titan-lost "$shipped" "7 11" --level 14 --bot idle --seed 2
check yard-won "$yard" "4 6 11 12" --level 1 --weapon 3 --seed 4
check yard-lost "$yard" "6 7 9 11" --level 1 --bot idle --seed 4
check turret-won "$yard" "4 7 11 12" --level 2 --weapon 1 --seed 2
check turret-lost "$yard" "7 11" --level 2 --bot idle --seed 2
