"""The story's chapter pictures. Each function returns its card, the scene and the foreground."""
from style import EMBER, GOLD, KI, RED, ROSE, SUN, TEAL, VIOLET, WHITE, glow, rays
from svg import circle, place

from . import buildings, land, machines, plants, sky
from .card import Card
from .tone import Tone


def _stars():
    return place(sky.stars(300, 190, 36), y=-195)


def _cloud(x, y, width, card):
    return place(sky.heap_cloud(width, WHITE, card.far.foot), x, y)


def _streak(x, y, width, card):
    return place(sky.streak_cloud(width, card.far.body, card.haze), x, y)


def windmill_vale():
    card = Card('#3F8CE8', '#8CD0F8', '#FFF8D0', '#3C8C50')
    mill = buildings.windmill(Tone('#B8705C', '#FFF0D0', '#D8A880'), '#FFF8E8')
    return card, (_cloud(-80, -200, 170, card) + _cloud(110, -110, 150, card) + card.dunes(80)
                  + card.ground('#7CC858') + place(mill, 10, 6, .95)), \
        card.framing(plants.leafy_tree(card.near, '#3CA050', '#A8E868'), .5)


def dusk_gate():
    card = Card('#34227A', ROSE, SUN, '#4E2172')
    gate = buildings.ring_gate(card.mid) + buildings.gate_shards(card.mid)
    return card, (_stars() + rays(0, -112, 220, SUN, .4) + place(sky.sun(52), y=-112) + card.peaks(80)
                  + place(gate, 0, -112, .64) + buildings.steps(card.mid, 190, 2) + card.ground()), \
        card.framing(buildings.column(card.near, 220), .6, 134)


def whispering_canes():
    card = Card('#2F9CA8', '#8CDCB8', '#FFFCD0', '#23805C')
    temple = buildings.pagoda(Tone('#D8604C', '#FFF0C0', '#E89070'), '#206468', '#FFF0B0')
    spire = land.spire(card.far, card.far.body)
    return card, (place(sky.sun(34, WHITE, SUN), 60, -220) + place(spire, -86, 0, .7)
                  + place(spire, 92, 0, .55)
                  + card.ground() + place(temple, 0, 6, .82)), card.framing(plants.bamboo(card.near), .8, 134)


def amber_dunes():
    card = Card('#E8683C', '#FFB050', '#FFF0B0', '#A84C30')
    return card, (place(sky.sun(38, WHITE, '#FFF0B0'), -2, -72) + _streak(70, -230, 220, card)
                  + card.dunes(70) + place(land.stone_arch(card.mid), 0, 0, .85) + card.ground('#E89848')), \
        card.framing(plants.palm(card.near), .7, 138)


def wreckers_coast():
    card = Card('#20306C', '#5C78B8', '#FFC8A8', '#2C3868')
    return card, (_stars() + _streak(-60, -120, 260, card) + card.water('#285C9C')
                  + place(buildings.lighthouse(card.mid, '#FFF3B0'), 56, 0, 1.02)
                  + place(buildings.wreck(card.mid, '#C8C0D8'), -76, 16, .5)), \
        card.framing(land.rock(card.near), 1.5)


def glowcap_hollow():
    card = Card('#141848', '#28488C', '#58D8C8', '#283070')
    return card, (_stars() + place(plants.bare_tree(card.far), -100, 0, 1.2)
                  + place(plants.bare_tree(card.far), 110, 0, 1.1, flip=True) + card.ground()
                  + place(plants.mushroom(card.mid, '#FF62BE'), 0, 8, 1.1)), \
        card.framing(plants.mushroom(card.near, KI), .45, 108)


def frost_crown():
    card = Card('#1C2C78', '#3A8CC8', '#C8FFF4', '#3058A8')
    return card, (_stars() + place(sky.aurora(620, '#6CFFC0', '#7D8CFF'), 0, -250, .6)
                  + card.peaks(150, WHITE)
                  + card.ground('#B8E4F8') + place(buildings.citadel(card.mid, '#FFE9A0'), 0, 2, .72)), \
        card.framing(plants.pine(card.near._replace(light='#C8ECFF')), .95)


def neon_sprawl():
    card = Card('#1C1458', '#8C2C9C', '#FF7CA8', '#281C68')
    return card, (_stars() + place(sky.moon(54, '#FFE8F8', '#FF8CC8'), -50, -190)
                  + machines.skyline(340, 230, card.far, '#FFD8F0', 4, 42)
                  + machines.skyline(320, 190, card.mid, KI, 2, 64) + card.water('#34207C')), \
        place(machines.water_tank(card.near, '#54307C'), 104, 66, .55)


def ember_caldera():
    card = Card('#4A1840', '#D8462E', '#FFC860', '#64203C')
    return card, (place(land.smoke(card.mid), 0, -170, .6) + card.peaks(90)
                  + place(land.volcano(card.mid), 0, 0, .56) + card.water('#FF6A20')), \
        card.framing(land.basalt(card.near, (150, 190, 110, 60), EMBER), .6)


def drifting_isles():
    card = Card('#4C6CE8', '#9CC8FF', '#FFE8F0', '#6458A8')
    tree = plants.leafy_tree(card.mid, '#FF8CB4', '#FFE0EA')
    small = land.floating_isle(card.far, place(buildings.column(card.far, 200, True), 0, -6, .25))
    return card, (place(small, -104, -200, .55) + place(small, 112, -90, .5) + _cloud(-80, 30, 330, card)
                  + place(land.floating_isle(card.mid, place(tree, 0, -6, .4)), 0, -110, 1.4)
                  + _cloud(90, 60, 340, card) + _cloud(-90, 80, 300, card)), \
        place(sky.birds(WHITE), 110, -250, .7)


def titans_rest():
    card = Card('#4C3060', '#C07868', '#F8D8A0', '#68404C')
    return card, (place(sky.sun(40), 70, -210) + _streak(-50, -220, 240, card) + card.peaks(100)
                  + card.ground() + place(land.ribs(Tone('#68404C', '#FFF4DC', '#A87868')), 14, 14, 1.05)
                  + place(sky.birds(card.near.body), -70, -250, .7)), \
        card.framing(plants.bare_tree(card.near), .55)


def clockwork_foundry():
    card = Card('#1C2038', '#2C5868', '#88B8A0', '#283448')
    brass = Tone('#D8943C', '#FFF0B0', '#A86030')
    return card, (place(buildings.cog(card.far), -100, -220, .9)
                  + place(buildings.cog(card.far), 120, -90, .8)
                  + machines.skyline(320, 130, card.far, GOLD, 6, 40)
                  + place(buildings.cog(brass), -10, -90, .95)
                  + place(buildings.cog(card.mid, 8), 84, -196, .52, 12) + card.water('#1C4858')), \
        card.framing(buildings.cog(card.near, 10), .6)


def sunken_court():
    card = Card('#38C0D8', '#1C78B0', '#48C8C0', '#143C74')
    bubbles = ''.join(circle(x, y, size, None, WHITE, 1.4, .6) for x, y, size in (
        (-96, -190, 7), (-84, -220, 4), (-100, -246, 5), (88, -160, 5), (100, -200, 8), (90, -236, 3)))
    coral = plants.bare_tree(Tone('#FF7C9C', WHITE, '#8C3C8C'))
    return card, (rays(0, -330, 380, WHITE, .55, 22) + place(buildings.arcade(card.far), 0, 0, 1.3)
                  + card.ground() + place(buildings.column(card.mid, 240, True), -52, 10, .75, -4)
                  + place(buildings.column(card.mid, 200), 54, 12, .75, 9)
                  + bubbles), card.framing(coral, .5, 112)


def prism_caverns():
    card = Card('#1C1048', '#5C2CA8', '#F08CE8', '#38207C')
    roof = place(land.ridge(340, 90, 7, card.near, 3), 0, -290, scale_y=-1)
    return card, (rays(0, -70, 230, WHITE, .35) + card.peaks(120) + roof + card.ground()
                  + place(land.crystals(Tone('#38B8F0', WHITE, '#8C54E8')), 0, 12, 1.1)), \
        card.framing(land.crystals(Tone('#C040B8', '#FFC8F0', '#38207C')), .45, 116)


def thunder_steppe():
    card = Card('#181C40', '#445488', '#B8D8D0', '#283458')
    steel = Tone('#B8C4E8', WHITE, '#6878A8')
    storm = ''.join(place(sky.heap_cloud(300, '#20244C', '#3C4878'), x, -292, scale_y=-.8)
                    for x in (-90, 100))
    return card, (place(sky.lightning(250, KI, 2), -84, -130)
                  + place(sky.lightning(200, VIOLET, 5), 104, -150)
                  + storm + card.dunes(50) + place(buildings.great_sword(steel, KI), -10, 6, .82)
                  + card.ground()), card.framing(land.rock(card.near), 1.4)


def serpent_steps():
    card = Card('#18484C', '#58A060', '#F0F090', '#28543C')
    return card, (rays(0, -160, 220, '#FFFCC0', .5) + card.peaks(130) + card.ground()
                  + place(buildings.ziggurat(Tone('#6C7844', '#FFF8B0', '#4C6C40'), GOLD), 0, 8, .95)), \
        card.framing(plants.palm(card.near), 1.15, 146)


def star_dock():
    card = Card('#1C1860', '#5C48C0', '#B8E0FF', '#38348C')
    return card, (_stars() + place(sky.ringed_planet(72, '#FFE0B8', '#E060B0', WHITE), 10, -160)
                  + place(machines.station_wheel(card.far, GOLD), -106, -246, .3) + card.peaks(60)
                  + place(machines.dome(card.mid, GOLD), 0, -4, .62) + card.ground()), \
        card.framing(machines.pylon(card.near, KI), .55, 134)


def eclipse_keep():
    card = Card('#140C2C', '#701840', '#FF6850', '#28143C')
    eclipse = glow(0, 0, 150, EMBER) + circle(0, 0, 66, '#FFE8C0') + circle(-1.5, 1, 63, '#1C0C2C')
    return card, (_stars() + place(eclipse, y=-196) + card.peaks(120) + card.ground()
                  + place(buildings.citadel(card.mid, RED), 0, 6, .7)), \
        card.framing(buildings.brazier(card.near, RED), .7, 118)


def last_dawn():
    card = Card('#5C40C0', '#FF9CA8', '#FFF4C0', '#8C5CA8')
    marble = Tone('#6A48C0', '#FFE0A0', '#8C5CC8')
    halo = buildings.ring_gate(Tone(GOLD, WHITE, EMBER), False)
    return card, (_stars() + rays(0, -170, 260, WHITE, .7, 18) + place(halo, 0, -170, .6)
                  + place(sky.comet(TEAL), 126, -250, .5) + _cloud(-100, 10, 280, card)
                  + _cloud(110, 14, 260, card)
                  + place(buildings.sky_tower(marble, '#FFE9A0', 4), 0, 24, .88)
                  + _cloud(20, 66, 460, card)), ''


CHAPTERS = [windmill_vale, dusk_gate, whispering_canes, amber_dunes, wreckers_coast, glowcap_hollow,
            frost_crown, neon_sprawl, ember_caldera, drifting_isles, titans_rest, clockwork_foundry,
            sunken_court, prism_caverns, thunder_steppe, serpent_steps, star_dock, eclipse_keep, last_dawn]


def write_all():
    for number, draw in enumerate(CHAPTERS, 1):
        card, behind, front = draw()
        card.save(f'chapters/{number}', behind, front)
