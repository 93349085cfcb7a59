"""The modern city and the orbital dock."""
from random import Random

from style import WHITE, fading, glow, mix
from svg import around, box, circle, disc, line, mirrored, path, place, rect, vertical

from .land import SKIRT


def skyline(width, height, tone, window, seed=1, block=70):
    """A row of buildings that tiles."""
    dice, count = Random(seed), round(width / block)
    step = width / count
    walls, sides, panes = box(-width / 2 - 4, -height * .2, width + 8, height * .2 + SKIRT), '', ''
    for index in range(count):
        left, across = index * step - width / 2 + 2, step * dice.uniform(.72, .95)
        tall = height * dice.uniform(*((.65, .9) if index % 3 == 1 else (.3, .62)))
        walls += box(left, -tall, across, tall) + box(left + across * .2, -tall - 9, across * .45, 10)
        if index % 3 == 1:
            walls += box(left + across * .4, -tall - height * .1, 2.5, height * .1)
        sides += box(left + across * .78, -tall, across * .22, tall)
        for y in range(round(12 - tall), -14, 17):
            if index % 2:
                panes += box(left + 5, y, across * .78 - 10, 5)
            else:
                panes += ''.join(box(left + x, y, 7, 9) for x in range(6, round(across * .78) - 9, 13)
                                 if dice.random() < .7)
    return (path(walls, tone.fill(height)) + path(sides, tone.sheen(height, .6))
            + path(panes, fading(window, .8, .25)))


def crane(tone):
    """300 tall; its jib reaches 200 to the right."""
    lattice = ''.join(f'M-7 {-y}l14-13l-14-13' for y in range(0, 250, 26))
    jib = ''.join(f'M{x}-250l10-12l10 12' for x in range(-60, 200, 20))
    return (line('M-7 60V-262L0-298L7-262V60M-60-250H200M-50-262H190M0-298L140-262M0-298L-50-262M150-250v70'
                 + lattice + jib, tone.body, 2.2)
            + path(box(-62, -250, 26, 18) + box(130, -180, 40, 9), tone.body))


def water_tank(tone, wood):
    """230 tall and 120 wide."""
    return (line('M-46 4L-38-92M46 4L38-92M-44-10L39-86M44-10L-39-86M-42-48H42', tone.body, 5)
            + rect(-50, -190, 100, 98, vertical(wood, mix(wood, tone.body, .4)), corner=4)
            + rect(28, -190, 22, 98, tone.light, opacity=.35)
            + line('M-30-188v94M-10-188v94M10-188v94M30-188v94', tone.body, 1.4, .35)
            + line('M-50-166H50M-50-118H50M-56-92H56', tone.body, 4)
            + path('M-58-188L0-228L58-188Z', tone.body) + path('M0-228L58-188H26Z', tone.light, opacity=.5))


def stair_house(tone, brick):
    """The door onto a roof, 260 tall with its aerial and 220 wide."""
    bricks = ''.join(box(x, y, 22, 8) for x, y in ((-88, -130), (-76, -119), (30, -60), (18, -49), (24, -126),
                                                   (-92, -40)))
    return (line('M50-160V-256M26-240H74M32-226H68M38-212H62', tone.body, 3)
            + rect(-100, -156, 200, 162, vertical(brick, mix(brick, tone.body, .35)))
            + rect(66, -156, 34, 162, tone.light, opacity=.3) + path(bricks, tone.body, opacity=.2)
            + rect(-108, -168, 216, 14, tone.foot) + rect(-108, -168, 216, 3, tone.light)
            + rect(-52, -112, 58, 118, '#3F8F9C', tone.body, 4) + rect(-40, -98, 34, 28, '#CFF0F5')
            + circle(-4, -50, 3.5, tone.light) + rect(-34, -134, 22, 9, '#FFF3C0', corner=4))


def air_cooler(tone):
    """70 tall and 110 wide."""
    fan = circle(0, 0, 22, tone.body) + around(path('M0 0Q-10-16 4-19Q10-10 0 0Z', tone.foot), 5)
    return (path(box(-44, -8, 10, 14) + box(34, -8, 10, 14), tone.body)
            + rect(-54, -68, 108, 62, vertical(tone.light, tone.foot), corner=4) + place(fan, -20, -37)
            + line('M14-54H44M14-43H44M14-32H44M14-21H44', tone.body, 3, .6))


def washing_line(tone, colours):
    """130 tall and 250 wide."""
    shirt = 'M-12 0H12L24 10L18 18L12 14V42H-12V14L-18 18L-24 10Z'
    washing = ''.join(place(path(box(-17, 0, 34, 50) if index % 2 else shirt, colour), x, y, angle=-5)
                      for index, (colour, (x, y)) in enumerate(zip(colours, ((-76, -113), (-26, -107),
                                                                             (26, -107), (76, -113)))))
    return line('M-120 4V-128M120 4V-128', tone.body, 4) + line('M-120-122Q0-90 120-122', tone.body, 1.4) \
        + washing


def railing(width, tone, bays, lamp=None):
    """A low wall under a rail, 56 tall, that tiles."""
    posts = [(index + .5) * width / bays - width / 2 for index in range(bays)]
    left, across = -width / 2 - 4, width + 8
    art = (path(box(left, -56, across, 4) + box(left, -41, across, 2)
                + ''.join(box(x - 2, -56, 4, 34) for x in posts), tone.body)
           + rect(left, -24, across, 30, vertical(tone.foot, mix(tone.foot, tone.body, .5)))
           + rect(left, -27, across, 5, tone.light))
    return art + ''.join(rect(x - 14, -14, 28, 4, lamp, corner=2) if lamp
                         else rect(x, -22, 1.5, 24, tone.body, opacity=.3) for x in posts)


def pylon(tone, lamp):
    """A docking arm, 340 tall, that leans over to the right."""
    return (path('M-52 8L-36-40V-210L10-310L84-338L92-322L36-290L10-206V-40L34 8Z', tone.fill(340))
            + path('M92-322L36-290L10-206V-40L34 8H22L0-38V-208L28-297Z', tone.sheen(340, .7))
            + line('M-16-60V-130M-16-146V-196', lamp, 12, .25) + line('M-16-60V-130M-16-146V-196', lamp, 4)
            + circle(-12, -214, 15, tone.shadow, tone.light, 2) + glow(84, -326, 34, lamp)
            + circle(84, -326, 5, WHITE))


def station_wheel(tone, lamp):
    """Radius 110, centred on the origin."""
    spoke = (path(box(-3, -92, 6, 80), tone.body) + rect(-17, -108, 34, 26, tone.foot, corner=4)
             + path(box(-11, -98, 22, 5), lamp))
    return (circle(0, 0, 94, None, tone.body, 13) + circle(0, 0, 87, None, tone.light, 1.5)
            + circle(0, 0, 50, None, tone.body, 3) + around(spoke, 6) + circle(0, 0, 21, tone.foot)
            + circle(0, 0, 8, lamp))


def dome(tone, lamp):
    """A habitat, 150 tall with its mast and 240 wide."""
    return (path('M-96-24A96 88 0 0 1 96-24Z', vertical((0, tone.light, .8), (1, tone.foot, .85)))
            + mirrored(line('M0-112Q56-96 60-24M0-112Q22-84 22-24M0-64H84', tone.body, 2, .6))
            + path('M-120 60V-12L-104-28H104L120-12V60ZM-2-150H2V-110H-2Z', tone.fill(60))
            + path(''.join(box(x, -19, 14, 5) for x in range(-92, 90, 24)) + disc(0, -150, 4), lamp))


def shuttle(tone, exhaust):
    """Flies left; 130 long with its trail."""
    return (glow(40, 0, 40, exhaust, 1, 7) + path('M-46 3L-20-8H12L24-20H30L26 8H-24Z', tone.body)
            + path('M-34-2L-20-8H-6V-2Z', tone.light))
