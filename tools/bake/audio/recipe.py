"""Reads a .sound recipe. The format is described in assets/audio/README.md."""

import re
from dataclasses import dataclass, field

from synth import VOICES

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


class RecipeError(Exception):
    pass


@dataclass
class Layer:
    voice: str
    pitches: list = field(default_factory=list)  # One sweep a note; a sweep is a list of frequencies.
    at: float = 0
    length: float = None  # None: the layer sounds all through its loop.
    attack: float = 0.004
    hold: float = 0
    gain: float = 1
    lowpass: list = None
    highpass: list = None
    bandpass: list = None
    q: float = 0.7
    vibrato: tuple = None
    tremolo: tuple = None
    repeat: int = 1
    every: float = 0.08
    fade: float = 1
    scatter: float = 0


@dataclass
class Recipe:
    layers: list = field(default_factory=list)
    loop: float = 0
    level: float = 0
    room: float = 0


def parse_frequency(text):
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", text)
    if not note:
        return parse_positive(text)
    semitones = SEMITONES_FROM_A[note[1]] + ACCIDENTALS[note[2]] + 12 * (int(note[3]) - 4)
    return 440 * 2 ** (semitones / 12)


def parse_positive(text):
    if float(text) <= 0:
        raise ValueError(f"{text} must be above 0")
    return float(text)


def parse_sweep(text):
    return [parse_frequency(point) for point in text.split(">")]


def parse_wobble(text):
    rate, depth = text.split(":")
    return float(rate), float(depth)


LAYER_OPTIONS = {
    **dict.fromkeys(["at", "attack", "hold", "gain", "every", "fade", "scatter"], float),
    **dict.fromkeys(["length", "q"], parse_positive),
    **dict.fromkeys(["lowpass", "highpass", "bandpass"], parse_sweep),
    **dict.fromkeys(["vibrato", "tremolo"], parse_wobble),
    "repeat": int,
}


def parse_layer(voice, words):
    layer = Layer(voice)
    for word in words:
        option, equals, value = word.partition("=")
        if not equals:
            layer.pitches += [parse_sweep(note) for note in word.split(",")]
        elif option in LAYER_OPTIONS:
            setattr(layer, option, LAYER_OPTIONS[option](value))
        else:
            raise ValueError(f"unknown option '{option}'")
    if voice != "noise" and not layer.pitches:
        raise ValueError(f"'{voice}' needs a pitch")
    return layer


def parse_line(recipe, keyword, words):
    if keyword in ("loop", "level", "room"):
        setattr(recipe, keyword, float(" ".join(words)))
    elif keyword in VOICES:
        layer = parse_layer(keyword, words)
        if layer.length is None and not recipe.loop:
            raise ValueError("a layer needs a length, unless 'loop' stands above it")
        recipe.layers.append(layer)
    else:
        raise ValueError(f"unknown voice '{keyword}'")


def read_recipe(path):
    recipe = Recipe()
    for number, line in enumerate(path.read_text().splitlines(), 1):
        words = re.sub(r"(^|\s)#.*", "", line).split()
        try:
            if words:
                parse_line(recipe, words[0], words[1:])
        except ValueError as fault:
            raise RecipeError(f"{path}:{number}: error: {fault}") from None
    if not recipe.layers:
        raise RecipeError(f"{path}: error: no layers")
    return recipe
