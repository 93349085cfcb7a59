"""Vector primitives that stay within what the game's SVG reader understands.

Every function returns markup, and pictures are composed by adding strings. The reader has no clip paths,
filters, text or group opacity, so none is offered. Angles are degrees, clockwise, and y points down.
"""
import math
import re
from pathlib import Path

ART_ROOT = Path(__file__).resolve().parents[2] / 'resources' / 'art'

_gradients = {}  # id -> (tag, markup after the id)


def number(value, digits=1):
    """The shortest text of a rounded number."""
    return f'{round(value, digits) + 0.0:g}'


def polar(radius, angle, x=0, y=0):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


# Paints. A stop is a colour (spaced evenly), (offset, colour) or (offset, colour, opacity).

def _gradient(tag, geometry, stops):
    markup = f'{geometry}>'
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        fade = f' stop-opacity="{number(opacity[0], 2)}"' if opacity else ''
        markup += f'<stop offset="{number(offset, 3)}" stop-color="{colour}"{fade}/>'
    name = f'paint{len(_gradients)}'
    _gradients[name] = (tag, markup)
    return f'url(#{name})'


def vertical(*stops):
    """Top to bottom of the shape that it fills."""
    return _gradient('linearGradient', 'x1="0%" y1="0%" x2="0%" y2="100%"', stops)


def horizontal(*stops):
    """Left to right of the shape that it fills."""
    return _gradient('linearGradient', 'x1="0%" y1="0%" x2="100%" y2="0%"', stops)


def between(top, bottom, *stops):
    """From one height to another, so that several shapes can share one run of colour."""
    geometry = f'gradientUnits="userSpaceOnUse" x1="0" y1="{number(top)}" x2="0" y2="{number(bottom)}"'
    return _gradient('linearGradient', geometry, stops)


def radial(radius, *stops):
    """Outward from the origin."""
    geometry = f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{number(radius)}"'
    return _gradient('radialGradient', geometry, stops)


# Shapes

def _style(fill, stroke, width, opacity):
    style = f'fill="{fill or "none"}"'
    if stroke:
        style += f' stroke="{stroke}" stroke-width="{number(width, 2)}"'
    return style + (f' opacity="{number(opacity, 2)}"' if opacity < 1 else '')


def path(data, fill=None, stroke=None, width=2, opacity=1):
    return f'<path d="{data}" {_style(fill, stroke, width, opacity)}/>' if data else ''


def line(data, stroke, width=2, opacity=1):
    return path(data, None, stroke, width, opacity)


def circle(x, y, radius, fill=None, stroke=None, width=2, opacity=1):
    geometry = f'cx="{number(x)}" cy="{number(y)}" r="{number(radius)}"'
    return f'<circle {geometry} {_style(fill, stroke, width, opacity)}/>'


def ellipse(x, y, radius_x, radius_y, fill=None, stroke=None, width=2, opacity=1):
    geometry = f'cx="{number(x)}" cy="{number(y)}" rx="{number(radius_x)}" ry="{number(radius_y)}"'
    return f'<ellipse {geometry} {_style(fill, stroke, width, opacity)}/>'


def rect(x, y, across, down, fill=None, stroke=None, width=2, opacity=1, corner=0):
    geometry = f'x="{number(x)}" y="{number(y)}" width="{number(across)}" height="{number(down)}"'
    rounding = f' rx="{number(corner)}"' if corner else ''
    return f'<rect {geometry}{rounding} {_style(fill, stroke, width, opacity)}/>'


def place(markup, x=0, y=0, scale=1, angle=0, flip=False, scale_y=None, skew=0):
    """Skews, scales, turns and then moves a drawing."""
    across, down = -scale if flip else scale, scale if scale_y is None else scale_y
    steps = [f'translate({number(x)} {number(y)})' if x or y else '',
             f'rotate({number(angle)})' if angle else '',
             f'scale({number(across, 3)} {number(down, 3)})' if (across, down) != (1, 1) else '',
             f'skewX({number(skew)})' if skew else '']
    transform = ' '.join(step for step in steps if step)
    return f'<g transform="{transform}">{markup}</g>' if transform else markup


def mirrored(markup):
    """A drawing and its reflection in the vertical axis."""
    return markup + place(markup, flip=True)


def around(markup, count, start=0):
    """Copies of a drawing turned evenly about the origin."""
    return ''.join(place(markup, angle=start + 360 * index / count) for index in range(count))


# Path data

def polyline(points):
    return 'M' + 'L'.join(f'{number(x)} {number(y)}' for x, y in points)


def polygon(points):
    return polyline(points) + 'Z'


def box(x, y, across, down):
    return f'M{number(x)} {number(y)}h{number(across)}v{number(down)}h{number(-across)}Z'


def disc(x, y, radius):
    half = f'a{number(radius)} {number(radius)} 0 0 1 '
    diameter = 2 * round(radius, 1)
    return f'M{number(x - radius)} {number(y)}{half}{number(diameter)} 0{half}{number(-diameter)} 0Z'


def regular(sides, radius, start=-90):
    return polygon(polar(radius, start + 360 * index / sides) for index in range(sides))


def star(points, outer, inner, start=-90):
    return polygon(polar(inner if index % 2 else outer, start + 180 * index / points)
                   for index in range(2 * points))


def arc(radius, start, end):
    size, (x, y) = number(radius), polar(radius, end)
    return f'{polyline([polar(radius, start)])}A{size} {size} 0 {int(end - start > 180)} 1 ' \
           f'{number(x)} {number(y)}'


def wedge(radius, start, end):
    return arc(radius, start, end) + 'L0 0Z'


def save(name, markup, width, height, left=0, top=0, keep_origin=False):
    """Writes resources/art/<name>.svg, showing the area of that size whose corner is (left, top).

    The corner becomes the file's origin, unless `keep_origin` asks for the drawing's own, as a pivot does.
    """
    corner = f'{number(left)} {number(top)}' if keep_origin else '0 0'
    used = {}  # equal gradients are written once, numbered by first use

    def renumber(match):
        return f'url(#g{used.setdefault(_gradients[match.group(1)], len(used))})'

    body = re.sub(r'url\(#(paint\d+)\)', renumber, markup if keep_origin else place(markup, -left, -top))
    definitions = ''.join(f'<{tag} id="g{index}" {rest}</{tag}>\n' for (tag, rest), index in used.items())
    width, height = number(width), number(height)
    target = ART_ROOT / f'{name}.svg'
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{corner} {width} {height}">\n<defs>\n{definitions}</defs>\n'
        '<g stroke-linejoin="round" stroke-linecap="round">\n' + body.replace('><g', '>\n<g')
        + '\n</g>\n</svg>\n')
