#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it fights and buys through the stand-in store (a coin pack, an
offer pack with its heroes, the weekly subscription), and after every kill checks what a player would find on the next
launch:

- the store loads as it was left, with no damaged file set aside and no fall back to the backup;
- no purchase is half made: every order that the stand-in store counted is recorded (a pack as bought, a week of the
  subscription at its end) and has paid all it gives (coins, PvP coins, souls, isle fights, heroes and their levels),
  and nothing was paid without an order. The fights are training fights, which pay nothing, the calendar and the
  subscriber's gift of the day are claimed before the first launch, so all that changes is the store's.

    tools/monkey/kill.py --playtest build/sanitize/playtest --kills 200 --jobs 2

Each line of work is one data folder that is killed again and again. A fault names the folder, which is kept.
"""

import argparse
import concurrent.futures
import datetime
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
# The offer packs that give heroes, by their place in the list of packs (the button's argument).
HERO_PACKS = range(1, 10)
PACK_BUTTON = 'FormSelectPack/_OnClickPack:'
# What one week of the subscription gives, and what the first week adds.
WEEK = {'Coins': 25_000, 'keyPvpCoin': 40, 'keySoul2': 2, 'keySoul5': 0}
FIRST_WEEK = {'Coins': 10_000, 'keyPvpCoin': 10, 'keySoul2': 0, 'keySoul5': 1}
FREE_ISLE_FIGHTS = (0, 'keyCountFreeApe')
MOST_FREE_ISLE_FIGHTS = 4
TRIALED = (1, 'keySubcriptionTrialed')
WEEK_ENDS = (1, 'standInStore.subscription.brw_vipweekly.expires')
# The steady clock of a new data folder starts here; the kills add up to far less than a week on it.
STEADY_START = datetime.datetime(2027, 1, 4, 12)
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


def hero_packs():
    """For each hero pack's button: its record's key, its coins, and its heroes with the levels it gives them."""
    packs = json.loads((saves.TABLES / 'shop.json').read_text(encoding='utf-8'))['packs']
    return {number: (f'key{packs[number - 1]["pack"]}', packs[number - 1]['coins'],
                     {gift['hero']: gift['level'] for gift in packs[number - 1]['heroes']})
            for number in HERO_PACKS}


PACKS = hero_packs()


class Account:
    """What the store holds of everything that a purchase here changes."""

    def __init__(self, folder):
        self.orders = stored(folder, ORDERS)
        self.purse = {key: stored(folder, (0, key)) for key in WEEK}
        self.isle_fights = stored(folder, FREE_ISLE_FIGHTS)
        self.trialed = stored(folder, TRIALED)
        week_ends = stored(folder, WEEK_ENDS)
        self.weeks = ((datetime.datetime.fromisoformat(week_ends) - STEADY_START) // datetime.timedelta(days=7)
                      if week_ends else 0)
        self.packs = {number for number, (key, _, _) in PACKS.items() if stored(folder, (0, key)) == 1}
        heroes = {hero for _, _, gifts in PACKS.values() for hero in gifts}
        self.heroes = {hero: (stored(folder, (0, f'Char_Unlock_{hero}')) in ('True', 'true'),
                              stored(folder, (0, f'Char_Level_{hero}'))) for hero in heroes}


class Player:
    """Drives one run of the game until it is killed: buys something, goes home, fights, again and again."""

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

    def lines(self, *lines):
        """False once the game has gone."""
        return all(self.do(line) is not None for line in lines)

    def buy_coins(self):
        return self.lines('tap FormMenu/_OnClickShop', f'until {COIN_PACK} 5', f'tap {COIN_PACK}')

    def buy_pack(self):
        if not self.lines('tap FormMenu/_OnClickPack', 'until FormSelectPack 5', 'wait 0.6'):
            return False
        screen = self.do('screen')
        if screen is None:
            return False
        offered = [button for button in screen.get('buttons', [])
                   if button.startswith(PACK_BUTTON) and int(button[len(PACK_BUTTON):]) in HERO_PACKS]
        if not offered:
            return self.buy_coins() if go_home.walk(self.do, self.rng) == '' else False
        return self.lines(f'tap {self.rng.choice(offered)}', 'until UIPack/_BuyClick 5', 'tap UIPack/_BuyClick')

    def subscribe(self):
        return self.lines('tap FormMenu/_OnClickOpenSubscription', 'until UISubcription/_SubClick 5',
                          'tap UISubcription/_SubClick')

    def play(self):
        errands = [self.buy_coins, self.buy_pack, self.subscribe]
        while True:
            if go_home.walk(self.do, self.rng) and self.process.poll() is not None:
                return
            if not self.rng.choice(errands)():
                return
            if not self.lines('until Store/confirm 5', 'tap Store/confirm', f'wait {self.rng.uniform(0.2, 0.8):.2f}'):
                return
            if go_home.walk(self.do, self.rng) and self.process.poll() is not None:
                return
            if not self.lines('battle training', 'until melee 20', f'fight {self.rng.uniform(1, 6):.1f}'):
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


def completed(start, now):
    """The orders between two readings, by what they recorded: coin packs, the offer packs bought, and weeks."""
    packs = now.packs - start.packs
    weeks = now.weeks - start.weeks
    return now.orders - start.orders - len(packs) - weeks, packs, weeks


def check_purchases(start, now):
    """'' when the store holds exactly what its orders give, going by what they recorded."""
    coin_packs, packs, weeks = completed(start, now)
    done = f'{now.orders - start.orders} orders: {coin_packs} coin packs, packs {sorted(packs)}, {weeks} weeks'
    if coin_packs < 0 or weeks < 0 or start.packs - now.packs:
        return f'{done}: more recorded than ordered, or a record lost'
    first_week = weeks > 0 and not start.trialed
    if bool(now.trialed) != (bool(start.trialed) or weeks > 0):
        return f'{done}, but the first week is {"" if now.trialed else "not "}marked'
    for key in WEEK:
        expected = start.purse[key] + weeks * WEEK[key] + first_week * FIRST_WEEK[key]
        if key == COINS[1]:
            expected += coin_packs * COIN_PACK_COINS + sum(PACKS[number][1] for number in packs)
        if now.purse[key] != expected:
            return f'{done}, but {key} is {now.purse[key]} where {expected} was due: a purchase was half made'
    expected = start.isle_fights if start.isle_fights >= MOST_FREE_ISLE_FIGHTS else min(
        start.isle_fights + weeks, MOST_FREE_ISLE_FIGHTS)
    if now.isle_fights != expected:
        return f'{done}, but {now.isle_fights} free isle fights where {expected} were due'
    for hero, (owned, level) in start.heroes.items():
        gifts = [PACKS[number][2][hero] for number in packs if hero in PACKS[number][2]]
        due = (True, max([level] + gifts)) if gifts else (owned, level)
        if now.heroes[hero] != due:
            return f'{done}, but hero {hero} is (owned, level) {now.heroes[hero]} where {due} was due'
    return ''


def new_player(playtest, folder):
    """The `mid` save in `folder`, launched once; what its store holds."""
    shutil.rmtree(folder, ignore_errors=True)
    # The calendar and the subscriber's gift are claimed for the day, so that only the store pays.
    assignments = saves.assignments('mid') + [f'Coins=int:{START_COINS}', f'keyPrevDay=int:{START_DAY}',
                                              f'keyResetDay=int:{START_DAY}', f'keyResetSubNewDay=int:{START_DAY}']
    command = [playtest, '--data', str(folder)] + [part for value in assignments for part in ('--set', value)]
    subprocess.run(command, input='wait 1\n', capture_output=True, text=True, check=True)
    return Account(folder)


def line_of_work(playtest, work, number, kills, seed, progress=False):
    """Kills, the orders completed (coin packs, offer packs, weeks) and a fault. A player who has bought every offer
    pack and holds the subscription has nothing left to buy but coins: a new one takes over the folder."""
    folder = work / f'line-{number}'
    start = new_player(playtest, folder)
    rng = random.Random(seed)
    totals = [0, 0, 0]
    for kill in range(kills):
        player = Player(playtest, folder, seed * 1000 + kill)
        runner = threading.Thread(target=player.play, daemon=True)
        runner.start()
        time.sleep(rng.uniform(*KILL_AFTER))
        player.process.kill()
        player.process.wait()
        runner.join(timeout=30)
        fault = check_launch(playtest, folder)
        now = Account(folder) if not fault else start
        fault = fault or check_purchases(start, now)
        coin_packs, packs, weeks = completed(start, now)
        orders = [total + count for total, count in zip(totals, (coin_packs, len(packs), weeks))]
        if fault:
            return kill + 1, orders, f'{folder}, kill {kill + 1}: {fault}'
        if progress:
            print(f'line {number}: kill {kill + 1}; completed so far: {orders[0]} coin packs, {orders[1]} offer packs, '
                  f'{orders[2]} weeks', flush=True)
        if now.packs == set(HERO_PACKS) and now.weeks > 0:
            totals = orders
            start = new_player(playtest, folder)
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
    coin_packs, packs, weeks = (sum(orders[kind] for _, orders, _ in results) for kind in range(3))
    print(f'{sum(kills for kills, _, _ in results)} kills, {coin_packs + packs + weeks} purchases completed '
          f'({coin_packs} coin packs, {packs} offer packs, {weeks} weeks of the subscription), {len(faults)} faults, '
          f'in {time.monotonic() - start:.0f} s')
    if not faults and not arguments.work:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
