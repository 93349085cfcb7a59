#!/usr/bin/env python3
"""Plays a new player's road in the real game window, under Xvfb, with the mouse and the keys alone.

From an empty data folder: the first fight's lesson, the first win, home, the day's calendar, the upgrade lesson, the
second level chosen and won, a loss with the revive offer declined, a retry, and a restart. Every step leaves a
screenshot in the output folder, and strip.png puts them side by side. At the end the game's store is read back with
playtest, so that the coins, stars, levels and heroes kept across the restart are printed.

The places it clicks are those of the 1280x720 window. The fights are played by a plain key-presser, which does not
always win: a lost fight is retried, as a player would. It needs Xvfb, xdotool, xwd and ImageMagick, and a release
build. It is not part of the tests: a run takes some minutes of real time.

    tools/xvfb_road/road.py [--game build/release/brawlora] [--out /tmp/xvfb_road] [--display :78]
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
SIZE = (1280, 720)

# Where things are in the 1280x720 window.
MENTOR = (770, 500)
AD_CLOSE = (1087, 135)
RESULT_Y_WIN, RESULT_Y_LOSE = 665, 615
HOME_X, UPGRADE_X, NEXT_X = 395, 640, 885
MENU_HEROES, MENU_PLAY = (1090, 265), (1060, 620)
HERO_TILE, HERO_ACTION, BACK = (640, 625), (1045, 495), (60, 42)
STORY_MODE = (250, 400)
STORY_LEVEL = {2: (325, 545), 3: (470, 545)}
POPUP_NEXT, PICKER_PLAY = (797, 484), (1105, 645)
REVIVE_CLOSE = (908, 176)
CALENDAR_FIRST_DAY, GIFT_HERO_GREAT = (135, 185), (640, 605)
# Points that show whether something is on the screen, and the colour they have then: the revive offer's panel just
# under its ribbon, and the mentor's speech panel of both lessons.
REVIVE_PROBE, REVIVE_PANEL = (640, 200), (57, 42, 117)
MENTOR_PROBE, MENTOR_PANEL = (1000, 450), (50, 43, 120)
# The house card's cross turns red once the card may be closed.
AD_CLOSE_PROBE, AD_CLOSABLE = (1068, 120), (255, 93, 121)
# The lesson's hint above the fight, whose words change when a step is done.
HINT_AREA = "550x55+390+165"
HINT_PROBE, HINT_PANEL = (940, 175), (35, 26, 90)
POWER1_BUTTON, BLOCK_BUTTON = (993, 512), (1188, 500)

# The fight keys, as the controls screen lists them.
MELEE, BLAST, BEAM, ULTIMATE, TELEPORT, BLOCK, CHARGE = "j", "k", "l", "i", "o", "h", "n"
FORWARD = "d"

LEVEL_RESULT = re.compile(r'"level":(\d+),"difficulty":"\w+","duration":\d+,"status":"(\w+)"')


class Road:
    def __init__(self, game, out, display):
        self.game, self.out, self.display = game, out, display
        self.env = dict(os.environ, DISPLAY=display)
        self.data = Path(tempfile.mkdtemp(prefix="xvfb_road_"))
        self.log_path = out / "game.log"
        self.shots = []
        self.xvfb = self.process = None

    # The display and the game.

    def start_display(self):
        self.xvfb = subprocess.Popen(["Xvfb", self.display, "-screen", "0", f"{SIZE[0]}x{SIZE[1]}x24"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)

    def start_game(self):
        log = open(self.log_path, "a")
        self.process = subprocess.Popen([str(self.game), "--data", str(self.data)], env=self.env, stdout=log,
                                        stderr=subprocess.STDOUT)
        time.sleep(5)

    def stop_game(self):
        """As the window's owner would: the game hears a quit and ends by itself."""
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None

    def close(self):
        self.stop_game()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()

    # Looking and touching.

    def shot(self, name):
        path = self.out / f"{len(self.shots):02d}_{name}.png"
        dump = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True, check=True)
        subprocess.run(["convert", "xwd:-", str(path)], input=dump.stdout, check=True)
        self.shots.append(path)
        print(f"shot {path.name}", flush=True)

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def click(self, point, hold=0.08, settle=1.0):
        self.xdotool("mousemove", str(point[0]), str(point[1]))
        time.sleep(0.05)
        self.xdotool("mousedown", "1")
        time.sleep(hold)
        self.xdotool("mouseup", "1")
        time.sleep(settle)

    def key(self, name, hold=0.1, settle=0.2):
        self.xdotool("keydown", name)
        time.sleep(hold)
        self.xdotool("keyup", name)
        time.sleep(settle)

    # What the game says.

    def log_text(self):
        return self.log_path.read_text(errors="replace") if self.log_path.exists() else ""

    def results(self):
        return LEVEL_RESULT.findall(self.log_text())

    def wait_for_log(self, text, count, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.log_text().count(text) >= count:
                return True
            time.sleep(0.25)
        return False

    def close_house_card(self):
        """Waits for the card's countdown, and taps its cross until the card has gone."""
        self.wait_for_log("ads: interstitial shown", 1, 10)
        time.sleep(1)
        self.shot("house_card")
        deadline = time.time() + 15
        while time.time() < deadline and not self.shows(AD_CLOSE_PROBE, AD_CLOSABLE):
            time.sleep(0.3)
        for _ in range(3):
            self.click(AD_CLOSE, settle=1.5)
            if not self.shows(AD_CLOSE_PROBE, AD_CLOSABLE):
                return

    # Fights.

    def fight(self, limit=120):
        """Presses keys until the fight has a result; true for a win. Melee closes in by itself, and the skills
        fire whenever there is Ki enough for them."""
        before = len(self.results())
        deadline = time.time() + limit
        presses = 0
        while time.time() < deadline and len(self.results()) == before:
            presses += 1
            self.key(MELEE, 0.05, 0.12)
            if presses % 12 == 0:
                self.key(ULTIMATE, 0.05, 0.05)
                self.key(BEAM, 0.05, 0.05)
            if presses % 40 == 0:
                self.key(CHARGE, 1.2, 0.1)
            if presses % 100 == 0:
                self.shot("fighting")
        found = self.results()[before:]
        return bool(found) and found[-1][1] == "pass"

    def win_level(self, level):
        """Fights the level until it is won, retrying from the lose screen."""
        while True:
            time.sleep(5)
            self.shot(f"level{level}_start")
            won = self.fight()
            time.sleep(2)
            self.close_house_card()
            self.shot(f"level{level}_{'won' if won else 'lost'}")
            if won:
                return
            self.click((NEXT_X, RESULT_Y_LOSE), settle=1)

    # The road.

    def lesson(self):
        self.wait_for_mentor(30)
        self.shot("lesson_mentor")
        self.click(MENTOR, settle=1.5)
        self.step("stick", lambda: self.key(FORWARD, 0.6, 1))
        self.step("strike", lambda: self.key(MELEE, 0.08, 0.5), 12)
        self.step("combo", lambda: self.key(MELEE, 0.08, 0.45), 12)
        self.step("blast", lambda: self.key(BLAST, 0.08, 0.5), 20)
        self.step("charge", lambda: self.key(CHARGE, 3, 0.8))
        self.step("beam", lambda: self.click(POWER1_BUTTON, settle=3))
        self.step("block", lambda: self.click(BLOCK_BUTTON, hold=1.2, settle=1.5))
        self.step("teleport", lambda: self.key(TELEPORT, 0.1, 2))
        self.shot("lesson_ultimate")
        self.key(ULTIMATE, 0.1, 1)
        self.tap_mentor()
        self.shot("lesson_done")

    def calendar(self):
        """The day's calendar opens by itself on a new player's first way home: take the day's gift, a hero, and
        leave."""
        self.click(CALENDAR_FIRST_DAY, settle=1.5)
        self.shot("calendar_gift")
        self.click(GIFT_HERO_GREAT, settle=1.2)
        self.click(BACK, settle=2)

    def upgrade_lesson(self):
        self.click(MENU_HEROES, settle=1)
        self.wait_for_mentor()
        self.shot("upgrade_mentor")
        self.click(MENTOR, settle=1.2)
        self.click(HERO_TILE, settle=1.2)
        self.shot("upgrade_recruit")
        self.click(HERO_ACTION, settle=1)
        self.tap_mentor(1.5)
        self.click(HERO_TILE, settle=1.2)
        self.shot("upgrade_level_up")
        self.click(HERO_ACTION, settle=1)
        for _ in range(3):
            self.tap_mentor(1)
        self.shot("upgrade_done")
        self.click(BACK, settle=2)

    def choose_level(self, level):
        self.click(MENU_PLAY, settle=2)
        self.shot("modes")
        self.click(STORY_MODE, settle=2)
        self.shot("story")
        self.click(STORY_LEVEL[level], settle=1.5)
        self.shot(f"level{level}_popup")
        self.click(POPUP_NEXT, settle=2)
        self.shot(f"level{level}_pick")
        self.click(PICKER_PLAY, settle=2.5)
        self.shot(f"level{level}_versus")

    def lose_and_retry(self):
        """Stands still until the hero falls, turns the revive down, and tries again."""
        time.sleep(5)
        self.shot("level3_start")
        before = len(self.results())
        deadline = time.time() + 400
        while time.time() < deadline and not self.revive_offered():
            time.sleep(0.5)
        self.shot("revive_offer")
        self.click(REVIVE_CLOSE, settle=2)
        self.wait_for_log('"status":"fail"', self.log_text().count('"status":"fail"') + 1, 15)
        self.close_house_card()
        self.shot("level3_lost")
        if len(self.results()) > before:
            self.click((NEXT_X, RESULT_Y_LOSE), settle=6)
            self.shot("level3_retry")

    def revive_offered(self):
        return self.shows(REVIVE_PROBE, REVIVE_PANEL)

    def shows(self, point, colour, tolerance=12):
        """Whether the screen has about that colour at that point just now."""
        dump = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True, check=True)
        pattern = "%[fx:int(255*p{X,Y}.r)] %[fx:int(255*p{X,Y}.g)] %[fx:int(255*p{X,Y}.b)]"
        pixel = subprocess.run(["convert", "xwd:-", "-format", pattern.replace("X", str(point[0])).replace(
            "Y", str(point[1])), "info:"], input=dump.stdout, capture_output=True, check=True).stdout.split()
        return all(abs(int(value) - wanted) <= tolerance for value, wanted in zip(pixel, colour))

    def hint(self):
        """A small print of the lesson's hint, enough to tell one step's words from another's."""
        dump = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True, check=True)
        return subprocess.run(["convert", "xwd:-", "-crop", HINT_AREA, "-resize", "60x5!", "-depth", "4", "txt:-"],
                              input=dump.stdout, capture_output=True, check=True).stdout

    def step(self, name, action, tries=6):
        """Does what the lesson asks until its hint moves on, as a player who was too early would do it again."""
        deadline = time.time() + 15
        while time.time() < deadline and not self.shows(HINT_PROBE, HINT_PANEL):
            time.sleep(0.3)
        self.shot(f"lesson_{name}")
        before = self.hint()
        for _ in range(tries):
            action()
            if self.hint() != before:
                return
        print(f"the lesson did not move on from {name}", flush=True)

    def wait_for_mentor(self, timeout=20):
        """A tap before the mentor has finished speaking up goes to nobody."""
        deadline = time.time() + timeout
        while time.time() < deadline and not self.shows(MENTOR_PROBE, MENTOR_PANEL):
            time.sleep(0.3)
        time.sleep(0.5)

    def tap_mentor(self, settle=1.2):
        self.wait_for_mentor()
        self.click(MENTOR, settle=settle)

    def run(self):
        self.start_display()
        self.start_game()
        self.lesson()
        self.win_level(1)
        self.click((HOME_X, RESULT_Y_WIN), settle=4)
        self.shot("home")
        self.calendar()
        self.upgrade_lesson()
        self.shot("home_again")
        self.choose_level(2)
        self.win_level(2)
        self.click((HOME_X, RESULT_Y_WIN), settle=4)
        self.choose_level(3)
        self.lose_and_retry()
        self.stop_game()
        self.start_game()
        time.sleep(2)
        self.shot("after_restart")
        self.stop_game()
        self.strip()
        self.report()

    def strip(self):
        """All the shots, four to a row, at a quarter of their size."""
        rows = []
        for start in range(0, len(self.shots), 4):
            row = self.out / f"row{start // 4:02d}.png"
            pictures = [str(path) for path in self.shots[start:start + 4]]
            subprocess.run(["convert", *pictures, "-resize", "320x180", "+append", str(row)], check=True)
            rows.append(str(row))
        subprocess.run(["convert", *rows, "-append", str(self.out / "strip.png")], check=True)
        for row in rows:
            os.remove(row)

    def report(self):
        playtest = self.game.parent / "playtest"
        script = "\n".join(f"get {key}" for key in ("Coins", "levelStoryMax_", "keyStarCollect", "Char_Unlock_7",
                                                      "Char_Level_0"))
        answer = subprocess.run([str(playtest), "--data", str(self.data)], input=script, capture_output=True,
                                text=True)
        print("kept after the restart:")
        print(answer.stdout)
        print("results:", self.results())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", type=Path, default=ROOT / "build/release/brawlora")
    parser.add_argument("--out", type=Path, default=Path(tempfile.gettempdir()) / "xvfb_road")
    parser.add_argument("--display", default=":78")
    options = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwd", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing")
    options.out.mkdir(parents=True, exist_ok=True)
    road = Road(options.game.resolve(), options.out, options.display)
    try:
        road.run()
    finally:
        road.close()


if __name__ == "__main__":
    main()
