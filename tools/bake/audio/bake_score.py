"""Renders an ABC score to an Ogg file that loops without a gap: bake_score.py SOUND_FONT SCORE OUTPUT"""

import math
import struct
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

RATE = 44100
CHANNELS = 2
LOUDNESS = -26  # Decibels below full scale, over the whole piece: a few under the effects.
PEAK_LIMIT = 0.8
RING_OUT_BEATS = 12
META, SET_TEMPO, END_OF_TRACK = 0xFF, 0x51, 0x2F
DEFAULT_BEAT_SECONDS = 0.5
HEADER = struct.Struct(">4sIHHH")


def read_quantity(data, at):
    value = 0
    while data[at] & 0x80:
        value = value << 7 | data[at] & 0x7F
        at += 1
    return value << 7 | data[at], at + 1


def meta_events(midi):
    """Yields (tick, kind, payload) for the meta events of every track."""
    at = HEADER.size
    while at < len(midi):
        end = at + 8 + int.from_bytes(midi[at + 4 : at + 8], "big")
        at, tick, status = at + 8, 0, 0
        while at < end:
            delta, at = read_quantity(midi, at)
            tick += delta
            if midi[at] & 0x80:
                status, at = midi[at], at + 1
            if status == META:
                kind = midi[at]
                size, at = read_quantity(midi, at + 1)
                yield tick, kind, midi[at : at + size]
            elif status >= 0xF0:
                size, at = read_quantity(midi, at)
            else:
                size = 1 if 0xC0 <= status < 0xE0 else 2
            at += size


def measure(midi):
    """The piece's length in ticks and in seconds. abc2midi pads its tracks a little, hence the rounding."""
    beat = HEADER.unpack_from(midi)[4]
    events = sorted(meta_events(midi))
    ticks = round(events[-1][0] / (beat / 2)) * beat // 2
    seconds, since, beat_seconds = 0, 0, DEFAULT_BEAT_SECONDS
    for tick, kind, payload in events:
        if kind == SET_TEMPO:
            seconds += (tick - since) / beat * beat_seconds
            since, beat_seconds = tick, int.from_bytes(payload, "big") / 1e6
    return ticks, seconds + (ticks - since) / beat * beat_seconds


def with_ring_out(midi, ticks):
    """Adds a silent track that outlasts the piece, so that the last notes and their echo are rendered."""
    tag, size, _, tracks, beat = HEADER.unpack_from(midi)
    end = ticks + RING_OUT_BEATS * beat
    delta = [end >> shift & 0x7F | (0x80 if shift else 0) for shift in (21, 14, 7, 0)]
    track = bytes(delta + [META, END_OF_TRACK, 0])
    return HEADER.pack(tag, size, 1, tracks + 1, beat) + midi[HEADER.size :] + b"MTrk" + struct.pack(">I", 7) + track


def compile_score(score, midi_path):
    report = subprocess.run(["abc2midi", score, "-o", midi_path], capture_output=True, text=True)
    if report.returncode or "Error" in report.stdout or not midi_path.exists():
        sys.exit(f"{score}: error:\n{report.stdout}{report.stderr}")
    for line in report.stdout.splitlines():
        if "Warning" in line:
            print(f"{score}: {line}")
    return midi_path.read_bytes()


def perform(sound_font, midi_path):
    raw_path = midi_path.with_suffix(".raw")
    options = f"-niq -r {RATE} -T raw -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0".split()
    subprocess.run(["fluidsynth", *options, "-F", raw_path, sound_font, midi_path], check=True)
    return array("f", raw_path.read_bytes())


def fold(signal, seconds):
    """Lays what rings on after the end over the beginning."""
    period = round(seconds * RATE) * CHANNELS
    loop = signal[:period]
    for i, x in enumerate(signal[period:]):
        loop[i % period] += x
    return loop


def encode(signal, output):
    probe = signal[::31]
    loudness = math.sqrt(sum(x * x for x in probe) / len(probe))
    gain = min(10 ** (LOUDNESS / 20) / loudness, PEAK_LIMIT / max(max(signal), -min(signal)))
    output.parent.mkdir(parents=True, exist_ok=True)
    source = f"-R -t f32 -r {RATE} -c {CHANNELS} - -C 4".split()
    subprocess.run(["sox", *source, output, "vol", str(gain)], input=signal.tobytes(), check=True)


def bake(sound_font, score, output):
    with tempfile.TemporaryDirectory() as folder:
        midi_path = Path(folder) / "score.mid"
        midi = compile_score(score, midi_path)
        ticks, seconds = measure(midi)
        midi_path.write_bytes(with_ring_out(midi, ticks))
        encode(fold(perform(sound_font, midi_path), seconds), output)


if __name__ == "__main__":
    bake(*map(Path, sys.argv[1:]))
