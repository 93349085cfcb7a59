#!/usr/bin/env python3
"""Runs the real game window under Xvfb with software OpenGL, and prints its frame rate and CPU use.

At 1280x720, in the main menu of a player past the lessons, and in the first fight, where a new player starts. Each
run begins with the start (loading, rasterising and uploading pictures, and for the fight the change of scene and the
fighters' entrance), whose frames come slowly; the rate that the window holds is taken after it. The game's own log
line at exit counts the frames of the whole time that the window was open, the start included, so the steady rate is
counted by the software OpenGL driver instead, which writes the frames of each half second to a file when asked to
(its heads-up display, kept hidden). Both are printed, with the slowest half second after the start; bench times the
start itself. The CPU use is the user and system time over the wall time after the start: that of the game's main
thread stays well below one core when it sleeps between frames, while the whole process's adds the driver's
threads, which fill the pixels as a graphics card would and have no target. Prints lines
in bench's form, "name value unit", with the target beside them. Needs Xvfb and a release build; not part of the
tests.

    tools/bench/window_rate.py [--build build/release] [--seconds 10] [--start 6] [--display :91]
"""

import argparse
import math
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "tools" / "xvfb_road"))
from road import SIZE  # noqa: E402  The window size that the road harness clicks in.

FRAMES = re.compile(r"The window showed (\d+) frames in ([\d.]+) s")
# The seconds over which the driver counts frames.
PERIOD = 0.5
TARGET_RATE = 60
# Well below one core: the game sleeps between frames instead of spinning.
MOST_CPU = 0.5
# What a player past the lessons has in the store, so that the menu opens and nothing opens over it.
PAST_THE_LESSONS = ["keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyPrevDay=int:4"]


def cpu_seconds(pid, thread=None):
    """Of the whole process, or of one of its threads."""
    stat = Path(f"/proc/{pid}/task/{thread}/stat" if thread else f"/proc/{pid}/stat")
    fields = stat.read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run_window(build, display, data, start, seconds):
    """The frame rate of the whole run and those of its half seconds after the start, and the CPU use after it."""
    with tempfile.TemporaryDirectory() as counts:
        env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_HUD="fps",
                   GALLIUM_HUD_PERIOD=str(PERIOD), GALLIUM_HUD_VISIBLE="false", GALLIUM_HUD_DUMP_DIR=counts)
        game = subprocess.Popen([str(build / "brawlora"), "--data", data, "--size", f"{SIZE[0]}x{SIZE[1]}"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        time.sleep(start)
        cpu_before, loop_before, began = cpu_seconds(game.pid), cpu_seconds(game.pid, game.pid), time.monotonic()
        time.sleep(seconds)
        spent = time.monotonic() - began
        cpu = (cpu_seconds(game.pid) - cpu_before) / spent
        loop = (cpu_seconds(game.pid, game.pid) - loop_before) / spent
        game.send_signal(signal.SIGTERM)
        log = game.communicate(timeout=30)[1]
        found = FRAMES.search(log)
        if not found:
            sys.exit(f"the game did not report its frames:\n{log[-2000:]}")
        rates = Path(counts) / "fps"
        if not rates.exists():
            sys.exit("the software OpenGL driver did not count the frames: is it Mesa's?")
        # The driver's counts begin with the first frame, a little after the game was started: what is left out of
        # them is at least `start` seconds.
        steady = [float(line) for line in rates.read_text().split()][math.ceil(start / PERIOD):]
    if not steady:
        sys.exit("no frames counted after the start: give more --seconds")
    return int(found[1]) / float(found[2]), steady, cpu, loop


def figure(name, value, unit, limit, at_least):
    met = value >= limit if at_least else value <= limit
    print(f"{name} {value:.2f} {unit} (target {'at least' if at_least else 'at most'} {limit} {unit}"
          f"{'' if met else ', missed'})")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--build", type=Path, default=ROOT / "build" / "release")
    options.add_argument("--seconds", type=float, default=10, help="the time measured after the start")
    options.add_argument("--start", type=float, default=6, help="the time left to the start")
    options.add_argument("--display", default=":91")
    arguments = options.parse_args()

    xvfb = subprocess.Popen(["Xvfb", arguments.display, "-screen", "0", f"{SIZE[0]}x{SIZE[1]}x24"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        if xvfb.poll() is not None:
            sys.exit(f"Xvfb could not take display {arguments.display}: choose another with --display")
        with tempfile.TemporaryDirectory() as menu_data, tempfile.TemporaryDirectory() as fight_data:
            sets = [word for key in PAST_THE_LESSONS for word in ("--set", key)]
            subprocess.run([str(arguments.build / "playtest"), "--data", menu_data, *sets], input="",
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, text=True)
            for place, data in (("menu", menu_data), ("fight", fight_data)):
                whole, steady, cpu, loop = run_window(arguments.build, arguments.display, data, arguments.start,
                                                      arguments.seconds)
                figure(f"window_{place}_frame_rate", sum(steady) / len(steady), "fps", TARGET_RATE - 2, True)
                print(f"window_{place}_slowest_half_second {min(steady):.2f} fps")
                print(f"window_{place}_frame_rate_with_the_start {whole:.2f} fps")
                # The driver's threads fill the pixels that a graphics card would, so the whole process has no target:
                # whether the game sleeps between frames shows in its own thread.
                print(f"window_{place}_cpu {cpu:.2f} cores")
                figure(f"window_{place}_main_thread_cpu", loop, "cores", MOST_CPU, False)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
