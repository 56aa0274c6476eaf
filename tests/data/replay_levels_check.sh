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

source "$(dirname "$0")/../support/replay_round_trip.sh"

# Kinds: 4 hits and deaths, 6 props, 7 the gunner's health, 8 thrown objects, 9 barricades, 11 spawns, 12 the win.
replay_round_trip blue-boss-won "$shipped" "4 11 12" --level 6 --weapon 1 --seed 2
replay_round_trip blue-boss-lost "$shipped" "7 11" --level 6 --bot idle --seed 2
replay_round_trip titan-won "$shipped" "4 11 12" --level 10 --weapon 3 --seed 2
replay_round_trip titan-lost "$shipped" "7 11" --level 10 --bot idle --seed 2
replay_round_trip missile-titan-won "$shipped" "4 8 11 12" --level 14 --weapon 1 --seed 2
replay_round_trip missile-titan-lost "$shipped" "7 11" --level 14 --bot idle --seed 2
replay_round_trip yard-won "$yard" "4 6 11 12" --level 1 --weapon 3 --seed 4
replay_round_trip yard-lost "$yard" "6 7 9 11" --level 1 --bot idle --seed 4
replay_round_trip turret-won "$yard" "4 7 11 12" --level 2 --weapon 1 --seed 2
replay_round_trip turret-lost "$yard" "7 11" --level 2 --bot idle --seed 2
