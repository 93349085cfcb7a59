"""What is drawn behind a fighter: capes, tails, wings and packs, crests round the head, and halos."""
import cmath
import math

from style import INK, WHITE, glint, glow
from svg import (around, circle, ellipse, horizontal, line, mirrored, path, place, polar, polygon, rect, star,
                 vertical)

from .bounds import on_curve
from .paint import (ACCENT, MAIN, STEEL, TRIM, ball, cord, crease, crystal, fan, flame, from_tier, gem, lamp,
                    leaf,
                    scatter, shade, shape, sheen, spike)

RIBBON_STEPS = 30


def ribbon(controls, width, role, wave, phase=0):
    """A strip of cloth that flutters along a curve whose control points are complex numbers."""
    upper, fold, lower = [], [], []
    for step in range(RIBBON_STEPS + 1):
        share = step / RIBBON_STEPS
        normal = cmath.rect(1, cmath.phase(on_curve(controls, share + .01) - on_curve(controls, share))) * 1j
        middle = on_curve(controls, share) + normal * wave * share * math.sin(share * 11 + phase)
        swell = .55 + .5 * math.sin(share * 2.6) + .2 * math.sin(share * 12 + phase)
        half = normal * width * swell * min(1, (1 - share) * 5 + .02)
        for edge, offset in ((upper, half), (fold, half * .7 * math.sin(share * 9 + phase)), (lower, -half)):
            edge.append(((middle + offset).real, (middle + offset).imag))
    return (shape(polygon(upper + lower[::-1]), horizontal(role.light, role), 1.5)
            + shade(polygon(fold + lower[::-1])))


CAPE_CLOTH = vertical(MAIN.deep, MAIN.dark, MAIN)
CAPES = {
    "scarf": (ribbon([-8 - 5j, -28 + 2j, -46 + 6j, -70 + 24j], 5.5, TRIM, 5, 2)
              + ribbon([-8 - 7j, -34 - 8j, -56 - 12j, -90 - 2j], 7, TRIM, 7)),
    "streamers": (ribbon([-6 - 4j, -26 + 4j, -40 + 24j, -58 + 50j], 4, MAIN, 5, 2)
                  + ribbon([-6 - 6j, -30 - 2j, -50 + 8j, -76 + 24j], 4.5, TRIM, 6)),
    "tattered": (shape("M10-6L-14-7Q-40 6-70 56L-54 52L-59 76L-42 64L-38 90L-25 70L-12 88Q0 50 10-6Z",
                       CAPE_CLOTH)
                 + shade("M-14 0Q-34 28-42 64L-32 50ZM-8 10L-25 70L-16 56Z", .35)),
    "mantle": (shape("M12-6L-15-7Q-40 24-62 92Q-46 88-38 100Q-22 92-10 102Q4 94 14 96Z",
                     vertical(TRIM.deep, TRIM.dark, TRIM))
               + shade("M-14 4L-38 99L-28 95ZM-5 10L-10 101L-2 97Z")
               + line("M-57 86Q-45 84-37 94Q-22 87-10 96Q3 89 12 90", MAIN.light, 2)),
    "plumes": (fan(leaf(88, 17, MAIN.dim, MAIN), -2, -4, 130, 117, 104, 92)
               + fan(leaf(54, 14, MAIN.lit, MAIN.dark), -2, -6, 140, 122, 104)),
    "tails": (shape("M6-5L-13-6Q-24 30-58 70L-38 66L-22 44Q-26 66-36 90L-14 76Q2 40 6-5Z", CAPE_CLOTH)
              + line("M-51 66L-39 63M-31 83L-16 73", TRIM, 1.8)),
}

TAILS = {
    "drake": (scatter(spike(11, 5, TRIM.tipped), (-22, 7, 1, -115), (-38, 12, 1, -95), (-53, 7, .9, -60))
              + shape("M0-7Q-22 8-40 11Q-60 10-68-14Q-70 24-40 26Q-16 24 2 8Z", MAIN.lit)
              + place(leaf(20, 11, TRIM.tipped), -67, -8, 1, -102)),
    "brush": (shape("M0-3Q-18 2-32-10Q-50-24-72-12L-62-8L-70 2L-58 2L-60 12Q-30 32 0 5Z", MAIN.lit)
              + path("M-50-16Q-60-17-69-12L-60-8L-67 1L-57 1L-58 11L-48 16L-50 6L-43 3L-50-4L-44-9Z",
                     MAIN.pale)),
    "tuft": (cord("M0 0Q-28 26-44 10Q-52 0-50-10", MAIN, 4)
             + place(leaf(24, 15, TRIM.tipped), -50, -5, 1, -100)),
}


# Each wing grows from the origin towards the upper left.

def feathers(tier):
    long = scatter(leaf(60, 13, horizontal(MAIN.deep, MAIN, MAIN.pale), TRIM), (-10, -4, .7, 140),
                   (-18, -14, .8, 152), (-26, -24, .9, 166),
                   (-32, -34, 1, 183), (-36, -42, 1.05, 202))
    return (from_tier(tier, 2, fan(leaf(66, 12, TRIM.tipped), -4, 8, 128, 146)) + long
            + shape("M2 4Q-8-46-52-56Q-60-50-52-44Q-60-36-48-32Q-54-22-40-20Q-42-8-28-8Q-24 4 2 4Z",
                    horizontal(TRIM.light, TRIM.dark, TRIM.deep)))


def bat(tier):
    return (shape("M0 4L-38-54Q-76-52-98-18Q-78-26-74 4Q-56-12-46 20Q-30 0-8 22Z", vertical(MAIN.dark, TRIM))
            + cord("M-38-54Q-62-36-74 3M-38-54Q-46-20-46 19", MAIN, 1.4)
            + cord("M0 4L-38-54Q-76-52-98-18", MAIN, 3.6)
            + place(spike(14, 3.6, TRIM.tipped), -38, -55, 1, -75) + from_tier(tier, 2, gem(-38, -53, 4)))


def blades(tier):
    sword = (shape("M32-5L78-6L94 0L78 6L32 5Z", STEEL, 1.4) + line("M38 0H78", ACCENT, 2)
             + shape("M18 0L30-4L33-10L37 0L33 10L30 4Z", TRIM.lit, 1.3))
    return (glow(-48, -16, 48, ACCENT, .35) + fan(sword, 0, 0, 180, 203, 226)
            + from_tier(tier, 2, fan(sword, 0, 0, 157)))


def shards(tier):
    return (glow(-46, -20, 50, ACCENT, .4) + from_tier(tier, 2, place(crystal(56, 8, MAIN), -14, 10, 1, 150))
            + scatter(crystal(70, 9, TRIM), (-16, 2, .9, 178), (-14, -14, .85, 232), (-16, -6, 1.2, 205))
            + scatter(crystal(16, 4, TRIM), (-76, -15, 1, 191), (-64, -54, 1, 220)))


def flames(tier):
    fire = ("M0 6Q-14-46-54-54Q-76-58-88-76Q-90-50-70-38Q-86-36-100-44Q-92-18-64-16Q-74-8-88-8Q-68 10-42 2"
            "Q-46 14-58 22Q-24 26 0 6Z")
    return (glow(-48, -22, 58, ACCENT, .45) + path(fire, horizontal(ACCENT, ACCENT.dark), ACCENT.deep, 1.4)
            + place(path(fire, ACCENT.light), -2, 0, .74) + place(path(fire, WHITE, opacity=.8), -3, 0, .45)
            + from_tier(tier, 2, flame(-62, -62, .5, -35) + flame(-72, 22, .45, -100)))


def bolts(tier):
    bolt = shape("M10-3L50-13L46-3L96-9L40 12L45 2L10 4Z", TRIM.tipped, 1.4)
    return (glow(-48, -18, 52, ACCENT, .4)
            + scatter(bolt, (0, 0, .85, 182), (0, 0, 1.05, 208), (0, 0, .8, 236))
            + from_tier(tier, 2, place(bolt, 0, 4, .75, 156)))


def fins(tier):
    web = "M0 4Q-20-50-62-68Q-60-48-90-42Q-74-26-94-8Q-70-4-72 20Q-36 6 0 10Z"
    return (shape(web, horizontal(ACCENT, TRIM, MAIN.dark))
            + cord("M0 4Q-20-50-62-68M0 4Q-40-34-90-42M0 5Q-46-12-94-8", MAIN, 1.8)
            + from_tier(tier, 2, lamp(-64, -70, 2.8) + lamp(-92, -43, 2.8) + lamp(-96, -8, 2.8)))


def moth(tier):
    eyespot = ball(0, 0, 11, TRIM.bright, 1.2) + circle(0, 0, 7, MAIN.deep) + lamp(0, 0, 3)
    return (from_tier(tier, 2, shape("M-40 36Q-50 62-70 72Q-42 76-26 40Z", TRIM.lit))
            + shape("M0 6Q-50-6-62 18Q-62 46-32 46Q-10 36 0 6Z", MAIN.dim) + place(eyespot, -38, 23, .7)
            + shape("M0 4Q-24-58-88-60Q-96-24-70-4Q-36 8 0 4Z", MAIN.lit)
            + line("M-82-54Q-88-26-67-10", TRIM, 3) + crease("M-4 2Q-30-34-70-52M-4 2Q-36-6-64-8")
            + place(eyespot, -56, -28))


def jets(tier):
    nozzle = flame(0, 16, 1.1, 180) + rect(-8, -14, 16, 32, TRIM.lit, INK, 1.6, corner=5) + crease("M-8 10H8")
    return (place(nozzle, -44, -4, 1, 25) + from_tier(tier, 2, place(nozzle, -68, -22, .8, 30))
            + shape("M0-4L-40-40L-96-56L-76-30L-36-8L0 12Z", MAIN.lit) + crease("M-40-40L-36-8M-62-46L-57-20")
            + path("M-92-53L-74-48L-68-28L-76-32Z", TRIM) + lamp(-28, -17, 3))


WINGS = (feathers, bat, blades, shards, flames, bolts, fins, moth, jets)
WING_SCALES = {1: .84, 2: 1.12}
FAR_WING_WIDTH = .68
TANK = (rect(-8, -22, 16, 48, TRIM.lit, INK, 1.6, corner=8) + rect(-8, -6, 16, 6, MAIN.lit, INK, 1.2)
        + sheen("M-4-15V-9"))


def backs():
    result = {
        "tanks": scatter(TANK, (-30, 14, .9, 6), (-19, 12, 1, 6)),
        "elytra": (fan(leaf(66, 18, ACCENT.bright, ACCENT.dark), -6, 0, 152, 132)
                   + place(leaf(62, 30, MAIN.lit) + sheen("M12 6Q28 13 44 6"), -4, -6, 1, 112)),
    }
    for wing in WINGS:
        for tier, scale in WING_SCALES.items():
            far = place(wing(tier), 6, 4, scale * FAR_WING_WIDTH, flip=True, scale_y=scale * .92)
            result[f"{wing.__name__}_{tier}"] = far + place(wing(tier), -6, 4, scale)
    return result


def ring(radius, colour=ACCENT, width=2):
    return (circle(0, 0, radius, None, colour, width * 3.5, .25)
            + circle(0, 0, radius, None, colour.light, width))


def arch(markup, radius, count, span=200):
    """Copies of an ornament over the top of a circle, pointing outwards."""
    return (fan(place(markup, radius, 0), 0, 0,
                *(-90 + span * (index / (count - 1) - .5) for index in range(count))))


CREST_CENTRE = (-1, -10)
CRESTS = {
    "stars": ring(40, TRIM, 1) + arch(glow(0, 0, 11, ACCENT, .7) + glint(0, 0, 8), 41, 7),
    "laurel": mirrored("".join(fan(leaf(15, 6, TRIM.tipped), *polar(37, angle), angle - 50, angle - 110)
                               for angle in range(20, -81, -20))),
    "gear": (around(rect(36, -4.5, 10, 9, TRIM.lit, INK, 1.3), 12) + circle(0, 0, 36, None, INK, 8)
             + circle(0, 0, 36, None, TRIM, 5)),
    "thorns": around(place(spike(13, 3.6, TRIM.tipped), 37, 0, 1, 25), 14) + ring(37, TRIM, 2.6),
    "sun": glow(0, 0, 52, ACCENT, .7) + shape(star(16, 50, 37), TRIM.dark, 1.2) + ring(33),
    "crescent": glow(-8, 0, 50, ACCENT,
                     .5) + shape("M22-40Q-30-58-45-10Q-50 26-16 38Q-42 14-32-14Q-18-44 22-40Z",
                                                    ACCENT.bright, 1.3),
    "ring": ring(39, ACCENT, 3) + ring(45, TRIM, 1),
    "sparks": arch(flame(0, 0, .55, 90), 36, 5, 170),
    "icicles": ring(36, ACCENT, 1.2) + arch(crystal(17, 3.6, ACCENT), 36, 9),
    "crown": (ring(37, TRIM, 3)
              + arch(leaf(16, 8, TRIM.tipped) + ball(18, 0, 2.4, ACCENT.pale, 1), 36, 5, 140)),
}

# Lesser forms have only a few sparks of their crest drifting round the head.
MOTE_SPOTS = ((-40, -30, 1, -15), (36, -27, .8, 20), (-54, -8, .62, -35))
MOTES = {
    "stars": glint(0, 0, 8),
    "laurel": place(leaf(16, 9, ACCENT.tipped, MAIN), -5, 6, angle=-50),
    "gear": shape(star(8, 7.5, 5.4), TRIM.lit, 1.2) + circle(0, 0, 2.2, INK),
    "thorns": shape(star(3, 9, 3), ACCENT.bright, 1.1),
    "sun": path(star(8, 9, 4.5), ACCENT.light) + circle(0, 0, 3, WHITE),
    "crescent": shape("M3-7Q-8-7-7 2Q-4 10 6 5Q-5 3 3-7Z", ACCENT.bright, 1),
    "ring": ring(5.5, ACCENT, 1.6),
    "sparks": flame(0, 7, .5),
    "icicles": place(crystal(17, 3.6, ACCENT), 0, 8, angle=-90),
    "crown": gem(0, 0, 5, TRIM),
}

HALO_CENTRE = (0, -16)
RUNE = line("M-4-4L4 0L-4 4M0-5V5", ACCENT.pale, 1.5)
HALOS = {
    "orbit": (ring(80, ACCENT, 1.4) + place(ellipse(0, 0, 100, 30, None, TRIM, 1.8, .9), angle=-22)
              + around(lamp(80, 0, 4.5), 6, 12)),
    "petals": around(place(leaf(36, 16, ACCENT.tipped, WHITE), 60, 0), 14) + ring(62, TRIM),
    "runes": ring(84, ACCENT) + ring(68, TRIM, 1.4) + around(place(RUNE, 76, 0), 18),
    "spears": around(place(crystal(34, 4, TRIM), 66, 0), 12, 15) + ring(72),
    "rays": (around(path("M66-4L102 0L66 4Z", ACCENT.light), 12)
             + around(path("M66-3L86 0L66 3Z", TRIM), 12, 15) + ring(66, ACCENT, 2.6)),
}


def crests():
    motes = {f"{name}_motes": scatter(glow(0, 0, 14, ACCENT, .6) + markup, *MOTE_SPOTS)
             for name, markup in MOTES.items()}
    return motes | {name: place(markup, *CREST_CENTRE) for name, markup in CRESTS.items()}


def halos():
    return {name: place(glow(0, 0, 96, ACCENT, .35) + markup, *HALO_CENTRE) for name, markup in HALOS.items()}
