"""Currencies, souls, chests and the pictures on the menu's buttons."""
from style import (BLUE, GILT, GOLD, GREEN, INK, KI, NIGHT, PEARL, RED, SILVER, SOUL_TIERS, VIOLET, WHITE,
                   darker, glint, glow, inked, lighter, lit, shine, solid, stroked)
from svg import (arc, box, circle, disc, ellipse, mirrored, path, place, rect, regular, star, vertical,
                 wedge)

from .glyphs import BOLT, DIGITS

COIN_EDGE = '#B8620E'
CROWN = 'M-21 15L-26-13L-11-2L0-20L11-2L26-13L21 15Z'


def coin(x=0, y=0, radius=28):
    face = (circle(0, 1.2, 21, COIN_EDGE, INK, 3) + circle(0, -.7, 19.3, GILT)
            + circle(0, -.7, 14, vertical('#E88A10', '#FFC93C'))
            + path('M4-11L-8 2H-1L-4 11L8-3H1Z', '#FFF8CF', COIN_EDGE, 1.2) + shine(arc(17, 200, 255), 2.2))
    return place(face, x, y, radius / 21)


def coin_stack(x, y, count):
    """Coins lying flat, the lowest at (x, y)."""
    flat = (inked('M-11 0V4A11 4.5 0 0 0 11 4V0Z', '#E88A10', 1.5) + ellipse(0, 0, 10.3, 4, GILT)
            + ellipse(0, 0, 6.5, 2.3, '#F5A623'))
    return ''.join(place(flat, x + level % 2 * 1.2, y - level * 4.6) for level in range(count))


def pvp_coin():
    blade = path('M0-15L3-10V4H6V7H1.5V13H-1.5V7H-6V4H-3V-10Z', WHITE, '#6A0C2C', 1)
    return place(inked(regular(6, 23), vertical(WHITE, '#8E94C8'), 3)
                 + path(regular(6, 17), vertical('#B01845', RED)) + mirrored(place(blade, angle=42)),
                 scale=1.28)


def crown(jewel=RED):
    tips = ''.join(circle(x, y, 3.4, GILT, INK, 2) for x, y in ((-26, -14), (0, -21), (26, -14)))
    return (inked(CROWN, GILT) + tips + rect(-22, 13, 44, 9, GILT, INK, 2.6, corner=3)
            + place(inked(regular(4, 6), lit(jewel), 1.8), y=3))


def gem(colour):
    return (inked('M-13-17H13L24-4L0 23L-24-4Z', lit(colour))
            + path('M-13-16L-9-4H-22ZM0-16L9-4H-9ZM-9-4H9L0 21Z', WHITE, opacity=.4)
            + path('M9-4H22L0 21Z', INK, opacity=.2))


def soul(tier):
    """A spirit flame of tier 0 to 9. Pips count within a group of three; wings and a crown mark the rest."""
    colour = SOUL_TIERS[tier]
    art = glow(0, 2, 30, colour, .25 + tier * .06)
    if tier >= 8:
        art += place(path(star(12, 29, 20), colour, opacity=.55), y=1)
    if tier >= 6:
        art += mirrored(inked('M10 18Q25 17 29 5L25 5Q31-3 30-14Q23-3 12-1Z', GILT, 2))
    elif tier >= 3:
        art += mirrored(inked('M11 15Q26 12 27-3L21 1L13 2Z', lit(SILVER), 2))
    art += inked('M3-26Q2-15 10-9L13-15Q20-2 17 9Q13 21 0 21Q-14 21-17 8Q-18-2-12-10L-9-5Q-9-19 3-26Z',
                 vertical(lighter(colour, .5), colour, darker(colour if tier < 9 else KI, .3)))
    art += path('M0-9Q12 2 11 9Q9 17 0 17Q-10 17-11 9Q-10 1 0-9Z', WHITE, opacity=.55)
    art += mirrored(path('M10 3L2 7Q4 12 8 10Z', INK))
    if tier == 9:
        return art + inked('M-11-13L-14-26L-6-21L0-30L6-21L14-26L11-13Z', GILT, 2)
    return art + ''.join(place(inked(regular(4, 4.6), WHITE, 1.6), (pip - tier % 3 / 2) * 9, 22)
                         for pip in range(tier % 3 + 1))


def rating_star(fill, gloss=.45):
    return place(inked(star(5, 29, 15), fill, 4)
                 + path('M0-23L6-9L0 0L-22-7L-7-10Z', WHITE, opacity=gloss), y=2.5)


def gift(colour=RED, ribbon=GOLD):
    return (inked(box(-19, -3, 38, 28), lit(colour))
            + inked('M0-13Q-8-30-17-23Q-21-14 0-13Q21-14 17-23Q8-30 0-13Z', lit(ribbon))
            + rect(-23, -13, 46, 13, lit(lighter(colour, .2)), INK, 2.6, corner=3)
            + inked(box(-5, -13, 10, 38), lit(ribbon), 2) + shine('M-18-9H-10'))


def _chest_base(colour):
    return (inked('M-26 0H26L24 23H-24Z', vertical(darker(colour, .2), darker(colour, .6)))
            + mirrored(inked('M13 0H21V23H13Z', GILT, 1.8)) + rect(-28, -3, 56, 7, GILT, INK, 2, corner=2)
            + inked('M-7-5H7V7L0 13L-7 7Z', GILT, 2) + place(inked(regular(4, 4.4), lighter(KI), 1), y=2))


def chest(colour='#8A5CFF'):
    return (inked('M-27 0V-8Q-26-22-13-22H13Q26-22 27-8V0Z', lit(colour))
            + mirrored(inked('M13-22Q20-22 21-19V0H13Z', GILT, 1.8)) + shine('M-9-17H8')
            + _chest_base(colour))


def open_chest(colour='#8A5CFF'):
    lid = inked('M-24 0L-28-24Q-27-32-18-32H18Q27-32 28-24L24 0Z', GILT) \
        + path('M-20 0L-23-25H23L20 0Z', darker(colour, .55), INK, 1.6)
    hoard = ''.join(coin(x, y, 7.5) for x, y in ((-7, -11), (6, -13), (-17, -4), (16, -5), (-5, -3), (6, -4)))
    return place(lid + glow(0, -10, 26, GOLD) + hoard + _chest_base(colour) + glint(17, -19, 7), y=4)


def sack():
    return (inked('M-8-14L-14-26Q-6-22 0-27Q6-22 14-26L8-14Q27-2 25 14Q24 26 0 26Q-24 26-25 14Q-27-2-8-14Z',
                  lit('#C9783C')) + stroked('M-9-14H9', 2.5, GOLD) + coin(0, 8, 11))


def double_sign():
    return stroked('M-23-3L-9 13M-9-3L-23 13', 6, GOLD) + place(stroked(DIGITS[2], 4.4, GOLD), 11, 0, 1.75)


def _wheel():
    colours = [RED, WHITE, BLUE, WHITE, GREEN, WHITE, VIOLET, WHITE]
    sectors = ''.join(path(wedge(21, index * 45, index * 45 + 45), colour)
                      for index, colour in enumerate(colours))
    wheel = circle(0, 0, 27, GILT, INK, 2.6) + sectors + circle(0, 0, 21, None, INK, 1.6)
    return place(wheel + circle(0, 0, 5.5, GOLD, INK, 2), y=2) + inked('M-6-29H6L0-15Z', RED)


def _shop():
    awning = ''.join(inked(f'M{-20 + index * 10}-23h10L{-13.5 + index * 13.5}-5a6.75 6.75 0 0 1-13.5 0Z',
                           PEARL if index % 2 else lit(RED), 2.2) for index in range(4))
    return (inked(box(-22, -4, 44, 29), lit('#7A5CF0')) + rect(-16, 6, 32, 14, NIGHT, corner=2)
            + coin(0, 12, 9) + awning)


def _hero():
    """A crested helmet."""
    return (inked('M0-30L8-16H-8Z', lit(KI)) + mirrored(inked('M17-4L30-20L28 2L19 12Z', PEARL))
            + circle(0, 5, 21, lit('#332C62'), INK, 2.6)
            + inked('M-22 8Q-24-18 0-18Q24-18 22 8L16 19L15-3L0 4L-15-3L-16 19Z', PEARL)
            + inked('M0-24L6-10L0 3L-6-10Z', lit(KI), 2)
            + mirrored(glow(8, 9, 10, KI) + path('M2 10L13 4Q13 14 5 13Z', WHITE)))


def _ticket(colour, mark):
    stub = 'M-26-17H26V-6A6 6 0 0 0 26 6V17H-26V6A6 6 0 0 0-26-6Z'
    return place(inked(stub, lit(colour)) + rect(-16, -12, 32, 24, None, WHITE, 1.4, .6, 3) + mark, angle=-14)


def _calendar():
    days = ''.join(box(-17 + column * 9, -3 + row * 8.5, 6.5, 6) for row in range(3) for column in range(4))
    return (rect(-23, -21, 46, 47, PEARL, INK, 2.6, corner=5) + path(days, '#8F9FDC')
            + inked('M-23-8V-16Q-23-21-18-21H18Q23-21 23-16V-8Z', lit(RED))
            + stroked('M-11-26V-18M11-26V-18', 2.5) + stroked('M1 11L8 18L22 2', 4.5, GREEN))


def _coin_piles():
    return [
        coin(-9, 6, 17) + coin(9, -2, 19),
        coin_stack(-11, 15, 6) + coin_stack(12, 13, 4) + coin(8, 14, 12),
        coin_stack(0, 9, 8) + coin_stack(-18, 17, 5) + coin_stack(18, 16, 6) + coin(-1, 17, 11),
        place(sack(), 0, -3, .98) + coin_stack(-19, 21, 3) + coin(20, 20, 9),
        place(open_chest(), 0, -3, .94) + coin_stack(-18, 22, 3) + coin_stack(18, 22, 2) + coin(6, 23, 7),
    ]


def catalogue():
    tag = inked('M-16-12L0-27L16-12V24H-16Z', lit(GREEN)) + circle(0, -15, 3.4, INK)
    percent = stroked('M5-4L-9 15', 2.6) + solid(disc(-9, -1, 3.4) + disc(5, 12, 3.4))
    member_card = (rect(-26, -18, 52, 37, lit(VIOLET), INK, 2.6, corner=6)
                   + rect(-22, -14, 44, 29, None, GOLD, 1.5, corner=3) + place(crown(), scale=.52))
    card_back = (rect(-21, -29, 42, 58, lit('#5B3FD0'), INK, 2.6, corner=5)
                 + rect(-17, -25, 34, 50, None, GOLD, 1.2, corner=3)
                 + path('M0-21L14 0L0 21L-14 0Z', NIGHT, GOLD, 1.2) + place(path(BOLT, GILT), scale=.48))
    icons = {
        'coin': coin(),
        'pvp_coin': pvp_coin(),
        'star': rating_star(GILT),
        'star_empty': rating_star('#3A3378', .05),
        'star_red': rating_star(lit(RED)),
        'gift': place(gift(), scale=1.1),
        'wheel': _wheel(),
        'chest': place(chest(), scale=1.05),
        'chest_open': open_chest(),
        'shop': place(_shop(), scale=1.06),
        'hero': _hero(),
        'free_coin': coin(-13, 9, 15) + coin(2, -6, 21) + circle(17, 16, 12, lit(VIOLET), INK, 2.4)
                     + path('M13.5 10L23.5 16L13.5 22Z', WHITE),
        'offer': place(tag, y=-1, angle=28) + percent,
        'flash': inked(star(10, 30, 22), lit(RED)) + place(solid(BOLT, GILT), scale=.88),
        'pass': place(member_card, angle=-10),
        'crown': crown(),
        'gem': place(gem(KI), scale=1.15),
        'x2': double_sign(),
        'calendar': _calendar(),
        'ticket': _ticket(RED, inked(star(5, 10, 5), GILT, 1.6)),
        'gift_code': _ticket(BLUE, place(gift(), scale=.5)),
        'card_back': card_back,
    }
    icons |= {f'soul_{tier + 1}': soul(tier) for tier in range(len(SOUL_TIERS))}
    return icons | {f'coins_{index + 1}': pile for index, pile in enumerate(_coin_piles())}
