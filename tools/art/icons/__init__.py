"""Interface icons. Each is drawn about the origin and fits a square of SIZE units."""
from svg import save

from . import emblems, fight, glyphs, treasure

SIZE = 64


def write_all():
    for family in (glyphs, fight, treasure, emblems):
        for name, markup in family.catalogue().items():
            save(f'icons/{name}', markup, SIZE, SIZE, -SIZE / 2, -SIZE / 2)
    # The nations' flags are 4 by 3, and so is the one that stands for no nation.
    width, height = emblems.WORLD_FLAG
    save('icons/world_flag', emblems.world_flag(), width, height, -width / 2, -height / 2)
