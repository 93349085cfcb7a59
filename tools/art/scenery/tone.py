"""How a prop is coloured at its distance."""
from typing import NamedTuple

from style import darker, mix
from svg import between


class Tone(NamedTuple):
    body: str
    light: str  # the side that faces the sun
    foot: str  # the body where it sinks into the haze

    def fill(self, height):
        return between(-height, 0, self.body, self.foot)

    def sheen(self, height, opacity=.75):
        return between(-height, 0, (0, self.light, opacity), (1, self.light, opacity * .15))

    @property
    def shadow(self):
        return darker(self.body, .3)

    def hazed(self, haze, share):
        """The same thing further away."""
        return Tone(*(mix(colour, haze, share) for colour in self))
