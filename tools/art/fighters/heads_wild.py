"""Heads of beasts, plants and elementals, each in three tiers of grandeur."""
from style import INK, WHITE, glow
from svg import around, circle, ellipse, line, path, place, star

from .paint import (ACCENT, EYE, MAIN, SHADOW, TRIM, ball, cord, crease, crystal, dark_face, eyes, fan, flame,
                    from_tier, gem, lamp, leaf, scatter, seam, shade, shape, sheen, side_eye, spike, studs)


def boulder(tier):
    cone = (shape("M-16-18L-9-37L-2-34L8-38L17-18Z", MAIN.lit)
            + shape("M-9-37L8-38L11-30L6-31L4-24L0-31L-6-27L-7-32L-11-31Z", ACCENT.bright, 1.1))
    return (from_tier(tier, 3, flame(0, -33, 1.05, -6)
                      + shape("M-18-4L-34-14L-34-36L-25-21L-12-18ZM18-18L28-22L33-36L35-14L22-4Z", TRIM.lit))
            + from_tier(tier, 2, cone)
            + shape("M-22-10L-12-23L10-25L23-13L25 8L18 22L-6 23L-23 11Z", MAIN.lit)
            + shade("M-22-10L-10-6L-8 22L-23 11Z") + seam("M-4-23L-1-17L-7-12M-21 0L-14 3L-15 12M12-23L11-16")
            + path("M-7-7H24V7H-5Z", INK) + eyes(1, -1)
            + shape("M-10-14L11-8L26-15L27-6L11-1L-9-6Z", TRIM.lit)
            + seam("M0 11H22") + shape("M-9 9L-2 15L2 10L7 15L12 10L17 15L22 9L27 11L22 26L-4 27Z", TRIM.lit))


def drake(tier):
    sweep = shape("M4 2Q-10-16-34-14Q-16-6-6 9Z", TRIM.lit)
    frill = shape("M0-10L-26-12L-19-3L-28 5L-17 8L-19 20L2 8Z", ACCENT.lit, 1.4)
    frill += crease("M0-2L-24-11M0 0L-26 5M0 3L-18 18")
    return (from_tier(tier, 3, place(sweep, 2, -20, 1.1, 48)) + place(sweep, 4, -20, .75 + tier * .15, 18)
            + place(frill, -12, 4, .7 + tier * .15)
            + shape("M-8 8L34 7Q33 16 22 17L2 23Q-8 20-8 8Z", TRIM.lit)
            + from_tier(tier, 2, place(spike(14, 4, TRIM.tipped), 31, -4, 1, -70))
            + shape("M-18-10Q-8-25 9-19L20-9L36-6Q42 0 38 7L12 8L-4 17Q-22 12-18-10Z", MAIN.lit)
            + shape("M15 8L18 14L21 8ZM28 8L31 14L34 7Z", WHITE, .9) + crease("M31-2L34-1", 2, .9)
            + crease("M-12 4Q-9 8-5 5M-7 10Q-4 12-1 9M21-8L19-4M26-7L24-3")
            + place(sweep, -7, -15, .85 + tier * .17, 4) + side_eye(9, -6)
            + from_tier(tier, 3, line("M36 6Q46 22 28 30", ACCENT, 1.8)))


def moth(tier):
    barbs = "".join(fan(leaf(13 - abs(step - 2) * 1.5, 4, TRIM.bright), 12 + step * 5.5, 0, -55, 55)
                    for step in range(5))
    feeler = barbs + cord("M0 0H40", TRIM, 1.4) + from_tier(tier, 3, lamp(43, 0, 2.8))
    size = .7 + tier * .12
    return (scatter(feeler, (8, -16, size * .9, -62), (-4, -16, size, -125))
            + shape(star(13, 25, 20), MAIN.lit)
            + shape("M-4 10Q10 2 21 10L16 20L12 17L8 26L4 18L-1 20Z", TRIM.bright)
            + place(ellipse(0, 0, 8.5, 10.5, SHADOW, INK, 1.5), 0, -1, angle=-22)
            + place(ellipse(0, 0, 5.5, 9.5, SHADOW, INK, 1.5), 18, -1, angle=16) + eyes(0, -2, 1.05)
            + from_tier(tier, 2,
                        shape("M-2-15L2-25L7-19L11-28L14-18L18-21L17-13L10-10Z", ACCENT.bright, 1.2)))


def toadstool(tier):
    sprout = cord("M0 0V-9", TRIM, 3) + shape("M-9-8Q0-24 9-8Z", ACCENT.bright, 1.3)
    spots = "".join(glow(x, y, size * 2.2, ACCENT, .6) + ellipse(x, y, size, size * .75, ACCENT.pale)
                    for x, y, size in ((-22, -15, 3.6), (-6, -22, 4.6), (14, -18, 3.4),
                                       (0, -35, 2.8), (26, -12, 2)))
    return (from_tier(tier, 2, scatter(sprout, (-26, -18, 1, -35), (20, -22, .8, 35)))
            + from_tier(tier, 3, scatter(sprout, (8, -35, 1.3, 22)) + lamp(-42, -38, 2) + lamp(40, -34, 2.4))
            + shape("M-38-5Q0 10 38-6Q0-16-38-5Z", TRIM.dim)
            + shape("M-15-8H19Q25 20 4 22Q-20 22-15-8Z", TRIM.lit)
            + path("M-8-6H20Q23 4 20 11Q6 15-6 10Z", INK) + crease("M6 17Q10 19 13 16", 1.4, .9)
            + eyes(0, 1, .92)
            + shape("M-40-4Q-36-22-14-32Q-6-38-18-48Q8-50 16-31Q34-22 39-5Q28-9 20-5Q8-10-2-5Q-20-9-40-4Z",
                    MAIN.lit)
            + spots)


def lion(tier):
    lock = shape("M8-12Q28-16 36 4Q28 2 26 8Q16 12 8 8Z", TRIM.tipped, 1.4)
    rays = around(place(spike(22, 6, ACCENT.tipped), 28, 0), 12, 15)
    return (place(from_tier(tier, 3, rays) + place(around(lock, 11), scale=.86 + tier * .08), -3, 0)
            + ball(-11, -17, 6.5, MAIN.lit) + ball(16, -18, 5, MAIN.lit) + circle(-11, -17, 3, MAIN.deep)
            + shape("M-14-8Q-10-21 4-21Q20-20 22-6L26 9Q24 22 12 25Q-14 20-14-8Z", MAIN.lit)
            + path("M-6-9L10-3L22-9L21 2L12 4L-3 4Z", INK) + eyes(0, -4, .95)
            + shape("M7 17L9 26H18L21 17Z", MAIN.pale, 1.2)
            + shape("M14 6Q2 6 2 14Q6 21 15 15Q22 20 27 13Q27 5 14 6Z", MAIN.bright, 1.3)
            + shape("M9 5H21L15 12Z", INK, 1)
            + from_tier(tier, 2, shape("M-6-18L-6-29L1-23L7-34L12-23L18-28L18-17L8-12Z", ACCENT.bright, 1.3)))


def beetle(tier):
    horn = (shape("M-6 2Q14-6 10-26L2-36L13-32L19-42L20-28Q28-4 8 10Z", TRIM.lit)
            + sheen("M15-24Q18-10 10-2", 1.3))
    return (from_tier(tier, 2, shape("M-16-14Q-22-40 4-46Q-8-34-1-18Z", MAIN.lit))
            + from_tier(tier, 3, fan(spike(24, 6, TRIM.tipped), -16, -2, 170, 205)) + dark_face()
            + shape("M17 8Q32 10 26 27Q24 18 14 17Z", TRIM.lit)
            + shape("M23-6Q20-24-2-24Q-27-22-26 6L-18 19L-9 11L-7-7L11-1Z", MAIN.lit)
            + crease("M-8-23Q-20-10-17 17") + sheen("M-19-11Q-14-20-5-21")
            + shape("M-7 8Q-8 26 14 28Q3 21 4 11Z", TRIM.lit) + place(horn, 10, -14, .7 + tier * .15)
            + eyes(0, 1))


def geode(tier):
    cluster = scatter(crystal(26, 6.5, TRIM), (-14, -10, .9, -140), (10, -14, .85, -66), (-3, -13, 1.2, -104))
    return (from_tier(tier, 3, scatter(crystal(46, 7, ACCENT), (-8, -12, 1, -122), (3, -14, 1.05, -86)))
            + from_tier(tier, 2, scatter(crystal(24, 6, TRIM), (-16, 2, 1, -175), (16, -9, .9, -35)))
            + cluster + shape("M-22-10L-14-17L-7-12L2-19L10-13L20-17L25 2L19 20L2 25L-18 17Z", MAIN.lit)
            + shade("M-22-10L-11-2L-7 21L-18 17Z") + crease("M4 24L6 16L16 15M-11-2L-7-12")
            + shape("M-6-4L9-8L23-4L20 8L9 12L-3 8Z", INK) + glow(9, 2, 20, EYE, .8, 13)
            + path("M0 0L9-2L19 0L15 7H4Z", WHITE, TRIM, 1.5) + ellipse(10, 2.5, 1.6, 4, INK))


def wolf(tier):
    ear = shape("M-8 4L-7-24L10-2Z", MAIN.lit) + path("M-4-1L-4-15L4-3Z", MAIN.deep)
    ruff = shape("M0-18L-28-14L-20-6L-34 2L-22 6L-29 19L-14 16L-14 28L6 16Z", MAIN.dim)
    return (place(ruff, -4, 0, .8 + tier * .15) + place(ear, 10, -16, .85, 12)
            + shape("M-4 9L32 9Q30 18 20 18L2 22Z", TRIM.lit)
            + shape("M-18-8Q-10-23 8-19Q16-16 19-7L37-2Q40 6 33 10L12 10L0 19L-12 20L-9 14L-21 12Z", MAIN.lit)
            + path("M-9 14Q0 0 16 3L36 5L33 9L12 9L0 18L-10 19Z", TRIM) + shape("M32-3L39-2L38 4L33 3Z", INK)
            + shape("M14 10L17 16L20 10ZM26 10L28 15L31 10Z", WHITE, .9) + place(ear, -7, -16, 1.05, -8)
            + from_tier(tier, 2, line("M-12 0L-4 3M-13 5L-6 7M22-4L20 0M27-2L25 1", ACCENT, 1.8))
            + from_tier(tier, 3, shape("M0-20L12-23L28-34L21-15L31-4L17-7L11-13Z", TRIM.bright, 1.3)
                        + gem(13, -17, 3)) + side_eye(9, -6))


def fennec(tier):
    ear = leaf(44, 22, MAIN.lit) + path("M10 0Q22-11 37 0Q22 11 10 0Z", TRIM.deep)
    ear += from_tier(tier, 2, ball(20, 12, 3.4, ACCENT.bright, 1.2)) + from_tier(tier, 3, lamp(48, 0, 2.6))
    return (from_tier(tier, 2, shape("M-14-8L-32 2L-30 26L-8 16Z", TRIM.lit)
                      + crease("M-30 10L-14 4M-30 18L-12 11"))
            + scatter(ear, (8, -8, .9, -68), (-6, -6, 1.05, -128))
            + shape("M-17-6Q-12-20 4-19Q17-17 19-4L33 5Q30 13 14 15L0 20L-22 13L-15 8L-23 3Z", MAIN.lit)
            + path("M-14 12Q2 2 16 7L30 8Q26 13 14 14L0 19Z", MAIN.pale) + ball(32, 5, 2.4, INK)
            + crease("M13 11Q20 12 25 10", 1.2, .9) + cord("M-16-8Q0-17 16-12", TRIM, 2.6)
            + gem(8, -14, 3 + tier * .6) + line("M3-2L-8-1", TRIM.deep, 2) + side_eye(8, -2))


def cactus(tier):
    bloom = around(leaf(11, 7, TRIM.tipped), 6) + ball(0, 0, 3, ACCENT, 1.1)
    return (cord("M-16 4Q-31 4-30-14", MAIN.dark, 9) + cord("M16-6Q31-6 30-22", MAIN, 8)
            + shape("M-18 18Q-24-34 1-34Q25-34 20 18Q2 26-18 18Z", MAIN.lit)
            + crease("M-6-32Q-14-10-10 20M8-32Q12-20 12-10")
            + line("M-20-18L-25-21M-13-30L-16-35M16-28L20-32M-36-8L-40-7M35-15L39-14M-3-22L-2-17", WHITE, 1.3)
            + path("M-6-8L10-2L22-8L21 5L11 6L-3 6Z", INK) + eyes(0, -2)
            + crease("M2 14L6 11L10 14L14 11L17 13", 1.7, 1)
            + place(bloom, 0, -35, .6 + tier * .3)
            + from_tier(tier, 3, scatter(bloom, (-30, -19, .8), (30, -27, .8))))


def angler(tier):
    fins = shape("M8-18L-4-35L-8-26L-20-33L-20-22L-33-22L-26-11L-36-4L-18 4Z", TRIM.lit)
    return (place(fins, scale=.85 + tier * .13) + cord("M6-20Q20-52 38-30", MAIN.light, 1.8)
            + lamp(38, -26, 4.5)
            + from_tier(tier, 3, cord("M2-20Q2-54 20-52", MAIN.light, 1.6) + lamp(23, -51, 3))
            + shape("M-22 0Q-20-23 4-22Q22-20 27-2L24 14L-8 20Q-22 14-22 0Z", MAIN.lit)
            + shape("M-4 5L27-1L30 12L4 16Z", INK) + shape("M6 3L10 10L12 2L17 8L19 1L24 6L25 0Z", WHITE, .7)
            + shape("M1 12L3 4L8 14L14 8L16 15L22 7L24 13L32 1L31 14Z", WHITE, .7)
            + shape("M-8 6Q8 19 33 10Q28 27 4 26Q-10 22-8 6Z", MAIN.lit)
            + fan(leaf(17, 6, TRIM.tipped), -11, 4, 150, 180) + side_eye(9, -10)
            + from_tier(tier, 2, studs([(-13, -8), (-9, -13), (-3, -17)], 1.6, ACCENT)))


def owl(tier):
    brow = fan(leaf(22 + tier * 6, 7, MAIN.tipped), 0, 0, *(0, 18, -18)[:tier])
    return (shape("M-23 0Q-24-22 0-22Q24-22 24 0L22 18L14 17L8 25L0 19L-9 24L-13 17L-23 19Z", MAIN.lit)
            + shape("M9-6Q-2-20-11-8Q-16 10 9 18Q28 8 24-7Q18-17 9-6Z", TRIM.bright, 1.3)
            + ball(0, 0, 7, INK) + ellipse(17.5, 0, 5, 6.6, INK) + lamp(0, 0, 4, EYE) + lamp(17.5, 0, 3, EYE)
            + studs([(1, 0), (18, 0)], 1.8, INK) + shape("M10 1L14 7L10 17L6 7Z", ACCENT.lit, 1.2)
            + place(brow, 10, -4, .8, -48) + place(brow, 9, -4, 1.1, 32, flip=True)
            + crease("M-20 2L-17 5L-15 2M-20 10L-17 13L-14 10") + from_tier(tier, 3, gem(8, -20, 4.5)))


HEADS = (boulder, drake, moth, toadstool, lion, beetle, geode, wolf, fennec, cactus, angler, owl)
