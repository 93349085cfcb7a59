"""Every clip of the game, the level that it is brought to, and how levels are read."""

import itertools
import math
import subprocess
from array import array
from pathlib import Path
from typing import Callable, NamedTuple, Optional

import effects
import voices
from signals import RATE, count, high_pass

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
AUDIO = RESOURCES / "audio"
RAW = ["-t", "f32", "-r", str(RATE)]
TRACKS = ("menu", "battle_ember", "battle_circuit", "battle_dunes", "battle_summit")
JINGLES = ("win_banner", "lose_banner", "win_screen", "lose_screen", "reward", "gift_pack")


class Clip(NamedTuple):
    name: str
    group: str
    level: float  # dB, as `loudness` reads it
    recipe: Optional[Callable] = None  # without one, the clip is played from the score of its name
    loops: bool = False
    channels: int = 1

    @property
    def path(self):
        return AUDIO / f"{self.name}.ogg"


def synthesised(folder, group, level, recipes, loops=False):
    return [Clip(f"{folder}/{name}", group, level, recipe, loops) for name, recipe in recipes.items()]


CLIPS = [
    *(Clip(f"music/{name}", "music", -17, loops=True, channels=2) for name in TRACKS),
    *(Clip(f"effects/{name}", "jingle", -15) for name in JINGLES),
    *synthesised("effects", "fight", -15, effects.FIGHT),
    *synthesised("effects", "interface", -17, effects.INTERFACE),
    *synthesised("effects", "tick", -22, effects.TICKS),
    *synthesised("effects", "loop", -20, effects.LOOPS, loops=True),
    *synthesised("voices", "voice", -17, voices.SHOUTS),
]


def sox(*arguments, samples=()):
    """Runs sox repeatably, feeding it `samples`, and returns the samples that it writes."""
    done = subprocess.run(["sox", "-R", "-V1", *map(str, arguments)], input=array("f", samples).tobytes(),
                          stdout=subprocess.PIPE, check=True)
    return array("f", done.stdout)


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def loudness(clip, samples):
    """RMS in dB, deep bass left out: of the whole of a loop, else of the loudest 0.1 s."""
    weighted = high_pass(samples[::clip.channels], 120)
    window = len(weighted) if clip.loops else count(0.1)
    energy = list(itertools.accumulate((sample * sample for sample in weighted + [0.0] * window), initial=0))
    return decibels(math.sqrt(max(late - early for early, late in zip(energy, energy[window:])) / window))
