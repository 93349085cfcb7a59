"""The synthesised effects. Most are three layers: a transient that marks the moment, a body that
gives weight, and a tail that gives size. The enemy's are the hero's recipes, lower and rougher.
"""

import random
from functools import partial

from signals import (buzz, driven, fluttered, in_room, layered, looped, noise, normalised, struck, swelled,
                     tone)

BELL_PARTIALS = ((1, 1.0), (2, 0.35), (3.01, 0.18), (4.2, 0.08))
METAL_PARTIALS = ((1, 1.0), (1.51, 0.7), (2.32, 0.55), (2.97, 0.35), (3.83, 0.2))
WOOD_PARTIALS = ((1, 1.0), (2.57, 0.45), (4.1, 0.2))
PENTATONIC_STEPS = (0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24)


def crack(centre, seconds=0.03):
    return struck(noise(seconds, centre, 0.7))


def thump(seconds, pitch):
    return driven(struck(tone(seconds, (pitch * 2.6, pitch, pitch * 0.7, pitch * 0.55)), 3), 2.5)


def whoosh(seconds, centre, crest=0.45):
    return swelled(noise(seconds, centre, 2.5), crest)


def ring(seconds, pitch, partials=BELL_PARTIALS):
    return normalised(layered(*((0, gain, struck(tone(seconds, pitch * ratio), 3 + ratio))
                                for ratio, gain in partials)))


def crackle(seconds, grains, centre):
    """Debris or sparks: scattered clicks that fade."""
    starts = [random.uniform(0, seconds) for _ in range(grains)]
    return layered(*((start, 1 - start / seconds, crack(centre * random.uniform(0.6, 1.6), 0.012))
                     for start in starts))


def chime(pitch, steps, gap, seconds=0.45):
    """Bells, `gap` seconds apart, at `steps` semitones above `pitch`."""
    return in_room(layered(*((index * gap, 1, ring(seconds, pitch * 2 ** (step / 12)))
                             for index, step in enumerate(steps))), 0.6)


def punch(pitch, slap, seconds=0.22):
    blow = layered((0, 1.0, crack(slap * 3)),
                   (0, 0.7, thump(seconds, pitch)),
                   (0.004, 1.5, struck(noise(seconds * 0.7, (slap * 1.5, slap * 0.4), 1.4))),
                   (0.018, 0.6, crack(slap * 1.8, 0.05)))
    return in_room(driven(blow, 2.5), 0.3, 0.15)


def swing(centre, seconds=0.2):
    return layered((0, 1.0, whoosh(seconds, (centre * 0.4, centre * 1.6, centre * 0.5), 0.3)),
                   (0, 0.3, whoosh(seconds * 0.7, (centre * 2, centre * 5), 0.3)),
                   (0.02, 0.15, swelled(tone(seconds, (centre / 4, centre / 10)), 0.2)))


def lunge(centre, pitch):
    return layered((0, 1, swing(centre)), (0.05, 0.5, punch(pitch, centre, 0.14)))


def scorch(pitch):
    """Energy landing on a fighter."""
    return layered((0, 1.0, punch(pitch, pitch * 6, 0.28)),
                   (0, 0.4, struck(tone(0.25, (pitch * 9, pitch * 2), buzz, 0.3, 90))),
                   (0.03, 0.5, crackle(0.3, 30, 3800)))


def explosion(pitch, seconds):
    blast = layered((0, 1.0, crack(2800, 0.06)),
                    (0, 0.7, thump(seconds * 0.5, pitch)),
                    (0, 1.6, struck(noise(seconds, (pitch * 24, pitch * 5, pitch * 2), 0.8), 3)),
                    (0.08, 0.3, crackle(seconds * 0.7, 45, 1900)))
    return in_room(driven(blast, 2.5), seconds * 0.7)


def knockout(pitch):
    return layered((0, 0.9, punch(pitch * 1.6, 1300)),
                   (0.07, 1.0, explosion(pitch, 1.3)),
                   (0.05, 0.3, struck(tone(1.2, (pitch * 12, pitch * 1.5), buzz, 0.04, 11), 2)),
                   (0.05, 0.25, ring(1.4, pitch * 4, METAL_PARTIALS)))


def blast(pitch, roughness):
    shot = layered((0, 0.7, crack(4200)),
                   (0, 0.7, struck(tone(0.3, (pitch * 4, pitch, pitch / 2), buzz, roughness, 70), 3)),
                   (0, 0.5, thump(0.14, pitch / 4)),
                   (0.01, 0.8, struck(noise(0.36, (pitch * 9, pitch * 1.5), 2), 3)))
    return in_room(driven(shot, 1.8), 0.4)


def gather(pitch, flutter, seconds=1.0):
    """Power drawn into the hands before a beam."""
    rise = layered((0, 0.4, tone(seconds, (pitch, pitch * 4), buzz)),
                   (0, 0.3, tone(seconds, (pitch * 1.51, pitch * 6.05), buzz)),
                   (0, 0.9, noise(seconds, (pitch * 3, pitch * 30), 3)))
    rise = swelled(fluttered(rise, (flutter, flutter * 3), 0.55), 0.85, 0.8)
    return in_room(layered((0, 1, rise), (0, 0.35, ring(0.3, pitch * 8))), 0.5)


def beam(pitch, seconds=1.3):
    stream = layered((0, 0.5, tone(seconds, (pitch * 2, pitch, pitch * 0.9, pitch * 0.7), buzz, 0.06, 31)),
                     (0, 0.4, tone(seconds, (pitch * 3.03, pitch * 1.52, pitch * 1.1), buzz)),
                     (0, 1.3, noise(seconds, (pitch * 26, pitch * 11, pitch * 5), 1.2)))
    return in_room(layered((0, 0.8, crack(3500, 0.07)), (0, 0.7, thump(0.4, pitch * 0.6)),
                           (0, 0.9, struck(driven(stream, 3), 0.8))), 0.7)


def teleport():
    return in_room(layered((0, 1.0, whoosh(0.14, (900, 7000), 0.7)),
                           (0, 0.4, swelled(tone(0.13, (350, 2800), wobble=0.2, wobble_rate=80), 0.7)),
                           (0.11, 0.4, ring(0.2, 1900, METAL_PARTIALS)),
                           (0.11, 0.3, thump(0.08, 180))), 0.35)


def guard(pitch):
    return in_room(layered((0, 1, crack(3600)), (0, 0.6, thump(0.1, 160)),
                           (0, 0.8, ring(0.35, pitch, METAL_PARTIALS))), 0.3)


def aura(pitch):
    """A steady roar. Its tones and its flutter fit the 1.5 s loop a whole number of times."""
    seconds = 1.7
    hum = layered((0, 0.25, tone(seconds, pitch, buzz)), (0, 0.18, tone(seconds, pitch * 1.5 + 2, buzz)),
                  (0, 0.08, tone(seconds, pitch * 8, wobble=0.03, wobble_rate=6)),
                  (0, 0.8, noise(seconds, (500, 900, 500, 1000, 500), 1.3)),
                  (0, 0.15, noise(seconds, 4500, 2)))
    return looped(fluttered(hum, 12, 0.35), 0.2)


def roar():
    seconds = 1.3
    throat = layered((0, 0.7, tone(seconds, (70, 135, 120, 95, 55), buzz, 0.18, 37)),
                     (0, 1.2, noise(seconds, (350, 780, 700, 320), 4)),
                     (0, 0.8, noise(seconds, (900, 1500, 1250, 750), 5)),
                     (0, 0.3, noise(seconds, (2200, 2900, 2000), 4)))
    return in_room(swelled(driven(fluttered(throat, (24, 42, 19), 0.7), 4), 0.15, 0.8), 0.9, 0.3)


def launch():
    return in_room(layered((0, 0.6, thump(0.16, 130)), (0, 0.5, crack(2200)),
                           (0, 1.6, whoosh(0.55, (3000, 1100, 400), 0.12)),
                           (0, 0.25, struck(tone(0.5, (900, 240), wobble=0.08, wobble_rate=28), 2))), 0.4)


def rocket():
    return layered((0, 0.5, thump(0.1, 170)), (0, 0.7, whoosh(0.9, (1500, 5500), 0.15)),
                   (0.05, 0.25, swelled(tone(0.85, (1100, 2300, 2700), wobble=0.015, wobble_rate=17), 0.3)))


def firework():
    return layered((0, 1, explosion(105, 0.4)), (0.14, 0.7, crackle(0.7, 70, 4800)))


def tick(pitch, seconds=0.07):
    return layered((0, 0.5, crack(pitch * 3, 0.01)), (0, 1, ring(seconds, pitch, WOOD_PARTIALS)))


def click():
    return layered((0, 0.6, tick(1250, 0.05)), (0, 1, struck(tone(0.09, (420, 840, 900)), 3)))


def refusal():
    return layered((0, 1, struck(tone(0.11, (233, 220), buzz), 0.7)),
                   (0.12, 1, struck(tone(0.2, (175, 156), buzz), 1)))


def coins(number):
    return in_room(layered(*((index * 0.055 + random.uniform(0, 0.02), 0.93 ** index,
                              ring(0.25, random.uniform(1900, 2900), METAL_PARTIALS))
                             for index in range(number))), 0.4)


def purchase():
    return layered((0, 0.6, tick(700)), (0.02, 0.6, coins(5)), (0.08, 0.7, chime(784, (0, 5, 9), 0.07)))


def level_up():
    return layered((0, 0.8, whoosh(0.4, (500, 6000), 0.8)),
                   (0, 0.5, chime(523, (0, 7, 9, 12, 16, 19), 0.06)),
                   (0.34, 0.5, thump(0.25, 110)), (0.34, 0.4, chime(1047, (0, 4, 7), 0.005, 0.8)))


def merge_success():
    return layered((0, 0.5, gather(196, 14, 0.4)), (0.35, 0.6, chime(659, (0, 7, 11, 14, 19), 0.04, 0.8)))


def merge_failure():
    return layered((0, 0.7, ring(0.3, 1450, METAL_PARTIALS)), (0, 0.7, crackle(0.35, 24, 4200)),
                   (0.08, 0.5, struck(tone(0.7, (330, 262, 123), buzz, 0.04, 8), 1.5)))


def card_shuffle():
    """Fills the 3.5 s in which the gift cards whirl: ticks that hurry and climb."""
    flips = 33
    ticks = [(3.2 * (index / flips) ** 0.7, 0.6, tick(600 * 2 ** (index / flips))) for index in range(flips)]
    return in_room(layered(*ticks, (0, 0.3, gather(110, 5, 3.3))), 0.4)


def soul_drop():
    return layered((0, 0.5, swelled(tone(0.7, (1500, 620, 930), wobble=0.03, wobble_rate=9), 0.2)),
                   (0, 0.4, whoosh(0.7, (5000, 1500), 0.2)), (0.1, 0.5, chime(880, (12, 6, 2, 7), 0.1)))


def versus():
    return layered((0, 0.9, swing(1300, 0.3)), (0.12, 0.9, swing(900, 0.3)), (0.3, 1, explosion(66, 0.8)),
                   (0.3, 0.6, ring(1.1, 392, METAL_PARTIALS)), (0.3, 0.4, guard(1320)))


def round_start():
    return layered((0, 1, punch(80, 600, 0.35)), (0, 0.9, in_room(ring(1.3, 294, METAL_PARTIALS), 0.8)))


FIGHT = {
    "hero_gather": partial(gather, 165, 11),
    "hero_beam": partial(beam, 147),
    "hero_blast": partial(blast, 520, 0.05),
    "hero_strike": partial(lunge, 1500, 150),
    "hero_hurt": partial(scorch, 105),
    "hero_struck": partial(punch, 95, 750, 0.26),
    "hero_knockout": partial(knockout, 58),
    "enemy_gather": partial(gather, 98, 17),
    "enemy_beam": partial(beam, 92),
    "enemy_blast": partial(blast, 330, 0.25),
    "enemy_strike": partial(lunge, 950, 115),
    "enemy_hurt": partial(scorch, 145),
    "enemy_struck": partial(punch, 130, 1250),
    "enemy_knockout": partial(knockout, 76),
    "human_focus": partial(gather, 131, 6, 0.8),
    "human_smash": partial(punch, 110, 1000, 0.36),
    "human_throw": partial(swing, 1900, 0.28),
    "human_jab": partial(lunge, 1250, 170),
    "human_tumble": partial(lunge, 600, 75),
    "human_slap": partial(punch, 175, 1800, 0.16),
    "human_kick": partial(punch, 85, 600),
    "human_slam": partial(explosion, 90, 0.7),
    "teleport": teleport,
    "guard": partial(guard, 620),
    "dash": partial(swing, 800, 0.38),
    "explosion": partial(explosion, 62, 1.1),
    "projectile_launch": launch,
    "dragon_roar": roar,
    "versus": versus,
    "round_start": round_start,
}

INTERFACE = {
    "refusal": refusal,
    "coins": partial(coins, 11),
    "purchase": purchase,
    "level_up": level_up,
    "merge_success": merge_success,
    "merge_failure": merge_failure,
    "card_shuffle": card_shuffle,
    "card_collect": partial(chime, 587, PENTATONIC_STEPS, 0.035, 0.6),
    "soul_drop": soul_drop,
    "countdown": partial(tick, 880, 0.3),
    "firework_rocket": rocket,
    "firework_burst": firework,
}

TICKS = {
    "click": click,
    "coin_pickup": partial(coins, 2),
    "tile_tick": partial(tick, 740, 0.09),
    "wheel_tick_1": partial(tick, 1180),
    "wheel_tick_2": partial(tick, 1290),
    "wheel_tick_3": partial(tick, 1400),
}

LOOPS = {"charge_loop": partial(aura, 100)}
