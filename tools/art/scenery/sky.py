"""Things in the sky, each centred on the origin."""
import math
from random import Random

from style import WHITE, fading, glint, glow, mix
from svg import (between, circle, disc, ellipse, horizontal, line, number, path, place, polygon, polyline,
                 vertical)


def stars(width, height, count, seed=1):
    """A field that thins toward its lower edge."""
    dice = Random(seed)
    art = ''
    for index in range(count):
        x, depth = dice.uniform(-.49, .49) * width, dice.uniform(.02, .98)
        y, opacity = (depth - .5) * height, dice.uniform(.5, 1) * (1 - depth * .7)
        art += glint(x, y, 6, opacity=opacity) if index % 12 == 0 \
            else circle(x, y, dice.uniform(.8, 1.7), WHITE, opacity=opacity)
    return art


def sun(radius, top='#FFF6E8', bottom='#FF9A8C'):
    return (circle(0, 0, radius * 1.3, top, opacity=.1) + circle(0, 0, radius * 1.13, top, opacity=.16)
            + circle(0, 0, radius, vertical(top, mix(top, bottom, .4), bottom)))


def moon(radius, top='#F4FFFF', bottom='#9FD8F0'):
    craters = disc(-35, -30, 19) + disc(28, 22, 26) + disc(-30, 42, 11) + disc(32, -48, 9) + disc(-68, 8, 8)
    return sun(radius, top, bottom) + place(path(craters, bottom, opacity=.45), scale=radius / 100)


def ringed_planet(radius, top, bottom, ring):
    """Its ring reaches 1.9 radii to each side."""
    def half_ring(sweep):
        return ''.join(line(f'M{-reach} 0A{reach} {reach * .2:g} 0 0 {sweep} {reach} 0', ring, width, opacity)
                       for reach, width, opacity in ((140, 5, .55), (162, 8, .85), (184, 2.5, .6)))

    bands = ''
    for upper, lower in ((-72, -58), (-40, -34), (-20, 2), (24, 32), (52, 68)):
        wide, narrow = (round(math.sqrt(100 ** 2 - y * y)) for y in (upper, lower))
        bands += f'M{-wide} {upper}Q0 {upper + 22} {wide} {upper}L{narrow} {lower}Q0 {lower + 22} ' \
                 f'{-narrow} {lower}Z'
    globe = (circle(0, 0, 106, top, opacity=.18) + circle(0, 0, 100, vertical(top, bottom))
             + path(bands, WHITE, opacity=.17)
             + path('M-60-80A100 100 0 0 0 60 80A125 125 0 0 1-60-80Z', bottom, opacity=.5))
    return place(half_ring(1) + globe + half_ring(0), scale=radius / 100, angle=-16)


def streak_cloud(width, body, lining, seed=1):
    """A long, low cloud lit from beneath."""
    dice, lumps = Random(seed), 6
    outline = 'M-200 0'
    for lump in range(lumps):
        rise = 22 * math.sin(math.pi * (lump + 1) / lumps) * dice.uniform(.7, 1.3)
        crest = rise + 18 * math.sin(math.pi * (lump + .5) / lumps)
        outline += f'Q{number(-200 + 400 * (lump + .45) / lumps)} {number(-crest)} ' \
                   f'{number(-200 + 400 * (lump + 1) / lumps)} {number(-rise)}'
    return place(path(outline + 'Q0 10-200 0Z', vertical(body, (.55, body), lining), opacity=.8)
                 + ellipse(60, 14, 130, 2.2, lining, opacity=.55), scale=width / 400)


def heap_cloud(width, top, bottom):
    """A fair-weather cloud, 0.36 as tall as wide, resting on y = 0."""
    back = 'M-200 0Q-190-30-150-28A46 46 0 0 1-84-68A62 62 0 0 1 36-92A48 48 0 0 1 108-52' \
           'A38 38 0 0 1 160-24Q192-24 200 0Z'
    front = 'M-130 0A36 36 0 0 1-72-26A44 44 0 0 1 10-34A36 36 0 0 1 70-18Q110-26 124 0Z'
    return place(path(back, vertical(top, (.35, top), bottom)) + path(front, fading(top, .7, 0)),
                 scale=width / 400)


def aurora(width, colour, crown, phase=0):
    """A curtain of light, about 330 tall, made of upright strands."""
    strands, art = 56, ''
    step = width / strands
    hem = [130 + 34 * math.sin(index * .17 + phase) - index * .9 for index in range(strands + 1)]
    for index in range(strands):
        left, reach = index * step - width / 2, 150 + 45 * math.sin(index * 1.1) * math.sin(index * .37)
        strand = [(left, hem[index]), (left + step, hem[index + 1]), (left + step + 14, hem[index] - reach),
                  (left + 14, hem[index] - reach)]
        art += path(polygon(strand), vertical((0, crown, 0), (.5, crown, .35), (.88, colour, .85),
                                              (1, colour, .2)),
                    opacity=math.sin(math.pi * (index + .5) / strands))
    return art


def mist(width, height, colour, opacity):
    """Haze that thickens down to y = 0 and stays thick a little below."""
    area = [(-width / 2, -height), (width / 2, -height), (width / 2, 60), (-width / 2, 60)]
    return path(polygon(area), between(-height, 0, (0, colour, 0), (1, colour, opacity)))


def birds(colour):
    bird = path('M-12-3Q-5-7 0 0Q5-8 13-5Q5-4 0 4Q-5-3-12-3Z', colour)
    return ''.join(place(bird, *spot) for spot in ((0, 0, 1), (-34, 14, .8), (30, 18, .7), (-58, -8, .6)))


def lightning(height, colour, seed=1):
    dice = Random(seed)
    kinks = [(dice.uniform(-14, 14), height * ((step + dice.uniform(-.3, .3)) / 11 - .5))
             for step in range(12)]
    trunk = polygon(kinks + [(x + step * .45, y) for step, (x, y) in enumerate(reversed(kinks))])
    forks = ''.join(polyline((kinks[root][0] + side * (step * 9 + dice.uniform(0, 7) * (step > 0)),
                              kinks[root][1] + step * 15) for step in range(4))
                    for root, side in ((3, 1), (6, -1)))
    return (glow(0, 0, 60, colour, .6, height * .6) + line(trunk + forks, colour, 5, .4) + path(trunk, WHITE)
            + line(forks, WHITE, 1.1))


def comet(colour):
    return place(path('M0-5L-190 0L0 5Z', horizontal((0, colour, 0), (1, colour, .9)))
                 + glow(0, 0, 20, colour) + circle(0, 0, 4.5, WHITE), angle=28)
