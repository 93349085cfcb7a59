"""White signs for buttons and rows. Tinting one colours the white and keeps the ink."""
from style import (GOLD, GREEN, HEALTH, INK, KI, PEARL, RED, WHITE, glint, glow, inked, lit, rays, solid,
                   stroked)
from svg import arc, box, circle, disc, ellipse, line, mirrored, path, place, polar, polygon, rect

BOLT = 'M7-24L-16 4H-3L-7 24L16-6H3Z'
HEART = 'M0 20Q-24 4-21-9Q-18-20-8-19Q-3-18 0-12Q3-18 8-19Q18-20 21-9Q24 4 0 20Z'
SHIELD = 'M0-23Q9-17 19-16Q21 12 0 24Q-21 12-19-16Q-9-17 0-23Z'
UP_ARROW = 'M0-20L19 2H8V19H-8V2H-19Z'
SPEAKER = 'M-22-8H-12L1-19V19L-12 8H-22Z'
CLOUD = 'M-14 16A11 11 0 0 1-16-5A15 15 0 0 1 12-8A12 12 0 0 1 14 16Z'
DIGITS = {1: 'M-4-5L1-9V9', 2: 'M-5-5Q-4-9 0-9Q6-9 5-3Q4 0-5 9H6',
          3: 'M-5-7Q4-12 5-5Q5-1-1-1Q6-1 6 4Q4 12-5 8'}
FILL_SQUARE = 1.15  # the signs are drawn a little smaller than the pictures


def fist(fill=PEARL):
    hand = solid('M-19-8Q-19-16-14-16Q-10-16-9-14Q-8-20-4-20Q0-20 1-17Q2-21 6-21Q10-21 11-16Q12-18 15-18'
                 'Q20-18 20-11V5Q19 12 12 16V23H-11V16Q-19 11-19 3Z', fill)
    creases = line('M-9-13V-5M1-16V-5M11-15V-2M-18-3H0Q5-2 4 3Q3 6-7 6M-10 17H11', INK, 2.3)
    return place(hand + creases, scale=.95, angle=22)


def dash(fill=PEARL, streaks=WHITE):
    return (stroked('M-22-9H-17M-23 0H-16M-22 9H-17', 3, streaks)
            + solid('M-13-17H-4L9 0L-4 17H-13L0 0Z', fill) + solid('M3-17H12L24 0L12 17H3L16 0Z', fill))


def skull(fill=PEARL):
    return (solid('M0-22Q21-22 21-2Q21 8 12 12V21H-12V12Q-21 8-21-2Q-21-22 0-22Z', fill)
            + mirrored(path('M3-1L15-7Q17 5 9 5Q4 5 3-1Z', INK))
            + path('M0 5L3 11H-3Z', INK) + line('M-4 16V21M4 16V21', INK, 2.4))


def video():
    clapper = solid('M0-9H38V0H0Z') + path('M7-9h6l-4 9h-6ZM19-9h6l-4 9h-6ZM31-9h6l-4 9h-6Z', INK)
    return place(solid('M-19-6H19V19H-19Z') + place(clapper, -19, -8, angle=-12)
                 + path('M-5-1L8 6.5L-5 14Z', INK), y=3)


def _gear():
    tooth = [(16, -16), (22, -9), (22, 9), (16, 16)]
    outline = polygon(polar(radius, turn + offset) for turn in range(0, 360, 45) for radius, offset in tooth)
    return solid(outline) + circle(0, 0, 7.5, INK)


def _thumb():
    return solid('M-9-2L-1-13L0-22Q10-22 8-11L6-5H18Q24-4 22 3L19 16Q18 20 13 20H-9Z') \
        + solid(box(-23, -2, 9, 22))


def _turning_arrow():
    return (line(arc(16, 20, 310), INK, 12) + solid('M21-21L22-2L3-5Z', WHITE)
            + line(arc(16, 20, 315), WHITE, 7))


def _keyboard():
    keys = ''.join(box(-18 + column * 7.7, -9 + row * 7, 5, 4.5) for row in range(2) for column in range(5))
    return solid('M-20-15H20Q23-15 23-12V13Q23 16 20 16H-20Q-23 16-23 13V-12Q-23-15-20-15Z') \
        + path(keys + box(-12, 6, 24, 4.5), INK)


def _spinner():
    return ''.join(circle(*polar(20, step * 36 - 90), 2.4 + step * .32, WHITE, opacity=.2 + step * .09)
                   for step in range(10))


def _signs():
    slash = stroked('M-19-19L19 19', 4.5, RED)
    speaker = solid(SPEAKER)
    notes = solid('M-10-16L20-22V12H15V-11L-5-7V16H-10Z' + disc(-13, 16, 8) + disc(12, 11, 8))
    signal = place(stroked(arc(14, 228, 312) + arc(27, 228, 312), 5) + solid(disc(0, -2, 4.5)), y=15)
    return {
        'back': stroked('M6-15L-9 0L6 15', 8),
        'next': stroked('M-6-15L9 0L-6 15', 8),
        'close': stroked('M-13-13L13 13M13-13L-13 13', 9),
        'plus': stroked('M-15 0H15M0-15V15', 10),
        'minus': stroked('M-15 0H15', 10),
        'tick': stroked('M-16 1L-5 12L17-12', 9),
        'up': solid(UP_ARROW),
        'arrow': place(solid(UP_ARROW), angle=90),
        'pause': solid(box(-15, -17, 10, 34) + box(5, -17, 10, 34)),
        'play': solid('M-14-20L21 0L-14 20Z'),
        'gear': _gear(),
        'lock': stroked('M-9-3V-11A9 9 0 0 1 9-11V-3', 4.5) + solid(box(-16, -3, 32, 24))
                + circle(0, 6, 3.6, INK) + line('M0 7V14', INK, 3),
        'video': video(),
        'clock': solid(disc(0, 0, 20)) + line('M0-12V0L8 5', INK, 4),
        'home': solid('M0-22L23 0H16V20H5V6H-5V20H-16V0H-23Z'),
        'retry': _turning_arrow(),
        'music': notes,
        'music_off': notes + slash,
        'sound': speaker + stroked('M9-7Q13 0 9 7M16-15Q26 0 16 15', 3.5),
        'sound_off': speaker + stroked('M10-6L21 6M21-6L10 6', 4, RED),
        'language': solid(disc(0, 0, 21)) + ellipse(0, 0, 9.5, 21, None, INK, 2.4)
                    + line('M-19-8H19M-19 8H19', INK, 2.4),
        'keyboard': _keyboard(),
        'info': solid(disc(0, 0, 21)) + circle(0, -10, 3.6, INK) + line('M0-1V12', INK, 6),
        'help': solid(disc(0, 0, 21)) + circle(0, 13, 3, INK)
                + line('M-7-7Q-6-13 0-13Q8-13 7-6Q6-2 0 1V4', INK, 5),
        'edit': place(solid('M-7-24H7V13L0 26L-7 13Z') + line('M-7-15H7M-7 12H7', INK, 2.4), angle=45),
        'search': stroked('M7 7L18 18', 7) + stroked(disc(-5, -5, 14), 5),
        'like': _thumb(),
        'dislike': place(_thumb(), angle=180),
        'report': stroked('M-16-20V21', 4) + solid('M-13-19Q-4-23 3-18Q10-14 20-18V4Q10 8 3 4Q-4-1-13 3Z'),
        'cloud_sync': solid(CLOUD) + path('M-7-9L0-1H-4V9H-10V-1H-14ZM7 12L0 4H4V-5H10V4H14Z', INK),
        'wifi_off': signal + slash,
        'mail': solid(box(-22, -15, 44, 31)) + line('M-21-14L0 4L21-14', INK, 2.6),
        'share': stroked('M13-14L-14 0L13 14', 3)
                 + solid(disc(13, -14, 7) + disc(-14, 0, 7) + disc(13, 14, 7)),
        'person': solid('M-19 21Q-19 3 0 3Q19 3 19 21Z') + solid(disc(0, -11, 11)),
        'ranking': solid(box(-23, -3, 13, 23) + box(-6.5, -19, 13, 39) + box(10, 5, 13, 15)),
        'skull': skull(),
        'hand': solid('M-10-21Q-10-25-6-25Q-2-25-2-21V-7Q4-10 6-5Q12-7 13-2Q20-3 20 4Q20 14 15 23H-5L-20 5'
                      'Q-22 0-18-1Q-14-1-10 5Z') + line('M-2-7V2M6-5V3M13-2V4', INK, 2),
        'spinner': _spinner(),
    }


def _coloured_signs():
    return {
        'heart': solid(HEART, lit(HEALTH)),
        'bolt': solid(BOLT, lit(KI)),
        'fist': fist(lit(RED)),
        'power': fist(lit(GOLD)),
        'speed': dash(lit(GOLD), GOLD),
        'tick_green': stroked('M-16 1L-5 12L17-12', 9, GREEN),
        'warning': inked('M0-22L24 20H-24Z', lit(GOLD), 4) + line('M0-7V5', INK, 5) + circle(0, 13, 3, INK),
        'no_ads': place(video(), scale=.72) + stroked(disc(0, 0, 22) + 'M-15-15L15 15', 4.5, RED),
        'dice': place(rect(-19, -19, 38, 38, PEARL, INK, 3, corner=8) + circle(0, 0, 4, RED)
                      + mirrored(circle(9.5, -9.5, 3.6, INK) + circle(9.5, 9.5, 3.6, INK)), angle=14),
    }


def catalogue():
    signs = {**_signs(), **_coloured_signs()}
    lights = {'rays': rays(0, 0, 32, WHITE), 'glint': glint(0, 0, 31), 'glow': glow(0, 0, 32, WHITE)}
    return {name: place(markup, scale=FILL_SQUARE) for name, markup in signs.items()} | lights
