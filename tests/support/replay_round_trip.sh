# Sourced by the replay checks. The caller sets `playtest` (the program) and `work` (a scratch folder).

# A field of the summary that playtest prints last.
field() { python3 -c "import json,sys; print(json.loads(sys.stdin.read().splitlines()[-1])['$1'])"; }

# The kinds of line in a replay file's text.
line_kinds() {
  python3 - "$1" <<'PY'
import base64, gzip, json, sys
text = base64.b64decode(gzip.decompress(base64.b64decode(json.load(open(sys.argv[1]))["content"]))).decode()
print(" ".join(sorted({line.split(",")[1] for line in text.splitlines() if line})))
PY
}

# Records a level and plays the recording back: the same outcome and kills, an end within a frame of the
# recorded one, no errors, and the player's record byte for byte as it was. A won level is played back
# only with the fail-only switch off.
# Arguments: name, data folder, the line kinds the recording must hold (may be empty), then the
# recording's options.
replay_round_trip() {
  local name=$1 data=$2 needs=$3
  shift 3
  local user="$work/$name" played replayed recorded
  played=$(timeout 120 "$playtest" --data "$data" --user "$user" --save-replay "$work/$name.json" "$@" 2>/dev/null)
  cp "$user/UserData.json" "$work/$name.record"
  if [[ -n $needs ]]; then
    recorded=" $(line_kinds "$work/$name.json") "
    for kind in $needs; do
      [[ $recorded == *" $kind "* ]] || { echo "$name: no line of kind $kind in the recording ($recorded)"; exit 1; }
    done
  fi
  replayed=$(timeout 120 "$playtest" --data "$data" --user "$user" --replay "$work/$name.json" \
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
