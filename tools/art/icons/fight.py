"""White signs for the fight buttons. The three skill buttons come in six sets."""
from style import INK, PEARL, solid, stroked
from svg import around, circle, disc, ellipse, line, mirrored, path, place, regular, star

from .glyphs import BOLT, FILL_SQUARE, SHIELD, dash, fist

FLAME = 'M0-25Q5-14 11-10L15-17Q24 2 17 13Q11 22 0 22Q-11 22-17 13Q-24 2-15-15L-11-8Q-3-14 0-25Z'


def ape_face(fill=PEARL):
    return (solid('M0-24L8-19L16-17L19-7L24-5V5L19 7L15 19L0 24L-15 19L-19 7L-24 5V-5L-19-7L-16-17L-8-19Z',
                  fill)
            + mirrored(path('M1-4L15-10L13-1L4 0Z', INK) + circle(2.8, 4.5, 1.5, INK))
            + path('M-11 10Q0 7 11 10L8 18H-8Z', INK) + mirrored(path('M4 8H9L6.5 15Z', PEARL)))


def _thrown(markup):
    """Aims a drawing that points right up toward the opponent."""
    return place(markup, -1, 1, .94, -35)


def _quick_shots():
    comet = solid('M-24 20L-12 2L-21 4L-2-16A14.5 14.5 0 0 1 19 5L0 20L1 12Z') \
        + circle(8, -6, 8, None, INK, 2.4)
    pellet = solid('M-18 0L2-6A6 6 0 1 1 2 6Z')
    shard = solid('M-15 0L3-5.5L15 0L3 5.5Z') + line('M-4 0H8', INK, 1.4)
    return [
        comet,
        _thrown(place(pellet, -2, -14) + place(pellet, 14, 0) + place(pellet, -2, 14)),
        _thrown(solid('M-4-24Q46 0-4 24Q16 0-4-24Z') + solid('M-17-15Q12 0-17 15Q-7 0-17-15Z')),
        _thrown(place(shard, -3, -14, angle=-14) + place(shard, 10) + place(shard, -3, 14, angle=14)),
        solid(star(4, 25, 8, -70)) + circle(0, 0, 4, INK),
        _thrown(stroked('M-23 0H-12M-19-10H-10M-19 10H-10', 2.5) + place(solid(star(8, 18, 11)), 7)
                + circle(7, 0, 5.5, None, INK, 2.4)),
    ]


def _beams():
    lance = solid('M-26 0L-19-3L-17-13L-12-4L22-15L16-7L26-5L20 0L26 5L16 7L22 15L-12 4L-17 13L-19 3Z') \
        + line('M-5-1.2L12-4.5M-5 1.2L12 4.5', INK, 1.9)
    return [_thrown(beam) for beam in (
        lance,
        solid('M-16-5L22-11Q28 0 22 11L-16 5Z' + disc(-15, 0, 10)) + circle(-15, 0, 4.5, INK)
        + line('M0-2L18-4M0 2L18 4', INK, 1.8),
        solid('M-25-3.5H14V-9L27 0L14 9V3.5H-25Z') + stroked('M-18-14Q-9 0-18 14M-3-11Q5 0-3 11', 3),
        solid('M-26 2L-6-12L-4-4L10-14L12-6L27-6L7 12L5 4L-9 14L-11 4Z'),
        solid('M-16-3L23-15L20-5ZM-16 3L20 5L23 15Z') + place(solid(star(6, 13, 7)), -13),
        solid('M-25 0Q-12-6-2-8L-6-15Q8-15 12-11L10-17Q26-10 26 0Q26 10 10 17L12 11Q8 15-6 15L-2 8'
              'Q-12 6-25 0Z') + path('M-6 0Q8-7 15-5Q21 0 15 5Q8 7-6 0Z', INK))]


def _ultimates():
    wing = solid('M8-4L25-18L22-5L17-2L22 1L18 9L12 10L15 14L5 19Z')
    meteor = solid('M-22-23L-3-15L-5-23L17-4A15 15 0 0 1-4 18L-23-4L-15-3Z')
    return [
        mirrored(wing) + solid(BOLT),
        around(solid('M-4-17L0-25L4-17Z'), 10) + solid(disc(0, 0, 13)) + circle(0, 0, 7, None, INK, 2.4),
        around(solid('M-2-7Q-4-22 14-21Q4-17 8-4Z'), 5) + circle(0, 0, 8, PEARL) + circle(0, 0, 4, INK),
        meteor + place(path(regular(5, 8), INK), 6, 7),
        solid('M-23 22L-17 11L-24 0L-12 5L-15-15L-6-5L0-25L6-5L15-15L12 5L24 0L17 11L23 22Z')
        + path('M0 0L7 14L0 22L-7 14Z', INK),
        solid(disc(0, 0, 15)) + place(stroked('M-15-5Q-34 6 0 7Q34 6 15-5', 3), angle=-24)
        + place(solid(star(4, 6, 2)), -16, -17) + place(solid(star(4, 5, 2)), 17, 17),
    ]


def _specials():
    claw = solid('M3-22Q8 0-4 23Q-3 0 3-22Z')
    return [
        around(place(solid(BOLT), 0, -13, .52, -8), 5) + solid(disc(0, 0, 5)),
        ape_face(),
        mirrored(solid('M8-9Q19-12 18-24Q29-8 16 2Z')) + solid('M0-14L16-8V8L0 24L-16 8V-8Z')
        + mirrored(path('M2 4L13-4L11 6Z', INK)),
        place(''.join(place(claw, x, 0, scale) for x, scale in ((-13, .85), (0, 1.1), (13, .85))), angle=22),
        mirrored(solid('M4 10Q8-6 24-10Q24 0 19 4L22 6Q18 14 12 14L13 18Q6 20 4 10Z'))
        + solid('M0-7L7 8L0 24L-7 8Z') + ellipse(0, -17, 12, 4.5, None, INK, 8)
        + ellipse(0, -17, 12, 4.5, None, PEARL, 3),
    ]


def catalogue():
    signs = {
        'melee': fist(),
        'block_0': solid(SHIELD) + line('M0-13V14M-11-4H11', INK, 3.5),
        'block_1': solid(SHIELD) + path('M0-15Q6-12 13-11Q13 8 0 17Z', INK, opacity=.75),
        'charge': solid(FLAME) + path('M0-7L10 5H4V15H-4V5H-10Z', INK),
        'teleport_0': stroked('M-22-8H-14M-23 2H-15', 3)
                      + solid('M-8-19H7L6-1L20 6Q24 9 23 17H-10Q-6 0-8-19Z') + line('M-9 11H23', INK, 2.2),
        'teleport_1': dash(),
    }
    sets = {'skill1': _quick_shots(), 'power1': _beams(), 'power2': _ultimates(), 'special': _specials()}
    for button, variants in sets.items():
        signs |= {f'{button}_{index}': markup for index, markup in enumerate(variants)}
    return {name: place(markup, scale=FILL_SQUARE) for name, markup in signs.items()}
