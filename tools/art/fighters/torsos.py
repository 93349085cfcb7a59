"""Torsos, which run from the chest (0, 0) to the hip (0, 52), with their collars and busts."""
from style import GOLD, INK, WHITE, glow
from svg import circle, line, path, place, rect, star, vertical

from .paint import (ACCENT, BONE, EYE, LEATHER, LEGS, MAIN, SKIN, TRIM, ball, cord, crease, crystal, fan, gem,
                    lamp, leaf, scatter, seam, shade, shape, sheen, studs)


def belt(fill=TRIM.lit, buckle=ACCENT):
    return shape("M-10 41Q0 43 10 41L11.5 48Q0 51-11.5 48Z", fill, 1.5) + gem(3, 46, 4.6, buckle)


def loincloth(role):
    return shape("M-6 47H11L10 72L3 78L-5 72Z", role.lit, 1.5) + line("M-2 69L3 73L7 69", ACCENT, 1.4)


CHEST_PLATE = "M-18-3Q0-9 19-3L17 17L4 28L-15 17Z"
TUNIC = "M-17-3Q0-8 18-3L14 22L10 44H-10L-13 22Z"
BARREL = "M-22-3Q0-11 23-3Q27 18 14 34L11 44H-11L-13 34Q-26 18-22-3Z"
TASSETS = shape("M-12 46L-22 66L-8 68L-3 50ZM7 49L13 66L24 61L13 45Z", MAIN.lit)

# What the grander torso wears behind the plain one.
WAR_SKIRT = (shape("M-10 43Q-30 60-40 92L-24 84L-16 94L0 56ZM10 43Q24 58 30 84L17 79L4 52Z", TRIM.dim)
             + scatter(leaf(30, 11, MAIN.lit, TRIM), (-8, 42, 1.1, 132), (9, 42, 1, 52), (-4, 44, 1.1, 108))
             + loincloth(TRIM))
TRAIN = (shape("M-10 42Q-22 74-56 98Q-36 100-26 92Q-24 102-28 110Q2 96 14 70L24 80Q22 56 11 42Z", MAIN.lit)
         + shade("M-4 48Q-12 76-26 92L-27 108Q2 94 12 68Z")
         + line("M-46 95Q-34 95-25 87M-21 101Q0 90 12 66", TRIM, 2))
GORGET = shape("M-17-4L-9 6L3 10L13 6L19-4L3 1Z", TRIM.bright, 1.2)

ARMOURED = {
    "courier": (shape("M-11 46L-19 68L-7 62L0 49ZM4 49L16 62L19 55L12 45Z", TRIM.lit, 1.5)
                + shape("M-16-2Q0-8 17-2L15 15L4 25L-13 15Z", MAIN.lit) + glow(4, 13, 14, ACCENT)
                + shape("M-4 8L4 12L11 8L4 19Z", ACCENT, 1.1) + belt(MAIN.lit)),
    "warlord": (TASSETS + shape(CHEST_PLATE, MAIN.lit) + line("M-11 15L4 23L14 15", TRIM, 1.8)
                + gem(4, 12, 4.6) + belt(MAIN.dim, TRIM)),
    "boulder": (shape("M-14 42L-20 60L-6 63L0 52L8 63L21 58L14 42Z", TRIM.lit)
                + shape("M-24-4L0-9L25-4L26 16L15 30L13 44H-13L-14 30L-26 16Z", MAIN.lit)
                + shade("M-26 16L-8 20L-6 44H-13L-14 30Z")
                + seam("M4 14L-8 20L-22 14M4 14L16 20L24 13M4 14L2 30L-8 36M2 30L11 37M4 14L2-4")
                + lamp(4, 15, 4.4)),
    "scales": (TASSETS + shape(TUNIC, MAIN.lit) + shape("M-4-3H13Q14 22 8 43H-1Q-7 20-4-3Z", TRIM.lit, 1.3)
               + crease("M-4 8H13M-4 16H12M-3 24H11M-2 32H10M-14 10Q-11 14-8 10M-12 19Q-9 23-7 19")
               + belt(MAIN.dim)),
    "reactor": (cord("M-7 30H7M-7 36H7", TRIM) + shape("M-19-4H19L15 26H-15Z", MAIN.lit)
                + circle(2, 13, 8, INK)
                + lamp(2, 13, 4.4, EYE) + studs([(-13, 2), (14, 2), (-11, 21), (11, 21)], 1.2, INK) + belt()),
    "tabard": (TASSETS + shape(TUNIC, MAIN.lit) + shape("M-8-4H13L10 44L13 76L3 71L-8 77L-5 44Z", TRIM.lit)
               + place(shape(star(4, 9, 3.4), MAIN.bright, 1.1), 3, 17) + belt(LEATHER)),
    "harness": (shape(BARREL, TRIM.lit) + crease("M-13 30Q0 35 15 30M-12 36Q0 40 12 36")
                + shape("M-22-3Q0-11 23-3L20 13Q2 24-20 13Z", MAIN.lit) + studs([(-14, 9), (16, 9)], 1.4, INK)
                + ball(3, 18, 7, BONE) + line("M3 18L6 14", INK, 1.5) + belt(MAIN.lit)
                + rect(-17, 42, 9, 13, MAIN.lit, INK, 1.4, corner=2)),
    "champion": (fan(crystal(26, 5, TRIM), 0, 42, 125, 55, 102, 78) + shape(BARREL, MAIN.lit)
                 + crease("M-17 14Q-6 23 3 16Q12 23 20 14M3 4V38M-6 28H12") + cord("M-17-2L13 34", TRIM, 5)
                 + place(shape(star(8, 9, 5.5), ACCENT.bright, 1.1), -2, 15) + belt()),
    "shell": (fan(leaf(28, 12, MAIN.lit), 0, 41, 128, 52)
              + "".join(shape(f"M{-half} {y}H{half + 2}L{half} {y + 8}L2 {y + 13}L{2 - half} {y + 8}Z",
                              TRIM.lit, 1.4)
                        for half, y in ((9, 38), (10, 29), (12, 19)))
              + shape("M-20-3Q0-10 21-3Q22 18 8 22L3 16L-3 22Q-21 18-20-3Z", MAIN.lit) + crease("M3-3V16")
              + sheen("M-14 4Q-13 13-7 16")),
    "geode": (fan(crystal(24, 6, TRIM), 0, 44, 130, 50, 90)
              + shape("M-23-3L0-8L24-3L21 20L10 34L12 48H-12L-10 34L-21 20Z", MAIN.lit)
              + crease("M-21 20L-9 22M21 20L14 22M-10 36H10")
              + shape("M-9 6L4 2L16 8L13 24L2 31L-8 22Z", TRIM.deep)
              + glow(3, 16, 18, ACCENT, .8) + fan(crystal(17, 3.6, TRIM), 3, 26, -120, -60, -90)),
    "pelt": (shape("M-11 44L-20 66L-10 62L-5 72L3 62L11 70L13 60L21 62L11 44Z", MAIN.dim)
             + shape(TUNIC, MAIN.lit)
             + path("M-6 0H13L12 18L8 16L4 32L-1 18L-5 21Z", TRIM) + cord("M15 0L-10 36", "#7A4A38", 3.4)
             + belt(LEATHER)),
}

ROBED = {
    "frost": (shape("M-10 43L-24 72L-8 64L1 77L10 64L24 70L11 43Z", vertical(MAIN, MAIN.pale))
              + shape("M-14 0H15L9 29L1 35L-9 29Z", MAIN.lit) + line("M-5 22L1 28L6 22", TRIM, 1.6) + belt()),
    "cloak": (shape("M-10 42L-19 78L-5 68L3 86L10 66L20 72L11 42Z", MAIN.lit)
              + shape("M-22 6Q-14-10 0-8Q16-9 22 6L3 23Z", MAIN.lit) + line("M-17 6L3 19L18 6", ACCENT, 1.5)
              + belt(MAIN.dim)),
    "leaves": (fan(leaf(28, 10, MAIN.lit, ACCENT), 1, 43, 130, 50, 90) + belt()
               + fan(leaf(29, 10, MAIN.lit, ACCENT), 1, -4, 175, 5, 140, 40, 90)),
    "gown": (fan(leaf(38, 17, MAIN.lit), 0, 38, 122, 58) + fan(leaf(38, 15, TRIM.bright), 0, 40, 90)
             + ball(-12, 58, 3, ACCENT, 1) + ball(12, 58, 3, ACCENT, 1)
             + shape("M-13 0H14L7 42H-7Z", MAIN.lit) + line("M-8 22H9M-7 29H8M-6 36H7", TRIM, 2)),
    "coat": (shape("M-10 42L-24 82L-6 78L2 52L10 78L22 76L11 42Z", MAIN.lit) + shape(TUNIC, MAIN.lit)
             + line("M-21 78L-8 75M12 75L19 73M3 4V41", TRIM, 1.8)
             + studs([(-2, 15), (8, 15), (-2, 24), (8, 24), (-2, 33), (7, 33)], 1.6, TRIM.light)
             + belt(LEATHER)),
    "frills": (fan(leaf(34, 13, TRIM.lit), 0, 38, 135, 45, 90)
               + fan(leaf(33, 13, MAIN.lit, ACCENT), 0, 38, 114, 66) + shape(TUNIC, MAIN.dim) + belt()
               + shape("M-23 4Q0-14 24 4L24 19L13 13L4 25L-5 14L-16 22Z", MAIN.lit)
               + studs([(-12, 9), (4, 14), (17, 8)], 2.4, ACCENT.pale) + ball(3, 32, 2.4, ACCENT, 1)),
    "poncho": (shape("M-10 43L-17 68L-2 64L3 52L9 66L19 62L11 43Z", MAIN.dim) + belt()
               + shape("M-16-5Q0-9 17-5L26 18L4 39L-26 20Z", MAIN.lit)
               + line("M-22 16L4 32L22 14", TRIM, 3)
               + line("M-17 10L-11 10L-9 16L-3 16L3 23L8 16L13 16L17 9", ACCENT, 1.3)),
    "nomad": (shape("M-10 44L-21 70Q0 76 20 68L11 44Z", TRIM.lit) + loincloth(MAIN) + shape(TUNIC, MAIN.lit)
              + shape("M-17-3L-6-5L13 30L10 43L-13 18Z", TRIM.lit, 1.3) + crease("M-11 4L9 35")
              + belt(MAIN.dim)),
    "vestment": (shape("M-16-3Q0-8 17-3L10 42L23 86Q0 94-25 86L-10 42Z", MAIN.lit)
                 + shade("M-10 44L-25 86L-12 89Z", .2)
                 + shape("M-4-2H10L7 44L11 84L3 94L-5 84L-1 44Z", TRIM.lit, 1.3) + gem(3, 17, 4)
                 + gem(3, 78, 3) + belt(MAIN.dim)),
    "ribs": (shape("M-11 45L-19 70L-9 64L-4 76L3 63L11 72L18 62L11 45Z", MAIN.lit) + glow(2, 14, 20, EYE, .8)
             + cord("M2 0V40M-14 4Q2 12 16 4M-13 13Q2 21 14 13M-10 22Q2 29 11 22", "#F0E4C8", 2.8)
             + belt(MAIN.dim)),
}

WAIST = shape("M-11 40H11L13 56Q0 61-13 56Z", LEGS.lit)
SHIRT = "M-17-3Q0-8 18-3L13 44Q0 47-12 44Z"
NECKLINE = shape("M-7-6Q2 10 10-6Z", SKIN, 1.2)
TROUSER_BELT = shape("M-12 41H13V47H-12Z", LEATHER, 1.3) + rect(0, 41, 7, 6, GOLD, INK, 1.1)
WHITE_SHIRT = shape(SHIRT, vertical(WHITE, "#C5C8E8"))

CLOTHES = {
    "jacket": (WAIST + WHITE_SHIRT + shape("M-18-2L-2-5L0 34L-14 33ZM10-5L18-2L15 33L8 34Z", MAIN.lit)
               + shape("M-17-7L-3-8L0 9L-13 3ZM9-8L18-6L15 4L9 8Z", "#FFF0CE", 1.4) + TROUSER_BELT),
    "hoodie": (WAIST + shape("M-18-3Q0-8 19-3L15 48H-14Z", MAIN.lit)
               + shape("M-5 27H10L13 39H-9Z", MAIN.dark, 1.2)
               + shape("M-14 44H15V50H-14Z", TRIM.lit, 1.3) + line("M-1 4V17M8 4V15", TRIM, 1.6)
               + shape("M-23-12Q-4-6 15-8L14 0Q2 10-18 2Z", MAIN.lit)),
    "vest": (WAIST + shape("M-12-5H-6Q2 10 9-5H14L17 12L12 44H-11L-16 13Q-10 8-12-5Z", MAIN.lit)
             + line("M-13 21L2 27L14 21", TRIM, 3.4) + shape("M-12 40H13V47H-12Z", TRIM.lit, 1.3)),
    "dungarees": (shape(SHIRT, MAIN.lit) + NECKLINE + WAIST + cord("M-9-3L-6 16M13-3L11 16", LEGS.light)
                  + shape("M-8 14H13L14 46H-13L-8 32Z", LEGS.lit) + studs([(-5, 17), (10, 17)], 1.7, GOLD)
                  + rect(-2, 22, 10, 9, LEGS.dark, corner=2) + TROUSER_BELT),
    "waistcoat": (WAIST + shape(SHIRT, MAIN.lit)
                  + shape("M-15-3L-6-4L3 22L11-4L17-3L14 49L3 43L-12 50Z", TRIM.lit)
                  + shape("M3 4L-4 0V8L10 0V8Z", TRIM.dark, 1)
                  + studs([(3, 27), (3, 33), (3, 39)], 1.4, GOLD)),
    "longcoat": (WAIST + WHITE_SHIRT
                 + shape("M-18-3L-3-6L1 44L-6 78L-25 76L-12 42ZM10-6L18-3L14 42L22 72L12 75L7 44Z", MAIN.lit)
                 + TROUSER_BELT + shape("M-11-8Q2-2 14-8L12 2L3 15L-9 2Z", TRIM.lit, 1.4)),
    "jersey": (WAIST + shape(SHIRT, MAIN.lit)
               + path("M-15 12L16 4L15 14L-14 22ZM-14 26L15 18L14 21L-13 29Z", TRIM)
               + crease("M3 0V44") + shape("M-8-8H11V0H-8Z", TRIM.lit, 1.3)),
}

COLLARS = {
    "scarf": shape("M-15-9Q0-1 16-8L17 0Q2 11-16 1Z", TRIM.lit) + line("M-10-1Q1 4 11-1", TRIM.pale, 1.3),
    "fur": shape("M-23 4L-20-7L0-2L20-7L24 4L16 4L14 12L7 9L2 17L-5 9L-12 12L-15 4Z", TRIM.bright),
    "high": shape("M-22-14L-4-2L3 8L-15 3ZM21-9L9-1L3 8L17 3Z", MAIN.lit, 1.5) + gem(3, 7, 3),
    "beads": "".join(ball(x, y, 3.4, role.bright, 1.1) for x, y, role in (
        (-13, -2, TRIM), (16, -2, TRIM), (-8, 3, ACCENT), (12, 3, ACCENT), (-2, 6, TRIM), (6, 6, TRIM))),
    "ruff": fan(leaf(22, 10, TRIM.bright), 1, -2, 180, 0, 150, 30, 115, 65, 90),
}

SHOULDERS = "M-33 22Q-34-1-12-4H13Q35-1 34 22Z"
BUSTS = {
    "armour": (shape(SHOULDERS, MAIN.lit) + shape("M-13-4H14L11 7L2 11L-10 7Z", SKIN)
               + line("M-18 6L-12 14L2 19L14 14L19 6", TRIM, 2.2) + gem(2, 15, 3.4)),
    "robe": (shape(SHOULDERS, MAIN.lit) + path("M-13-3H14L2 16Z", SKIN) + cord("M-14-2L2 18L15-2", TRIM, 2.6)
             + crease("M-23 12V22M24 12V22")),
    "shirt": (shape(SHOULDERS, MAIN.lit) + shape("M-8-10H10V-1Q2 12-8-1Z", SKIN)
              + cord("M-11-3Q2 18 13-3", TRIM, 2.6) + crease("M-22 12V22M23 12V22")),
}


def torsos():
    """Every torso by name: two tiers for each of the fighters', one for the humans'."""
    result = dict(CLOTHES)
    for plain, skirt in ((ARMOURED, WAR_SKIRT), (ROBED, TRAIN)):
        for name, markup in plain.items():
            result |= {f"{name}_1": markup, f"{name}_2": skirt + markup + GORGET}
    return result
