"""Marks of standing (medals, leagues, rank frames) and the tower's support items."""
from style import (BLUE, BRONZE, EMBER, GILT, GOLD, GREEN, HEALTH, INK, KI, NIGHT, PEARL, RED, SILVER, TEAL,
                   VIOLET, WHITE, darker, glint, glow, inked, lit, shine, solid, stroked)
from svg import arc, box, circle, ellipse, line, mirrored, path, place, rect, regular, star, vertical

from .fight import FLAME
from .glyphs import BOLT, DIGITS, HEART, SHIELD, UP_ARROW, dash, fist, skull
from .treasure import crown, gem

LEAGUES = [(BRONZE, '#7A3A20'), (SILVER, '#4A5490'), (GOLD, '#B8560C'), ('#9FF0E0', '#12807A'),
           ('#9FD8FF', '#2454E0'), (GOLD, '#7A28D0'), (GOLD, '#C01840')]  # metal, field
RANK_FIELDS = {'grey': '#8E94B8', 'green': GREEN, 'blue': BLUE, 'violet': VIOLET, 'red': RED, 'ember': EMBER}


def sword(hilt=GOLD):
    return (inked('M0-34L5.5-26V12H-5.5V-26Z', PEARL, 2.2) + path('M0-31L4.4-25.5V11H0Z', '#A9B4E4')
            + inked(box(-2.6, 15, 5.2, 11), darker(RED), 2) + circle(0, 28, 3.8, lit(hilt), INK, 2)
            + rect(-11, 11, 22, 5.5, lit(hilt), INK, 2, corner=2.5))


def crossed_swords():
    return mirrored(place(sword(), angle=43))


def wings(colour, feathers=3):
    """A pair of wings that spring from behind something about 30 units wide."""
    feather = inked('M0 4Q12 5 21-6Q8-7 0-4Z', lit(colour), 1.8)
    fan = (place(feather, 9, 10 - index * 5.5, .78 + index * .08, 22 - index * 17)
           for index in range(feathers))
    return mirrored(''.join(fan))


def trophy():
    return (mirrored(stroked('M15-19H25Q25-3 11 1', 3, GOLD)) + inked('M-4 6H4L7 19H-7Z', GILT)
            + inked('M-17-26H17Q18 6 0 9Q-18 6-17-26Z', GILT)
            + rect(-14, 18, 28, 9, lit('#7A5CF0'), INK, 2.6, corner=2)
            + place(path(star(5, 8, 4), '#B8620E'), y=-11) + shine('M-12-21Q-12-9-9-4'))


def league(index):
    """Each league up adds to the emblem: stripes, wings, a jewel, a crown."""
    metal, field = LEAGUES[index]
    art = path(star(12, 31, 20), RED, opacity=.7) if index == 6 else ''
    art += wings(metal, min(index, 4)) if index >= 2 else ''
    plate = inked(SHIELD, lit(metal)) + place(path(SHIELD, lit(field), INK, 1.6), scale=.72)
    if index < 2:
        stripes = ''.join(f'M-7 {y}L0 {y + 6}L7 {y}' for y in ((-3,), (-7, 1))[index])
        return place(plate + line(stripes, INK, 6.5) + line(stripes, metal, 3.5), scale=1.15)
    mark = inked(star(5, 11, 5.5), lit(metal), 1.6) if index < 4 else place(gem(WHITE), scale=.45)
    art += place(plate + mark, y=4, scale=.95)
    return art + (place(crown(), y=-20, scale=.46) if index >= 5 else '')


def rank_frame(field):
    """A winged hexagon, left empty for the rank's letter."""
    wing = inked('M18-16L42-24L36-8L30-6L35-3L28 10L18 12Z', GILT, 2.6)
    return place(mirrored(wing) + inked(regular(6, 33), GILT, 3.4)
                 + inked(regular(6, 26), vertical(darker(field), field), 1.6), scale=.73)


def _medal(place_number, metal):
    face = (circle(0, 0, 19, lit(metal), INK, 2.6) + circle(0, 0, 14, darker(metal, .25))
            + shine(arc(16.5, 200, 255), 1.6) + place(stroked(DIGITS[place_number], 4.2), scale=.85))
    return (inked('M21-29H7L-5-6H9Z', lit(BLUE)) + inked('M-21-29H-7L5-6H-9Z', lit(RED))
            + place(face, y=10))


def _vip():
    letters = 'M-19 4L-14 18L-9 4M0 4V18M9 18V4H14Q19 4 19 8Q19 12 14 12H9'
    return (place(crown(), y=-12, scale=.72) + rect(-28, -3, 56, 28, lit(VIOLET), INK, 2.6, corner=6)
            + line(letters, INK, 7.5) + line(letters, GOLD, 4))


def _potion():
    flask = 'M-6-19H6V-9A17 17 0 1 1-6-9Z'
    return (solid(flask) + path('M-14 1H14A15 15 0 1 1-14 1Z', lit(GREEN))
            + line('M-6 10H6M0 4V16', WHITE, 4) + rect(-8, -25, 16, 7, lit(BRONZE), INK, 2.2, corner=2))


def _tower_items():
    raised = place(solid(UP_ARROW, lit(HEALTH)), 19, -17, .48)
    boosts = {
        'regen_hp': _potion(),
        'max_hp_up': solid(HEART, lit(RED)) + shine('M-15-8Q-14-14-9-14') + raised,
        'atk_up': fist(lit(EMBER)) + raised,
        'max_ki_up': solid(BOLT, lit(KI)) + raised,
        'max_speed_up': dash(GILT, GOLD) + raised,
    }
    items = {}
    for name, art in boosts.items():
        for level in (1, 2, 3):
            pips = ''.join(place(inked(star(5, 7.5, 3.8), GILT, 2), (pip - (level - 1) / 2) * 14, 23)
                           for pip in range(level))
            items[f'{name}_lv{level}'] = place(art, y=-3, scale=.85 + level * .05) + pips
    drop = 'M0-28Q21-2 21 9A21 20 0 0 1-21 9Q-21-2 0-28Z'
    return items | {
        'bloodthirst': inked(drop, lit('#E01840')) + path('M-14 4Q0 10 14 4Q12 21 0 21Q-12 21-14 4Z', NIGHT)
                       + mirrored(path('M3 7L11 5L7 18Z', WHITE)) + shine('M-9-7L-3-16'),
        'berseker': place(solid(FLAME, vertical(GOLD, EMBER, RED)), y=1, scale=1.18)
                    + mirrored(inked('M3 8L16-2Q15 12 3 8Z', WHITE, 2)) + line('M-7 19Q0 15 7 19', INK, 3),
        'last_chance': wings(SILVER, 4) + place(solid(HEART, GILT), y=7, scale=.75)
                       + stroked('M-10-19A10 3.5 0 0 1 10-19A10 3.5 0 0 1-10-19', 2, GOLD),
        'combo_of_god': inked(star(12, 30, 21), lit(VIOLET)) + place(fist(GILT), scale=.82)
                        + glint(19, -19, 9),
        'destruction': inked(star(9, 30, 18), vertical(GOLD, EMBER, RED)) + glow(0, 0, 22, WHITE)
                       + place(skull(), scale=.66),
    }


def _tower():
    return (inked('M-13-12H13L17 28H-17Z', lit('#8C86D8'))
            + inked('M-19-28H-10V-22H-4V-28H4V-22H10V-28H19V-15L13-9H-13L-19-15Z', lit(SILVER))
            + inked('M-6 28V18A6 6 0 0 1 6 18V28Z', NIGHT, 1.5)
            + inked('M-3 5V-1A3 3 0 0 1 3-1V5Z', TEAL, 1.5))


WORLD_FLAG = (64, 48)


def world_flag():
    """The flag of a player who stands for no nation: a globe on a night-blue field, for the list's first row."""
    width, height = WORLD_FLAG
    field = rect(-width / 2, -height / 2, width, height, vertical('#3A3FB0', '#1B1650'))
    sea = circle(0, 0, 17, vertical('#6FD8FF', '#2A7BE0'), INK, 2.2)
    # Meridians and parallels, drawn as ellipses and lines, since the reader ignores clip paths.
    grid = (ellipse(0, 0, 8, 17, None, WHITE, 1.6, .75) + line('M0-17V17', WHITE, 1.6, .75)
            + line('M-17 0H17M-14.5-8.5H14.5M-14.5 8.5H14.5', WHITE, 1.6, .75))
    land = (path('M-9-12Q-3-15 1-11Q-1-6-6-6Q-11-5-12-9Z', lit(GREEN), INK, 1.2)
            + path('M4-4Q11-6 13 0Q11 7 5 9Q2 4 4-4Z', lit(GREEN), INK, 1.2))
    return field + glow(0, 0, 22, KI, .35) + sea + land + grid + shine(arc(14.5, 200, 250), 1.6)


def catalogue():
    icons = {'trophy': trophy(), 'swords': crossed_swords(), 'vip': _vip(), 'tower': _tower(),
             'rank_frame': rank_frame(VIOLET)}
    icons |= {f'rank_frame_{name}': rank_frame(field) for name, field in RANK_FIELDS.items()}
    icons |= {f'medal_{rank}': _medal(rank, metal) for rank, metal in enumerate((GOLD, SILVER, BRONZE), 1)}
    icons |= {f'league_{index}': league(index) for index in range(len(LEAGUES))}
    return icons | _tower_items()
