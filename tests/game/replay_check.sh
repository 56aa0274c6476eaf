#!/usr/bin/env bash
# Recorded levels, won and lost, play back to the same outcome, time and kills, and leave the player's
# record byte for byte as it was.
set -euo pipefail
playtest=$1
data=$2
export ALSOFT_DRIVERS=null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../support/replay_round_trip.sh"

for level in 1 2 3; do
  replay_round_trip "aim$level" "$data" "" --level "$level" --weapon 3 --seed "$level"
  replay_round_trip "idle$level" "$data" "" --level "$level" --bot idle --seed "$level"
done
