#!/usr/bin/env bash
# The content guide's way of trying a level out: a data folder of links to the built one, with a stage of
# its own and a level joined after the shipped ones. It must pass the check, and play: the idle bot
# loses it and the aiming bot wins it, without errors.
# scratch_level_check.sh PLAYTEST CONTENT_CHECK DATA PROTOC LEVELS_FOLDER
set -euo pipefail
playtest=$1
content_check=$2
data=$3
protoc=$4
levels=$5
export ALSOFT_DRIVERS=null

try=$(mktemp -d)
trap 'rm -rf "$try"' EXIT
cp -rs "$(realpath "$data")" "$try/data"
rm "$try/data/levelDataB_QV"
# The dusk road moved into the forest, with a mine where its drum stood.
cat >"$try/data/Resources/Level/13.json" <<'EOF'
{"extends": "Level/1", "children": {
  "Scenery": {"extends": "Backdrops/Forest"},
  "Barrel1": null,
  "Mine1": {"extends": "Prop/LANDMINE", "position": [5, -6.3]}
}}
EOF
cat >"$try/my_level.txtpb" <<'EOF'
Levels {
  SceneID: "13"
  Ambient: "Forest"
  Survivors { routeIndex: 1 type: 1 }
  Waves { needWait: true Items { type: 1 routeIndex: 1 timeToNext: 3 } Items { type: 3 routeIndex: 0 timeToNext: 2 } }
  Waves { Items { type: 10 routeIndex: 1 timeToNext: 2 } }
  TimeBeforeStart: 3 TimeAfterEnd: 2 DistanceCount: 1 LevelTotalEnemyCount: 3 LevelHPRate: 1
}
EOF
cat "$levels"/enemies.txtpb "$levels"/level_*.txtpb "$try/my_level.txtpb" >"$try/levels.txtpb"
"$protoc" --proto_path="$levels" --encode=holdout.levels.AllLevelData "$levels/level_data.proto" \
  <"$try/levels.txtpb" >"$try/data/levelDataB_QV"
"$content_check" "$try/data" --skip Framework

# The joined level comes after the shipped ones.
level=$(($(ls "$levels"/level_*.txtpb | wc -l) + 1))
for run in "idle lost" "aim won"; do
  read -r bot expected <<<"$run"
  result=$("$playtest" --data "$try/data" --level "$level" --bot "$bot" --weapon 3 --seed 2 2>/dev/null | tail -n 1)
  grep -q "\"outcome\":\"$expected\".*\"errors\":0," <<<"$result" ||
    { echo "level $level with the $bot bot: $result"; exit 1; }
  echo "level $level on the new stage: the $bot bot $expected"
done
