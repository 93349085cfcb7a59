"""What lies behind the menu screens, and the podium that fighters pose on.

A background is drawn about the middle of its horizon. They are kept dim, as panels and text go over them.
"""
from random import Random

from style import (BLUE, EMBER, GOLD, GREEN, INK, KI, NIGHT, RED, SOUL_TIERS, SUN, TEAL, VIOLET, WHITE,
                   fading,
                    glow, lighter, rays)
from svg import circle, ellipse, horizontal, path, place, polar, rect, regular, save, vertical

from . import arenas, buildings, floors, land, plants, sky
from .stage import gradient_fill, view
from .tone import Tone

WIDTH, HEIGHT, HORIZON = 1680, 720, 560
HALF = WIDTH // 2
MENU_SHIFT = -124  # the main menu's fighters stand left of its buttons


def motes(count, colours, half_width, top, seed=1):
    dice, art = Random(seed), ''
    for _ in range(count):
        x, y, colour = dice.uniform(-half_width, half_width), dice.uniform(top, 0), dice.choice(colours)
        size = dice.uniform(1, 2.4)
        art += glow(x, y, size * 5, colour, .7) + circle(x, y, size * .7, lighter(colour, .7))
    return art


def _sky(*colours):
    return rect(-HALF, -HORIZON, WIDTH, HORIZON + 2, vertical(*colours))


def _stars():
    return place(sky.stars(WIDTH, 320, 90), y=-400)


def _paved(top, light):
    return (gradient_fill([(0, top), (HEIGHT - HORIZON, '#120D30')], 0, 200, HALF)
            + floors.receding(HALF, HEIGHT - HORIZON, light) + glow(0, 30, 520, light, .35, 60))


def _pair(art, x, y=0, scale=1):
    """One on each side, both lit from the middle."""
    return place(art, -x, y, scale) + place(art, x, y, scale, flip=True)


def _shaded_sides(left=.6, right=.6, shade=NIGHT):
    return (rect(-HALF, -HORIZON, 420, HEIGHT, horizontal((0, shade, left), (1, shade, 0)))
            + rect(HALF - 640, -HORIZON, 640, HEIGHT, horizontal((0, shade, 0), (1, shade, right)))
            + rect(-HALF, -HORIZON, WIDTH, 130, fading(shade, .45, 0)))


def _arena_menu(arena, light):
    scale = 1.2
    reach = (HALF - MENU_SHIFT) / scale
    scene = view(arena, reach, floors.receding(reach, 140, light))
    return place(scene, MENU_SHIFT, 0, scale)


def menu():
    return (_arena_menu(arenas.dusk_ruin(), '#FFA0A0') + _shaded_sides(.7, .85)
            + motes(30, (EMBER, KI, SUN), 600, -380))


def menu_review():
    return _arena_menu(arenas.city_rooftop(), '#FFF4E4') + _shaded_sides(.45, .7, '#2448C8')


def hero():
    stone = Tone('#251C70', '#3F6FE0', '#2C2280')
    return (_sky('#1B1650', '#2E1E72', '#2A1E70') + _stars() + glow(-40, -240, 560, '#5A3CE0', .8, 400)
            + rays(-40, -250, 620, KI, .22, 18)
            + land.ridge(WIDTH, 170, 8, Tone('#271C6C', '#4A3CB0', '#221A5C'), 2)
            + place(buildings.ring_gate(stone) + buildings.gate_shards(stone), -40, -244, 1.48)
            + _pair(buildings.column(stone, 380, True), 730) + _paved('#241C64', '#5A5CD8')
            + motes(30, (KI, '#9AB8FF'), 300, -460) + _shaded_sides())


def tower():
    stone = Tone('#1C3060', '#5CE8D8', '#24507C')
    clouds = ''.join(place(sky.heap_cloud(width, '#3C8CA4', '#1C4070'), x, 4)
                     for x, width in ((-640, 620), (620, 680), (-250, 420), (260, 380)))
    isle = land.floating_isle(stone, place(buildings.sky_tower(stone, TEAL, 2), 0, -6, .4))
    return (_sky('#10143C', '#183868', '#2C8898') + _stars() + glow(0, -300, 520, TEAL, .5, 380)
            + rays(0, -470, 600, TEAL, .2) + place(sky.lightning(260, KI, 3), -330, -400)
            + place(sky.streak_cloud(560, '#182C5C', '#3CA8B0'), -420, -440)
            + place(sky.streak_cloud(480, '#182C5C', '#3CA8B0', 3), 470, -360) + clouds
            + place(isle, -520, -260) + place(isle, 400, -230, .7)
            + place(buildings.sky_tower(stone, '#7CF8E0', 7), scale=1.26) + buildings.steps(stone, 360, 2)
            + _paved('#245078', TEAL) + _pair(buildings.brazier(stone, TEAL), 430, 14) + _shaded_sides())


def ape_planet():
    rock, growth = Tone('#2C2458', '#E8905C', '#6A3860'), Tone('#161C40', '#5CD8A0', '#20284C')
    return (_sky('#181440', '#542C68', '#D06C50') + _stars() + glow(160, -230, 560, EMBER, .45, 340)
            + place(sky.ringed_planet(140, '#B8F0B0', '#2C8C8C', SUN), 190, -300)
            + place(sky.moon(26), -260, -420)
            + land.ridge(WIDTH, 190, 7, Tone('#743C68', '#E8905C', '#B85C58'), 4)
            + _pair(land.spire(rock, '#1F5458'), 520, 0, 1.1) + _pair(land.spire(rock, '#1F5458'), 390, 0, .6)
            + place(land.ribs(Tone('#6A3860', '#C89080', '#6A3860')), -150, 0, .8)
            + _paved('#5C3058', EMBER) + _pair(plants.palm(growth), 660, 30, 2)
            + _pair(plants.palm(growth), 790, 30, 1.4)
            + _pair(land.crystals(Tone('#1C8C84', '#B8FFE8', '#1C4460')), 540, 30, .6)
            + motes(26, (GREEN, TEAL), 700, -300) + _shaded_sides())


def searchlight(x, angle, colour, length=600):
    return place(path(f'M-8 0L-90 {-length}H90L8 0Z', fading(colour, 0, .5)), x, -60, angle=angle)


def pvp():
    stone, iron = Tone('#34246C', '#8C6CD8', '#4C2C7C'), Tone(NIGHT, '#8C6CD8', NIGHT)
    lights = ''.join(searchlight(x, angle, colour) for x, angle, colour in (
        (-560, -20, KI), (-380, 14, BLUE), (380, -14, RED), (560, 20, EMBER)))
    return (_sky('#141040', '#34207C', '#8C3488') + _stars() + glow(-420, -220, 520, BLUE, .55, 340)
            + glow(420, -220, 520, RED, .55, 340) + lights
            + place(buildings.stadium(stone, 1400, '#B85C68', (BLUE, GOLD, RED)), scale=1.2)
            + place(buildings.gatehouse(stone, '#FFB070', BLUE, RED), scale=1.25)
            + _paved('#54307C', '#C88CE8') + place(buildings.brazier(iron, KI), -470, 24, 1.4)
            + place(buildings.brazier(iron, EMBER), 470, 24, 1.4) + motes(40, (GOLD, WHITE), 760, -480)
            + _shaded_sides())


def shop():
    stone, quartz = Tone('#281A64', '#9C6CF0', '#38207C'), Tone('#6A34C8', '#F0B8FF', '#38207C')
    roof = place(land.ridge(WIDTH, 150, 15, Tone('#1C1450', '#5C3CB0', '#140F3C'), 3), 0, -HORIZON,
                 scale_y=-1)
    return (_sky('#1A1248', '#34207C', '#54289C') + glow(0, -220, 600, VIOLET, .55, 380)
            + rays(0, -220, 600, '#E0B0FF', .16, 18) + place(buildings.ring_gate(stone, False), 0, -215, 1.25)
            + buildings.steps(stone, 420) + _pair(buildings.column(stone, 560), 420, 0, .9) + roof
            + _paved('#44247C', VIOLET) + _pair(land.crystals(quartz), 640, 16, 1.6)
            + _pair(land.crystals(quartz), 300, 8, .5) + motes(50, SOUL_TIERS[1:], 760, -440)
            + _shaded_sides())


def podium(colour):
    """Its top is an ellipse 620 wide, centred on the origin."""
    radius, depth = 310, 53
    art = glow(0, 84, 380, INK, .9, 66)
    for spread, y, thickness in ((1.1, 40, 26), (1, 0, 37)):
        across, down = round(radius * spread), round(depth * spread)
        side = path(f'M{-across} 0v{thickness}A{across} {down} 0 0 0 {across} {thickness}V0Z',
                    horizontal('#1A1444', '#463A9A', '#2A2268', '#151038'), INK, 3)
        art += place(side + ellipse(0, 0, across, down, vertical('#3A3088', '#6458C4'), INK, 2.5)
                     + ellipse(0, 0, across - 3, down - 2, None, '#A59BF5', 1.3, .7), y=y)
    for bearing in range(30, 151, 20):
        x, y = polar(radius, bearing)[0], polar(depth, bearing)[1] + 19
        art += glow(x, y, 17, colour, .8) + place(path(regular(4, 6), lighter(colour, .7)), x, y)
    return (art + glow(0, 0, 280, colour, .6, 48) + ellipse(0, 0, 260, 41, None, colour, 8, .3)
            + ellipse(0, 0, 260, 41, None, lighter(colour, .6), 2.4))


def write_all():
    for draw in (menu, menu_review, hero, tower, ape_planet, pvp, shop):
        save(f'backgrounds/{draw.__name__}', draw(), WIDTH, HEIGHT, -HALF, -HORIZON)
    for name, colour in (('podium', VIOLET), ('podium_blue', KI)):
        save(f'backgrounds/{name}', podium(colour), 760, 210, -380, -60)
