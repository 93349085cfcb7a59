"""What is worn on the limbs: hands, feet, shin guards, sleeves, shoulder pads and weapons."""
from style import INK, WHITE, glow
from svg import circle, horizontal, line, path, place, rect

from .paint import (ACCENT, BONE, LEATHER, MAIN, SKIN, STEEL, TRIM, WOOD, ball, cord, crease, crystal, fan,
                    flame, gem, lamp, leaf, scatter, seam, shade, shape, sheen, spike, studs)


def fingers(fill, opened, scale=1):
    if opened:
        palm = ("M-1-6L4-9L8-21Q11-23 12-19L11-13L15-20Q19-20 18-16L14-7L19-11Q22-9 19-5"
                "L13 3L18 8Q18 12 14 11L6 8L-1 6Z")
        return place(shape(palm, fill, 1.5), scale=scale)
    return place(shape("M-1-7L6-9.5H14Q18-9 18-4V5Q18 9.5 13 9.5H5L-1 6Z", fill)
                 + line("M12-4.5H17M12 0H17M12 4.5H17", INK, 1.1)
                 + shape("M3-9Q10-12 10-5L9 0Q5 1 4-3Z", fill, 1.2), scale=scale)


def band(x, half, fill=TRIM.lit, across=5):
    return rect(x, -half, across, half * 2, fill, INK, 1.3, corner=2)


def claws(opened, length, fill):
    spread = 7 if opened else 3
    claw = shape(f"M4-2.5Q{length * .6:g}-5 {length} 3Q{length * .55:g} 1 4 3Z", fill, 1.2)
    return scatter(claw, *((0, y, 1, y * spread - (20 if opened else 0)) for y in (-4, 0, 4)))


BANDAGE = shape("M-20-7L1-6V6L-20 7Z", TRIM.lit) + line("M-17-6L-12 6M-11-6L-6 6M-5-6L-1 5", MAIN.dark, 2)


def hands(opened):
    """Every hand, as a fist or open."""
    gape = 28 if opened else 0
    jaw = shape("M-2-8Q16-17 29-1Q18-5 12-1L0 1Z", TRIM.lit, 1.5)
    ram = (fan(rect(8, -3, 18, 6, TRIM.lit, INK, 1.4, corner=2), 4, 0, -48, -12, 30) if opened
           else rect(14, -13, 9, 26, TRIM.lit, INK, 1.5, corner=3))
    return {
        "gauntlet": (fingers(MAIN.bright, opened) + shape("M-27-12L-15-9.5L1-8V8L-19 9L-22 0Z", MAIN.lit)
                     + glow(-10, 0, 14, ACCENT, .7) + line("M-16 0H-8", ACCENT.dark, 4.4)
                     + line("M-16 0H-8", ACCENT.pale, 2) + band(-3, 9)),
        "spiked": place(shape("M-19 8L-23 20L-11 9L-10 18L-2 8Z", BONE, 1.4) + fingers(MAIN.dim, opened)
                        + shape("M-22-10L1-8.5V8.5L-22 10L-18 0Z", MAIN.lit) + band(-3, 10) + gem(-10, 0, 3),
                        scale=1.12),
        "claw": claws(opened, 32, horizontal(ACCENT, WHITE))
        + shape("M-20-7L4-7Q12 0 4 7L-20 7L-15 0Z", MAIN.lit),
        "wrap": fingers(TRIM.lit, opened) + BANDAGE,
        "piston": (rect(-18, -6, 20, 12, STEEL, INK, 1.6) + band(-24, 9, MAIN.lit, 11)
                   + (ram if opened else "")
                   + rect(-4, -13, 19 if opened else 26, 26, MAIN.lit, INK, 1.7, corner=5)
                   + ("" if opened else ram) + line("M1-7L7-3M1 0L7 4", INK, 2.4)),
        "blade": ((fan(crystal(30, 4, ACCENT), 0, 0, -35, 35) if opened else "")
                  + shape("M-18-5L8-8L38 0L8 8L-18 5Z", MAIN.bright) + shade("M-18 0H38L8 8L-18 5Z", .2)
                  + band(-18, 8, across=8)),
        "boulder": (fingers(TRIM.lit, opened, 1.4) + shape("M-23-8L-10-14L2-12L3 11L-11 14L-24 8Z", MAIN.lit)
                    + seam("M-20 0L-12-3L-8 4L0 1M-12-3L-10-11")),
        "talon": (place(claws(opened, 22, BONE), 7, -4 if opened else 0) + fingers(MAIN.lit, opened, .95)
                  + shape("M-18-7L1-7V7L-13 8L-25 14L-19 3L-24 0Z", MAIN.lit) + band(-4, 8.5)),
        "cuff": (fingers(MAIN.bright, opened, .85) + shape("M-22-5L0-9Q3 2-1 15Q-12 8-22 5Z", MAIN.lit)
                 + line("M-3-7Q0 2-4 11", TRIM, 2.6)),
        "pincer": (place(jaw, angle=-gape) + place(jaw, scale_y=-.8, angle=gape)
                   + shape("M-22-5Q-6-15 6-7V7Q-6 14-22 5Z", MAIN.lit) + sheen("M-14-5Q-6-9 0-6")),
        "crystal": (fan(crystal(22, 5, TRIM), -6, 0, 140, -140) + fingers(TRIM.bright, opened, 1.25)
                    + shape("M-21-7L-8-11L2-9V9L-8 11L-21 7Z", MAIN.lit) + crease("M-8-11L-11 0L-8 11")),
        "boxing": (place(shape("M-2-7Q4-13 13-11Q23-8 22 2Q20 12 9 11Q2 11-2 7Z", TRIM.lit)
                         + sheen("M7-7Q14-8 17-3"), angle=-gape) + band(-8, 8, WHITE, 8)),
        "mitt": fingers(SKIN.lit, opened, .88) + shape("M-7-6.5L7-8V8L-7 6.5Z", TRIM.lit, 1.4)
        + crease("M-2-6V6"),
        "bare": fingers(SKIN.lit, opened, .85) + band(-5, 6, MAIN.lit),
    }


SHOE = "M-6-4H5Q10 2 19 5Q22 7 21 10H-7Z"
TOES = scatter(spike(9, 3, BONE), (16, 6.5, 1, 18), (10, 7, 1, 18))
FEET = {
    "greave": shape(SHOE, MAIN.lit) + line("M-5 8.5H19", TRIM, 1.6),
    "spiked": (place(spike(10, 3, BONE), -5, 3, 1, 190) + shape("M-7-4H6Q11 2 19 3L27 0L22 10H-8Z", MAIN.lit)
               + line("M-6 8.5H20", TRIM, 1.6)),
    "crystal": shape("M-6-5H5L12 2L25 10H-8Z", MAIN.bright) + path("M5 9L11 3L22 9Z", TRIM),
    "slipper": shape("M-5-4H4Q10 5 18 4Q23 2 23-2Q28 9 16 10H-6Z", MAIN.lit) + ball(23, -2, 2, TRIM, 1),
    "boulder": shape("M-10-5H8L20 0L24 10H-12Z", TRIM.lit) + crease("M10 3L11 10M17 3L18 10"),
    "talon": place(spike(9, 3, BONE), -5, 6, 1, 160) + shape("M-6-4H5Q10 1 18 3V10H-6Z", MAIN.lit) + TOES,
    "wrap": shape(SHOE, TRIM.lit) + line("M3-2L-1 8M9 2L6 8", MAIN.dark, 1.8),
    "piston": (shape("M-9-5H8Q21-2 22 6H-9Z", MAIN.lit) + rect(-11, 5, 35, 5, TRIM.lit, INK, 1.4, corner=2)),
    "boot": shape("M-6-5H6Q8 1 16 2Q22 4 21 10H5L3 8L2 10H-7Z", LEATHER) + sheen("M10 4Q16 4 18 6", 1.2),
    "paw": shape("M-6-4H5Q8 0 15 0Q22 2 21 10H-7Z", MAIN.lit) + crease("M11 5V10M16 5V10", 1.2, .9),
    "trainer": (shape("M-7-5H5Q9 1 17 2Q22 4 22 8H-7Z", TRIM.lit)
                + rect(-8, 6, 31, 4, WHITE, INK, 1.3, corner=2) + line("M5-1L3 2M9 1L7 4", WHITE, 1.3)),
}

GREAVE = shape("M-28-7.5L-18-7L1-4.6V4.6L-20 6.5L-18 1Z", MAIN.lit)
SHINS = {
    "greave": GREAVE + line("M-14-1H-5", TRIM, 2.2),
    "spiked": (place(spike(14, 4, BONE), -22, -4, 1, -140) + place(GREAVE, scale=1.12)
               + band(-4, 6.5, across=4)),
    "crystal": place(crystal(22, 4, TRIM), -14, -2, 1, -162) + GREAVE,
    "slipper": shape("M-22-7L0-4.4V4.4L-22 6.5L-17 0Z", MAIN.lit) + band(-4, 5.4, across=3.5),
    "boulder": shape("M-27-7L-16-11L1-9V9L-15 11L-26 7Z", MAIN.lit) + seam("M-22 0L-14-3L-9 3L-2 0"),
    "talon": shape("M-25-7L1-5V5L-14 7L-25 13L-20 2Z", MAIN.lit) + crease("M-17-6V0M-11-5V0M-5-5V0"),
    "wrap": place(BANDAGE, scale=1.1, scale_y=.85),
    "piston": (rect(-27, -8.5, 26, 17, MAIN.lit, INK, 1.6, corner=4) + ball(-26, 0, 5.5, TRIM.lit)
               + crease("M-9-8V8")),
    "boot": shape("M-20-6.5L1-5.4V5.4L-20 6.5Z", LEATHER) + band(-24, 8, across=6),
    "paw": shape("M-24-8L-17-7L1-5V5L-16 8L-24 10L-20 4L-26 1L-20-2Z", MAIN.lit) + band(-5, 6.5, across=4),
}

SLEEVES = {
    "cloth": shape("M0-8Q12-10 24-7V7Q12 10 0 8Q-9 0 0-8Z", MAIN.lit) + line("M21-6V6", MAIN.dark, 2),
    "plate": shape("M8-8L21-6.5L25 0L21 6.5L8 8Z", MAIN.lit, 1.4) + line("M18-5L21 0L18 5", TRIM, 1.6),
    "band": band(14, 7, across=4.5),
}

PAD = shape("M9-4Q2-16-12-10Q-19-4-18 8Q-2 9 9-4Z", MAIN.lit) + line("M-15 5Q-3 5 5-4", TRIM, 1.8)
ROCK = shape("M9-6L0-14L-14-12L-21 0L-16 10L0 8Z", TRIM.lit) + crease("M-14-12L-8-2L0 8M-8-2L9-6")
CANDLE = rect(-2.5, -11, 5, 11, BONE, INK, 1.2) + flame(0, -11, .36)
SHOULDERS = {
    "swept": shape("M7-5Q-4-13-18-6Q-12-3-12 6Q0 8 7-5Z", MAIN.lit),
    "winged": fan(leaf(26, 7, TRIM.tipped), -4, -1, 178, 198, 218) + PAD + gem(-6, -3, 2.4),
    "spiked": shape("M-12-6L-23-18L-4-11Z", BONE, 1.4) + PAD,
    "tusked": (shape("M-13-2Q-32-4-33-22Q-24-11-9-11Z", BONE, 1.4) + place(PAD, -3, 8, .85)
               + place(PAD, scale=1.12) + studs([(-11, -3), (-5, -6)], 1.4, TRIM.light)),
    "crystal": (scatter(crystal(20, 5, TRIM), (-8, 0, .9, -172), (-5, -3, 1.15, -140))
                + shape("M7-5L-4-11L-14-5L-13 7L0 6Z", MAIN.lit)),
    "feathered": fan(leaf(24, 8, MAIN.lit, ACCENT), 4, -6, 125, 152, 180) + ball(2, -5, 3, TRIM.lit, 1.1),
    "boulder": ROCK,
    "vent": (flame(-14, -12, .65, -28) + shape("M-20-2L-21-12L-9-18L-2-10Z", MAIN.lit) + ROCK
             + seam("M-17 2L-8-2")),
    "joint": ball(-2, 0, 9, TRIM.lit) + circle(-2, 0, 3, INK),
    "launcher": (scatter(spike(8, 3.2, ACCENT.tipped), (-16, -11, 1, -90), (-8, -11, 1, -90))
                 + rect(-22, -12, 27, 19, MAIN.lit, INK, 1.6, corner=4)
                 + line("M-17 3L-13-3M-10 3L-6-3", INK, 2.2)),
    "layered": place(PAD, -4, 11, .75) + place(PAD, -2, 5, .88) + PAD,
    "cap": (shape("M8-2Q2-16-11-11Q-21-4-19 8Q-6 1 8-2Z", MAIN.lit)
            + studs([(-11, -4), (-3, -7)], 2, ACCENT.pale)),
    "candles": scatter(CANDLE, (-17, 0, .9), (-11, -7, 1)) + PAD,
}

# Drawn upright with the grip at the origin; `weapons` leans them into the fist.
UPRIGHT_WEAPONS = {
    "greatsword": (cord("M0 14V-12", WOOD, 3.4) + gem(0, 16, 3.4, TRIM)
                   + shape("M-6-13L-7-66L0-80L7-66L6-13Z", STEEL)
                   + line("M0-18V-64", ACCENT, 2.2) + shape("M-15-19L-9-10H9L15-19L0-15Z", TRIM.lit, 1.4)),
    "sabre": (cord("M0 15V-10", MAIN.dark, 3.4) + glow(-3, -48, 12, ACCENT, .5, 40)
              + shape("M-3-12Q-1-50-12-82Q8-56 4-12Z", STEEL, 1.4) + cord("M-7-12H8Q14 0 3 13", TRIM, 2)),
    "anchor": (cord("M0 12V-54M-10-16H10", "#A4AED0", 4.4) + circle(0, 16, 4.5, None, INK, 5)
               + circle(0, 16, 4.5, None, TRIM, 2.2)
               + shape("M0-66Q-20-60-22-42L-26-43L-19-30L-11-42L-15-42Q-12-53 0-54Q12-53 15-42"
                       "L11-42L19-30L26-43L22-42Q20-60 0-66Z", STEEL)),
    "crook": cord("M0 30V-56Q0-72 12-70Q22-66 17-56", WOOD, 3.2) + lamp(15, -49, 4),
    "sickle": (cord("M0 13V-20", TRIM, 3.4)
               + shape("M-3-18Q22-30 10-48Q4-56-10-56Q12-72 22-48Q28-24 3-13Z", STEEL, 1.4) + gem(0, -17, 3)),
    "sceptre": (cord("M0 26V-48", TRIM, 3) + shape("M-11-68Q-18-46 0-45Q18-46 11-68Q11-52 0-52Q-11-52-11-68Z",
                                                   TRIM.bright, 1.3) + lamp(0, -63, 4.6)),
    "cleaver": (cord("M0 13V-16", WOOD, 3.6) + shape("M-4-14V-60L17-66L16-48L11-45L16-42L14-16Z", STEEL)
                + circle(2, -54, 2.2, INK)),
    "trident": (cord("M0 32V-66M-10-66V-54Q0-44 10-54V-66", TRIM, 2.8)
                + scatter(spike(12, 4, STEEL), (-10, -64, 1, -90), (0, -66, 1.3, -90), (10, -64, 1, -90))),
    "mallet": (cord("M0 14V-40", WOOD, 3.6) + rect(-16, -56, 32, 19, STEEL, INK, 1.7, corner=3)
               + rect(-5, -57, 10, 21, TRIM.lit, INK, 1.3)),
}
FIST_CENTRE = 9
WEAPON_LEAN = 12


def weapons():
    return {name: place(markup, FIST_CENTRE, 0, angle=WEAPON_LEAN)
            for name, markup in UPRIGHT_WEAPONS.items()}
