#!/usr/bin/env python3
"""Runs the real game window under Xvfb with software OpenGL, and prints its frame rate and CPU use.

Two runs of some seconds each at 1280x720: the main menu of a player past the lessons, and the first fight, where a
new player starts. The frame rate comes from the game's own log line at exit; the CPU use is its user and system time
over the wall time, so a game that sleeps between frames stays well below one core; that of its main thread alone
leaves out the software OpenGL driver's threads. Prints lines in bench's form,
"name value unit", with the target beside them. Needs Xvfb and a release build; not part of the tests.

    tools/bench/window_rate.py [--build build/release] [--seconds 10] [--display :91]
"""

import argparse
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


def run_window(build, display, data, seconds):
    env = dict(os.environ, DISPLAY=display, LIBGL_ALWAYS_SOFTWARE="1")
    game = subprocess.Popen([str(build / "brawlora"), "--data", data, "--size", f"{SIZE[0]}x{SIZE[1]}"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    # The first seconds belong to the start; the figures are taken from what follows.
    time.sleep(2)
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
    return int(found[1]) / float(found[2]), cpu, loop


def figure(name, value, unit, limit, at_least):
    met = value >= limit if at_least else value <= limit
    print(f"{name} {value:.2f} {unit} (target {'at least' if at_least else 'at most'} {limit} {unit}"
          f"{'' if met else ', missed'})")


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--build", type=Path, default=ROOT / "build" / "release")
    options.add_argument("--seconds", type=float, default=10)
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
                rate, cpu, loop = run_window(arguments.build, arguments.display, data, arguments.seconds)
                figure(f"window_{place}_frame_rate", rate, "fps", TARGET_RATE - 2, True)
                figure(f"window_{place}_cpu", cpu, "cores", MOST_CPU, False)
                # The game's own thread, without the threads of the software OpenGL driver.
                figure(f"window_{place}_main_thread_cpu", loop, "cores", MOST_CPU, False)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
