"""The six arenas. All are brightest just above the horizon, where the dark fighters stand."""
import json

from style import EMBER, GOLD, INK, KI, ROSE, SUN, WHITE, fading, glow, rays
from svg import ART_ROOT, path, place, rect

from . import buildings, floors, land, machines, plants, sky, stage
from .stage import DISTANT, NEAREST_STANDING, SOFT, Arena, Layer, centred, floor, standing, strip
from .tone import Tone


def _row_of(art, *spots):
    """Copies at (x, scale); a negative scale mirrors."""
    return ''.join(place(art, x, 0, abs(scale), flip=scale < 0) for x, scale in spots)


def _stars(seed):
    return Layer('stars', sky.stars(700, 420, 60, seed), centred(700, 420), .02, 0, -560, 700, DISTANT,
                 {'pulse': [.35, 4]})


def _halo(colour, x, y, opacity=.85):
    return Layer('halo', glow(0, 0, 560, colour, opacity, 360), centred(1120, 720), .04, x, y,
                 resolution=SOFT)


def _sunbeams(colour, x, y, opacity):
    return Layer('sunbeams', rays(0, 0, 560, colour, opacity, 16), centred(1120), .04, x, y, resolution=36,
                 motion={'spin': 1.2})


def _streaks(name, body, lining, y, parallax, drift):
    art = place(sky.streak_cloud(470, body, lining), -330) \
        + place(sky.streak_cloud(330, body, lining, 4), 300, -34)
    return Layer(name, art, (-580, -74, 1060, 100), parallax, y * 1.7, y, 1300, DISTANT, {'drift': drift})


def _heaps(name, top, bottom, y, size, parallax):
    art = place(sky.heap_cloud(380, top, bottom), -300) \
        + place(sky.heap_cloud(240, top, bottom), 260, -50, flip=True)
    return Layer(name, place(art, scale=size), (-500 * size, -145 * size, 900 * size, 150 * size), parallax,
                 y * 1.3, y, 1250 * size, DISTANT, {'drift': parallax})


def _mist(colour, opacity, parallax):
    return strip('mist', sky.mist(1800, 90, colour, opacity), 1800, 90, parallax, SOFT)


def _floor_light(colour, x=0):
    """The horizon's bright edge and the sun's reflection."""
    edge = rect(-300, 0, 600, 14, fading(colour, .7, 0))
    return [Layer('edge', edge, (-300, 0, 600, 14), NEAREST_STANDING, repeat=600, resolution=DISTANT),
            Layer('sheen', glow(0, 0, 520, colour, .45, 60), centred(1040, 120), NEAREST_STANDING, x, 50,
                  resolution=SOFT)]


def _prop(name, art, width, height, x, repeat=0, **motion):
    """Something that stands on the far edge of the floor."""
    return Layer(name, art, standing(width, height), NEAREST_STANDING, x, 6, repeat, motion=motion)


def _foreground(art, width, height):
    return Layer('foreground', art, standing(width, height, 20), 1.7, -520, 250, 1250, DISTANT)


def _particles(colours, size, velocity, sway, glowing, count=36):
    return {'count': count, 'colours': colours, 'size': size, 'velocity': velocity, 'sway': sway,
            'glow': glowing}


def dusk_ruin():
    stone, near = Tone('#4E2172', '#FFB08C', '#93407F'), Tone('#44206E', '#FF9A90', '#84387C')
    ruins = (_row_of(buildings.arcade(stone.hazed(ROSE, .12)), (-470, 1), (520, -1.1))
             + _row_of(buildings.column(stone.hazed(ROSE, .12), 260), (-260, .38), (290, -.55), (340, -.3)))
    shrine = _row_of(buildings.column(stone, 220, True), (-22, .22), (4, .22), (30, .12))
    isle = land.floating_isle(stone, shrine)
    rock = land.rock(Tone('#44205F', '#D8708A', '#44205F'))
    far = [
        _stars(5), _halo('#FFB080', 0, -150), _sunbeams(SUN, 0, -170, .26),
        Layer('sun', sky.sun(88), centred(232), .04, 0, -170),
        _streaks('high_clouds', '#62298A', '#E8629A', -400, .08, .07),
        _streaks('low_clouds', '#C04C8E', '#FFB08C', -250, .12, .14),
        strip('far_ridge', land.ridge(1400, 170, 6, Tone('#B8508E', '#FFB59A', '#F58A8A'), 5), 1400, 174,
              .14),
        Layer('far_isle', place(isle, scale=.55), centred(76, 100), .18, -470, -290, 1130,
              motion={'bob': [.1, 7]}),
        Layer('isle', isle, centred(130, 170), .26, 400, -370, 1500, motion={'bob': [.16, 6]}),
        strip('ridge', land.ridge(1200, 110, 7, Tone('#84368A', '#F58A90', '#D0628A'), 8), 1200, 114, .26),
        Layer('gate', place(buildings.ring_gate(stone), y=-168) + buildings.steps(stone, 310),
              standing(350, 345, 40), .42),
        Layer('gate_shards', buildings.gate_shards(stone), (80, -145, 90, 90), .42, 0, -168,
              motion={'bob': [.1, 4]}),
        strip('ruins', ruins, 1500, 160, .46, stage.SHARP, 30), _mist('#FF9A90', .45, .5),
    ]
    column = _prop('column', buildings.column(near, 300, True), 96, 324, -590, 2000)
    props = [column, _prop('stump', place(buildings.column(near, 210), flip=True), 84, 232, 600, 2000),
             _prop('rubble', _row_of(rock, (-330, 1), (-110, .5), (-70, .3), (300, -.75)), 740, 30, 0, 900),
             _foreground(_row_of(land.rock(Tone('#1A1038', '#4A2468', INK)), (-30, 2.4), (80, -1.1)), 260,
                         70)]
    return Arena('dusk_ruin', 'Dusk Ruin',
                 [(-760, '#34227A'), (-470, '#542A88'), (-320, '#8E3890'), (-180, ROSE), (-70, '#FFAA80'),
                  (0, SUN)], far,
                 [(0, '#A04C86'), (50, '#743678'), (140, '#40205E'), (320, '#170F34')],
                 floor(floors.flagstones, '#FFA0A0', INK) + _floor_light('#FFB090') + props,
                 _particles([EMBER, SUN, KI], [.04, .09], [.25, .45], .3, True))


def frost_crown():
    ice, trees = Tone('#5A6CE8', '#D8F8FF', '#58B8F0'), Tone('#1F4C8C', '#C8ECFF', '#2F70A8')
    pines = _row_of(plants.pine(trees), (-600, .7), (-545, 1), (-480, .62), (-330, .5), (-290, .72),
                    (300, .55), (420, .8), (478, 1.1), (545, .66))
    forest = land.hills(1300, 46, 3, Tone('#A8D8F4', WHITE, '#5C9CD8')) + pines
    drift = land.rock(Tone('#A8D8F4', WHITE, WHITE))
    far = [
        _stars(2), _halo('#C8FFF4', -250, -250, .6),
        Layer('aurora', sky.aurora(1100, '#6CFFC0', '#7D8CFF'), centred(1140, 340), .05, 200, -480, 1250, 40,
              {'pulse': [.4, 6], 'drift': .05}),
        Layer('moon', sky.moon(70), centred(186), .04, -330, -350),
        strip('far_peaks', land.ridge(1500, 270, 5, Tone('#4474C8', '#B8ECFF', '#7CCCE8'), 3, WHITE), 1500,
              274, .12),
        Layer('keep', place(buildings.citadel(Tone('#3C60B8', '#C8F0FF', '#5494D8'), '#FFE9A0'), 0, -70, .8)
              + path('M-190 56L-120-40L-98-64H100L128-30L200 56Z', '#5494D8'), standing(400, 290, 56), .22,
              60),
        strip('peaks', land.ridge(1200, 130, 6, Tone('#3C70C0', '#B8E8FF', '#68B4E4'), 9, WHITE), 1200, 134,
              .24),
        strip('forest', forest, 1300, 170, .46, stage.SHARP, 30), _mist('#B8F0FF', .35, .5),
    ]
    props = [_prop('crystals', place(land.crystals(ice), scale=1.45), 330, 296, -580, 1900),
             _prop('small_crystals', place(land.crystals(ice), scale=.9, flip=True), 210, 186, 570, 1500),
             _prop('drifts', _row_of(drift, (-300, 1), (-250, .5), (60, .4), (320, -.8)), 720, 30, 0, 860),
             _foreground(place(land.crystals(Tone('#24479A', '#6CB8F0', '#1A2C70')), scale=.5), 120, 104)]
    return Arena('frost_crown', 'Frost Crown',
                 [(-760, '#26388C'), (-480, '#2450A4'), (-300, '#3A8CC8'), (-140, '#62C8DC'), (0, '#B4F8EC')],
                 far, [(0, '#94D0F0'), (60, '#589CDC'), (160, '#3460B4'), (320, '#1A2868')],
                 floor(floors.ice, WHITE, '#2450A4') + _floor_light(WHITE, -200) + props,
                 _particles([WHITE, '#DFFBFF'], [.03, .08], [-.6, -1.1], .4, False, 70))


def ember_caldera():
    rock, near = Tone('#6E2440', '#FFA850', '#C8482E'), Tone('#54203C', '#FF8A3C', '#9A3430')
    cliffs = (place(land.basalt(rock, (70, 130, 190, 214, 200, 206, 150, 84), GOLD), -470)
              + place(land.waterfall(30, 200, EMBER, '#FFF3A0'), -455)
              + place(land.basalt(rock, (40, 76, 120, 150, 104, 56), GOLD), 480)
              + place(land.basalt(rock, (24, 44, 30)), 250))
    cinder = land.asteroid(rock)
    far = [
        _halo('#FFD060', 60, -260),
        _streaks('ash', '#5A1C40', '#F0582E', -470, .06, -.16),
        Layer('plume', land.smoke(Tone('#6A2444', '#FFB050', '#E0582E')), (-60, -330, 350, 370), .1, 60, -340,
              resolution=DISTANT, motion={'bob': [.08, 8]}),
        strip('far_ridge', land.ridge(1400, 150, 7, Tone('#D8583C', '#FFD080', '#FFA050'), 2), 1400, 154,
              .08),
        Layer('volcano', land.volcano(Tone('#8E3044', '#FF9A50', '#F58040')), standing(840, 410, 56), .1, 60,
              resolution=DISTANT),
        Layer('crater_glow', glow(0, 0, 190, GOLD, .8, 130), centred(380, 260), .1, 60, -330, resolution=SOFT,
              motion={'pulse': [.7, 2.6]}),
        _streaks('fumes', '#C8443A', '#FFC060', -220, .16, -.25),
        strip('ridge', land.ridge(1100, 84, 9, Tone('#B03C38', '#FFC060', '#FF9A40'), 6), 1100, 88, .28),
        Layer('cinders', place(cinder, -30, 0, .7) + place(cinder, 36, -36, .3, 70), centred(130, 110), .34,
              -330, -330, 1330, motion={'bob': [.2, 5]}),
        strip('cliffs', cliffs, 1400, 226, .46, stage.SHARP, 30), _mist('#FFC050', .7, .5),
    ]
    props = [_prop('columns', land.basalt(near, (150, 290, 330, 220, 90), EMBER), 170, 340, -640, 2100),
             _prop('brazier', buildings.brazier(near, GOLD), 140, 176, -390, 1000),
             _prop('rubble', _row_of(land.rock(near), (-200, .7), (-160, .4), (220, -.9)), 520, 30, 0, 760),
             _foreground(_row_of(land.rock(Tone('#200E26', '#A03428', INK)), (-30, 2.4), (80, -1.1)), 260,
                         70)]
    return Arena('ember_caldera', 'Ember Caldera',
                 [(-760, '#621C44'), (-500, '#8A2440'), (-320, '#D8462E'), (-150, '#FF9038'), (0, '#FFD870')],
                 far, [(0, '#C05434'), (50, '#8A3838'), (150, '#4E2034'), (320, '#1E0E24')],
                 floor(floors.cooling_lava, '#FFA070', '#FF7A24') + _floor_light('#FFC060', 60) + props,
                 _particles([EMBER, GOLD, '#FF5A2A'], [.03, .08], [.35, 1.3], .5, True, 50))


def jade_falls():
    distant, cliff = Tone('#7CC4BC', '#F4FFE0', '#CFF0DC'), Tone('#4A9C94', '#E8FAC0', '#A8E0C4')
    wood, green = Tone('#5A3444', '#FFE0B0', '#7A5050'), Tone('#23805C', '#D8F890', '#4AAA70')
    falls = (_row_of(land.spire(cliff, '#3C9C64'), (-500, 1.15), (-385, -.95), (440, .85), (540, 1.2))
             + place(land.waterfall(34, 250, '#A8ECF4'), -442)
             + place(land.waterfall(24, 200, '#A8ECF4'), 484))
    temple = place(buildings.pagoda(Tone('#D8705C', '#FFF0C0', '#E8A888'), '#2F7C80', '#FFF0B0'), 0, -34) \
        + buildings.steps(Tone('#8CBCA8', '#F4FFE0', '#B4DCC0'), 270)
    far = [
        _halo('#FFFCD0', 230, -330), _sunbeams('#FFFCE0', 230, -360, .3),
        Layer('sun', sky.sun(52, WHITE, '#FFF3B0'), centred(140), .04, 230, -360),
        _heaps('clouds', WHITE, '#B4E8E4', -400, .9, .08),
        strip('far_spires',
              _row_of(land.spire(distant, '#74C0A4'), (-520, .7), (-400, 1), (-230, .8), (-150, .5),
                                    (130, .6), (270, .9), (390, .55), (520, .75))
              + land.hills(1240, 70, 4, distant), 1240, 310, .13),
        Layer('birds', sky.birds(WHITE), centred(150, 60), .2, -180, -330, 1500,
              motion={'drift': .6, 'bob': [.15, 3]}),
        strip('falls', falls, 1400, 372, .3),
        strip('hills', land.hills(1200, 62, 3, Tone('#62B880', '#E8FAB0', '#A8E0B0'), 2), 1200, 64, .36),
        Layer('temple', temple, standing(276, 300, 36), .42), _mist('#F4FFF0', .6, .5),
    ]
    props = [strip('rail', machines.railing(600, Tone('#B8443C', '#F0E4C0', '#B4B498'), 6), 600, 58,
                   NEAREST_STANDING, stage.SHARP, 4),
             _prop('bamboo', plants.bamboo(green), 250, 450, -560, 1700),
             _prop('blossom', place(plants.leafy_tree(wood, '#FF8CB4', '#FFD8E4'), scale=1.25), 360, 320, 560,
                   1900),
             _prop('lantern', buildings.lantern(Tone('#5C7C78', '#F4FFE0', '#7C9888'), GOLD), 96, 124, -330,
                   660)]
    return Arena('jade_falls', 'Jade Falls',
                 [(-760, '#2F9CC8'), (-440, '#62C8D8'), (-220, '#B4ECDC'), (0, '#FFFCD8')], far,
                 [(0, '#E0B078'), (60, '#C08858'), (160, '#84503E'), (320, '#3C2430')],
                 floor(floors.planks, '#FFE8B8', '#48242A') + _floor_light('#FFF4C8', 200) + props,
                 _particles(['#FFB4CC', '#FFE0EA', '#B4F078'], [.05, .1], [-.9, -.55], .6, False, 28))


def star_dock():
    hull, near = Tone('#4A48B0', '#B4F4FF', '#7C84DC'), Tone('#38348C', '#8CE8FF', '#5C60C0')
    nebula = glow(-260, 0, 420, '#FF62BE', .6, 190) + glow(240, -50, 440, KI, .45, 170)
    base = (_row_of(machines.dome(hull, '#FFF3A0'), (-420, 1), (-250, .55), (470, .8))
            + _row_of(machines.pylon(hull, KI), (300, .4), (620, -.4)))
    rubble = land.asteroid(Tone('#5C4CB4', '#FFB4E4', '#5C4CB4'))
    far = [
        Layer('nebula', nebula, centred(1380, 460), .02, 0, -430, resolution=SOFT, motion={'pulse': [.3, 9]}),
        _stars(7), _stars(7).again(310, -330), _halo('#FFC8F0', 90, -170, .7),
        Layer('planet', sky.ringed_planet(175, '#FFE0B8', '#E060B0', '#E4FBFF'), centred(680, 380), .05, 90,
              -230, resolution=DISTANT),
        Layer('moon', sky.moon(30), centred(80), .07, -170, -480),
        Layer('wheel', machines.station_wheel(hull, '#FFF3A0'), centred(224), .14, -370, -390,
              motion={'spin': 5}),
        Layer('asteroids', rubble + place(rubble, 70, 36, .4, 80) + place(rubble, -64, -30, .3, 200),
              centred(180, 110), .2, 480, -440, 1250, motion={'drift': -.08, 'bob': [.15, 8]}),
        strip('moonscape', land.ridge(1300, 90, 8, Tone('#8C7CE0', '#F4E0FF', '#B8C4FA'), 4), 1300, 94, .22),
        Layer('shuttle', machines.shuttle(hull, KI), centred(164, 44), .3, 300, -170, 2200,
              motion={'drift': -1.4}),
        strip('base', base, 1400, 158, .44, stage.SHARP, 30), _mist('#A8ECFF', .5, .5),
    ]
    props = [strip('rail', machines.railing(600, Tone('#4A48B0', '#C8F8FF', '#6C74D0'), 5, KI), 600, 58,
                   NEAREST_STANDING, stage.SHARP, 4),
             _prop('pylon', machines.pylon(near, KI), 240, 362, -580, 1900),
             _prop('facing_pylon', place(machines.pylon(near, '#FF8CD8'), flip=True), 240, 362, 580, 1900)]
    return Arena('star_dock', 'Star Dock',
                 [(-760, '#302888'), (-470, '#38309C'), (-260, '#6C54CC'), (-100, '#A08CEC'), (0, '#C0ECFF')],
                 far, [(0, '#8C9CE8'), (60, '#5C68C4'), (160, '#34388C'), (320, '#151444')],
                 floor(floors.deck_plates, '#8CF0FF', '#151444') + _floor_light('#C8F4FF', 90) + props,
                 _particles([KI, WHITE, '#FF8CD8'], [.03, .07], [-.15, .2], .2, True))


def city_rooftop():
    steel = Tone('#4C5478', '#FFF4E0', '#A4A8C0')
    far = [
        _halo('#FFF8D8', 340, -300),
           Layer('sun', sky.sun(46, WHITE, '#FFF0B8'), centred(124), .04, 340, -370),
        _heaps('high_clouds', WHITE, '#B4D8F8', -440, .7, .06),
           _heaps('clouds', WHITE, '#D4E4F8', -200, 1.2, .1),
        strip('far_city', machines.skyline(1200, 270, Tone('#9CBCE8', WHITE, '#DCE4F4'), WHITE, 3, 60), 1200,
              274, .16),
        Layer('crane', machines.crane(Tone('#E8A050', WHITE, WHITE)), (-66, -302, 272, 350), .24, -330),
        Layer('birds', sky.birds('#54689C'), centred(150, 60), .22, 120, -340, 1500,
              motion={'drift': .6, 'bob': [.15, 3]}),
        strip('city', machines.skyline(1300, 210, Tone('#7C9CD4', '#FFF0D8', '#C4CCE8'), '#F0FAFF', 8, 92),
              1300, 214, .3),
        strip('blocks', machines.skyline(1500, 130, Tone('#D49488', '#FFE8C8', '#E0BCB0'), '#FFFAE8', 5, 136),
              1500, 134, .46, stage.SHARP, 30), _mist('#FFF4E4', .35, .5),
    ]
    props = [strip('parapet', machines.railing(600, Tone('#6C7498', '#FFF8EC', '#D0C8C8'), 6), 600, 58,
                   NEAREST_STANDING, stage.SHARP, 4),
             _prop('water_tank', place(machines.water_tank(steel, '#C88858'), scale=1.25), 150, 290, 540,
                   2000),
             _prop('stairs', machines.stair_house(steel, '#D0705C'), 220, 260, -580, 2000),
             _prop('cooler', machines.air_cooler(steel), 112, 72, -380, 760),
             _prop('washing', machines.washing_line(steel, (WHITE, '#FF8A9A', GOLD, '#7CD0F0')), 250, 132,
                   960, 2000)]
    return Arena('city_rooftop', 'City Rooftop',
                 [(-760, '#3478DC'), (-440, '#5CA8F0'), (-200, '#A8D8FA'), (0, '#FFF0D8')], far,
                 [(0, '#C8C0C4'), (60, '#A4A0B4'), (160, '#706E90'), (320, '#383858')],
                 floor(floors.roof_tiles, '#FFF4E4', '#2C2C50') + _floor_light('#FFF4DC', 300) + props,
                 _particles([WHITE, '#FFF0C0'], [.02, .05], [.8, .1], .4, False, 16))


ARENAS = [dusk_ruin, frost_crown, ember_caldera, jade_falls, star_dock, city_rooftop]


def _table_text(entries):
    """JSON with a layer to a line."""
    def field(key, value):
        if isinstance(value, list):
            return f'    "{key}": [\n' + ',\n'.join(f'      {json.dumps(row)}' for row in value) + '\n    ]'
        return f'    "{key}": {json.dumps(value)}'

    blocks = ('  {\n' + ',\n'.join(field(*item) for item in entry.items()) + '\n  }' for entry in entries)
    return '[\n' + ',\n'.join(blocks) + '\n]\n'


def write_all():
    table = ART_ROOT.parent / 'tables' / 'arenas.json'
    table.parent.mkdir(exist_ok=True)
    table.write_text(_table_text([stage.write(build()) for build in ARENAS]))
