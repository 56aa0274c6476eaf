#!/usr/bin/env bash
# The playtest's promises: the idle bot loses level 1 without errors, and the same seed plays the same game.
set -euo pipefail
playtest=$1
data=$2
export ALSOFT_DRIVERS=null

field() { python3 -c "import json,sys; print(json.loads(sys.stdin.read().splitlines()[-1])['$1'])"; }

idle=$("$playtest" --data "$data" --level 1 --bot idle --seed 5 2>/dev/null)
[[ $(field outcome <<<"$idle") == lost ]] || { echo "the idle bot did not lose: $idle"; exit 1; }

# Level 8 with the MG42 tears limbs off, which draws from the time-seeded generator: a second apart on
# the wall clock, the runs must still agree.
game=(--data "$data" --level 8 --weapon 11)
first=$("$playtest" "${game[@]}" --seed 48 2>/dev/null | field state_hash)
sleep 1
second=$("$playtest" "${game[@]}" --seed 48 2>/dev/null | field state_hash)
[[ $first == "$second" ]] || { echo "one seed, two games: $first and $second"; exit 1; }
other=$("$playtest" "${game[@]}" --seed 49 2>/dev/null | field state_hash)
[[ $first != "$other" ]] || { echo "two seeds, one game: $first"; exit 1; }
echo "idle lost; seed 48 played alike twice ($first)"
