"""The game's palette, and the ways of inking and lighting a shape that all its art shares."""
from svg import circle, line, path, place, radial, vertical, wedge

INK, NIGHT, PANEL, EDGE, MUTED, WHITE = '#0D0A22', '#171338', '#272163', '#5348B8', '#B5AEE8', '#FFFFFF'
GOLD, BLUE, GREEN, VIOLET, RED, GREY = '#FFC531', '#3F8CFF', '#45D65F', '#B44DFF', '#FF3D5E', '#6E6B8C'
KI, HEALTH, EMBER, ROSE, SUN, TEAL = '#35E6FF', '#8CF04A', '#FF8A3C', '#F2637E', '#FFD9A0', '#2BD9BE'
SILVER, BRONZE, SHADE = '#C9D0F0', '#D9844A', '#1A0C45'
SOUL_TIERS = ['#A6A9C4', '#62DB62', TEAL, '#3F9BFF', '#7D6BFF', '#C655FF', '#FF62BE', '#FF4550', GOLD,
              '#E4FBFF']

GILT = vertical('#FFF3A0', GOLD, '#F58A14')
PEARL = vertical(WHITE, (.4, WHITE), '#D5DAF5')


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    channels = (int(first[at:at + 2], 16) * (1 - share) + int(second[at:at + 2], 16) * share
                for at in (1, 3, 5))
    return '#' + ''.join(f'{round(channel):02X}' for channel in channels)


def lighter(colour, share=.4):
    return mix(colour, WHITE, share)


def darker(colour, share=.4):
    return mix(colour, SHADE, share)


def lit(colour):
    """A colour lit from above."""
    return GILT if colour == GOLD else vertical(lighter(colour, .35), (.45, colour), darker(colour, .35))


def fading(colour, top, bottom):
    """One colour whose opacity changes down the shape."""
    return vertical((0, colour, top), (1, colour, bottom))


def inked(data, fill, width=2.6):
    """A shape whose outline straddles its edge."""
    return path(data, fill, INK, width)


def solid(data, fill=PEARL):
    """A shape whose outline lies wholly outside it, so that overlapping sub-paths merge."""
    return path(data, INK, INK, 5) + path(data, fill)


def stroked(data, width=4, colour=WHITE):
    """A thick line with an outline."""
    return line(data, INK, width + 5) + line(data, colour, width)


def shine(data, width=2):
    return line(data, WHITE, width, .75)


def glow(x, y, radius, colour, opacity=1, radius_y=None):
    paint = radial(100, (0, colour, 1), (.25, colour, .6), (.55, colour, .2), (.8, colour, .05),
                   (1, colour, 0))
    return place(circle(0, 0, 100, paint, opacity=opacity), x, y, radius / 100,
                 scale_y=(radius_y or radius) / 100)


def glint(x, y, radius, colour=WHITE, opacity=1):
    sparkle = path('M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z', colour, opacity=opacity)
    return place(sparkle, x, y, radius / 10)


def rays(x, y, radius, colour, opacity=1, count=14):
    step = 360 / count
    beams = ''.join(wedge(100, index * step, (index + .45) * step) for index in range(count))
    return place(path(beams, radial(100, (0, colour, 1), (1, colour, 0)), opacity=opacity), x, y,
                 radius / 100, 7)
