"""A small synthesiser. A signal is a list of mono samples at RATE.

Wherever a pitch or a cut-off is asked for, a `path` is accepted: one number, or several that are
spread evenly over the sound and glided through.
"""

import math
import random

RATE = 44100
TURN = 2 * math.pi
ATTACK_SECONDS = 0.001


def count(seconds):
    return round(seconds * RATE)


def gain_of(decibels):
    return 10 ** (decibels / 20)


def glide(path, length):
    """`length` values along a path, moving by equal ratios as the ear hears pitch."""
    if isinstance(path, (int, float)):
        return [path] * length
    values = []
    for index in range(length):
        leg, progress = divmod(index * (len(path) - 1) / length, 1)
        start, end = path[int(leg)], path[int(leg) + 1]
        values.append(start * (end / start) ** progress)
    return values


def sine(phase):
    return math.sin(TURN * phase)


def buzz(phase):
    """The first harmonics of a sawtooth: bright, but free of aliasing."""
    return sum(math.sin(TURN * phase * harmonic) / harmonic for harmonic in range(1, 8)) * 0.6


def tone(seconds, pitch, wave=sine, wobble=0.0, wobble_rate=0.0):
    """An oscillator. `wobble` is the depth of its vibrato as a share of the pitch."""
    phase, signal = 0.0, []
    for index, hertz in enumerate(glide(pitch, count(seconds))):
        signal.append(wave(phase))
        phase += hertz * (1 + wobble * sine(wobble_rate * index / RATE)) / RATE
    return signal


def band_pass(signal, centre, sharpness):
    """A state-variable filter, stable while its centre moves, with a gain of 1 at the centre."""
    band_state = low_state = 0.0
    result = []
    for sample, hertz in zip(signal, glide(centre, len(signal))):
        step = math.tan(math.pi * hertz / RATE)
        band = (band_state + step * (sample - low_state)) / (1 + step * (step + 1 / sharpness))
        band_state = 2 * band - band_state
        low_state += 2 * step * band
        result.append(band / sharpness)
    return result


def high_pass(signal, hertz):
    share, low, result = 1 - math.exp(-TURN * hertz / RATE), 0.0, []
    for sample in signal:
        low += share * (sample - low)
        result.append(sample - low)
    return result


def noise(seconds, centre, sharpness=1.0):
    return normalised(band_pass([random.uniform(-1, 1) for _ in range(count(seconds))], centre, sharpness))


def scaled(signal, gain):
    return [sample * gain for sample in signal]


def normalised(signal):
    return scaled(signal, 1 / max(map(abs, signal)))


def struck(signal, damping=4.0):
    """Starts at once and dies away to silence; more damping dies sooner."""
    length, attack = len(signal), count(ATTACK_SECONDS)
    return [sample * min(1, index / attack) * math.exp(-damping * index / length) * (1 - index / length)
            for index, sample in enumerate(signal)]


def swelled(signal, crest=0.5, curve=2.0):
    """Rises from silence until `crest` (a share of its length) and falls back."""
    length = len(signal)
    return [sample * min(index / length / crest, (1 - index / length) / (1 - crest)) ** curve
            for index, sample in enumerate(signal)]


def fluttered(signal, rate, depth):
    return [sample * (1 - depth * (1 + wave) / 2)
            for sample, wave in zip(signal, tone(len(signal) / RATE, rate))]


def driven(signal, drive):
    return normalised([math.tanh(drive * sample) for sample in normalised(signal)])


def layered(*layers):
    """Mixes layers given as (start in seconds, gain, signal)."""
    result = [0.0] * max(count(start) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        for index, sample in enumerate(signal, count(start)):
            result[index] += gain * sample
    return result


def in_room(signal, seconds, wet=0.2):
    """Adds a reverberation that falls by 60 dB in `seconds`: six damped echoes, then two diffusers."""
    dry = signal + [0.0] * count(seconds * 0.7)
    room = [0.0] * len(dry)
    for delay in (1021, 1163, 1307, 1459, 1597, 1753):
        feedback, line, dulled = gain_of(-60 * delay / count(seconds)), [0.0] * delay, 0.0
        for index, sample in enumerate(dry):
            dulled += 0.6 * (line[index] - dulled)
            line.append(sample + feedback * dulled)
            room[index] += dulled / 3
    for delay in (331, 113):
        line = [0.0] * delay
        for index, sample in enumerate(room):
            line.append(sample + 0.6 * line[index])
            room[index] = line[index] - 0.6 * line[-1]
    return layered((0, 1, dry), (0, wet, high_pass(room, 200)))


def looped(signal, overlap_seconds):
    """Cross-fades the end into the start, so that the last sample leads to the first."""
    overlap = count(overlap_seconds)
    result = signal[:-overlap]
    for index, late in enumerate(signal[-overlap:]):
        angle = index / overlap * math.pi / 2
        result[index] = result[index] * math.sin(angle) + late * math.cos(angle)
    return result
