"""Reads a score from scores/ and turns each of its players into a MIDI file.

[song] gives the tempo and the form (its sections in order). [players] gives each player's General MIDI
program, level in dB, pan (0 to 127) and, for chord tones, the lowest root. A section has `chords`, one a
bar, and a line for each player that plays in it; `like` takes the other lines from another section.

A line is bars parted by "|", repeated to fill the section. A note is `what:sixteenths`, and keeps the
last length if it gives none. `what` is a pitch (`F#4`), a tone of the bar's chord (1, 3, 5, 8, 10, 12),
several of these joined by "+", or `r` for a rest. The `drums` line names a bar of drums.ini for each bar.
"""

import configparser
import itertools
import random
import re
import struct
from pathlib import Path

SCORES = Path(__file__).parent / "scores"
BAR = 16
TICKS_PER_STEP = 120
DRUM_CHANNEL = 9
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
THIRDS = {"": 4, "m": 3, "sus": 5}
DRUM_KEYS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "floor": 41, "hat": 42, "low": 45, "open": 46,
             "high": 48, "crash": 49, "ride": 51, "tambourine": 54, "conga": 63, "tumba": 64}
DRUM_VELOCITIES = {"X": 120, "x": 96, "o": 64}


def read_ini(path):
    parser = configparser.ConfigParser()
    parser.optionxform = str
    parser.read_string(path.read_text(), str(path))
    return parser


def split_note(text):
    """`F#m` gives (6, "m"), and `Bb4` (10, "4")."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", text).groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental], rest


def key_of(pitch):
    semitone, octave = split_note(pitch)
    return semitone + 12 * (int(octave) + 1)


def chord_key(degree, chord, lowest_root):
    semitone, quality = split_note(chord)
    octave, within = divmod(degree - 1, 7)
    root = lowest_root + (semitone - lowest_root) % 12
    return root + 12 * octave + {0: 0, 2: THIRDS[quality], 4: 7}[within]


def melodic_bar(text, chord, lowest_root):
    """Yields (step, length, key, velocity), leaning on the beats."""
    step, length = 0, BAR
    for note in text.split():
        what, _, written_length = note.partition(":")
        length = int(written_length or length)
        for name in what.split("+") if what != "r" else ():
            key = chord_key(int(name), chord, lowest_root) if name.isdigit() else key_of(name)
            yield step, length, key, 104 if step % 4 == 0 else 94
        step += length
    if step != BAR:
        raise ValueError(f"the bar '{text}' has {step} sixteenths")


def drum_bar(grid):
    for drum, strokes in grid.items():
        for step, stroke in enumerate(strokes.replace(" ", "")):
            if stroke != ".":
                yield step, 1, DRUM_KEYS[drum], DRUM_VELOCITIES[stroke]


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


class Score:
    def __init__(self, name):
        self.text = read_ini(SCORES / f"{name}.ini")
        self.drums = read_ini(SCORES / "drums.ini")
        self.tempo = self.text.getint("song", "tempo")
        self.sections = [self.section(title) for title in self.text["song"]["form"].split()]
        self.players = {player: row.split() for player, row in self.text["players"].items()}
        self.bars = sum(len(section["chords"].split()) for section in self.sections)
        self.seconds = self.bars * 4 * 60 / self.tempo

    def section(self, title):
        lines = dict(self.text[title])
        return self.section(lines["like"]) | lines if "like" in lines else lines

    def level(self, player):
        return float(self.players[player][1])

    def notes(self, player):
        first_step = 0
        for section in self.sections:
            line = section.get(player, "rest" if player == "drums" else "r")
            bars = line.split() if player == "drums" else line.split("|")
            for chord, bar in zip(section["chords"].split(), itertools.cycle(bars)):
                if player == "drums":
                    notes = drum_bar(self.drums[bar])
                else:
                    notes = melodic_bar(bar, chord, key_of(self.players[player][3]))
                yield from ((first_step + step, *rest) for step, *rest in notes)
                first_step += BAR

    def midi(self, player):
        """One player alone, with two empty bars after the end for the reverberation."""
        program, _, pan = self.players[player][:3]
        channel = DRUM_CHANNEL if player == "drums" else 0
        pan_control, reverb_control, reverb = 10, 91, 25 if player in ("drums", "bass") else 70
        events = [(0, b"\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big")),
                  (0, bytes((0xC0 | channel, int(program)))),
                  (0, bytes((0xB0 | channel, pan_control, int(pan)))),
                  (0, bytes((0xB0 | channel, reverb_control, reverb)))]
        for step, length, key, velocity in self.notes(player):
            start, end = step * TICKS_PER_STEP, (step + length) * TICKS_PER_STEP - TICKS_PER_STEP // 6
            events.append((start, bytes((0x90 | channel, key, velocity + random.randint(-5, 5)))))
            events.append((end, bytes((0x80 | channel, key, 0))))
        events.append(((self.bars + 2) * BAR * TICKS_PER_STEP, b"\xff\x2f\x00"))
        track, now = b"", 0
        for tick, message in sorted(events, key=lambda event: event[0]):
            track += variable_length(tick - now) + message
            now = tick
        return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 4 * TICKS_PER_STEP, b"MTrk", len(track)) + track
