#!/usr/bin/env bash
# The playtest's promises: the idle bot loses level 1 without errors, and the same seed plays the same game.
set -euo pipefail
playtest=$1
data=$2
export ALSOFT_DRIVERS=null

field() { python3 -c "import json,sys; print(json.loads(sys.stdin.read().splitlines()[-1])['$1'])"; }

idle=$("$playtest" --data "$data" --level 1 --bot idle --seed 5 2>/dev/null)
[[ $(field outcome <<<"$idle") == lost ]] || { echo "the idle bot did not lose: $idle"; exit 1; }

first=$("$playtest" --data "$data" --level 1 --weapon 3 --seed 21 2>/dev/null | field state_hash)
second=$("$playtest" --data "$data" --level 1 --weapon 3 --seed 21 2>/dev/null | field state_hash)
[[ $first == "$second" ]] || { echo "one seed, two games: $first and $second"; exit 1; }
other=$("$playtest" --data "$data" --level 1 --weapon 3 --seed 22 2>/dev/null | field state_hash)
[[ $first != "$other" ]] || { echo "two seeds, one game: $first"; exit 1; }
echo "idle lost; seed 21 played alike twice ($first)"
