#!/usr/bin/env python3
"""Redraws the icons, logo, arenas and menu pictures in resources/art/, and resources/tables/arenas.json."""
import icons
import logo
import packs
from scenery import arenas, backgrounds, chapters, modes

if __name__ == '__main__':
    for family in (icons, logo, packs, arenas, backgrounds, chapters, modes):
        family.write_all()
