"""Renders a .sound recipe to a mono WAV clip: bake_sound.py RECIPE OUTPUT"""

import math
import random
import struct
import sys
import wave
from pathlib import Path

import synth
from recipe import RecipeError, read_recipe
from synth import samples

ONE_SHOT_LOUDNESS = -20  # Decibels below full scale, over the loudest stretch.
LOOP_LOUDNESS = -28
LOUDNESS_WINDOW = 0.1  # Seconds.
PEAK_LIMIT = 0.7
LOOP_CROSSFADE = 0.2  # Seconds.
SINE_RMS = math.sqrt(0.5)


def render_voice(layer, sweep, count, rng):
    """The layer's voice through its filters, as strong as a full sine, so that gains compare between voices."""
    frequencies = synth.glide(sweep, count)
    if layer.vibrato:
        rate, semitones = layer.vibrato
        frequencies = [f * 2 ** (semitones * w / 12) for f, w in zip(frequencies, synth.wobble(rate, count))]
    signal = synth.VOICES[layer.voice](frequencies, rng)
    for kind in ("lowpass", "highpass", "bandpass"):
        if getattr(layer, kind):
            signal = synth.filtered(signal, kind, getattr(layer, kind), layer.q)
    scale = layer.gain * SINE_RMS / synth.rms(signal)
    rate, depth = layer.tremolo or (0, 0)
    return [x * scale * (1 - depth * (0.5 + 0.5 * w)) for x, w in zip(signal, synth.wobble(rate, count))]


def strikes(layer, rng):
    """Yields (first sample, signal) for each note of a layer that has a length."""
    count = samples(layer.length)
    shape = synth.envelope(count, layer.attack, layer.hold)
    for index, sweep in enumerate((layer.pitches or [[1]]) * layer.repeat):
        start = layer.at + layer.every * (index + (layer.scatter * rng.uniform(-0.5, 0.5) if index else 0))
        detune = 2 ** (layer.scatter * rng.uniform(-0.5, 0.5))
        gain = layer.fade**index * (1 - 0.8 * layer.scatter * rng.random())
        signal = render_voice(layer, [f * detune for f in sweep], count, rng)
        yield samples(start), [x * e * gain for x, e in zip(signal, shape)]


def drones(layer, loop, rng):
    """Yields a layer that fills its loop, a little too long, with ends that cross-fade once they are wrapped."""
    period, overlap = samples(loop), samples(min(LOOP_CROSSFADE, loop / 2))
    # Noise adds up by power; a tone with whole cycles in the loop adds up by amplitude.
    curve = 0.5 if layer.voice == "noise" else 1
    for sweep in layer.pitches or [[1]]:
        signal = render_voice(layer, [max(round(f * loop), 1) / loop for f in sweep], period + overlap, rng)
        for i in range(overlap):
            signal[i] *= (i / overlap) ** curve
            signal[period + i] *= (1 - i / overlap) ** curve
        yield 0, signal


def mix(parts):
    result = [0.0] * max(start + len(signal) for start, signal in parts)
    for start, signal in parts:
        end = start + len(signal)
        result[start:end] = [a + b for a, b in zip(result[start:end], signal)]
    return result


def wrap(signal, period):
    return mix([(0, [0.0] * period)] + [(0, signal[i : i + period]) for i in range(0, len(signal), period)])


def normalise(signal, decibels):
    window = samples(LOUDNESS_WINDOW)
    padded = signal + [0.0] * window
    loudness = max(synth.rms(padded[i : i + window]) for i in range(0, len(signal), window // 2))
    scale = min(10 ** (decibels / 20) / loudness, PEAK_LIMIT / max(map(abs, signal)))
    return [x * scale for x in signal]


def render(recipe, rng):
    parts = []
    for layer in recipe.layers:
        parts += strikes(layer, rng) if layer.length else drones(layer, recipe.loop, rng)
    signal = mix(parts)
    if recipe.room:
        signal = synth.reverberate(signal, recipe.room)
    if recipe.loop:
        signal = wrap(signal, samples(recipe.loop))
    return normalise(signal, (LOOP_LOUDNESS if recipe.loop else ONE_SHOT_LOUDNESS) + recipe.level)


def write_wav(path, signal):
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, synth.RATE, len(signal), "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(x * 32767) for x in signal)))


if __name__ == "__main__":
    source, output = map(Path, sys.argv[1:])
    try:
        write_wav(output, render(read_recipe(source), random.Random(source.stem)))
    except RecipeError as error:
        sys.exit(str(error))
