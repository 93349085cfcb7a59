"""Trees and other growing things."""
from random import Random

from style import WHITE, glow, mix
from svg import box, disc, ellipse, line, path, place, vertical


def pine(tone):
    """150 tall; the tone's light lies on its boughs like snow."""
    bough = (path('M0-50L34 0L14-4L0 3L-14-4L-34 0Z', vertical(tone.body, tone.foot))
             + path('M0-50L27-10L13-19L5-12L-3-24L-13-19L-19-22Z', tone.light, opacity=.8))
    return path(box(-4, -20, 8, 34), tone.body) + ''.join(
        place(bough, 0, y, scale) for y, scale in ((-14, 1.3), (-48, 1.08), (-80, .85), (-112, .7)))


def bamboo(tone, height=420, seed=1):
    """A stand of canes about 220 wide."""
    dice, art = Random(seed), ''
    leaves = ''.join(place(path('M0 0Q20-8 48 0Q20 6 0 0Z', tone.body), angle=turn) for turn in (-24, 8, 42))
    for x in (-36, -10, 14, 38):
        tall = round(height * dice.uniform(.7, 1))
        joints = ''.join(f'M-5 {-y}h10' for y in range(dice.randrange(25, 55), tall, 52))
        cane = (path(f'M-5.5 10L-3 {-tall}H3L5.5 10Z', tone.fill(tall)) + line(joints, tone.light, 2, .8)
                + path(box(1.5, -tall, 2, tall), tone.sheen(tall, .5)))
        for index, y in enumerate(range(tall, tall // 2, -44)):
            cane += place(leaves, 0, -y, dice.uniform(.75, 1.1), flip=index % 2 == (x > 0))
        art += place(cane, x, angle=x * .1)
    return art


def bare_tree(tone):
    """220 tall."""
    return path('M-34 6Q-8-20-14-70Q-20-104-62-122L-96-120L-66-132L-78-168L-52-134Q-22-126-6-104Q4-140-16-176'
                'L-34-206L-6-182L4-220L6-170Q16-146 14-118Q40-130 54-156L52-190L64-162L98-168L66-148'
                'Q50-112 16-92Q10-30 38 6Z', tone.fill(220))


def leafy_tree(tone, leaf, lit_leaf):
    """250 tall and 290 wide."""
    clumps = ((-88, -140, 1), (84, -166, 1.05), (-46, -186, 1.05), (10, -208, 1.15), (34, -150, .7))
    clump = (path(disc(-30, 4, 20) + disc(-6, -8, 27) + disc(28, 2, 22) + disc(2, 10, 20),
                  vertical(lit_leaf, leaf, mix(leaf, tone.body, .4)))
             + path(disc(4, -20, 6) + disc(16, -13, 4) + disc(34, -8, 5), WHITE, opacity=.3))
    return bare_tree(tone) + ''.join(place(clump, *spot) for spot in clumps)


def mushroom(tone, cap):
    """200 tall, with a cap that gives light."""
    spots = disc(-40, -160, 9) + disc(4, -180, 11) + disc(50, -158, 8) + disc(10, -150, 5)
    return (glow(0, -130, 150, cap, .55, 110)
            + path('M-26 8Q-4-60-14-136H18Q26-60 24 8Z', vertical(tone.light, tone.foot))
            + ellipse(2, -134, 84, 13, mix(cap, WHITE, .65))
            + path('M-88-134Q-70-200 2-202Q74-200 92-134Q2-152-88-134Z',
                   vertical(cap, mix(cap, tone.body, .5)))
            + path(spots, WHITE, opacity=.7))


def palm(tone):
    """220 tall."""
    frond = path('M0 0Q44-34 92 14L70 4L66 12L52-2L44 6L34-6L22 3Z', tone.body)
    crown = ''.join(place(frond, angle=angle, flip=flip) for angle, flip in (
        (-38, False), (2, False), (38, False), (44, True), (6, True), (-34, True)))
    return path('M-12 10Q-12-100 20-180H28Q2-100 8 10Z', tone.fill(180)) + place(crown, 24, -180)
