#!/usr/bin/env python3
"""Remakes resources/audio/ and measures it: `render.py [NAME...]`, by default every clip.

Needs the Debian packages sox, fluidsynth and musescore-general-soundfont-small.
"""

import math
import random
import subprocess
import sys
import tempfile
from multiprocessing import Pool
from pathlib import Path

import measure
from clips import CLIPS, RAW, loudness, sox
from score import Score
from signals import RATE, count, gain_of, high_pass, scaled

SOUND_FONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
KNEE = 0.5
CEILING = 0.76  # leaves room for the peaks that Vorbis adds
SILENCE = gain_of(-52)
STEM_LEVEL = -26  # dB
JINGLE_TAIL = 0.5  # seconds


def stem_gain(stem, level):
    """Players are balanced by their loudest half second, as the instruments' own levels differ widely."""
    samples = sox(stem, *RAW, "-c", 1, "-")
    window = count(0.5)
    loudest = max(math.hypot(*samples[start:start + window]) for start in range(0, len(samples), window // 2))
    return gain_of(STEM_LEVEL + level) * math.sqrt(window) / loudest


def faded(samples, seconds):
    fade = count(seconds)
    return [sample * min(1, (len(samples) - index) / fade) for index, sample in enumerate(samples)]


def perform(clip):
    """Plays a score. What rings on after the end of a loop is laid over its start."""
    score = Score(Path(clip.name).name)
    inputs = []
    with tempfile.TemporaryDirectory() as folder:
        for player in score.players:
            midi, stem = Path(folder, f"{player}.mid"), Path(folder, f"{player}.wav")
            midi.write_bytes(score.midi(player))
            subprocess.run(["fluidsynth", "-niq", "-r", str(RATE), "-O", "float", "-F", stem,
                            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.55",
                            SOUND_FONT, midi], check=True, capture_output=True)
            inputs += ["-v", stem_gain(stem, score.level(player)), stem]
        mix = sox("-m", *inputs, *RAW, "-c", clip.channels, "-", "highpass", 35).tolist()
    if not clip.loops:
        return faded(mix[:count(score.seconds + JINGLE_TAIL)], JINGLE_TAIL)
    length = count(score.seconds) * clip.channels
    for index, sample in enumerate(mix[length:]):
        mix[index] += sample
    return mix[:length]


def limited(sample):
    """Rounds off what passes the knee. It has no memory, so it cannot put a seam in a loop."""
    over, room = abs(sample) - KNEE, CEILING - KNEE
    return sample if over <= 0 else math.copysign(KNEE + room * math.tanh(over / room), sample)


def levelled(clip, samples):
    """Limiting costs some loudness, so the gain is found in a few rounds."""
    gain, result = 1.0, samples
    for _ in range(3):
        gain *= gain_of(clip.level - loudness(clip, result))
        result = list(map(limited, scaled(samples, gain)))
    return result


def trimmed(samples):
    """Cuts the inaudible end, since a menu sound is dropped for as long as the last one plays."""
    end = max(index for index, sample in enumerate(samples) if abs(sample) > SILENCE)
    return faded(samples[:end], 0.01)


def render(clip):
    random.seed(clip.name)
    samples = clip.recipe() if clip.recipe else perform(clip)
    samples = levelled(clip, samples) if clip.loops else trimmed(levelled(clip, high_pass(samples, 30)))
    clip.path.parent.mkdir(parents=True, exist_ok=True)
    quality = 4 if clip.group == "music" else 5
    sox(*RAW, "-c", clip.channels, "-", "-C", quality, "--comment", "", clip.path, samples=samples)


def main(names):
    unknown = set(names) - {clip.name for clip in CLIPS}
    if unknown:
        return f"no such clip: {', '.join(sorted(unknown))}"
    with Pool() as pool:
        pool.map(render, [clip for clip in CLIPS if not names or clip.name in names], chunksize=1)
    return measure.main()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
