#!/usr/bin/env python3
"""Measures the encoded clips in resources/audio/ and prints a line for each. Needs only sox.

Fails on clipping, a level off its group's, a late start, a cut end, a seam or gap in a loop, a short
track, and a name in sounds.json that is no clip.
"""

import json
import math
import sys
from multiprocessing import Pool

from clips import AUDIO, CLIPS, RAW, RESOURCES, decibels, loudness, sox
from signals import RATE, count

HIGHEST_PEAK = -0.5  # dB
LEVEL_TOLERANCE = 1.0  # dB
AUDIBLE = -40  # dB
LATEST_START = 0.06  # seconds
DEEPEST_SEAM_DIP = -15  # dB
SHORTEST_TRACK = 45  # seconds
LARGEST_TOTAL = 7 * 2 ** 20  # bytes


def peak(samples):
    return decibels(max(map(abs, samples)))


def rms(samples):
    return decibels(math.hypot(*samples) / math.sqrt(len(samples)))


def seam_faults(channel):
    """A click is a step over the join larger than the steps round it; a gap is a hush beside it."""
    near = count(0.02)
    before, after = channel[-near:], channel[:near]
    largest_step = max(abs(b - a) for side in (before, after) for a, b in zip(side, side[1:]))
    if abs(after[0] - before[-1]) > largest_step:
        yield "clicks at the loop point"
    if min(rms(before), rms(after)) - rms(channel) < DEEPEST_SEAM_DIP:
        yield "has a gap at the loop point"


def examine(clip):
    """Returns the clip's line of the report, and its faults."""
    samples = sox(clip.path, *RAW, "-")
    seconds, level, highest = len(samples) / clip.channels / RATE, loudness(clip, samples), peak(samples)
    checks = {
        "clips": highest > HIGHEST_PEAK,
        f"is not at {clip.level} dB": abs(level - clip.level) > LEVEL_TOLERANCE,
        "starts late": peak(samples[:count(LATEST_START)]) < AUDIBLE,
        "is cut off": not clip.loops and peak(samples[-count(0.002):]) > AUDIBLE,
        "is too short": clip.group == "music" and seconds < SHORTEST_TRACK,
    }
    faults = [fault for fault, found in checks.items() if found]
    for channel in range(clip.channels) if clip.loops else ():
        faults += seam_faults(samples[channel::clip.channels])
    line = f"{clip.name:28} {clip.group:10} {seconds:6.2f} s  level {level:5.1f} dB  peak {highest:5.1f} dB"
    return line, [f"{clip.name} {fault}" for fault in faults]


def table_faults():
    known = {clip.name for clip in CLIPS}
    for key, value in json.loads((RESOURCES / "tables" / "sounds.json").read_text()).items():
        names = [value] if isinstance(value, str) else value
        yield from (f"{key} names {name}, which is no clip" for name in names if name not in known)


def main():
    faults = list(table_faults())
    with Pool() as pool:
        for line, clip_faults in pool.map(examine, CLIPS, chunksize=1):
            print(line)
            faults += clip_faults
    total = sum(path.stat().st_size for path in AUDIO.rglob("*.ogg"))
    print(f"{len(CLIPS)} clips, {total / 2 ** 20:.2f} MiB")
    if total > LARGEST_TOTAL:
        faults.append("the clips together are too large")
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
