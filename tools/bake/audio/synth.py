"""Voices, filters and envelopes. A signal is a list of floats at RATE samples a second."""

import math
from functools import partial
from itertools import accumulate

RATE = 44100
HIGHEST_PARTIAL = 12000  # Hertz. Anything above only adds harshness and aliasing.


def samples(seconds):
    return round(seconds * RATE)


def glide(sweep, count):
    """A frequency for each sample, moving evenly in pitch through the points of the sweep."""
    if len(sweep) == 1:
        return sweep * count
    places = (i * (len(sweep) - 1) / count for i in range(count))
    return [sweep[int(p)] * (sweep[int(p) + 1] / sweep[int(p)]) ** (p % 1) for p in places]


def wobble(rate, count):
    return (math.sin(math.tau * rate * i / RATE) for i in range(count))


def additive(partials, frequencies, _random):
    """Sums (frequency ratio, gain, damping) partials; damping is what a partial loses beyond the envelope."""
    phases = list(accumulate(math.tau * f / RATE for f in frequencies))
    count, top = len(phases), max(frequencies)
    signal = [0.0] * count
    for ratio, gain, damping in partials:
        if ratio == 1 or ratio * top < HIGHEST_PARTIAL:
            keep = math.exp(-damping / count)
            signal = [s + gain * keep**i * math.sin(ratio * p) for i, (s, p) in enumerate(zip(signal, phases))]
    return signal


def noise(frequencies, random):
    return [random.random() * 2 - 1 for _ in frequencies]


def timbre(partials):
    return partial(additive, partials)


VOICES = {
    "sine": timbre([(1, 1, 0)]),
    "triangle": timbre([(n, (-1) ** (n // 2) / n**2, 0) for n in (1, 3, 5, 7)]),
    "square": timbre([(n, 1 / n, 0) for n in range(1, 12, 2)]),
    "saw": timbre([(n, 1 / n, 0) for n in range(1, 11)]),
    "pluck": timbre([(n, math.sin(n * 0.7) / n, 1.6 * (n - 1)) for n in range(1, 9)]),
    "wood": timbre([(1, 1, 0), (3.93, 0.35, 9), (9.2, 0.12, 25)]),
    "bell": timbre([(1, 1, 0), (1.004, 0.3, 0), (2, 0.4, 2), (3.01, 0.2, 4), (4.2, 0.12, 7), (5.43, 0.06, 10)]),
    "glass": timbre([(1, 1, 0), (2.32, 0.6, 3), (4.25, 0.3, 6), (6.63, 0.15, 10)]),
    "metal": timbre([(1, 0.8, 0), (1.47, 0.7, 1), (2.09, 0.6, 2), (2.56, 0.5, 3), (3.39, 0.4, 4), (4.81, 0.3, 6)]),
    "noise": noise,
}


def filtered(signal, kind, sweep, q):
    """A state-variable filter, which stays stable however fast its cutoff moves."""
    damping = 1 / q
    from_input, from_band, from_low = {"lowpass": (0, 0, 1), "bandpass": (0, 1, 0), "highpass": (1, -damping, -1)}[kind]
    band_state = low_state = 0
    result = []
    for x, cutoff in zip(signal, glide(sweep, len(signal))):
        g = math.tan(math.pi * min(cutoff / RATE, 0.45))
        band = (band_state + g * (x - low_state)) / (1 + g * (g + damping))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        result.append(from_input * x + from_band * band + from_low * low)
    return result


def envelope(count, attack, hold):
    """A smooth rise, a plateau, then a natural decay that reaches exactly zero."""
    rise = min(max(samples(attack), 1), count)
    plateau = min(samples(hold), count - rise)
    fall = count - rise - plateau
    return (
        [math.sin(math.pi / 2 * i / rise) ** 2 for i in range(rise)]
        + [1] * plateau
        + [math.exp(-3.5 * i / fall) * (1 - i / fall) for i in range(1, fall + 1)]
    )


def reverberate(signal, amount):
    """Adds the echo of a small wooden room: four damped comb filters."""
    dry = signal + [0.0] * samples(0.45)
    result = dry
    for delay in (1116, 1277, 1491, 1617):
        line, damped = [0.0] * delay, 0
        for i, x in enumerate(dry):
            damped += 0.55 * (line[i] - damped)
            line.append(x + 0.6 * damped)
        result = [r + amount / 4 * echo for r, echo in zip(result, line)]
    return result


def rms(signal):
    return math.sqrt(sum(x * x for x in signal) / len(signal))
