"""Human heads: one face under many kinds of hair and headgear."""
from style import GOLD, INK, KI, WHITE
from svg import circle, line, path, place, rect, vertical

from .paint import HAIR, LEATHER, MAIN, SKIN, TRIM, ball, cord, crease, leaf, shape, sheen

SHORT_HAIR = shape("M22-7Q21-24 0-23Q-24-21-21 5L-15 13L-10-5Q4-6 12-11Z", HAIR.lit)
EAR = ball(-12, 5, 4.3, SKIN, 1.3)
SMILE = line("M4 13.5Q9 16 13 13", INK, 1.5)
GRIN = shape("M3 12.5H14Q12 18 8 17.5Q4 17 3 12.5Z", WHITE, 1.1)
FROWN = line("M5 15Q9 13 13 14.5", INK, 1.5)
MOUSTACHE = shape("M10 9Q2 8-2 15Q6 16 10 12Q15 16 20 13Q16 8 10 9Z", HAIR.lit, 1.1)
GOGGLES = cord("M-20-10L-2-16", "#E8DCC0") + "".join(
    circle(x, -17, radius, KI, INK, 4.4) + circle(x, -17, radius, None, GOLD, 2)
    for x, radius in ((16, 5), (3, 6.2)))


def face(mouth=SMILE):
    return (shape("M-18-8Q-2-26 19-10Q23 8 15 17Q9 23 1 20Q-18 15-18-8Z", vertical(SKIN.light, (.5, SKIN)))
            + shape("M-3 1L7 3Q6 8 2 7.5Q-2 7-3 1ZM13 3L19 1Q19 7 16 7.5Q13 7 13 3Z", WHITE, 1.1)
            + circle(3.6, 4.6, 2.3, INK) + circle(16.4, 4.6, 2, INK)
            + line("M-4-2.5L7 0M13 0L19-2.5", INK, 1.9) + line("M11 7L12 10H10", SKIN.dark, 1.1) + mouth)


def short(mouth=SMILE):
    return face(mouth) + SHORT_HAIR + EAR


def puffs(*circles):
    """Overlapping circles of hair with one outline."""
    return ("".join(circle(x, y, radius + 1.6, INK) for x, y, radius in circles)
            + "".join(circle(x, y, radius, HAIR) for x, y, radius in circles))


PLAIT = "".join(place(leaf(15, 11, HAIR.lit), -17 - step * 4, step * 9 - 2, angle=114)
                for step in range(4, -1, -1))
LOCS = "".join(cord(data, HAIR, 4.6) + line(data, HAIR.light, 1, .6) for data in (
    "M-6-22Q-36-30-40 2", "M-8-18Q-32-18-33 14", "M-10-14Q-26-8-25 22", "M-2-22Q-18-42-38-24"))

HEADS = {
    "bun": ball(-19, -21, 13, HAIR.lit, 1.7) + short() + circle(-12, 11, 2, GOLD) + GOGGLES,
    "cap": (short(GRIN) + shape("M-21-7Q-22-28 1-28Q20-27 21-10Z", TRIM.lit) + crease("M2-27Q-6-20-6-9")
            + shape("M2-12Q24-17 38-7Q20-5 2-8Z", MAIN.lit) + ball(0, -28, 2.2, MAIN, 1.1)),
    "braid": PLAIT + short(FROWN) + cord("M-20-6Q0-18 20-12", MAIN, 3.4),
    "afro": (puffs((-20, 2, 11), (-23, -13, 12), (-13, -26, 13), (3, -28, 13), (16, -20, 11), (-4, -10, 18))
             + line("M-24-20Q-18-32-6-33", HAIR.light, 2.4) + face(GRIN) + cord("M-17-4Q-2-17 19-11", TRIM, 5)
             + EAR),
    "ponytail": (shape("M-14-20Q-34-38-42-12Q-44 4-52 12Q-28 14-26-10L-18-10Z", HAIR.lit) + short()
                 + cord("M-21-13L-15-21", TRIM)
                 + shape("M22-8Q18-22 0-18Q2-8-4-3Q8-5 13-11Z", HAIR.lit, 1.2)),
    "brim": (short(FROWN) + MOUSTACHE + shape("M-17-12L-13-34Q0-28 13-35L18-12Z", MAIN.lit)
             + shape("M-17-13L-16-20H17L18-13Z", TRIM.lit, 1.2)
             + shape("M-37-17Q-20-11 2-14Q24-13 38-19Q32-4 2-6Q-30-3-37-17Z", MAIN.lit)),
    "bob": (shape("M-20-10H22Q28 8 22 17H-20Z", HAIR.dim) + face()
            + shape("M23-4Q23-25 0-25Q-27-23-26 8Q-26 18-20 21L-7 18Q-11 6-7-5L6-5L8-11L11-5Z", HAIR.lit)
            + sheen("M-17-12Q-10-21 0-20") + cord("M-17-2L-11-7", TRIM, 2)),
    "beard": (face("") + shape("M-16 2L-8 6Q-2 13 9 10Q16 9 21 7Q24 26 9 32Q-14 28-16 2Z", HAIR.lit) + EAR
              + place(GRIN, 1, 3) + sheen("M-6-13Q0-16 7-15")),
    "locs": LOCS + short(FROWN) + cord("M-17-14L-8-23", TRIM, 3.4) + circle(-12, 12, 3.2, None, GOLD, 1.5),
    "hardhat": (short("") + MOUSTACHE + shape("M-22-8Q-22-30 0-30Q20-29 22-8Z", TRIM.lit)
                + crease("M-6-29Q-10-20-9-9")
                + rect(-25, -10, 56, 5, TRIM.lit, INK, 1.5, corner=2) + ball(14, -19, 5, "#FFF6C8")),
    "quiff": (short(GRIN) + shape("M-14-17Q-6-32 16-31Q32-28 25-14Q18-7 6-12Z", HAIR.lit)
              + line("M-4-22Q8-29 20-24", HAIR.light, 1.6)),
    "beret": (shape("M-18-10Q-32 8-26 28Q-12 28-6 12Z", HAIR.lit) + short()
              + cord("M-2-28L-1-34", TRIM, 2) + shape("M-29-9Q-30-29 0-30Q24-28 22-13Q0-17-29-9Z", TRIM.lit)
              + ball(11, -21, 2.8, GOLD, 1)),
    "headguard": (face(FROWN) + path("M-12-20Q0-33 13-20Z", HAIR, INK, 1.5)
                  + shape("M23-5Q24-22 0-23Q-24-22-23 4L-18 18L0 19L1 11L-7 8V-5Z", TRIM.lit)
                  + ball(-14, 3, 4, INK) + rect(2, -17, 14, 7, WHITE, corner=2)),
    "phones": (short() + shape("M22-9Q24-22 2-21L-4-6Q8-6 12-11L16-4Z", HAIR.lit, 1.2)
               + cord("M-13-2Q-16-28 4-26", MAIN, 4) + ball(-13, 4, 9, TRIM.lit)
               + ball(-13, 4, 4.5, MAIN.dark, 1.1)),
    "bandana": (place(leaf(22, 9, TRIM.lit), -19, -6, angle=140)
                + place(leaf(22, 9, TRIM.lit), -19, -6, angle=190)
                + short(GRIN) + shape("M-22-2Q-24-26 0-26Q22-25 22-9Q0-14-22-2Z", TRIM.lit)
                + "".join(circle(x, y, 1.6, WHITE) for x, y in ((-13, -13), (-4, -20), (4, -15), (13, -18)))),
    "beanie": (ball(-6, -35, 6, MAIN.lit) + short() + shape("M-21-9Q-22-33-2-32Q19-31 21-12Z", TRIM.lit)
               + shape("M-23-12Q0-20 22-16L23-7Q0-10-22-2Z", TRIM.lit)
               + crease("M-14-13V-6M-5-15V-8M4-16V-9M13-16V-9")),
    "wrap": (shape("M-16 8Q-34 12-40 30Q-20 30-8 20Z", TRIM.dim)
             + shape("M24-4Q22-26 0-26Q-26-24-25 4Q-22 28 6 27Q26 22 24-4Z", TRIM.lit) + face()
             + shape("M23-6Q20-25 0-25Q-25-23-24 4Q-21 24 4 25Q-10 14-8-3Q4-14 23-6Z", TRIM.lit)
             + crease("M8-21Q-18-14-16 12")),
    "aviator": (face(GRIN) + shape("M22-8Q21-25 0-25Q-25-23-23 4L-19 24Q-9 24-8 14L-8-5Z", LEATHER)
                + ball(-15, 5, 4.4, TRIM.lit, 1.2) + GOGGLES),
    "bowler": (short("") + MOUSTACHE + circle(3, 4, 6.4, None, GOLD, 1.4)
               + shape("M-18-11Q-20-36 1-36Q20-35 19-11Z", TRIM.dim) + cord("M-17-15H18", TRIM, 3)
               + shape("M-27-13Q0-9 28-14Q26-6 0-6Q-24-5-27-13Z", TRIM.dim)),
}
