"""Ruins, temples and landmarks."""
from style import INK, WHITE, glow, mix
from svg import (arc, around, box, circle, disc, horizontal, line, mirrored, path, place, polar, polygon,
                 rect,
                  regular, vertical)

from .land import SKIRT


def ring_gate(tone, broken=True):
    """A ring of carved blocks, radius 160, centred on the origin."""
    fill, art = vertical(tone.body, mix(tone.body, tone.foot, .5)), ''
    for index, start in enumerate(range(100, 460, 20)):
        if broken and start in (300, 320):
            continue
        outer, end = 171 if index % 2 else 160, start + 20.3
        block = polygon([polar(128, start), polar(outer, start), polar(outer, end), polar(128, end)])
        lip = polygon([polar(128, start), polar(134, start), polar(134, end - 1), polar(128, end - 1)])
        rune = line('M-4-6L4 0L-4 6' if index % 2 else regular(4, 5), tone.light, 1.6, .7)
        art += (path(block, fill) + path(lip, tone.light, opacity=.8)
                + place(rune, *polar(148, start + 10), .9, start + 10))
    return art


def gate_shards(tone):
    """The blocks that have drifted out of the ring gate, in its coordinates."""
    shard = (path('M-16-12L14-16L18 10L-10 16Z', tone.body)
             + path('M-16-12L-10 16L18 10L-7 11Z', tone.light, opacity=.7))
    return ''.join(place(shard, *polar(reach, bearing), scale, angle) for reach, bearing, scale, angle in (
        (160, 311, .85, 20), (144, 329, .5, 60), (184, 326, .3, 0)))


def steps(tone, width, count=3):
    return ''.join(rect(-half, -top, 2 * half, top + SKIRT, vertical(tone.body, (.3, tone.foot)))
                   + rect(-half, -top, 2 * half, 2, tone.light, opacity=.7)
                   for half, top in ((width / 2 - 24 * level, 12 * level + 12)
                                     for level in reversed(range(count))))


def column(tone, height, capital=False):
    """60 wide."""
    fill = tone.fill(height)
    courses = ''.join(f'M-29 {-y}h58' for y in range(60, height - 36, 62))
    art = (path(f'M-30 0V{-height}l18-18l12 21l15-6L30 {30 - height}V0Z', fill)
           + path(box(22, 30 - height, 8, height - 30), tone.sheen(height, .85))
           + line(f'M-14 {36 - height}V-30M5 {42 - height}V-30', INK, 4, .14) + line(courses, INK, 1.5, .2)
           + path(box(-39, -26, 78, 34), fill) + path(box(-39, -26, 78, 2.5), tone.light, opacity=.5))
    if capital:
        art += (path(f'M-46 {-height - 20}h92v22l-14 24h-64l-14-24Z', tone.body)
                + path(f'M38 {-height - 20}h8v22l-14 24h-7l13-24Z', tone.light, opacity=.7))
    return art


def arcade(tone):
    """A broken aqueduct, 125 tall and 262 wide."""
    wall = 'M0 60V-112H60L70-124H190L204-104L232-100L246-70L262-64V60H226V-44A26 30 0 0 0 174-44V60H150V-56' \
           'A28 32 0 0 0 94-56V60H72V-56A28 32 0 0 0 16-56V60Z'
    return place(path(wall, tone.fill(125)) + line('M1-100H196M72-123H189', tone.light, 2, .5), -131)


def pagoda(tone, roof, window, storeys=4):
    """Each storey is about 52 tall; the lowest roof is 200 wide."""
    storey = (path(box(-56, -42, 112, 46), tone.fill(42)) + path(box(44, -42, 12, 46), tone.light, opacity=.4)
              + path(box(-38, -28, 16, 22) + box(-9, -28, 18, 22) + box(22, -28, 16, 22), window)
              + path('M-100-52Q-62-44-42-68H42Q62-44 100-52Q88-34 60-35H-60Q-88-34-100-52Z', roof)
              + line('M-98-51Q-86-36-60-36H60Q86-36 98-51', tone.light, 1.8, .8))
    art, y = '', 0
    for level in range(storeys):
        scale = 1 - level * .13
        art += place(storey, 0, y, scale)
        y -= 64 * scale
    return art + place(path('M-26 0L-3-16L0-54L3-16L26 0Z', roof) + circle(0, -28, 4.5, window), 0, y + 1)


def lantern(tone, flame):
    """Of stone, 120 tall."""
    return (path('M-22 6V-8H-9V-52H-20V-60H-14V-86H14V-60H20V-52H9V-8H22V6Z', tone.fill(90))
            + glow(0, -73, 46, flame, .8) + rect(-8, -82, 16, 18, mix(flame, WHITE, .6), corner=2)
            + path('M-32-88Q-12-92-4-108L0-120L4-108Q12-92 32-88L26-83H-26Z', tone.body)
            + line('M4-107Q12-92 31-88', tone.light, 2))


def brazier(tone, flame):
    """150 tall with its fire."""
    fire = 'M2-150Q4-128 16-118L21-128Q34-100 18-82H-18Q-34-102-18-122L-13-112Q-14-136 2-150Z'
    return (glow(0, -104, 70, flame, .8) + path(fire, vertical(flame, mix(flame, WHITE, .8)))
            + path('M-26 6L-12-14L-8-56L-28-68L-38-92L-22-84H22L38-92L28-68L8-56L12-14L26 6Z', tone.fill(90))
            + line('M-22-83H22', tone.light, 2.5))


def citadel(tone, window):
    """270 tall and 250 wide."""
    art = path(box(-110, -70, 220, 90) + ''.join(box(x, -80, 12, 12) for x in range(-86, 86, 20)),
               tone.fill(200))
    for x, half, height in ((-48, 15, 140), (50, 16, 156), (-102, 18, 96), (102, 18, 104), (0, 26, 190)):
        art += (path(box(x - half, -height, 2 * half, height + 20), tone.fill(200))
                + path(box(x + half * .55, -height, half * .45, height), tone.sheen(200, .5))
                + path(polygon([(x - half - 6, -height), (x, -height - half * 3.1), (x + half + 6, -height)]),
                       tone.shadow) + rect(x - 3.5, 14 - height, 7, 17, window, corner=3.5))
    return art + glow(0, -16, 50, window, .7) + path('M-15 4V-26Q0-52 15-26V4Z', window)


def ziggurat(tone, beacon):
    """170 tall and 300 wide."""
    art = glow(0, -160, 90, beacon, .9)
    for level in range(5):
        half, top = 150 - level * 27, -30 * level - 30
        art += (path(polygon([(-half, top + 31), (8 - half, top), (half - 8, top), (half, top + 31)]),
                     tone.fill(170)) + path(box(8 - half, top, 2 * half - 16, 3), tone.light, opacity=.7))
    return (art + path('M-26 0L-11-150H11L26 0Z', tone.sheen(170, .8))
            + place(path(regular(4, 15), mix(beacon, WHITE, .6)), y=-174))


def lighthouse(tone, lamp):
    """240 tall."""
    beam = path('M0-3L220-44V36L0 3Z', horizontal((0, lamp, .9), (1, lamp, 0)))
    return (place(mirrored(beam), y=-196) + glow(0, -196, 60, lamp)
            + path('M-30 0L-17-176H17L30 0Z', vertical(tone.light, mix(tone.light, tone.foot, .5)))
            + path('M-26-52L-23-90H23L26-52ZM-21-122L-19-152H19L21-122Z', tone.body)
            + rect(-12, -210, 24, 30, WHITE)
            + path('M-26-184H26L20-172H-20ZM-20-208L0-238L20-208ZM-90 20L-58-14L-24-24L40-18L92 20Z',
                   tone.body))


def windmill(tone, sail):
    """250 tall."""
    blade = path(box(-2, -104, 4, 104), tone.shadow) + path('M3-100H28L22-24H3Z', sail)
    return (path('M-42 10L-26-132L0-166L26-132L42 10Z', tone.fill(160))
            + path('M0-166L26-132L41 0H22L14-130Z', tone.sheen(160))
            + rect(-9, -30, 18, 36, tone.shadow, corner=9)
            + place(around(blade, 4, 24) + circle(0, 0, 7, tone.shadow), y=-136))


def wreck(tone, sail):
    """A beached ship, 240 tall."""
    ship = (line('M-30-30V-220M50-30V-160M-80-190H20M14-136H88M110-56L160-84', tone.body, 5)
            + path('M-76-186H16Q26-140 12-96L-6-116L-20-90L-38-122L-66-100Q-60-140-76-186Z'
                   'M18-132H84Q92-104 80-76L62-94L48-74L24-88Z', sail, opacity=.9)
            + path('M-124-82H-76L-68-48H70L124-64Q104 4 60 24H-90Q-120-20-124-82Z', tone.fill(80))
            + path(''.join(disc(x, -26, 5) for x in range(-60, 70, 30)), tone.light))
    return place(ship, angle=-10)


def great_sword(tone, rune):
    """Driven into the ground, 290 tall."""
    blade = (path('M-20 20V-196H20V20Z', tone.fill(200)) + path('M0 20V-196H20V20Z', tone.sheen(260, .8))
             + glow(0, -120, 44, rune, .7, 90) + line('M0-176L-7-160L7-146L-7-130L7-114L0-98V-60', rune, 3)
             + path('M-62-222L-46-210H-8V-262L-15-274L0-292L15-274L8-262V-210H46L62-222L54-192H-54Z',
                    tone.body)
             + circle(0, -202, 6, rune))
    return place(blade, angle=9)


def cog(tone, teeth=12):
    """Radius 100, centred on the origin."""
    tooth = path('M-14-80L-9-100H9L14-80Z', tone.body)
    return (around(tooth, teeth) + circle(0, 0, 72, None, tone.body, 24)
            + around(path(box(-7, -64, 14, 64), tone.body), 6) + circle(0, 0, 22, tone.body)
            + circle(0, 0, 9, tone.light) + line(arc(80, 230, 380), tone.light, 3, .7))


def sky_tower(tone, window, floors=6):
    """Each floor is about 60 tall; 150 wide at the foot."""
    floor = (path('M-62 2L-56-50H56L62 2Z', tone.fill(60))
             + path('M38 2L35-50H56L62 2Z', tone.light, opacity=.4)
             + path('M-74-64H74L62-48H-62Z', tone.shadow) + line('M-73-64H73', tone.light, 2, .8)
             + ''.join(path(f'M{x - 7}-8V-28Q{x}-42 {x + 7}-28V-8Z', window) for x in (-32, 0, 32)))
    art, y = '', 0
    for level in range(floors):
        scale = .92 ** level
        art += place(floor, 0, y, scale)
        y -= 63 * scale
    beacon = (glow(0, -44, 80, window) + path('M-38 1Q-10-4 0-24Q10-4 38 1Z', tone.shadow)
              + path('M0-66L11-46L0-28L-11-46Z', mix(window, WHITE, .6)))
    return art + place(beacon, 0, y)


def gatehouse(tone, opening, left_banner, right_banner):
    """The way into a stadium, 330 tall and 340 wide."""
    turret = (path('M96 4V-290H88V-326H106V-312H122V-326H140V-312H156V-326H174V-290H166V4Z', tone.fill(330))
              + path(box(88, -292, 86, 4), tone.light))
    banners = ''.join(place(path('M-21 0H21V150L0 128L-21 150Z', vertical(colour, mix(colour, tone.body, .5)))
                            + place(path(regular(4, 12), WHITE, opacity=.8), y=44), x, -270)
                      for x, colour in ((-131, left_banner), (131, right_banner)))
    return (path('M-100 4V-250L0-296L100-250V4Z', tone.fill(300))
            + line('M-96-250L0-294L96-250', tone.light, 4)
            + path('M-66 4V-130A66 66 0 0 1 66-130V4Z', vertical(tone.shadow, opening), tone.light, 5)
            + line('M-40-178V-96M-14-192V-96M14-192V-96M40-178V-96M-62-150H62M-64-118H64', tone.shadow, 5)
            + mirrored(turret) + banners)


def stadium(tone, width, opening, flags):
    """Three tiers of arches, 210 tall, under a row of flags."""
    art = ''
    for tier in (2, 1, 0):
        top, pitch = -70 * tier - 70, 60 - tier * 10
        half = pitch // 3
        bays = range(-(width // 2 // pitch) * pitch, width // 2 + 1, pitch)
        arches = ''.join(f'M{x - half} {top + 70}v-38a{half} {half} 0 0 1 {2 * half} 0v38Z' for x in bays)
        art += (rect(-width / 2, top, width, 72 if tier else 70 + SKIRT, tone.fill(210))
                + path(arches, vertical(tone.shadow, opening)) + rect(-width / 2, top, width, 4, tone.light))
    for index, x in enumerate(range(-width // 2 + 30, width // 2, 90)):
        art += line(f'M{x}-210v-56', tone.body, 3) \
            + path(f'M{x}-266q18 8 42 6q-20 14-42 18Z', flags[index % len(flags)])
    return art
