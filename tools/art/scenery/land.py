"""Mountains, rocks and water. The long ones tile: their two ends meet."""
import math
from random import Random

from style import EMBER, GOLD, WHITE, fading, glow, mix
from svg import between, box, disc, ellipse, line, path, place, polygon, rect, vertical

SKIRT = 60  # how far a long prop continues below its base, to stay behind whatever is nearer


def ridge(width, height, peaks, tone, seed=1, snow=None):
    dice = Random(seed)
    step, saddle = width / peaks, -height * .2
    outline, faces, caps = [(-width / 2 - 4, SKIRT), (-width / 2, saddle)], '', ''
    for index in range(peaks):
        left = index * step - width / 2
        x, y = left + step * dice.uniform(.35, .65), -height * dice.uniform(.55, 1)
        shoulder = (x - step * .17, y * .76)
        slope = [(x, y), (x + step * .13, y * .74), (x + step * .2, y * .7), (left + step, saddle)]
        outline += [(x - step * .25, y * .6), shoulder] + slope
        faces += polygon(slope + [(x + step * .14, 0), (x - step * .05, y * .45), (x + step * .03, y * .7)])
        caps += polygon([shoulder, slope[0], slope[1], (x + step * .07, y * .68), (x + step * .02, y * .77),
                         (x - step * .05, y * .64), (x - step * .09, y * .77)])
    outline += [(width / 2 + 4, SKIRT)]
    return (path(polygon(outline), tone.fill(height)) + (path(caps, snow, opacity=.75) if snow else '')
            + path(faces, tone.sheen(height)))


def hills(width, height, humps, tone, phase=0):
    def rise(share):
        turn = 2 * math.pi * share
        return -height * (.55 + .3 * math.sin(turn * humps + phase) + .15 * math.sin(turn * (humps + 2)))

    crest = [((step / 80 - .5) * width, rise(step / 80)) for step in range(-1, 82)]
    lining = crest + [(x, y + 5 + 4 * math.sin(x / width * 2 * math.pi * humps)) for x, y in crest[::-1]]
    return (path(polygon(crest + [(crest[-1][0], SKIRT), (crest[0][0], SKIRT)]), tone.fill(height))
            + path(polygon(lining), tone.light, opacity=.55))


def spire(tone, foliage):
    """A weathered pillar of rock, 300 tall, with scrub on its ledges."""
    bush = path(disc(-13, 2, 7) + disc(-3, -3, 10) + disc(9, 0, 8) + disc(17, 4, 5) + disc(1, 8, 6), foliage)
    scrub = ''.join(place(bush, *spot) for spot in ((-2, -292, 1), (-20, -266, .7), (-44, -184, .9),
                                                    (48, -130, 1), (22, -214, .6), (-60, -76, .9)))
    return (path('M-92 60L-70-70L-58-84L-52-176L-36-194L-28-262Q0-326 24-266L42-142L60-124L70-50L96 60Z',
                 tone.fill(300))
            + path('M8-292L24-266L42-142L60-124L70-50L82 0H34L30-110L12-160Z', tone.sheen(300, .55))
            + line('M-16-250V-190M-28-150V-80M2-170V-110', tone.shadow, 3, .2) + scrub)


def volcano(tone):
    """330 tall and 840 wide."""
    lava = 'M-44-322L-30-270L-62-210L-56-160L-104-80L-46-156L-48-206L-14-268L-6-310L14-250L8-190' \
           'L44-120L38-40L58-124L22-194L30-250L30-304L60-262L104-220L66-272L46-324Z'
    return (path('M-420 60V0Q-160-90-62-326L-34-316L0-324L36-316L60-330Q150-100 420 0V60Z', tone.fill(330))
            + path('M60-330Q150-100 420 0H170L120-110L96-130Z', tone.sheen(330, .5))
            + glow(0, -322, 130, GOLD, .9, 80) + path(lava, vertical('#FFF3A0', GOLD, EMBER, tone.foot)))


def smoke(tone, seed=1):
    """A plume, 330 tall, leaning right."""
    dice = Random(seed)
    puffs = [(step * step * 1.3 + dice.uniform(-22, 22), -step * 20, 22 + step * 4.6) for step in range(13)]
    return (path(''.join(disc(x, y + 7, radius) for x, y, radius in puffs), tone.light, opacity=.55)
            + path(''.join(disc(*puff) for puff in puffs), tone.fill(220)))


def basalt(tone, heights, seam=None):
    """A cluster of six-sided columns, each 34 wide."""
    art = ''
    for index, height in enumerate(heights):
        x = (index - len(heights) / 2) * 33
        art += (path(polygon([(x, SKIRT), (x, -height), (x + 12, -height - 7), (x + 34, -height - 2),
                              (x + 34, SKIRT)]), tone.fill(max(heights)))
                + path(box(x + 24, -height, 9, height), tone.sheen(max(heights), .4))
                + path(polygon([(x, -height), (x + 12, -height - 7), (x + 34, -height - 2),
                                (x + 23, 4 - height)]), tone.light, opacity=.7))
        if seam and index % 3 == 1:
            art += path(box(x - 1.5, -height * .6, 3, height * .6), fading(seam, 0, 1))
    return art


def waterfall(width, height, water, foam=WHITE):
    threads = ''.join(f'M{width * share:.0f} {-height * start:.0f}v{height * .4:.0f}'
                      for share, start in ((-.3, .95), (0, .7), (.28, .88), (-.15, .45), (.2, .42)))
    return (rect(-width / 2, -height, width, height + SKIRT, vertical(water, mix(water, foam, .7)), corner=5)
            + line(threads, foam, 2, .7) + glow(0, -6, width * 1.8, foam, .9, width))


def crystals(tone):
    """A cluster 200 tall and 220 wide."""
    shard = (path('M-17 8L-23-150L0-200L23-150L17 8Z', tone.fill(200))
             + path('M0-200L23-150L17 8H3L5-144Z', tone.sheen(260, 1))
             + path('M0-200L5-144L-23-150Z', WHITE, opacity=.35))
    return ''.join(place(shard, x, 0, scale, angle) for x, scale, angle in (
        (-22, .68, -22), (26, .76, 17), (0, 1, -3), (-40, .38, -48), (46, .42, 44), (10, .34, 8)))


def rock(tone):
    return (path('M-34 0L-26-18L-6-28L18-22L34 0Q0 5-34 0Z', tone.body)
            + path('M-26-18L-6-28L18-22L34 0L14-15L-5-19Z', tone.light, opacity=.6))


def asteroid(tone):
    return (path('M-34 4L-24-24L4-32L30-16L36 12L12 32L-18 26Z', tone.body)
            + path('M-24-24L4-32L30-16L36 12L20-10L2-20Z', tone.light, opacity=.7)
            + path(disc(-10, 4, 8) + disc(12, 14, 4.5), tone.shadow, opacity=.6))


def floating_isle(tone, load=''):
    """A torn-up piece of ground, 125 wide, whose top is y = 0; `load` stands on it."""
    return (load + path('M-60 0L-44 22L-32 24L-18 58L-6 48L4 82L22 38L36 32L58 0Z',
                        vertical(tone.body, tone.foot))
            + path('M58 0L36 32L22 38L4 82L10 30L24 2Z', tone.light, opacity=.35)
            + path('M-62 1L-50-7H46L60 1Z', mix(tone.body, tone.light, .45))
            + path('M44 52L54 46L58 58L48 70ZM-48 44L-40 42L-40 56Z', tone.body))


def stone_arch(tone):
    """A natural bridge, 210 tall and 300 wide."""
    return (path('M-150 20L-132-90L-112-110L-104-176L-50-208L60-202L112-168L120-96L138-70L152 20H70L64-80'
                 'Q40-152-10-148Q-60-140-68-70L-74 20Z', tone.fill(210))
            + path('M-50-208L60-202L112-168L120-96L138-70L150 0H122L100-90L92-158L52-188Z', tone.sheen(210))
            + line('M-104-160H-56M-128-84H-80M-136-44H-84M76-110H104M78-50H118', tone.shadow, 3, .3))


def ribs(tone):
    """What is left of something huge."""
    rib = path('M-78 10Q-112-150-8-208L-4-192Q-84-140-58 10ZM78 10Q112-150 8-208L4-192Q84-140 58 10Z',
               between(-210, 0, tone.light, mix(tone.light, tone.foot, .8)))
    spine = ellipse(0, -203, 15, 11, tone.light)
    return ''.join(place(rib + spine, step * 24 - 24, 0, 1 - step * .19) for step in (3, 2, 1, 0))
