#!/usr/bin/env bash
# The aiming bot plays a level of every zombie kind that is not a boss, one a wave, on the first two
# stages (the open road, then the road with the crate wall): it must kill every one and win, with no
# errors. A kind that waits or shoots where the player cannot see it fails here.
# every_kind_bot_check.sh PLAYTEST DATA PROTOC LEVEL_SCHEMA
set -euo pipefail
playtest=$1
data=$2
protoc=$3
schema=$4
export ALSOFT_DRIVERS=null

kinds=(1 3 4 6 8 9 10 11 12 22 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 44 46 48 49 50 51 52 53 54 55 56
       57 58 59 60 61 62 64 65 67 68 69 72 74 75 76 77 78 79 80 81 82 83 84 85 87 88)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/data"
for entry in "$data"/*; do
  [[ $(basename "$entry") == levelDataB_QV ]] || ln -s "$(realpath "$entry")" "$scratch/data/"
done
{
  cat "$(dirname "$schema")/enemies.txtpb"
  for stage in 1 2; do
    echo "Levels { SceneID: \"$stage\" Survivors { routeIndex: 1 type: 1 }"
    for kind in "${kinds[@]}"; do
      echo "Waves { needWait: true Items { type: $kind routeIndex: 1 timeToNext: 1 } }"
    done
    echo "TimeBeforeStart: 2 TimeAfterEnd: 1.5 LevelTotalEnemyCount: ${#kinds[@]} }"
  done
} >"$scratch/levels.txtpb"
"$protoc" --proto_path="$(dirname "$schema")" --encode=holdout.levels.AllLevelData "$schema" \
  <"$scratch/levels.txtpb" >"$scratch/data/levelDataB_QV"

for level in 1 2; do
  result=$("$playtest" --data "$scratch/data" --level "$level" --weapon 3 --seed 7 --max-seconds 1500 2>/dev/null |
    tail -n 1)
  python3 - "$result" "${#kinds[@]}" <<'EOF' || { echo "level $level: $result"; exit 1; }
import json, sys
run, count = json.loads(sys.argv[1]), int(sys.argv[2])
sys.exit(0 if run["outcome"] == "won" and run["spawned"] == count and run["kills"] == count
         and run["errors"] == 0 else 1)
EOF
  echo "stage $level: the bot killed all ${#kinds[@]} kinds and won"
done
