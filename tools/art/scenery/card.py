"""The upright landscape that chapter and mode pictures share. Its origin is the middle of the horizon."""
from style import INK, fading, glow, lighter, mix
from svg import place, rect, save, vertical

from . import land
from .backgrounds import motes
from .tone import Tone

WIDTH, HEIGHT, HORIZON = 300, 380, 290
HALF = WIDTH // 2


class Card:
    """Three sky colours and one of the land give the tones of everything in the picture."""

    def __init__(self, zenith, middle, haze, earth):
        self.sky, self.haze, self.earth = (zenith, middle, haze), haze, earth
        self.mid = Tone(earth, lighter(haze, .3), mix(earth, mix(middle, haze, .4), .4))
        self.far = Tone(mix(earth, middle, .65), lighter(haze, .2), mix(middle, haze, .65))
        self.near = Tone(mix(earth, INK, .55), mix(earth, haze, .35), mix(earth, INK, .6))

    def peaks(self, height=110, snow=None):
        return land.ridge(WIDTH + 90, height, 4, self.far, height, snow)

    def dunes(self, height=60):
        return land.hills(WIDTH + 120, height, 2, self.far, 1)

    def ground(self, colour=None):
        top = colour or mix(self.mid.foot, self.haze, .15)
        tone = Tone(top, self.mid.light, top)
        return place(land.hills(WIDTH + 60, 16, 1, tone), y=10) + rect(-HALF, 60, WIDTH, 40, top)

    def water(self, colour):
        ripples = ''.join(rect(x, y, length, 2, self.mid.light, opacity=.7, corner=1) for x, y, length in (
            (-50, 8, 110), (-120, 16, 50), (-26, 22, 64), (70, 28, 56), (-70, 38, 60), (4, 48, 40)))
        return rect(-HALF, 0, WIDTH, HEIGHT - HORIZON, vertical(mix(colour, self.haze, .5), colour)) + ripples

    def framing(self, prop, scale=1, x=128):
        """A prop at each edge of the foreground."""
        return place(prop, -x, 66, scale) + place(prop, x + 6, 76, scale * .8, flip=True)

    def save(self, name, behind, front):
        """`behind` is the scene and `front` stands before the near bank. The foot is dark, for a caption."""
        backdrop = rect(-HALF, -HORIZON, WIDTH, HEIGHT, vertical(self.sky[0], (.4, self.sky[1]),
                                                                 (.74, self.haze), self.haze))
        bank = place(land.hills(WIDTH + 200, 34, 2, self.near, 4), y=84)
        art = (backdrop + glow(0, -90, 210, lighter(self.haze), .55, 170) + behind + bank
               + motes(9, (self.mid.light,), HALF, -220, int(self.haze[1:], 16)) + front
               + rect(-HALF, 30, WIDTH, 60, fading(INK, 0, .6)))
        save(name, art, WIDTH, HEIGHT, -HALF, -HORIZON)
