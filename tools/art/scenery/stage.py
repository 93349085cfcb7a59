"""An arena as a stack of layers: how it is written out for the game, and how a camera sees it.

Layers are drawn at UNIT picture units to a world unit, with the origin on the floor's horizon.
"""
import math
from dataclasses import dataclass, field, replace
from random import Random

from svg import between, place, rect, save

from .floors import CELLS_PER_TILE, receding

UNIT = 60
HORIZON = -3.3  # world height of the picture's y = 0
SHARP, DISTANT, SOFT = 90, 60, 16  # pixels to a world unit
SKY_PARALLAX_Y = .55
NEAREST_STANDING = .64  # parallax of what stands on the horizon; from there in, nothing slides vertically
# The floor's bands: top, depth and parallax.
FLOOR_BANDS = [(0, 20, .7), (20, 30, .82), (50, 50, 1), (100, 76, 1.3), (176, 130, 1.7)]
STONE_WIDTH = 150


@dataclass
class Layer:
    name: str
    art: str
    area: tuple  # left, top, width and height of the art
    parallax: float
    x: float = 0
    y: float = 0
    repeat: float = 0
    resolution: int = SHARP
    motion: dict = field(default_factory=dict)

    @property
    def parallax_y(self):
        return min(1, SKY_PARALLAX_Y + (1 - SKY_PARALLAX_Y) * self.parallax / NEAREST_STANDING)

    def again(self, x, y=None):
        """The same picture somewhere else."""
        return replace(self, x=x, y=self.y if y is None else y)


@dataclass
class Arena:
    name: str
    title: str
    sky: list  # (y, colour) from the top down
    far: list
    ground: list  # (y, colour) from the horizon down
    near: list
    particles: dict


def centred(width, height=None):
    height = height or width
    return -width / 2, -height / 2, width, height


def standing(width, height, below=12):
    return -width / 2, -height, width, height + below


def strip(name, art, width, height, parallax, resolution=DISTANT, below=56, **rest):
    """A layer that tiles without a gap."""
    return Layer(name, art, standing(width, height, below), parallax, repeat=width, resolution=resolution,
                 **rest)


def floor(pattern, light, joint):
    layers = []
    for index, (top, depth, parallax) in enumerate(FLOOR_BANDS):
        dice, stone = Random(index), round(STONE_WIDTH * parallax / 2) * 2
        shifts = [dice.uniform(-.14, .14) for _ in range(CELLS_PER_TILE)]
        edges = [(cell + shifts[cell % CELLS_PER_TILE]) * stone for cell in range(-2, CELLS_PER_TILE + 3)]
        art = pattern(list(zip(edges, edges[1:])), depth, parallax, light, joint)
        width = stone * CELLS_PER_TILE
        layers.append(Layer(f'floor_{index}', art, (0, 0, width, depth), parallax, index * 85, top, width))
    return layers


def gradient_fill(stops, top, bottom, half_width):
    first, last = stops[0][0], stops[-1][0]
    paint = between(first, last, *(((y - first) / (last - first), colour) for y, colour in stops))
    return rect(-half_width, top, 2 * half_width, bottom - top, paint)


def view(arena, half_width, paving=None):
    """The arena in one drawing, as the wide shot sees it. `paving` replaces the floor's bands."""
    def copies(layer):
        left = layer.x + layer.area[0]
        right = left + layer.area[2]
        if not layer.repeat:
            return place(layer.art, layer.x, layer.y) if left < half_width and right > -half_width else ''
        turns = range(math.ceil((-half_width - right) / layer.repeat),
                      math.floor((half_width - left) / layer.repeat) + 1)
        return ''.join(place(layer.art, layer.x + turn * layer.repeat, layer.y) for turn in turns)

    near = [layer for layer in arena.near if not (paving and layer.parallax > NEAREST_STANDING)]
    return (gradient_fill(arena.sky, -900, 2, half_width) + ''.join(map(copies, arena.far))
            + gradient_fill(arena.ground, 0, 400, half_width) + (paving or '') + ''.join(map(copies, near)))


def _world_y(y):
    return round(HORIZON - y / UNIT, 3)


def _row(arena, layer):
    left, top, width, height = layer.area
    row = {'picture': f'art/arenas/{arena.name}/{layer.name}.svg',
           'rect': [round((layer.x + left) / UNIT, 3), _world_y(layer.y + top + height),
                    round(width / UNIT, 3), round(height / UNIT, 3)],
           'parallax': layer.parallax, 'parallaxY': round(layer.parallax_y, 2),
           'pixelsPerUnit': layer.resolution}
    return row | ({'repeat': round(layer.repeat / UNIT, 3)} if layer.repeat else {}) | layer.motion


def write(arena):
    """Saves the arena's pictures and returns its entry for the table."""
    for layer in arena.far + arena.near:
        left, top, width, height = layer.area
        save(f'arenas/{arena.name}/{layer.name}', layer.art, width, height, left, top)
    wide_shot = view(arena, 540, receding(540, 130, arena.ground[0][1]))
    save(f'arenas/{arena.name}/thumbnail', place(wide_shot, 240, 215, .45), 480, 270)
    return {
        'name': arena.name, 'title': arena.title, 'thumbnail': f'art/arenas/{arena.name}/thumbnail.svg',
        'sky': {'parallaxY': SKY_PARALLAX_Y, 'stops': [[_world_y(y), colour] for y, colour in arena.sky]},
        'far': [_row(arena, layer) for layer in arena.far],
        'ground': {'parallaxY': 1, 'stops': [[_world_y(y), colour] for y, colour in arena.ground]},
        'near': [_row(arena, layer) for layer in arena.near],
        'particles': arena.particles,
    }
