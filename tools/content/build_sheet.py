#!/usr/bin/env python3
"""Draws an SVG sheet into ATLAS.png and lists its sprites in ATLAS.sheet (see docs/content.md)."""
import argparse
import json
import math
import pathlib
import subprocess
import sys
import xml.etree.ElementTree as xml

SVG = "http://www.w3.org/2000/svg"
DEFAULTS = {"data-unit": "100", "data-scale": "0.75"}  # 75 pixels to a unit are sharp at 1440p
GAP = 4  # keeps filtering from bleeding between neighbours


def tag(name):
    return f"{{{SVG}}}{name}"


class Sheet:
    """A sheet laid over those it extends: a later element replaces an earlier one of the same id."""

    def __init__(self, path):
        self.sources, self.settings, self.styles, self.elements = [], dict(DEFAULTS), [], {}
        self.read(path.resolve(), ())

    def read(self, path, extending):
        if path in extending:
            sys.exit(f"{path}: the sheet extends itself")
        try:
            root = xml.parse(path).getroot()
        except (OSError, xml.ParseError) as error:
            sys.exit(f"{path}: {error}")
        for base in root.get("data-extends", "").split():
            base_path = (path.parent / f"{base}.svg").resolve()
            if base_path not in self.sources:
                self.read(base_path, (*extending, path))
        self.sources.append(path)
        self.settings.update(root.attrib)
        for child in root:
            for element in child if child.tag == tag("defs") else [child]:
                if element.tag == tag("style"):
                    self.styles.append(element)
                elif element.get("id"):
                    self.elements[element.get("id")] = element
                else:
                    sys.exit(f"{path}: an element outside a symbol needs an id")


def view_box(symbol):
    return [float(number) for number in symbol.get("viewBox").split()]


def pack(sizes):
    """Shelves, tallest first. Returns each name's corner and the atlas's size."""
    area = sum((width + GAP) * (height + GAP) for width, height in sizes.values())
    limit = max(math.isqrt(area) * 5 // 4, *(width + GAP for width, _ in sizes.values()))
    corners, x, y, right, bottom = {}, 0, 0, 0, 0
    for name, (width, height) in sorted(sizes.items(), key=lambda entry: -entry[1][1]):
        if x + width > limit:
            x, y = 0, bottom + GAP
        corners[name] = (x, y)
        right, bottom = max(right, x + width), max(bottom, y + height)
        x += width + GAP
    return corners, (right, bottom)


def lay_out(sheet):
    """Returns the atlas as one SVG drawing, and the table of its sprites."""
    symbols = {name: element for name, element in sheet.elements.items() if element.tag == tag("symbol")}
    sizes = {}
    for name, symbol in symbols.items():
        scale = float(symbol.get("data-scale", sheet.settings["data-scale"]))
        sizes[name] = [max(1, round(side * scale)) for side in view_box(symbol)[2:]]
    corners, (width, height) = pack(sizes)

    atlas = xml.Element(tag("svg"), width=str(width), height=str(height))
    atlas.extend(sheet.styles)
    xml.SubElement(atlas, tag("defs")).extend(e for name, e in sheet.elements.items() if name not in symbols)
    unit = float(sheet.settings["data-unit"])
    sprites = {}
    for name, symbol in symbols.items():
        rect = [*corners[name], *sizes[name]]
        symbol.tag = tag("svg")
        symbol.attrib.update(zip(("x", "y", "width", "height"), map(str, rect)), preserveAspectRatio="none")
        atlas.append(symbol)
        left, top, wide, high = view_box(symbol)
        sprites[name] = {"pixels": rect, "bounds": [n / unit for n in (left, -top - high, wide, high)]}
        if border := symbol.get("data-border"):
            sprites[name]["border"] = [float(n) / unit for n in border.split()]
    return atlas, {"size": [width, height], "sprites": sprites}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=pathlib.Path)
    parser.add_argument("atlas", type=pathlib.Path)
    parser.add_argument("--depfile", type=pathlib.Path, help="lists the sheets read, for the build")
    options = parser.parse_args()

    xml.register_namespace("", SVG)
    sheet = Sheet(options.sheet)
    atlas, table = lay_out(sheet)
    options.atlas.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "--output", f"{options.atlas}.png"], input=xml.tostring(atlas), check=True)
    pathlib.Path(f"{options.atlas}.sheet").write_text(json.dumps(table))
    if options.depfile:
        options.depfile.parent.mkdir(parents=True, exist_ok=True)
        sources = " ".join(str(source).replace(" ", "\\ ") for source in sheet.sources)
        options.depfile.write_text(f"{options.atlas}.png: {sources}\n")


if __name__ == "__main__":
    main()
