"""The giant ape's pieces: `main` is its hide, `hair` its mane and `trim` the crystals that grow on it."""
from style import INK, WHITE
from svg import line, path, place, rect

from .gear import fingers
from .paint import HAIR, MAIN, SKIN, TRIM, cord, crystal, eyes, gem, scatter, shape

HEAD = place(
    shape("M-22 14L-29 6L-24 2L-28-8L-20-10Q-14-28-2-34L1-29L7-32Q20-22 23-8L28 0L24 4L26 14L12 27H-8Z",
          HAIR.lit)
    + shape("M-11-8Q-2-16 7-10Q16-15 22-7L21 5Q28 14 21 24Q8 31-6 24Q-14 15-9 6Z", MAIN.lit)
    + path("M-8-9L7-4L21-9L20 3L-6 4Z", INK, opacity=.6) + eyes(-2, -3) + line("M-9-10L7-4L21-9", INK, 3.4)
    + line("M5 7L7 8M13 7L11 8", INK, 2.2) + shape("M-4 15Q8 10 21 15Q19 24 8 24Q-2 24-4 15Z", "#4A0F30", 1.3)
    + path("M-2 14Q8 11 19 14V16H-2Z", WHITE) + shape("M-2 22L-2 11L4 23ZM19 22L20 11L13 23Z", WHITE, .8)
    + gem(5, -20, 3.4, TRIM), scale=1.05)
CUFF = (rect(-16, -20, 17, 40, TRIM.lit, INK, 1.8, corner=4)
        + "".join(gem(-7.5, y, 3.6, TRIM) for y in (-11, 0, 11)))
FOREARM_FUR = shape("M-14-17L-30-23L-27-15L-41-14L-32-6L-42 1L-31 5L-38 15L-26 14L-28 23L-14 17Z", HAIR.lit)
KILT = (shape("M-25 50L-33 72L-22 68L-19 80L-10 73L2 86L12 73L21 80L24 68L34 71L26 50Z", HAIR.lit)
        + cord("M-25 51Q2 64 26 51", TRIM.dark, 5) + gem(2, 60, 6, TRIM))

PIECES = {
    "sleeve/ape": line("M18-10L25 0L18 10M28-9L34 0L28 9", TRIM, 2.6),
    "head/ape": HEAD,
    "torso/ape": (KILT + shape("M-22 6Q-8 0 6 8Q20 0 32 6Q35 24 23 29Q21 50 3 54Q-15 50-15 29Q-27 24-22 6Z",
                               MAIN.bright)
                  + line("M6 10V46M-15 28Q-4 33 6 26Q15 33 23 28M-6 40H16", MAIN.dark, 1.7)),
    "hand/ape_fist": fingers(MAIN.lit, False, 1.75) + FOREARM_FUR + CUFF,
    "hand/ape_open": fingers(MAIN.lit, True, 1.75) + FOREARM_FUR + CUFF,
    "foot/ape": shape("M-12-4H8Q22 0 22 10H-13Z", MAIN.lit) + line("M10 4V10M16 5V10", INK, 1.2),
    "shoulder/ape": (scatter(crystal(24, 6, TRIM), (-14, -10, .8, -145), (2, -16, .8, -95),
                             (-7, -12, 1.2, -118))
                     + shape("M16-10Q2-26-16-16Q-26-6-25 12L-17 7L-13 17L-6 8L1 14L4 4L13 5Z", HAIR.lit)),
    "bust/ape": shape("M-46 22Q-46-14-12-16H13Q47-14 46 22Z", SKIN.lit) + shape("M-20 22Q0-6 22 22Z",
                                                                                MAIN.bright),
}
