"""Palette roles, and the small inked ornaments that many pieces share. Long ornaments point along +x."""
from style import INK, WHITE, glow
from svg import circle, horizontal, line, path, place, regular, vertical


class Role(str):
    """A colour that the game fills in from a fighter's palette, with its shades and gradients."""

    def __new__(cls, name):
        role = super().__new__(cls, f"var(--{name})")
        role.pale, role.light, role.dark, role.deep = (
            f"var(--{name}-{shade})" for shade in ("pale", "light", "dark", "deep"))
        role.lit = vertical(role.light, (.45, role), role.dark)
        role.bright = vertical(role.pale, role.light, role)
        role.dim = vertical(role.dark, role.deep)
        role.tipped = horizontal(role.dark, (.45, role), role.pale)
        return role


MAIN, TRIM, ACCENT, EYE, SKIN, LEGS, HAIR = map(Role, "main trim accent eye skin legs hair".split())
BONE = vertical("#FFF6DC", "#D9B888")
STEEL = vertical("#F4F7FF", "#B4BEDC", "#7480B0")
LEATHER = vertical("#9A6440", "#5E3830")
SHADOW = vertical("#332C62", "#1C1838", "#110E28")
WOOD = "#B98650"


def shape(data, fill, width=1.7):
    return path(data, fill, INK, width)


def ball(x, y, radius, fill, width=1.5):
    return circle(x, y, radius, fill, INK, width)


def cord(data, colour, width=3):
    return line(data, INK, width + 3) + line(data, colour, width)


def crease(data, width=1.2, opacity=.55):
    return line(data, INK, width, opacity)


def shade(data, opacity=.28):
    return path(data, INK, opacity=opacity)


def sheen(data, width=1.8):
    return line(data, WHITE, width, .6)


def seam(data):
    """A glowing crack."""
    return line(data, ACCENT, 4.5, .35) + line(data, ACCENT.light, 1.6)


def lamp(x, y, radius, role=ACCENT):
    return glow(x, y, radius * 3, role, .8) + circle(x, y, radius, WHITE, role, radius * .5)


def gem(x, y, radius, role=ACCENT):
    cut = shape(regular(4, radius), role.bright, 1.1)
    return glow(x, y, radius * 2.4, role, .7) + place(cut, x, y, scale_y=1.25)


def studs(points, radius=1.4, fill=WHITE):
    return "".join(circle(x, y, radius, fill) for x, y in points)


def leaf(length, width, fill, vein=None):
    blade = shape(f"M0 0Q{length * .45:g} {-width:g} {length:g} 0Q{length * .45:g} {width:g} 0 0Z", fill, 1.4)
    return blade + (line(f"M{length * .2:g} 0H{length * .75:g}", vein, 1) if vein else "")


def spike(length, width, fill):
    return shape(f"M0 {-width:g}L{length:g} 0L0 {width:g}Z", fill, 1.4)


def crystal(length, width, role):
    neck = f"{length * .7:g}"
    body = f"M0 {-width * .7:g}L{neck} {-width:g}L{length:g} 0L{neck} {width:g}L0 {width * .7:g}Z"
    return shape(body, role.tipped, 1.4) + shade(f"M0 0H{length:g}L{neck} {width:g}L0 {width * .7:g}Z", .2)


def flame(x, y, scale=1, angle=0, role=ACCENT):
    """A flame that stands on (x, y), 30 tall."""
    tongue = "M0 0Q-12-2-10-13Q-9-18-6-21L-4-15Q-4-25 3-31Q2-22 8-17Q15-3 0 0Z"
    drawing = glow(0, -12, 22, role, .6) + path(tongue, vertical(role, role.light), role.dark, 1)
    return place(drawing + place(path(tongue, WHITE, opacity=.85), 0, -1, .5), x, y, scale, angle)


def fan(markup, x, y, *angles):
    """Copies of an ornament that spread from one point."""
    return "".join(place(markup, x, y, angle=angle) for angle in angles)


def scatter(markup, *spots):
    """Copies of an ornament, each at (x, y, scale, angle)."""
    return "".join(place(markup, *spot) for spot in spots)


def from_tier(tier, first, markup):
    """An ornament that a piece gains at tier `first`."""
    return markup if tier >= first else ""


def eyes(x=0, y=0, scale=1):
    pair = path("M-3-3L9 2Q7 7 2 6Q-3 4-3-3ZM13 2L20-3Q20 4 17 5.5Q14 6 13 2Z", WHITE, EYE, 1.2)
    return place(glow(8, 2, 21, EYE, .7, 13) + pair, x, y, scale)


def side_eye(x, y):
    """The one eye of a head seen from the side."""
    lid = "M-6-4L7 1Q4 6-1 5Q-6 3-6-4Z"
    return place(glow(0, 1, 13, EYE, .8, 9) + path(lid, INK, INK, 5) + path(lid, WHITE, EYE, 1.4), x, y)


def dark_face():
    """The bare, rim-lit head under a helmet."""
    return circle(0, 0, 21.3, INK) + circle(0, 0, 20, ACCENT) + circle(-1, .4, 19, SHADOW)
