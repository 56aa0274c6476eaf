#!/usr/bin/env bash
# A broken data folder ends the playtest and the game with an error that names what is broken, and soon:
# neither may wait forever on a scene or a level that cannot load.
set -euo pipefail
playtest=$1
game=$2
data=$3
export ALSOFT_DRIVERS=null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A data folder of links to the built one, with one file gone or one link broken.
broken() {
  local folder=$scratch/$1 how=$2 file=$3
  rm -rf "$folder"
  cp -rs "$(realpath "$data")" "$folder"
  case $how in
    gone) rm "$folder/$file" ;;
    dangling) ln -sfn "$scratch/nowhere" "$folder/$file" ;;
  esac
  echo "$folder"
}

failures=0
# Runs a program that must fail within the time limit, saying $expect.
expect_error() {
  local name=$1 expect=$2
  shift 2
  local output status=0
  output=$(timeout 60 "$@" 2>&1) || status=$?
  if ((status == 124)); then
    echo "$name: still running after 60 s"
    failures=$((failures + 1))
  elif ((status == 0)); then
    echo "$name: ended well on a broken data folder"
    failures=$((failures + 1))
  elif ! grep -qF -- "$expect" <<<"$output"; then
    echo "$name: ended with $status without naming $expect:"
    tail -5 <<<"$output"
    failures=$((failures + 1))
  elif [[ $(basename "$1") == playtest ]] && ! grep -q '"outcome":"error"' <<<"$output"; then
    echo "$name: the playtest's outcome is not an error: $(tail -1 <<<"$output")"
    failures=$((failures + 1))
  else
    echo "$name: ended with $status"
  fi
}

# name | how | file | the playtest's options | what the error names
while IFS='|' read -r name how file options expect; do
  folder=$(broken "$name" "$how" "$file")
  # shellcheck disable=SC2086 # the options are words
  expect_error "playtest, $name" "$expect" "$playtest" --data "$folder" $options
done <<'EOF'
main-backdrop|gone|Resources/Backdrops/Dusk.json|--level 1|Backdrops/Dusk
stage-backdrop|dangling|Resources/Backdrops/Rain.json|--level 16|Backdrops/Rain
game-scene|dangling|Resources/Scenes/GameScene.json|--level 1|Scenes/GameScene
level-table|dangling|levelDataB_QV|--level 1|levelDataB_QV
campaign-stage|gone|Resources/Level/1.json|--campaign --max-seconds 30|Level/1
EOF

# The game, left alone without a frame limit, must end too when nothing it starts with can load.
expect_error "game, main-backdrop" "Backdrops/Dusk" "$game" --headless --data "$scratch/main-backdrop" \
  --user "$scratch/user"
expect_error "game, level-table" "levelDataB_QV" "$game" --headless --data "$scratch/level-table" \
  --user "$scratch/user"

((failures == 0)) || exit 1
