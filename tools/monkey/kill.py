#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it fights and buys coins through the stand-in store, and after
every kill checks what a player would find on the next launch:

- the store loads as it was left, with no damaged file set aside and no fall back to the backup;
- no purchase is half made: every order that the stand-in store counted has paid its coins, and no coins came
  without an order. The fights are training fights, which pay nothing, so the coins are the store's alone.

    tools/monkey/kill.py --playtest build/sanitize/playtest --kills 200 --jobs 2

Each line of work is one data folder that is killed again and again. A fault names the folder, which is kept.
"""

import argparse
import concurrent.futures
import json
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import go_home  # noqa: E402
import saves  # noqa: E402

COIN_PACK = 'FormShop/_IapItems:0'
COIN_PACK_COINS = 10_000
START_COINS = 1000
# The day of the year on which playtest's clock starts, and the time of day: the kills add up to far less than a day.
START_DAY = 4
# The stand-in store's count of its orders, in the platform's plain preferences (store 1 of the save file).
ORDERS = (1, 'standInStore.orders')
COINS = (0, 'Coins')
# A kill comes this long after the start, in real seconds: from the first menu to deep in a fight.
KILL_AFTER = (0.3, 12.0)
# Signs in the log that the next launch did not find the store as it was left.
LOST_STORE = ('is damaged', 'set aside', 'from the backup', 'started afresh')
SETTLE_SECONDS = 1


def stored(folder, entry):
    """A value of the save file, read without the game; 0 when absent."""
    database = sqlite3.connect(f'file:{folder / "save.db"}?mode=ro', uri=True)
    try:
        row = database.execute('SELECT value FROM entries WHERE store = ? AND key = ?', entry).fetchone()
    finally:
        database.close()
    return row[0] if row else 0


class Player:
    """Drives one run of the game until it is killed: buys coins, fights, goes home, again and again."""

    def __init__(self, playtest, folder, seed):
        self.process = subprocess.Popen([playtest, '--data', str(folder), '--seed', str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=open(folder / 'game.log', 'a', encoding='utf-8'), text=True, bufsize=1)
        self.rng = random.Random(seed)

    def do(self, line):
        try:
            self.process.stdin.write(line + '\n')
            self.process.stdin.flush()
            answer = self.process.stdout.readline()
        except (BrokenPipeError, ValueError):
            return None
        return json.loads(answer) if answer else None

    def play(self):
        while True:
            if go_home.walk(self.do, self.rng) and self.process.poll() is not None:
                return
            for line in ('tap FormMenu/_OnClickShop', f'until {COIN_PACK} 5', f'tap {COIN_PACK}',
                         'until Store/confirm 5', 'tap Store/confirm', f'wait {self.rng.uniform(0.2, 0.8):.2f}'):
                if self.do(line) is None:
                    return
            for line in ('battle training', 'until melee 20', f'fight {self.rng.uniform(1, 6):.1f}'):
                if self.do(line) is None:
                    return


def check_launch(playtest, folder):
    """What is wrong with the next launch: '' when the store loads whole."""
    run = subprocess.run([playtest, '--data', str(folder)], input=f'wait {SETTLE_SECONDS}\n', capture_output=True,
                         text=True, check=False, timeout=300)
    if run.returncode != 0:
        return f'the launch after the kill failed with status {run.returncode}:\n{run.stderr[-3000:]}'
    for sign in LOST_STORE:
        if sign in run.stderr:
            line = next(line for line in run.stderr.splitlines() if sign in line)
            return f'the launch after the kill did not find the store whole: {line}'
    return ''


def check_purchases(folder):
    orders = stored(folder, ORDERS)
    coins = stored(folder, COINS)
    if coins != START_COINS + orders * COIN_PACK_COINS:
        return f'{orders} orders but {coins} coins: a purchase was half made'
    return ''


def line_of_work(playtest, work, number, kills, seed, progress=False):
    folder = work / f'line-{number}'
    # The calendar is claimed for the day, so that only the store pays coins.
    assignments = saves.assignments('mid') + [f'Coins=int:{START_COINS}', f'keyPrevDay=int:{START_DAY}',
                                              f'keyResetDay=int:{START_DAY}']
    command = [playtest, '--data', str(folder)] + [part for value in assignments for part in ('--set', value)]
    subprocess.run(command, input='wait 1\n', capture_output=True, text=True, check=True)
    rng = random.Random(seed)
    orders = 0
    for kill in range(kills):
        player = Player(playtest, folder, seed * 1000 + kill)
        runner = threading.Thread(target=player.play, daemon=True)
        runner.start()
        time.sleep(rng.uniform(*KILL_AFTER))
        player.process.kill()
        player.process.wait()
        runner.join(timeout=30)
        fault = check_launch(playtest, folder) or check_purchases(folder)
        if fault:
            return kill + 1, orders, f'{folder}, kill {kill + 1}: {fault}'
        orders = stored(folder, ORDERS)
        if progress:
            print(f'line {number}: kill {kill + 1}, {orders} purchases completed so far', flush=True)
    shutil.rmtree(folder, ignore_errors=True)
    return kills, orders, ''


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--playtest', required=True, type=Path)
    parser.add_argument('--kills', type=int, default=200, help='in all')
    parser.add_argument('--jobs', type=int, default=2)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--progress', action='store_true', help='a line after each kill')
    parser.add_argument('--work', type=Path)
    arguments = parser.parse_args()

    work = arguments.work or Path(tempfile.mkdtemp(prefix='kills-'))
    work.mkdir(parents=True, exist_ok=True)
    playtest = str(arguments.playtest.resolve())
    per_line = [arguments.kills // arguments.jobs + (line < arguments.kills % arguments.jobs)
                for line in range(arguments.jobs)]
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(
            pool.map(lambda line: line_of_work(playtest, work, line, per_line[line], arguments.seed + line,
                                               arguments.progress), range(arguments.jobs)))
    faults = [fault for _, _, fault in results if fault]
    for fault in faults:
        print('FAULT', fault)
    print(f'{sum(kills for kills, _, _ in results)} kills, {sum(orders for _, orders, _ in results)} purchases '
          f'completed, {len(faults)} faults, in {time.monotonic() - start:.0f} s')
    if not faults and not arguments.work:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
