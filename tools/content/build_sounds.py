#!/usr/bin/env python3
"""Makes the WAV clips of a table of sox recipes, levelled and checked (see docs/content.md).

Only clips whose recipe changed are made again; a clip dropped from the table is removed.
"""
import argparse
import hashlib
import pathlib
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

RATE = 44100
PEAK_DB = -1.0  # headroom for the mixer: no clip reaches full scale
MAX_DC = 0.01  # a short thump has a mean of its own; a true offset is larger
HEADROOM_DB = 24
# Every clip is filtered so that no offset remains, before a loop is folded so as not to break its seam.
FILTER = ["highpass", "20"]
FINISH = ["gain", "-n", str(PEAK_DB)]
# A clip that is not a loop ends in silence, however the filter rang: a cut-off end clicks.
END = ["fade", "0", "-0", "0.005"]
VERSION = "1"  # part of every recipe's hash: change it when the way clips are made changes
NAME = re.compile(r"[a-z0-9_]+(/[a-z0-9_]+)*")


class Recipe:
    def __init__(self, where, name, crossfade, layers):
        self.where, self.name, self.crossfade, self.layers = where, name, crossfade, layers

    def digest(self):
        text = repr((VERSION, HEADROOM_DB, FILTER, FINISH, END, self.crossfade, self.layers))
        return hashlib.sha256(text.encode()).hexdigest()


def read_table(path, recipes, seen):
    """One clip a line: a name, "loop SECONDS" for a loop, then layers separated by "|"."""
    pending, start = "", 0
    for number, line in enumerate(path.read_text().split("\n"), 1):
        line = line.split("#", 1)[0].rstrip()
        if not pending:
            start = number
        if line.endswith("\\"):
            pending += line[:-1] + " "
            continue
        line, pending = pending + line, ""
        if not line.strip():
            continue
        where = f"{path}:{start}"
        words = line.split(None, 1)
        name, rest = words[0], words[1] if len(words) > 1 else ""
        if not NAME.fullmatch(name):
            sys.exit(f"{where}: a clip's name is lower case letters, digits, _ and /: {name}")
        if name in seen:
            sys.exit(f"{where}: {name} is made twice")
        seen.add(name)
        crossfade = 0.0
        match = re.match(r"loop\s+([0-9.]+)\s+(.*)", rest)
        if match:
            crossfade, rest = float(match.group(1)), match.group(2)
        layers = [shlex.split(layer) for layer in rest.split("|")]
        if not all(layers) or any(layer[0] != "synth" for layer in layers):
            sys.exit(f"{where}: each layer starts with synth")
        recipes.append(Recipe(where, name, crossfade, layers))
    if pending:
        sys.exit(f"{path}:{start}: the last line goes on past the end of the file")


def sox(where, *arguments):
    run = subprocess.run(["sox", "-R", "-V2", *map(str, arguments)], capture_output=True, text=True)
    if run.returncode != 0 or "clipped" in run.stderr:
        sys.exit(f"{where}: sox {' '.join(map(str, arguments))}\n{run.stderr.strip()}")
    return run.stderr


def length(where, file):
    run = subprocess.run(["soxi", "-D", str(file)], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{where}: {run.stderr.strip()}")
    return float(run.stdout)


def sox_effects():
    run = subprocess.run(["sox", "-h"], capture_output=True, text=True)
    line = next(line for line in run.stdout.splitlines() if line.startswith("EFFECTS:"))
    return {word.rstrip("+#*") for word in line.split()[1:]}


def with_headroom(layer, effects):
    """Synth makes full scale, and sox clips inside a chain: room is made right after the synths."""
    end = 1
    while end < len(layer) and (layer[end] == "synth" or layer[end] not in effects):
        end += 1
    return [*layer[:end], "gain", -HEADROOM_DB, *layer[end:]]


def make(recipe, out, work, effects):
    """Layers are made in float, so that nothing clips before the level is set at the end."""
    raw = "-e floating-point -b 32".split()
    layers = []
    for index, layer in enumerate(recipe.layers):
        file = work / f"layer{index}.wav"
        sox(recipe.where, "-n", "-r", RATE, "-c", 1, *raw, file, *with_headroom(layer, effects))
        layers.append(file)
    mixed = work / "mixed.wav"
    # Each layer at its own level: -m would otherwise divide them by their number.
    inputs = [part for file in layers for part in ("-v", 1, file)]
    sox(recipe.where, *(["-m"] if len(layers) > 1 else []), *inputs, *raw, mixed, *FILTER)
    end = END
    if recipe.crossfade > 0:
        mixed, end = fold(recipe, mixed, work), []
    made = work / "made.wav"
    sox(recipe.where, mixed, "-b", 16, made, *end, *FINISH)
    check(recipe, made)
    shutil.move(made, out)  # only a clip that passed its checks reaches the data folder


def fold(recipe, mixed, work):
    """A seamless loop: the last `crossfade` seconds fade out over the start, which fades in."""
    fade = recipe.crossfade
    total = length(recipe.where, mixed)
    if total <= 2 * fade:
        sys.exit(f"{recipe.where}: a loop of {total:.3f} s is too short to fold {fade} s of it")
    raw = "-e floating-point -b 32".split()
    head, tail, body, seam, looped = (work / f"{part}.wav" for part in ("head", "tail", "body", "seam", "loop"))
    # Equal power: the two ends of a noise are unrelated, so their powers add.
    sox(recipe.where, mixed, *raw, head, "trim", 0, fade, "fade", "q", fade)
    sox(recipe.where, mixed, *raw, tail, "trim", total - fade, "fade", "q", 0, fade, fade)
    sox(recipe.where, mixed, *raw, body, "trim", fade, total - 2 * fade)
    sox(recipe.where, "-m", "-v", 1, head, "-v", 1, tail, *raw, seam)
    sox(recipe.where, seam, body, *raw, looped)
    return looped


def check(recipe, out):
    """What a listener would notice first: a clip that is too loud, off centre or empty."""
    stats = {}
    for line in sox(recipe.where, out, "-n", "stats").splitlines():
        match = re.match(r"(\S.*?)\s{2,}(\S+)", line)
        if match:
            stats[match.group(1)] = match.group(2)
    peak, dc, seconds = float(stats["Pk lev dB"]), float(stats["DC offset"]), float(stats["Length s"])
    if peak > PEAK_DB + 0.05 or peak < PEAK_DB - 0.5:
        sys.exit(f"{recipe.where}: {recipe.name} peaks at {peak} dB")
    if abs(dc) > MAX_DC:
        sys.exit(f"{recipe.where}: {recipe.name} has a DC offset of {dc}")
    if not 0.01 <= seconds <= 60:
        sys.exit(f"{recipe.where}: {recipe.name} lasts {seconds} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("tables", type=pathlib.Path, nargs="+")
    parser.add_argument("output", type=pathlib.Path, help="the folder of the clips")
    parser.add_argument("--stamps", type=pathlib.Path, required=True, help="where each clip's recipe hash is kept")
    parser.add_argument("--touch", type=pathlib.Path, help="a file to touch when done")
    arguments = parser.parse_args()

    recipes, seen = [], set()
    for table in arguments.tables:
        read_table(table, recipes, seen)
    arguments.stamps.mkdir(parents=True, exist_ok=True)
    made, effects = 0, sox_effects()
    for recipe in recipes:
        out = arguments.output / f"{recipe.name}.wav"
        stamp = arguments.stamps / f"{recipe.name}.hash"
        digest = recipe.digest()
        if out.exists() and stamp.exists() and stamp.read_text() == digest:
            continue
        out.parent.mkdir(parents=True, exist_ok=True)
        stamp.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory() as work:
            make(recipe, out, pathlib.Path(work), effects)
        stamp.write_text(digest)
        made += 1
    names = {recipe.name for recipe in recipes}
    for stamp in arguments.stamps.rglob("*.hash"):
        name = stamp.relative_to(arguments.stamps).with_suffix("").as_posix()
        if name not in names:
            (arguments.output / f"{name}.wav").unlink(missing_ok=True)
            stamp.unlink()
    print(f"Sounds: made {made} of {len(recipes)}")
    if arguments.touch:
        arguments.touch.touch()


if __name__ == "__main__":
    main()
