"""The pictures on the mode menu's cards."""
from icons import emblems, treasure
from style import (BLUE, EMBER, GOLD, INK, KI, PEARL, RED, ROSE, SUN, TEAL, WHITE, glint, glow, inked, lit,
                   rays, stroked)
from svg import (box, circle, ellipse, line, mirrored, path, place, polyline, rect, star, vertical)

from . import buildings, land, plants, sky
from .backgrounds import searchlight
from .card import Card
from .tone import Tone

BODY = '#1C1838'
VERSUS = 'M-52-26L-33 26L-14-26M48-22Q16-36 14-14Q14-4 31 0Q50 5 48 16Q44 34 12 22'
# Hips at the origin, facing right: head, chest, then (elbow, hand) twice and (knee, foot) twice.
POSES = {
    'stand': ((2, -74), (1, -46), (-17, -26), (-19, -3), (19, -26), (23, -4),
              (-11, 30), (-20, 60), (14, 29), (19, 60)),
    'punch': ((22, -68), (14, -42), (-12, -36), (-4, -18), (42, -44), (70, -48),
              (-22, 24), (-50, 44), (28, 12), (20, 44)),
    'kick': ((-26, -66), (-16, -42), (-40, -30), (-52, -46), (8, -40), (18, -56),
             (-4, 31), (-12, 60), (31, -12), (64, -26)),
}


def figure(pose, accent):
    """A nameless fighter with a crested helmet and a scarf."""
    head, chest, *joints = POSES[pose]
    roots = (chest, chest, (0, 0), (0, 0))
    limbs = ''.join(polyline([root, *joints[2 * index:2 * index + 2]]) for index, root in enumerate(roots))

    def silhouette(colour, extra):
        return (line(limbs, colour, 9.5 + extra) + line(polyline([(0, -3), chest]), colour, 16 + extra)
                + circle(*head, 18 + extra / 2, colour))

    scarf = inked('M8-4Q-14-4-28-16Q-44-26-66-12Q-46-12-38-2Q-48 0-56 12Q-30 4-20 7Q-4 8 10 3Z', lit(accent),
                  2)
    crest = (inked('M4-18Q-4-34-32-33Q-20-26-16-12Z', lit(accent), 2)
             + inked('M20-6Q17-21 0-20Q-20-19-20 2L-15 12L-8 8L-6-7L9-2Z', PEARL, 2)
             + circle(-12, 0, 4.5, accent, INK, 1.6))
    plate = place(inked('M-11-2H11L8 13L0 19L-8 13Z', PEARL, 2) + path('M-5 6H5L0 13Z', accent), *chest)
    belt = rect(-10, -6, 20, 7, lit(accent), INK, 2, corner=2)
    eyes = glow(7, 0, 16, accent, .7) + path('M-3-4L7 0Q2 7-3-4ZM10 0L17-4Q16 6 10 0Z', WHITE)
    gear = ''.join(circle(*joints[hand], 8, lit(accent), INK, 2) for hand in (1, 3))
    gear += ''.join(ellipse(joints[foot][0] + 3, joints[foot][1], 10, 6, lit(accent), INK, 2)
                    for foot in (5, 7))
    return (silhouette(INK, 4) + place(silhouette(accent, 0), 1, -1) + place(silhouette(BODY, -1), -.5, .5)
            + plate + belt + place(scarf, chest[0], chest[1] - 8) + gear + place(crest + eyes, *head))


def _impact(colour):
    return glow(0, 0, 80, colour) + path(star(9, 40, 13), colour) + path(star(9, 27, 9, -70), WHITE)


def story():
    card = Card('#34227A', ROSE, SUN, '#4E2172')
    road = path('M44 0Q10 14 50 26Q96 44 20 90H130Q140 40 76 24Q40 12 58 0Z', SUN, opacity=.6)
    gate = buildings.ring_gate(card.mid) + buildings.gate_shards(card.mid)
    ledge = path('M-150 90V26L-96 18L-18 22L6 44L14 90Z', card.near.body)
    return card, (place(sky.stars(300, 160, 30), y=-210) + rays(46, -100, 240, SUN, .4)
                  + place(sky.sun(46), 46, -100) + card.peaks(90) + place(gate, 46, -96, .56) + card.ground()
                  + road), ledge + place(figure('stand', KI), -62, -52, 1.2)


def versus():
    card = Card('#2C3CA8', '#4C8CF0', '#A8E8FF', '#28286C')
    divide = [(36, -290), (-4, -170), (18, -160), (-26, 0)]
    red_side = path(polyline(divide) + 'H150V-290Z', vertical('#8E1248', RED, '#FFB880'))
    return card, (red_side + line(polyline(divide), WHITE, 5) + rays(0, -74, 260, WHITE, .5)
                  + card.ground('#4C3488') + place(_impact(GOLD), 0, -74, 1.5)
                  + place(stroked(VERSUS, 13, GOLD), 0, -206, 1, -6, skew=-10)), \
        place(figure('punch', KI), -76, -22, 1.05) + place(figure('punch', EMBER), 76, -22, 1.05, flip=True)


def training():
    card = Card('#2F9CA8', '#8CDCB8', '#FFFCD0', '#23805C')
    wood = lit('#D8944C')
    rings = ''.join(circle(0, -112, radius, colour, INK, 2)
                    for radius, colour in ((29, WHITE), (20, RED), (11, WHITE), (4, RED)))
    dummy = (inked(box(-7, -80, 14, 80), wood) + rect(-46, -140, 92, 12, wood, INK, 2.6, corner=5)
             + rect(-24, -156, 48, 90, lit('#E8C070'), INK, 2.6, corner=16)
             + circle(0, -174, 19, lit('#E8C070'), INK, 2.6) + rings
             + rect(-28, -8, 56, 12, wood, INK, 2.6, corner=3))
    return card, (place(sky.sun(40, WHITE, SUN), -60, -210)
                  + place(buildings.pagoda(card.far, card.far.body, WHITE), 30, 0, .85)
                  + place(plants.bamboo(card.mid), -136, 0, .7) + card.ground('#C89860')), \
        place(dummy, 66, 36, 1, 7) + place(_impact(GOLD), 40, -72, .8) \
        + place(figure('kick', BLUE), -46, -40, 1.25)


def pvp():
    card = Card('#1C1450', '#7C2488', '#FF7868', '#3C2070')
    return card, (searchlight(-110, 18, KI, 260) + searchlight(110, -18, GOLD, 260)
                  + place(buildings.stadium(card.mid, 600, EMBER, (BLUE, GOLD, RED)), scale=.55)
                  + card.ground() + rays(0, -120, 190, GOLD, .7)), \
        place(emblems.crossed_swords(), 0, -130, 4.4) + place(emblems.league(6), 0, -116, 2.7) \
        + glint(60, -190, 14)


def tower():
    card = Card('#10143C', '#1C5080', '#58D8C0', '#1C3060')
    return card, (place(sky.stars(300, 200, 36), y=-190) + rays(0, -244, 240, TEAL, .5)
                  + place(sky.lightning(170, KI, 3), -104, -190)
                  + ''.join(place(sky.heap_cloud(260, '#8CE0D8', '#2C7898'), x, 6) for x in (-110, 120))
                  + card.ground() + place(buildings.sky_tower(card.mid, '#8CFFE8', 5), 0, 20, .88)), \
        place(figure('stand', GOLD), -96, 22, .6) + place(buildings.brazier(card.near, TEAL), 116, 66, .6)


def _giant_ape():
    """Head and shoulders, leaning on its knuckles at y = 0."""
    fur, skin = lit('#4C5090'), lit('#8088C0')
    arm = (place(land.crystals(Tone(TEAL, WHITE, '#1C8C84')), 92, -150, .3, 28)
           + inked('M48-168Q108-182 126-128L140-96L130-98L138-40H76L72-96Z', fur, 3)
           + rect(70, -34, 72, 38, skin, INK, 3, corner=13) + line('M90-14V3M107-14V3M124-14V3', INK, 2.4)
           + rect(70, -52, 72, 20, lit(TEAL), INK, 3, corner=4))
    chest = inked('M0-128L58-136Q74-92 44-78Q12-72 0-84Z', skin, 2.4) \
        + inked('M0-76L36-72L30-34H0Z', skin, 2.4)
    head = inked('M0-246L16-232L34-228L40-206L54-196L48-176L56-160L34-128L0-116L-34-128L-56-160'
                 'L-48-176L-54-196L-40-206L-34-228L-16-232Z', lit('#C8D0F0'), 3)
    face = inked('M0-198Q30-216 36-190L30-172Q40-132 0-126Q-40-132-30-172L-36-190Q-30-216 0-198Z', fur, 2.4)
    eye = (path('M0-186L32-200L28-180L6-176Z', INK) + glow(17, -184, 20, TEAL)
           + path('M8-183L26-191Q22-177 8-183Z', WHITE) + ellipse(5, -168, 3, 2, INK))
    mouth = inked('M-22-157Q0-164 22-157L16-135H-16Z', '#701838', 2.4) \
        + mirrored(path('M0-160L19-157L14-144L10-154H0ZM7-136L11-144L14-136Z', WHITE))
    return (inked('M-74-160H74L56-56L84-20L78 30H22L16-6H-16L-22 30H-78L-84-20L-56-56Z', lit('#34386C'), 3)
            + mirrored(chest + arm) + head + face + mirrored(eye) + mouth)


def ape_planet():
    card = Card('#241850', '#8C3C70', '#FFA058', '#2C2458')
    return card, (place(sky.stars(300, 160, 30), y=-210) + rays(0, -150, 240, EMBER, .6)
                  + place(sky.ringed_planet(24, '#B8F0B0', '#2C8C8C', SUN), 98, -246) + card.peaks(120)
                  + card.ground()), place(_giant_ape(), 0, 36, .98) + place(land.rock(card.near), 0, 90, 2.6)


def daily_challenge():
    card = Card('#D84868', '#FF9A40', '#FFF0A0', '#8C3448')
    page = (rect(-70, -66, 140, 140, vertical(WHITE, '#D5DAF5'), INK, 5, corner=14)
            + inked('M-70-30V-52Q-70-66-56-66H56Q70-66 70-52V-30Z', lit(RED), 5)
            + stroked('M-36-78V-54M36-78V-54', 8) + place(emblems.crossed_swords(), 0, 24, 1.6))
    return card, (rays(0, -140, 260, WHITE, .7) + place(sky.sun(100, WHITE, GOLD), y=-140) + card.peaks(80)
                  + card.ground() + place(page, 0, -140, 1, -7) + glint(84, -216, 16)), \
        (place(treasure.coin_stack(-42, 2, 4) + treasure.coin_stack(42, 4, 3), 0, 24, 1.7)
         + place(treasure.open_chest(), 0, -6, 1.8))


def write_all():
    for draw in (story, versus, training, pvp, tower, ape_planet, daily_challenge):
        card, behind, front = draw()
        card.save(f'modes/{draw.__name__}', behind, front)
