#!/usr/bin/env python3
"""Bakes a folder of SVG pictures to PNG, and lists them in the index that the engine's Art() reads.

Only pictures older than their source, or than a shared `_*.svg` file beside it, or baked at another resolution, are
baked again.
The attributes read from each picture's root are described in assets/art/README.md.
"""

import argparse
import math
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

DEFAULT_PIXELS_PER_UNIT = 67.5
DEFAULT_SCALE = 4 / 3  # Sharp on a 1440p screen, where the frame is drawn at 4/3 of its size.
INDEX_NAME = "index.txt"


class BakeError(Exception):
    def __init__(self, source, fault):
        super().__init__(f"{source}: error: {fault}")


@dataclass
class Picture:
    name: str
    source: Path
    width: int
    height: int
    pixels_per_unit: float
    pivot: list
    border: list
    scale: float

    def index_line(self):
        numbers = [self.width, self.height, self.pixels_per_unit, *self.pivot, *self.border]
        return " ".join([self.name, *(f"{number:g}" for number in numbers)]) + "\n"


def read_numbers(root, attribute, count, default=None):
    text = root.get(attribute)
    if text is None and default is not None:
        return default
    try:
        numbers = [float(word.removesuffix("px")) for word in (text or "").split()]
    except ValueError:
        numbers = []
    if len(numbers) != count:
        raise ValueError(f"'{attribute}' must hold {count} number(s)")
    return numbers


def read_positive(root, attribute, default=None):
    [number] = read_numbers(root, attribute, 1, default and [default])
    if number <= 0:
        raise ValueError(f"'{attribute}' must be above 0")
    return number


def read_picture(source, source_dir):
    name = source.relative_to(source_dir).with_suffix("").as_posix()
    if " " in name:
        raise BakeError(source, "the name must hold no blank")
    try:
        with source.open("rb") as file:
            _, root = next(ElementTree.iterparse(file, events=["start"]))
        return Picture(
            name=name,
            source=source,
            width=math.ceil(read_positive(root, "width")),
            height=math.ceil(read_positive(root, "height")),
            pixels_per_unit=read_positive(root, "data-ppu", DEFAULT_PIXELS_PER_UNIT),
            pivot=read_numbers(root, "data-pivot", 2, [0.5, 0.5]),
            border=read_numbers(root, "data-border", 4, [0, 0, 0, 0]),
            scale=read_positive(root, "data-scale", DEFAULT_SCALE),
        )
    except (ElementTree.ParseError, ValueError) as fault:
        raise BakeError(source, fault) from None


def baked_size(picture):
    return tuple(math.ceil(side * picture.scale) for side in (picture.width, picture.height))


def size_of_png(path):
    """The width and height in a PNG file's header, or None for a file too short to hold one."""
    with open(path, "rb") as file:
        header = file.read(24)
    return None if len(header) < 24 else (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))


def is_stale(picture, target):
    """Older than its sources, or baked at another resolution."""
    inputs = [picture.source, *picture.source.parent.glob("_*.svg")]
    if not target.exists() or any(path.stat().st_mtime > target.stat().st_mtime for path in inputs):
        return True
    return size_of_png(target) != baked_size(picture)


def bake(picture, target, converter):
    target.parent.mkdir(parents=True, exist_ok=True)
    unfinished = target.with_suffix(".part")
    width, height = baked_size(picture)
    command = [converter, f"--width={width}", f"--height={height}", f"--output={unfinished}", picture.source]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise BakeError(picture.source, result.stderr.strip())
    unfinished.replace(target)


def bake_folder(source_dir, output_dir, converter):
    sources = sorted(path for path in source_dir.rglob("*.svg") if not path.name.startswith("_"))
    pictures = {}
    for source in sources:
        picture = read_picture(source, source_dir)
        pictures[output_dir / f"{picture.name}.png"] = picture

    output_dir.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        stale = [target for target, picture in pictures.items() if is_stale(picture, target)]
        list(pool.map(lambda target: bake(pictures[target], target, converter), stale))

    for orphan in set(output_dir.rglob("*.png")) - pictures.keys():
        orphan.unlink()
    unfinished = output_dir / f"{INDEX_NAME}.part"
    unfinished.write_text("".join(picture.index_line() for picture in pictures.values()))
    unfinished.replace(output_dir / INDEX_NAME)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("output_dir", type=Path)
    parser.add_argument("--converter", default="rsvg-convert")
    options = parser.parse_args()
    try:
        bake_folder(options.source_dir, options.output_dir, options.converter)
    except BakeError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
