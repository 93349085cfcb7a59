#!/usr/bin/env python3
"""Rewrites resources/tables/roster.json and redraws the pieces in resources/art/fighters/."""
from fighters import pieces, roster

if __name__ == '__main__':
    roster.write_all()
    pieces.write_all()
