"""Wordless shouts and grunts by formant synthesis: a strained glottal pulse and breath, passed through
the resonances of a mouth that moves from vowel to vowel.
"""

import math
import random
from functools import partial
from typing import NamedTuple

from signals import (RATE, band_pass, count, driven, glide, high_pass, in_room, layered, noise, normalised,
                     swelled)

# The first four resonances of a raised voice, in hertz. "^" is the vowel of "cup".
VOWELS = {
    "a": (820, 1250, 2650, 3600),
    "^": (660, 1200, 2500, 3500),
    "e": (580, 1850, 2600, 3600),
    "i": (370, 2150, 2900, 3700),
    "o": (570, 900, 2550, 3400),
    "u": (400, 850, 2350, 3300),
}
# Sharpness and gain of each. Alternate signs keep neighbours from cancelling between their peaks.
RESONANCES = ((6, 1.0), (9, -0.9), (13, 0.6), (14, -0.35))
OPEN_SHARE = 0.55


class Throat(NamedTuple):
    pitch: float  # hertz
    size: float  # above 1 is a longer throat, with lower resonances
    growl: float  # how much every second pulse is weakened
    drive: float


HERO = Throat(pitch=235, size=0.95, growl=0.15, drive=1.8)
ENEMY = Throat(pitch=128, size=1.14, growl=0.6, drive=3.2)
HUMAN = Throat(pitch=180, size=1.02, growl=0.25, drive=1.4)


def glottis(seconds, throat, melody):
    """Pulses that each differ a little in length and strength; even ones would sound like a horn."""
    phase, stretch, drift, strength, is_weak, signal = 0.0, 1.0, 0.0, 1.0, False, []
    for ratio in glide(melody, count(seconds)):
        phase += throat.pitch * ratio * stretch / RATE
        if phase >= 1:
            phase -= 1
            is_weak = not is_weak
            drift = 0.9 * drift + random.gauss(0, 0.007)
            stretch = 1 + drift + random.gauss(0, 0.008 + 0.03 * throat.growl)
            strength = random.uniform(0.8, 1) * (1 - throat.growl * is_weak)
        opening = phase / OPEN_SHARE
        flow = opening * (2 - 3 * opening) + random.gauss(0, 0.06) if opening < 1 else 0
        signal.append(strength * flow)
    return normalised(high_pass(signal, 900))


def mouth(signal, throat, vowels):
    layers = []
    for number, (sharpness, gain) in enumerate(RESONANCES):
        path = [VOWELS[vowel][number] / throat.size for vowel in vowels]
        layers.append((0, gain, band_pass(signal, path, sharpness)))
    return normalised(layered(*layers))


def shout(throat, seconds, vowels, melody, crest):
    """`melody` is the pitch in multiples of the throat's own, `crest` where the shout is loudest."""
    breath_seconds = 0.035
    sung = mouth(glottis(seconds, throat, melody), throat, vowels)
    voiced = swelled(driven(sung, throat.drive), crest, 0.6)
    breath = swelled(mouth(noise(seconds + 3 * breath_seconds, 1600, 0.4), throat, vowels), 0.12, 1)
    return in_room(layered((0, 0.3, breath), (breath_seconds, 1, voiced)), 0.2 + math.sqrt(seconds) / 3, 0.14)


SHOUTS = {
    "hero_gather": partial(shout, HERO, 0.9, "uo^aa", (0.75, 0.9, 1.05, 1.25, 1.35, 1.15), 0.7),
    "hero_blast": partial(shout, HERO, 0.2, "e^", (1.1, 1.35, 1.2, 0.9), 0.15),
    "hero_ultimate": partial(shout, HERO, 1.05, "ieaaaa^", (1.0, 1.5, 1.6, 1.55, 1.5, 1.4, 0.95), 0.25),
    "hero_strike": partial(shout, HERO, 0.19, "iaa", (1.05, 1.4, 1.3, 1.0), 0.3),
    "hero_struck": partial(shout, HERO, 0.2, "^^u", (1.2, 0.95, 0.6), 0.08),
    "enemy_struck": partial(shout, ENEMY, 0.23, "^ou", (1.4, 1.1, 0.65), 0.08),
    "enemy_strike": partial(shout, ENEMY, 0.21, "^a^", (1.1, 1.4, 0.95), 0.2),
    "enemy_blast": partial(shout, ENEMY, 0.32, "oa^", (1.0, 1.45, 1.3, 0.9), 0.2),
    "enemy_gather": partial(shout, ENEMY, 0.95, "uuo^a", (0.7, 0.8, 1.0, 1.25, 1.1), 0.7),
    "enemy_ultimate": partial(shout, ENEMY, 1.15, "uoaaaao", (0.9, 1.5, 1.7, 1.6, 1.45, 0.8), 0.3),
    "human_effort": partial(shout, HUMAN, 0.34, "u^^", (0.9, 1.2, 1.1, 0.8), 0.25),
    "human_jab": partial(shout, HUMAN, 0.17, "a^", (1.2, 1.4, 1.0), 0.15),
    "human_cry": partial(shout, HUMAN, 0.6, "eaaae", (1.1, 1.6, 1.55, 1.45, 1.0), 0.25),
    "human_strike": partial(shout, HUMAN, 0.24, "eei", (1.15, 1.5, 1.1), 0.2),
    "human_grunt": partial(shout, HUMAN, 0.3, "a^o", (1.45, 1.2, 0.7), 0.1),
}
