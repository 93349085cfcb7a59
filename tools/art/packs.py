"""The illustrations of the offer packs: an emblem over a heap of treasure, on a clear background.

They are composed at icon scale about the origin and then enlarged.
"""
from icons import emblems, fight, glyphs, treasure
from style import (BLUE, EMBER, GILT, GOLD, GREEN, INK, KI, NIGHT, PEARL, RED, SILVER, TEAL, VIOLET, WHITE,
                   darker, glint, glow, inked, lit, rays, solid, stroked)
from svg import around, circle, disc, line, mirrored, path, place, regular, save, star, vertical

WIDTH, HEIGHT, ENLARGEMENT = 480, 400, 3.4


def _hoard(jewel, grand):
    """Coins and gems banked on both sides, and in front."""
    stacks = (treasure.coin_stack(53, 37, 3) + treasure.coin_stack(42, 33, 5) if grand else '') \
        + treasure.coin_stack(32, 41, 3)
    return (mirrored(stacks) + place(treasure.gem(jewel), -17, 42, .42, -18) + treasure.coin(16, 42, 9)
            + (treasure.coin(-46, 43, 7) + place(treasure.gem(jewel), 48, 44, .34, 20) if grand else ''))


def _medallion(colour, metal, mark):
    return (inked(regular(6, 31), lit(metal))
            + inked(regular(6, 24.5), vertical(darker(colour, .7), colour), 1.6)
            + glow(0, 0, 22, colour) + mark)


def _wings(colour):
    return place(emblems.wings(colour, 4), 0, -3, 1.95)


def starter():
    return (place(emblems.sword(), 38, -4, 1.15, 22) + place(inked(glyphs.SHIELD, lit(RED)), -36, 2, .9, -14)
            + place(treasure.gift(BLUE), 0, 6, 1.3, -4))


def best_value():
    return place(treasure.open_chest(RED), 0, 0, 1.45) + place(treasure.crown(), 26, -37, .55, 20)


def special():
    return (place(treasure.gem(KI), -38, -26, .56, -20) + place(treasure.gem(RED), 38, -26, .56, 20)
            + place(treasure.chest(), 0, 12, 1.2) + place(treasure.rating_star(GILT), 0, -32, .72))


def yellow():
    bolt = solid(glyphs.BOLT, GILT)
    return (mirrored(place(bolt, 38, -24, .8, 34) + place(bolt, 44, 0, .6, 70))
            + place(_medallion(EMBER, GOLD, place(glyphs.fist(GILT), scale=.72)), 0, -2, 1.25))


def silver():
    return _wings(SILVER) \
        + place(_medallion(VIOLET, SILVER, place(solid(star(4, 20, 6.5)), scale=.95)), 0, 0, 1.15)


def blue():
    shard = inked('M-6 0L-8-40L0-53L8-40L6 0Z', lit(KI), 2) + path('M0-50L6.5-39L5 0H0Z', WHITE, opacity=.55)
    fan = ''.join(place(shard, 0, 4, scale, angle) for angle, scale in ((88, 1.05), (30, 1.08), (58, 1.2)))
    return mirrored(fan) + place(_medallion(BLUE, SILVER, place(treasure.gem(KI), 0, 1, .72)), 0, -2, 1.2)


def green():
    leaf = inked('M0 0Q-9-12 0-26Q9-12 0 0Z', lit(GREEN), 1.8) + line('M0-3V-17', darker(GREEN), 1.2)
    wreath = ''.join(place(leaf, *spot) for spot in ((30, -14, .9, 30), (32, 0, 1, 52), (30, 14, 1, 72)))
    shield = inked(glyphs.SHIELD, GILT, 2) + place(inked(glyphs.SHIELD, lit('#1F9C58'), 1.6), scale=.78)
    return (mirrored(wreath) + place(emblems.crossed_swords(), 0, -12, 1.6)
            + place(shield + place(leaf, 0, 12, .95), 0, 4, 1.4))


def divine():
    sun = around(inked('M-4-13L0-22L4-13Z', GILT, 1.4), 10) + circle(0, 0, 11, PEARL, INK, 1.8)
    return (_wings(GOLD) + place(_medallion(RED, GOLD, sun), 0, 4, 1.1)
            + place(treasure.crown(KI), 0, -37, .72))


def molten():
    fire = solid(fight.FLAME, vertical(GOLD, EMBER, RED))
    horn = inked('M20-8Q44-12 42-42Q62-12 28 10Z', lit('#5C4C7C'))
    return (mirrored(place(fire, 18, -12, 1.1, 24)) + place(fire, 0, -24, 1.15) + mirrored(horn)
            + place(_medallion(RED, '#5C4C7C', place(glyphs.skull(GILT), scale=.68)), 0, 6, 1.05))


def double_coin():
    return (treasure.coin(-28, 0, 28) + treasure.coin(-6, -10, 37)
            + place(inked(star(12, 36, 30), lit(RED), 3.4) + treasure.double_sign(), 34, 8, .76, -8))


def remove_ads():
    return place(circle(0, 0, 23, vertical(BLUE, NIGHT)) + place(glyphs.video(), scale=.7)
                 + stroked(disc(0, 0, 23) + 'M-16-16L16 16', 4, RED), 0, -4, 1.6)


def winter():
    tier = inked('M0-20L20 8Q0 14-20 8Z', lit('#22A860'), 2) + path('M0-18L9-5L3-7L0-3L-4-7L-9-5Z', WHITE)
    baubles = ''.join(circle(x, y, 3, lit(colour), INK, 1.2) for x, y, colour in (
        (-7, -21, RED), (9, -4, GOLD), (-12, -2, KI), (-5, 15, RED), (14, 16, VIOLET)))
    flake = around(line('M0 0V-9M-3-7L0-4.5L3-7', WHITE, 1.2), 6)
    return (''.join(place(tier, 0, y, scale) for y, scale in ((12, 1.6), (-7, 1.25), (-25, .9))) + baubles
            + place(inked(star(5, 10, 5), GILT, 1.8), y=-44) + place(flake, -38, -28)
            + place(flake, 42, -18, .8)
            + place(treasure.gift(), -32, 18, .66, -8) + place(treasure.gift(BLUE, WHITE), 33, 19, .58, 8))


PACKS = [  # in the order of their numbers: emblem, colour of the light, whether the hoard is a grand one
    (starter, KI, False), (best_value, GOLD, True), (special, VIOLET, True), (yellow, GOLD, False),
    (silver, '#C8B8FF', True), (blue, KI, False), (green, GREEN, False), (divine, GOLD, True),
    (molten, EMBER, True), (double_coin, GOLD, False), (remove_ads, RED, False), (winter, TEAL, False),
]


def write_all():
    for number, (emblem, light, grand) in enumerate(PACKS, 1):
        art = (glow(0, 0, 70, light, .8, 58) + rays(0, 0, 58, light) + glow(0, 46, 64, INK, .7, 11) + emblem()
               + _hoard(light, grand) + glint(-60, -46, 5) + glint(62, -30, 3.5))
        save(f'packs/{number}', place(art, scale=ENLARGEMENT), WIDTH, HEIGHT, -WIDTH / 2, -HEIGHT / 2)
