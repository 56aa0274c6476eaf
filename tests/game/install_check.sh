#!/usr/bin/env bash
# `cmake --install` of a build folder gives a game that runs from where it was installed: it finds its
# data folder through its own path, boots, plays a few seconds headless and draws its pictures.
set -euo pipefail
build=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cd "$work"
ALSOFT_DRIVERS=null "$work/prefix/bin/holdout" --headless --frames 240 --screenshot-every 240 \
  --screenshots "$work/shots" --user "$work/user" 2>"$work/log" >/dev/null
test -s "$work/shots/000240.png" || { echo "the installed game drew nothing"; cat "$work/log"; exit 1; }
if grep -q "^\(error\|fault\): " "$work/log"; then cat "$work/log"; exit 1; fi
echo "installed game ran"
