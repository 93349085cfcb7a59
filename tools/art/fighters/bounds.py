"""Measures a drawing, so that its file can have a tight view box. Paths may use M, L, H, V, Q, C and Z."""
import cmath
import math
import re
from xml.etree import ElementTree

CURVE_STEPS = 12
OVAL_STEPS = 32
VALUES_PER_COMMAND = {"M": 2, "L": 2, "H": 1, "V": 1, "Q": 4, "C": 6, "Z": 0}


def numbers(text):
    return [float(value) for value in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text)]


def on_curve(controls, share):
    while len(controls) > 1:
        controls = [start + (end - start) * share for start, end in zip(controls, controls[1:])]
    return controls[0]


def path_points(data):
    """Points along a path, as complex numbers."""
    points = []
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", data):
        values = numbers(text)
        if len(values) != VALUES_PER_COMMAND.get(command):
            raise ValueError(f"cannot measure '{command}{text}' in '{data}'")
        if command == "H":
            points.append(complex(values[0], points[-1].imag))
        elif command == "V":
            points.append(complex(points[-1].real, values[0]))
        elif command in "ML":
            points.append(complex(*values))
        elif command in "QC":
            controls = [points[-1], *map(complex, values[::2], values[1::2])]
            points += [on_curve(controls, step / CURVE_STEPS) for step in range(1, CURVE_STEPS + 1)]
    return points


def outline(element):
    def value(name):
        return float(element.get(name, element.get("r", 0)))

    if element.tag == "path":
        return path_points(element.get("d"))
    if element.tag == "rect":
        return [complex(value("x") + across, value("y") + down)
                for across in (0, value("width")) for down in (0, value("height"))]
    turns = (math.tau * step / OVAL_STEPS for step in range(OVAL_STEPS))
    return [complex(value("cx") + value("rx") * math.cos(turn), value("cy") + value("ry") * math.sin(turn))
            for turn in turns]


def dabs(element):
    """The (point, half of the stroke's width) pairs that cover an element."""
    if element.tag != "g":
        return [(point, float(element.get("stroke-width", 0)) / 2) for point in outline(element)]
    found = [dab for child in element for dab in dabs(child)]
    for step, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", element.get("transform", ""))):
        values = numbers(text)
        if step == "translate":
            found = [(point + complex(*values), reach) for point, reach in found]
        elif step == "rotate":
            found = [(point * cmath.rect(1, math.radians(values[0])), reach) for point, reach in found]
        else:
            found = [(complex(point.real * values[0], point.imag * values[1]), reach * max(map(abs, values)))
                     for point, reach in found]
    return found


def measure(markup, margin=0.5):
    """Width, height, left and top, in whole units."""
    found = dabs(ElementTree.fromstring(f"<g>{markup}</g>"))
    left = math.floor(min(point.real - reach for point, reach in found) - margin)
    top = math.floor(min(point.imag - reach for point, reach in found) - margin)
    right = math.ceil(max(point.real + reach for point, reach in found) + margin)
    bottom = math.ceil(max(point.imag + reach for point, reach in found) + margin)
    return right - left, bottom - top, left, top
