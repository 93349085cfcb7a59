#!/usr/bin/env python3
"""Prints an SVG contact sheet of a table of the roster, put together from the committed pieces.

Usage: fighter_sheet.py heroes|humans|enemies|apes|allies [FIRST_ID [COUNT]] | rsvg-convert -o sheet.png
"""
import cmath
import itertools
import json
import math
import re
import sys
from typing import NamedTuple

from fighters.roster import ROSTER_FILE
from style import INK, SHADE, WHITE, mix
from svg import ART_ROOT, path, place, rect

SHADES = {"": (WHITE, 0), "pale": (WHITE, .7), "light": (WHITE, .35), "dark": (SHADE, .35),
          "deep": (SHADE, .65)}
COLUMNS, CELL_WIDTH, CELL_HEIGHT, GROUND = 8, 240, 310, 276
SKY = ('<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#3A2478"/>'
       '<stop offset=".6" stop-color="#8C58B0"/><stop offset="1" stop-color="#F0A0A4"/></linearGradient>')
piece_numbers = itertools.count()


class Pose(NamedTuple):
    """Joints as complex numbers about the hip. An arm is shoulder, elbow, wrist; a leg is knee, ankle."""
    chest: complex
    head: complex
    near_arm: tuple
    far_arm: tuple
    near_leg: tuple
    far_leg: tuple


STANCE = Pose(7 - 50j, 13 - 76j, (-6 - 47j, -30 - 28j, -22 + 0j), (18 - 47j, 42 - 29j, 58 - 52j),
              (-20 + 38j, -46 + 75j), (37 + 29j, 38 + 75j))
APE_STANCE = Pose(6 - 56j, 16 - 70j, (-30 - 58j, -60 - 16j, -56 + 28j), (40 - 56j, 66 - 16j, 64 + 28j),
                  (-27 + 26j, -23 + 50j), (29 + 24j, 26 + 50j))


def heading(start, end):
    return math.degrees(cmath.phase(end - start))


def capsule(start, end, first, last, bulge):
    def text(point):
        return f"{point.real:.1f} {point.imag:.1f}"

    side = (end - start) / abs(end - start) * -1j
    middle, swell = start + (end - start) * .35, side * max(first, last) * bulge
    return (f"M{text(start + side * first)}Q{text(middle + swell)} {text(end + side * last)}"
            f"A{last:.1f} {last:.1f} 0 0 1 {text(end - side * last)}"
            f"Q{text(middle - swell)} {text(start - side * first)}"
            f"A{first:.1f} {first:.1f} 0 0 1 {text(start + side * first)}Z")


class Figure:
    """Draws one row of the roster as resources/art/fighters/README.md describes."""

    def __init__(self, row):
        self.look = row["look"]
        self.palette = self.look["palette"]
        self.is_ape = row["kind"] == "Gorvan"
        self.pose = APE_STANCE if self.is_ape else STANCE

    def piece(self, slot, at=0j, angle=0, scale=1, flip=False, suffix=""):
        name = self.look["pieces"].get(slot)
        if not name:
            return ""
        text = (ART_ROOT / f"fighters/{slot}/{name}{suffix}.svg").read_text()
        text = re.sub(r"var\(--(\w+)-?(\w*)\)", lambda found: mix(self.palette[found[1]], *SHADES[found[2]]),
                      text)
        text = re.sub(r'(id="|url\(#)', rf"\1p{next(piece_numbers)}", re.sub(r"</?svg[^>]*>", "", text))
        return place(text, at.real, at.imag, scale, angle, flip)

    def limbs(self, role, *bones):
        colour = self.palette[role]
        coats = ((1.3, INK, 0, 0), (0, mix(colour, "#9A7CFF", .5), 0, 0),
                 (-.35, self.palette["accent"], .35, -.3), (-1.15, colour, -.55, .45))
        return "".join(place(path(capsule(start, end, first + grow, last + grow, bulge), fill), x, y)
                       for grow, fill, x, y in coats for start, end, first, last, bulge in bones)

    def arm(self, joints, is_near):
        shoulder, elbow, wrist = joints
        build = self.look["build"] * (1.2 if self.is_ape else 1)
        forearm = heading(elbow, wrist)
        return (self.limbs("skin", (shoulder, elbow, 6.4 * build, 4.2 * build, 1.15),
                           (elbow, wrist, 4.4 * build, 3.4 * build, 1.7 if self.is_ape else 1.3))
                + self.piece("sleeve", shoulder, heading(shoulder, elbow))
                + (self.piece("weapon", wrist, forearm) if is_near else "")
                + self.piece("hand", wrist, forearm, suffix="_fist")
                + self.piece("shoulder", shoulder, self.lean(), 1 if is_near else .85, not is_near))

    def leg(self, joints, side):
        knee, ankle = joints
        build = self.look["build"] * (.96 if self.is_ape else 1)
        return (self.limbs("legs", (complex(3 * side * build), knee, 7.6 * build, 4.8 * build, 1.15),
                           (knee, ankle, 4.9 * build, 3.4 * build, 1.25))
                + self.piece("foot", ankle) + self.piece("shin", ankle, heading(knee, ankle)))

    def lean(self):
        return heading(self.pose.chest, 0) - 90

    def standing(self):
        """The whole figure, with the ground at y 0."""
        pose, lean, scale = self.pose, self.lean(), self.look["scale"]
        build = self.look["build"] * (1.3 if self.is_ape else 1)
        trunk = self.limbs("skin", (pose.chest * .84, -2j, 13 * build, 6.6 * build,
                                    .85 if self.is_ape else .6),
                           (pose.chest, pose.head, 5.5, 5, 1))
        drawing = (self.piece("halo", pose.chest) + self.piece("back", pose.chest, lean)
                   + self.piece("cape", pose.chest) + self.piece("tail", 0j, lean)
                   + self.piece("crest", pose.head)
                   + self.arm(pose.far_arm, False) + self.leg(pose.far_leg, 1) + self.leg(pose.near_leg, -1)
                   + trunk + self.piece("torso", pose.chest, lean) + self.arm(pose.near_arm, True)
                   + self.piece("head", pose.head, 4) + self.piece("collar", pose.chest, lean))
        return place(drawing, 0, -(pose.far_leg[1].imag + 10) * scale, scale)

    def portrait(self, size):
        drawing = (self.piece("crest", 1 - 25j) + self.piece("bust")
                   + self.piece("shoulder", -23 + 5j) + self.piece("shoulder", 24 + 5j, flip=True)
                   + self.piece("head", 1 - 25j) + self.piece("collar"))
        return (f'<svg width="{size}" height="{size}" viewBox="-42 -70 84 84">'
                f'{rect(-42, -70, 84, 84, "#272163")}{drawing}</svg>')


def cell(row):
    figure = Figure(row)
    return (rect(0, 0, CELL_WIDTH, GROUND, "url(#sky)")
            + rect(0, GROUND, CELL_WIDTH, CELL_HEIGHT - GROUND, INK)
            + place(figure.standing(), CELL_WIDTH / 2, GROUND) + place(figure.portrait(60), 2, 2)
            + f'<text x="{CELL_WIDTH / 2}" y="{GROUND + 22}" fill="{WHITE}" font-family="sans-serif" '
              f'font-size="16" text-anchor="middle">{row["id"]} {row["name"]} ({row["rank"]})</text>')


def main(table, first=0, count=1000):
    rows = json.loads(ROSTER_FILE.read_text())[table][int(first):int(first) + int(count)]
    cells = "".join(place(cell(row), index % COLUMNS * CELL_WIDTH, index // COLUMNS * CELL_HEIGHT)
                    for index, row in enumerate(rows))
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{COLUMNS * CELL_WIDTH}" '
          f'height="{math.ceil(len(rows) / COLUMNS) * CELL_HEIGHT}">{SKY}{cells}</svg>')


if __name__ == "__main__":
    main(*sys.argv[1:]) if len(sys.argv) > 1 else sys.exit(__doc__)
