#!/usr/bin/env python3
"""Redraws the icons and the logo in resources/art/."""
import icons
import logo

if __name__ == '__main__':
    for family in (icons, logo):
        family.write_all()
