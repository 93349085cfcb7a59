"""Helmeted, hooded and masked heads, each in three tiers of grandeur."""
from style import INK, WHITE, glow
from svg import circle, ellipse, line, path, place, rect

from .paint import (ACCENT, BONE, EYE, MAIN, SHADOW, TRIM, ball, cord, crease, crystal, dark_face, eyes, fan,
                    flame, from_tier, gem, lamp, leaf, scatter, shade, shape, sheen, spike, studs)


def fin(tier):
    keel, stripe = (("M4-21Q-8-38-40-41Q-24-31-18-14Z", "M-6-25Q-13-32-25-36"),
                    ("M10-19Q-2-42-54-40Q-28-32-19-12Z", "M0-25Q-14-37-36-37"),
                    ("M14-17Q8-50-36-48Q-56-46-66-32Q-34-44-19-10Z", "M5-25Q-6-45-42-42"))[tier - 1]
    return (shape(keel, TRIM.lit if tier == 1 else MAIN.lit) + line(stripe, ACCENT.light, .8 + tier * .6)
            + from_tier(tier, 3, ball(-17, -31, 4.4, MAIN.deep) + lamp(-17, -31, 2.2))
            + dark_face() + shape("M23-7Q20-24 0-23Q-22-22-22 2L-17 13L-9 9L-7-8L11-2Z", MAIN.lit)
            + sheen("M-14-15Q-8-20 0-20")
            + from_tier(tier, 2, shape("M-13 6L-2 11L11 10L21 8L17 19L10 24L-8 18Z", MAIN.lit)
                        + line("M11 12V21", TRIM, 2))
            + shape("M11-3L6-15Q2-22-6-25Q10-27 16-17Z", ACCENT.lit, 1.4)
            + from_tier(tier, 3, shape("M11-3L9-18L24-42L18-15Z", TRIM.bright, 1.3))
            + shape("M-10-5Q-24-20-47-20Q-36-13-32-8L-42-5Q-26 6-13 7Z", MAIN.bright)
            + line("M-18-4Q-26-11-35-14", TRIM, 1.8) + ball(-13, 1, 6.5, MAIN.deep) + lamp(-13, 1, 3.4)
            + eyes())


def horn(tier):
    growth = (1, 1.2, 1.38)[tier - 1]
    far = shape("M-3-4Q12-9 9-29Q26-9 6 7Z", BONE)
    near = shape("M4-6Q-16-10-9-37Q-36-13-6 7Q4 5 4-6Z", BONE)
    rings = line("M-7-10L-15-1M-10-17L-20-13", TRIM if tier > 1 else "#A8703E", 2.6 if tier > 1 else 1.3)
    return (from_tier(tier, 3, flame(0, -20, 1.25, -8)) + place(far, 14, -14, growth)
            + from_tier(tier, 2, scatter(spike(15, 5, TRIM.tipped), (-3, -20, 1, -100), (6, -19, 1.2, -82)))
            + dark_face() + shape("M22-7Q18-24-1-23Q-23-21-23 2L-27 17L-10 13L-7-8L11-1Z", MAIN.lit)
            + shape("M11-2L4-14L7-29L16-15Z", TRIM.lit, 1.4) + place(near + rings, -12, -11, growth)
            + shape("M-12 7L2 11L11 8L22 8L19 19L10 25L-6 20Z", MAIN.lit)
            + line("M5 14V19M10.5 13V20M16 13V17", INK, 1.9)
            + from_tier(tier, 3, shape("M-14 8Q-26 26 0 31Q-10 23-5 14Z", BONE)
                        + shape("M19 12Q31 12 31 0Q37 18 17 20Z", BONE) + gem(10, -13, 3)) + eyes())


def glacier(tier):
    points = scatter(crystal(20, 4.5, TRIM), (-14, -15, .85, -128), (15, -17, .8, -62), (1, -22, 1.1, -95))
    tall = scatter(crystal(38, 5, ACCENT), (-8, -17, 1, -113), (8, -19, .9, -78), (-17, -8, .9, -148))
    return (from_tier(tier, 3, tall) + from_tier(tier, 2, points)
            + shape("M-12-16L-36-8L-27-1L-40 14L-24 13L-27 30L-6 14Z", MAIN.lit) + dark_face()
            + shape("M23-6L17-22L0-27L-18-20L-23 0L-12 24L-7-6L10-1Z", MAIN.bright)
            + path("M0-26L-7-6L-12 23L-22 0L-17-19Z", MAIN.dark, opacity=.55)
            + crease("M0-27L10-2L17-22M0-27L-7-6", 1, .45)
            + from_tier(tier, 2, shape("M-5 11L10 9L20 9L9 27Z", TRIM.bright, 1.3))
            + gem(9, -12, 4, TRIM) + eyes())


def hood(tier):
    moon = shape("M-17-22Q-10-4 3-4Q17-5 21-24Q13-12 2-12Q-9-12-17-22Z", TRIM.bright, 1.4)
    tail = shape("M-20-22Q-50-30-56 2Q-44-14-24-6Z", MAIN.dim) + gem(-56, 8, 4, TRIM)
    return (from_tier(tier, 3, place(moon, 0, -20, 1.35)) + from_tier(tier, 2, tail)
            + shape("M26-8Q14-30-8-27Q-26-27-46-10Q-33-12-26-7Q-31 14-16 23L14 24Q27 12 26-8Z", MAIN.lit)
            + shade("M-26-7Q-31 14-16 23L-4 23Q-22 10-17-13Z")
            + path("M24-6L10-13Q-8-10-9 3Q-6 18 9 22Q23 13 24-6Z", INK, TRIM if tier > 1 else ACCENT,
                   2.6 if tier > 1 else 1.6)
            + from_tier(tier, 2, shape("M-5 10L9 11L20 9L9 28Z", MAIN.lit, 1.2))
            + (gem(9, -19, 4) if tier == 3 else place(moon, 7, -15, .36, 20)) + eyes())


def antler(tier):
    branches = ("M-9-17Q-22-26-21-45M-16-24L-33-29L-37-38M-20-33L-11-42M11-17Q22-27 20-44M17-25L31-30L33-37"
                + from_tier(tier, 2, "M-21-44L-28-54M20-43L26-52M-33-29L-45-28M20-35L11-44")
                + from_tier(tier, 3, "M-37-38L-47-48M33-37L43-45M-21-44L-15-58M20-43L14-56M31-30L42-28"))
    buds = scatter(leaf(13, 6, MAIN.tipped), (-28, -53, 1, -150), (26, -51, 1, -40), (-44, -28, 1, 160))
    return (cord(branches, TRIM, 4.2) + from_tier(tier, 2, buds)
            + from_tier(tier, 3, lamp(-47, -49, 2.6) + lamp(43, -46, 2.6) + lamp(0, -42, 3.6))
            + dark_face() + shape("M-8-17Q8-25 21-13Q25 8 10 25Q-11 12-8-17Z", TRIM.lit)
            + path("M-5-6L10 1L22-6L21 6L11 8L-3 8Z", INK) + line("M9-16V-6M4 12L6 16M15 12L14 16", MAIN, 2.4)
            + fan(leaf(20 + tier * 3, 9, MAIN.lit, ACCENT), -8, -10, 130, 170, 210) + eyes())


def greathelm(tier):
    plume = (shape("M3 0Q4-22-18-21Q-38-19-44 8L-35 1L-35 13Q-27-2-20-4L-22 4Q-14-8-5 0Z", TRIM.lit)
             + crease("M-2-8Q-14-20-32-4"))
    wing = fan(leaf(30, 8, MAIN.bright), -14, -2, 185, 207, 229)
    return (place(plume, -2, -22, .7 + tier * .2)
            + shape("M-20-14Q-16-26 2-26Q19-25 22-13L25 12L12 25L-21 17Z", MAIN.lit)
            + shade("M-20-14Q-17-22-10-24L-9 20L-21 17Z", .2) + sheen("M-5-21Q2-23 7-21")
            + path("M-6-7L11-3L23-7L24 4L14 7V18H9V7L-6 5Z", INK) + cord("M11-24V-6", TRIM, 2.6)
            + studs([(-1, 11), (3, 12), (-1, 15), (3, 16), (19, 11)], 1, INK)
            + ball(-14, 1, 3.6, TRIM.lit, 1.2)
            + from_tier(tier, 2, shape("M-21-11L-23-25L-13-19L-6-30L2-19L11-33L17-19L24-26L23-11Q4-7-21-11Z",
                                       TRIM.bright, 1.4) + gem(11, -17, 3))
            + from_tier(tier, 3, wing) + eyes(1, -1, .92))


def beak(tier):
    quills = fan(leaf(22 + tier * 8, 7, ACCENT.tipped, INK), -12, -20, *(-150, -125, -172)[:tier])
    top = -38 - tier * 4
    return (fan(leaf(24, 9, MAIN.dim), -8, 0, 120, 148, 175) + dark_face()
            + shape("M2-8Q30-10 50 20Q28 12 6 18Q-4 6 2-8Z", TRIM.lit) + crease("M9 9Q30 6 48 18", 1.3, .8)
            + studs([(22, 0), (27, 2.5)], 1.1, INK) + ball(3, 1, 8, TRIM.dim) + lamp(3, 1, 4.2, EYE) + quills
            + shape(f"M-17-14L-14 {top + 3}L16 {top}L15-14Z", MAIN.lit)
            + shape("M-17-16L-16-24L15-25V-15Z", TRIM.lit, 1.2)
            + shape("M-36-6Q-20-22 8-19Q26-19 35-13Q4-6-36-6Z", MAIN.lit)
            + from_tier(tier, 2, gem(5, -25, 4)) + from_tier(tier, 3, flame(1, top, .7, -8)))


def reed_hat(tier):
    charm = line("M0 0V7", INK, 1.2) + rect(-2.5, 6, 5, 12, ACCENT.bright, INK, 1.1)
    return (from_tier(tier, 2, shape("M-18-10L-38-6L-43 28L-34 22L-29 32L-14 16Z", MAIN.dim)) + dark_face()
            + shape("M-19 7L10 10L21 7Q18 20 8 23Q-12 22-19 7Z", MAIN.lit) + crease("M-8 13Q4 18 14 15")
            + from_tier(tier, 3, place(shape("M-20-16Q0 14 20-16Q0 0-20-16Z", ACCENT.bright, 1.4), 1, -35))
            + shape("M-46-3Q-18-16 1-35Q20-18 45-8Q4-2-46-3Z", TRIM.lit)
            + crease("M1-34L-26-4M1-34L-7-4M1-34L12-5M1-34L29-7M-24-14Q0-10 25-18", 1, .4)
            + shape("M-10-25L1-36L11-26Q0-22-10-25Z", MAIN.lit, 1.3)
            + from_tier(tier, 2, scatter(charm, (-41, -3, 1, 12), (39, -7, 1, 8)))
            + from_tier(tier, 3, gem(1, -42, 3.5)) + eyes(0, 1, .95))


def jester(tier):
    cap = (shape("M-20-4Q-26-22-42-6Q-40-40-6-24L4-8Z", MAIN.lit) + ball(-42, -2, 4.5, ACCENT.lit)
           + shape("M0-8L2-24Q30-44 40-16Q26-26 21-6Z", TRIM.lit) + ball(40, -12, 4.5, ACCENT.lit))
    third = shape("M-10-20Q-4-42-22-46Q10-54 10-20Z", TRIM.dim) + ball(-25, -45, 4.5, ACCENT.lit)
    return (from_tier(tier, 2, third) + dark_face() + shape("M-9-12H21Q26 10 10 25Q-12 14-9-12Z", BONE) + cap
            + cord("M-20-5Q2-16 21-8", ACCENT, 3) + path("M-5-5L10 1L22-5L20 6L11 7L-3 7Z", INK)
            + shape("M-2 11Q10 16 19 10Q16 20 9 20Q2 19-2 11Z", MAIN.deep, 1.1)
            + from_tier(tier, 3, gem(8, -16, 5, EYE)) + eyes(1, 0, .9))


def ram_skull(tier):
    curl = shape("M6-6Q-6-24-22-12Q-32 2-20 15Q-10 21-2 12Q-14 14-17 4Q-17-6-8-4L0 3Z", MAIN.lit)
    curl += crease("M-6-15L-5-4M-17-14L-12-5M-25-3L-17 0M-23 10L-15 8")
    return (from_tier(tier, 3, flame(2, -18, 1.3, -10, EYE))
            + from_tier(tier, 2, scatter(spike(20, 5, MAIN.tipped), (12, -16, 1, -60), (2, -19, 1.1, -85)))
            + shape("M-4 12H22L19 25L2 26Z", TRIM.dim)
            + shape("M-18-6Q-14-23 4-22Q22-20 23-4L25 8L22 18H2L-2 11Q-18 10-18-6Z", BONE)
            + path("M-5-7L9-1Q8 8 1 7Q-6 5-5-7ZM13-1L22-7Q23 5 18 6Q14 6 13-1ZM12 6L15 12H9Z", INK)
            + crease("M7 14V18M12 14V18M17 14V18M6-21L9-14L6-10", 1.3, .9)
            + lamp(2, 2, 2.4, EYE) + lamp(18, 1, 1.9, EYE) + place(curl, -10, -8, .85 + tier * .12))


def diver(tier):
    return (from_tier(tier, 3, scatter(spike(20, 5, TRIM.tipped), (-14, -17, 1, -128), (14, -18, 1, -55))
                      + cord("M0-30V-52M-9-50V-42Q0-35 9-42V-50", TRIM, 2.6))
            + cord("M-16-12Q-40-12-32 22", TRIM, 5) + crease("M-26-13V-7M-36-4L-30-2M-37 8H-31")
            + rect(-7, -31, 14, 10, TRIM.lit, INK, 1.5, corner=3) + ball(0, -2, 24, MAIN.lit, 1.8)
            + sheen("M-17-13Q-12-21-3-22", 2.4) + ellipse(-16, 0, 4.5, 7, EYE.deep, INK, 1.5)
            + ball(9, -1, 16.5, TRIM.lit) + ball(9.5, -1, 12.5, SHADOW) + eyes(3, -2, .78)
            + studs([(9, -15.5), (-5.3, -1), (9, 13.5), (23.7, -1)], 1.2)
            + rect(-20, 17, 41, 8, MAIN.lit, INK, 1.6, corner=3)
            + studs([(-13, 21), (0, 21), (13, 21)], 1.3, INK)
            + from_tier(tier, 2, rect(8, -30, 15, 10, MAIN.lit, INK, 1.5, corner=3) + lamp(22, -25, 4)))


def lantern(tier):
    return (from_tier(tier, 3, flame(-25, -18, .7, -10) + flame(27, -18, .7, 10))
            + circle(1, -38, 6, None, INK, 5) + circle(1, -38, 6, None, TRIM, 2.2)
            + glow(2, 0, 36, ACCENT, .6) + shape("M-20-17H22L17 18H-14Z", ACCENT.deep) + flame(4, 18, 1.25)
            + path("M-3 1L4 5Q3 9 0 8Q-3 7-3 1ZM8 5L14 1Q14 7 11 8Q8 8 8 5Z", INK)
            + cord("M-20-17L-14 18M22-17L17 18M-11-17L-8 18", TRIM.dark, 1.6)
            + shape("M-17 17H20L14 25H-11Z", MAIN.lit)
            + from_tier(tier, 2, shape("M-20-31Q-6-31 1-44Q8-31 22-31L14-24H-12Z", TRIM.lit))
            + shape("M-28-20Q-10-21-5-32H7Q12-21 30-20L24-14H-22Z", MAIN.lit)
            + from_tier(tier, 2, gem(-28, -10, 3, TRIM) + gem(30, -10, 3, TRIM)))


def robot(tier):
    aerial = cord("M0 0L-6-20", "#C9CEE8", 2) + lamp(-6, -21, 3.2)
    dome = (shape("M-14-20Q-13-40 3-40Q18-39 19-20Z", EYE.dim) + lamp(3, -28, 4, EYE)
            + sheen("M-8-27Q-6-35 1-36"))
    return (place(aerial, -14, -18) + from_tier(tier, 2, place(aerial, 16, -18, .8, flip=True))
            + from_tier(tier, 3, dome + fan(crystal(26, 5, TRIM), -20, 0, 165, 200))
            + rect(-22, -21, 46, 41, MAIN.lit, INK, 1.8, corner=9) + rect(-8, -10, 31, 18, INK, corner=5)
            + glow(9, -1, 22, EYE, .7, 13) + line("M-2-1H18", EYE, 3) + circle(10, -1, 5, WHITE, EYE, 1.6)
            + from_tier(tier, 2, shape("M-10 10H26L23 24H-6Z", TRIM.lit)
                        + shape("M-11-15H27L25-9H-9Z", TRIM.lit))
            + rect(-27, -8, 12, 18, TRIM.lit, INK, 1.6, corner=4) + line("M2 14V17M8 14V17M14 14V17", INK, 2)
            + sheen("M-12-17H14"))


def drone(tier):
    rotor = (cord("M0 0V-10", TRIM, 2.4) + ellipse(0, -12, 17, 3, ACCENT.bright, INK, 1.3)
             + ball(0, -12, 2.6, TRIM))
    return (place(rotor, -2, -20, .9 + tier * .15)
            + fan(spike(22 + tier * 5, 8, TRIM.tipped), -10, 0, 160, 200)
            + shape("M-22 0Q-20-22 2-22Q22-21 27 0Q22 21 2 22Q-20 22-22 0Z", MAIN.lit)
            + crease("M-8-20Q-16 0-8 20") + sheen("M-4-18Q4-20 11-17") + ball(11, 0, 13, SHADOW)
            + circle(12, 0, 8.5, None, EYE, 1.4) + lamp(12, 0, 4.6, EYE)
            + shape("M-3-14L25-7L22-13Q10-21-3-14Z", TRIM.lit, 1.3)
            + from_tier(tier, 2, lamp(-13, -5, 1.8, EYE) + lamp(-13, 4, 1.8, EYE))
            + from_tier(tier, 3, scatter(spike(16, 4, TRIM.tipped), (4, 19, 1, 70), (15, 16, 1, 50))))


def orrery(tier):
    def orbit(radius, angle):
        planet = ball(-radius, 0, 4.2, ACCENT.bright, 1.2) + ball(radius, 0, 3, TRIM.bright, 1.2)
        ring = ellipse(0, 0, radius, 10, None, INK, 4.6) + ellipse(0, 0, radius, 10, None, TRIM, 2)
        return place(ring + planet, 0, -4, angle=angle)

    rings = orbit(36, -24) + from_tier(tier, 2, orbit(40, 32)) + from_tier(tier, 3, orbit(44, 94))
    return (rings + dark_face() + studs([(14, -11), (17, 10), (5, 14)], .9)
            + shape("M10-21Q-24-30-24 0Q-22 28 12 22Q-7 16-7 0Q-6-14 10-21Z", MAIN.lit)
            + line("M-10-16Q-20 0-10 16", TRIM, 1.6) + glow(8, 0, 22, EYE, .8)
            + path("M8-13Q10-2 20 0Q10 2 8 13Q6 2-4 0Q6-2 8-13Z", WHITE, EYE, 1))


HEADS = (fin, horn, glacier, hood, antler, greathelm, beak, reed_hat, jester, ram_skull, diver, lantern,
         robot,
         drone, orrery)
