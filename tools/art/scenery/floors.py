"""Paving. A floor is a few bands, each scrolling at the speed of its distance, over a plain gradient.

A pattern draws one band: `cells` are the (left, right) edges of its stones, `depth` is its height, and `zoom`
is how large things are there (1 under the fighters' feet). The cells run past both ends so that it tiles.
"""
from random import Random

from style import INK, WHITE, fading, glint, glow
from svg import box, circle, ellipse, line, path, place, polygon, polyline, rect

CELLS_PER_TILE = 5
OBLIQUE = -48  # straight joints all lean alike; upright ones would read as a wall


def _stones(cells, depth, zoom, slant):
    """Each cell's dice and corners, with joints that lean by up to `slant`."""
    def lean(index):
        return Random(index % CELLS_PER_TILE + depth).uniform(-slant, slant) * depth

    for index, (left, right) in enumerate(cells):
        gap = 1.4 * zoom
        yield Random(index % CELLS_PER_TILE * 31 + depth), [
            (left - lean(index) + gap, gap), (right - lean(index + 1) - gap, gap),
            (right + lean(index + 1) - gap, depth), (left + lean(index) + gap, depth)]


def _crack(dice, corners, zoom):
    x, depth = (corners[0][0] + corners[1][0]) / 2 + dice.uniform(-20, 20) * zoom, corners[2][1]
    return polyline((x + (step * 7 + dice.uniform(-11, 11)) * zoom, depth * step * .19 + 2)
                    for step in range(4))


def _slab(dice, corners, light, joint, zoom, joint_opacity=.3):
    return (path(polygon(corners), fading(light, dice.uniform(.04, .22), 0))
            + line(polyline([corners[3], corners[0], corners[1]]), joint, 2.4 * zoom, joint_opacity)
            + line(polyline((x + inset * zoom, y + 2.6 * zoom)
                            for (x, y), inset in zip(corners, (5, -5))), light, 1.1 * zoom, .35))


def flagstones(cells, depth, zoom, light, joint):
    art = ''
    for dice, corners in _stones(cells, depth, zoom, .25):
        art += _slab(dice, corners, light, joint, zoom)
        if dice.random() < .45:
            art += line(_crack(dice, corners, zoom), joint, 1.5 * zoom, .28)
        x, y = corners[0][0] + dice.uniform(25, 90) * zoom, depth * dice.uniform(.4, .8)
        art += ellipse(x, y, 5 * zoom, 1.6 * zoom, joint, opacity=.2)
    return place(art, skew=OBLIQUE)


def ice(cells, depth, zoom, light, joint):
    art = ''
    for dice, corners in _stones(cells, depth, zoom, .8):
        x = corners[0][0] + dice.uniform(50, 80) * zoom
        gleam = polygon([(x, 4), (x + 24 * zoom, 4), (x + 24 * zoom - depth * .5, depth),
                         (x - depth * .5, depth)])
        art += (_slab(dice, corners, light, joint, zoom, .35) + path(gleam, fading(WHITE, .2, 0))
                + line(_crack(dice, corners, zoom), WHITE, zoom, .4)
                + glint(x + 36 * zoom, depth * .5, 5 * zoom, opacity=dice.uniform(0, .8)))
    return art


def cooling_lava(cells, depth, zoom, light, joint):
    art = ''
    for dice, corners in _stones(cells, depth, zoom, .7):
        (left, _), (right, _) = corners[:2]
        seam = polyline([corners[3], ((left + corners[3][0]) / 2 + 9 * zoom, depth * .5), (left, 3 * zoom),
                         (left + (right - left) * .4, dice.uniform(3, 9) * zoom),
                         (right + 3 * zoom, 3 * zoom)])
        heat = dice.uniform(.35, .9)
        art += (path(polygon(corners), fading(light, dice.uniform(.05, .2), 0))
                + line(seam, joint, 6 * zoom, heat * .35) + line(seam, joint, 2.4 * zoom, heat)
                + line(seam, '#FFE9A0', .8 * zoom, heat)
                + line(_crack(dice, corners, zoom), INK, 1.5 * zoom, .3))
    return art


def planks(cells, depth, zoom, light, joint):
    art, board = '', depth / 2
    for row in range(2):
        for dice, corners in _stones(cells, board, zoom, 0):
            left = corners[0][0]
            grain = ''.join(f'M{left + dice.uniform(14, 60) * zoom:.0f} {board * share:.0f}'
                            f'h{dice.uniform(20, 60) * zoom:.0f}' for share in (.45, .72))
            art += place(_slab(dice, corners, light, joint, zoom * .8, .4) + line(grain, joint, zoom, .16)
                         + circle(left + 7 * zoom, board / 2, 1.3 * zoom, joint, opacity=.4),
                         -row * 60 * zoom, row * board)
    return place(art, skew=OBLIQUE)


def deck_plates(cells, depth, zoom, light, joint):
    art = ''
    for index, (dice, corners) in enumerate(_stones(cells, depth, zoom, 0)):
        (left, _), (right, _) = corners[:2]
        middle = (left + right) / 2
        art += _slab(dice, corners, light, joint, zoom, .45)
        art += ''.join(ellipse(x, depth * .25, 2.4 * zoom, 1.2 * zoom, light, opacity=.5)
                       for x in (left + 10 * zoom, right - 10 * zoom))
        if index % CELLS_PER_TILE in (0, 2):
            art += (glow(middle, depth * .55, 56 * zoom, light, .5, depth * .42)
                    + rect(middle - 30 * zoom, depth * .52, 60 * zoom, depth * .06, light, corner=1))
        elif index % CELLS_PER_TILE == 3:
            art += path(''.join(box(middle + slot * 9 * zoom, depth * .4, 4 * zoom, depth * .35)
                                for slot in range(-3, 3)), joint, opacity=.3)
    return place(art, skew=OBLIQUE)


def roof_tiles(cells, depth, zoom, light, joint):
    art = ''
    for dice, corners in _stones(cells, depth, zoom, 0):
        art += _slab(dice, corners, light, joint, zoom, .25)
        x = corners[0][0] + dice.uniform(45, 80) * zoom
        if dice.random() < .3:
            art += (ellipse(x, depth * .6, 36 * zoom, depth * .13, '#CFEAFF', opacity=.4)
                    + ellipse(x + 20 * zoom, depth * .7, 22 * zoom, depth * .08, '#CFEAFF', opacity=.3))
        elif dice.random() < .5:
            art += line(_crack(dice, corners, zoom), joint, 1.2 * zoom, .25)
    return place(art, skew=OBLIQUE)


def receding(half_width, depth, light, joint=INK):
    """Paving in true perspective, for a picture that does not scroll."""
    dice, art = Random(5), ''
    rows = [depth * share for share in (0, .07, .18, .35, .6, 1)]
    for row, (top, bottom) in enumerate(zip(rows, rows[1:])):
        far, near = 70 + top * .95, 70 + bottom * .95
        reach = int(half_width / far) + 1
        for cell in range(-reach, reach):
            left = cell + row % 2 / 2
            corners = [(left * far, top), ((left + 1) * far, top), ((left + 1) * near, bottom),
                       (left * near, bottom)]
            art += _slab(dice, corners, light, joint, .45 + row * .2)
    return art
