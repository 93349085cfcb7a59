#!/usr/bin/env python3
"""Kills the game with SIGKILL while it fights and buys through the stand-in store, at random moments or just as an
order completes, and after every kill checks what a player would find on the next launch:

- the store loads as it was left, with no damaged file set aside and no fall back to the backup;
- no purchase is half made: every order that the stand-in store counted is recorded and has paid all it gives, and
  nothing was paid without an order. The fights are training fights, which pay nothing, the calendar and the
  subscriber's gift of the day are claimed before the first launch, so all that changes is the store's.

Each presentation sells its own things, and a line of work buys what its presentation sells:

- the usual one: the first coin pack of the shop, the offer packs (heroes, coins, the double-coin and no-ads flags) and
  the weekly subscription;
- the review one: the same coin pack and subscription, its own offer packs (the same keys followed by "Human", and
  heroes of its own roster), the VIP pack and the membership of its pack list, the heroes of its flash sale and the
  eight soul deals of its daily deals.

    tools/monkey/kill.py --playtest build/sanitize/playtest --kills 200 --jobs 2 --presentations review

Each line of work is one data folder that is killed again and again; the lines take the presentations in turn. A fault
names the folder, which is kept.
"""

import argparse
import collections
import concurrent.futures
import datetime
import itertools
import json
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import go_home  # noqa: E402
import saves  # noqa: E402

COIN_PACK = 'FormShop/_IapItems:0'
COIN_PACK_COINS = 10_000
START_COINS = 1000
# The offer packs that the list can offer, by their place in the list of packs (the button's argument): all but the
# holiday pack, which is never listed.
LISTED_PACKS = range(1, 12)
PACK_BUTTON = 'FormSelectPack/_OnClickPack:'
# The records of the packs whose key is not "key" and the pack's name. The review presentation keeps its own records of
# the packs that give heroes: the same keys followed by "Human".
REVIEW_RECORDS = range(1, 10)
PACK_RECORDS = {'DoubleCoinPack': 'keyDoubleCoinpack'}
PACK_FLAGS = {'doubleCoin': 'keyIsDoubleCoin', 'removeAds': 'keyIsRemoveAds'}
# Where the review presentation's packs put the heroes that their rows name: its roster is another, shorter list.
REVIEW_HEROES = {85: 1, 86: 3, 87: 6, 88: 2, 89: 5, 90: 4, 91: 8, 92: 10, 93: 7, 94: 9, 95: 11}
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
COINS = 'Coins'
PVP_COINS = 'keyPvpCoin'
# A kill comes this long after the start, in real seconds: from the first menu to deep in a fight.
KILL_AFTER = (0.3, 12.0)
# Half of the kills are aimed at a purchase instead: they come this long after one of the first few confirmations, in
# real seconds, which at the speed at which playtest runs the menus spans the order's completion.
AIMED_SHARE = 0.5
AIMED_AFTER = (0.0, 0.03)
MOST_CONFIRMATIONS = 3
# The stand-in store completes an order this long after its confirmation, in the game's seconds.
COMPLETION_SECONDS = 0.5
# Signs in the log that the next launch did not find the store as it was left.
LOST_STORE = ('is damaged', 'set aside', 'from the backup', 'started afresh')
SETTLE_SECONDS = 1
PRESENTATIONS = ['usual', 'review']


@dataclass(frozen=True)
class Pack:
    record: str
    coins: int
    heroes: dict  # the hero's place in the presentation's roster: the level that the pack raises it to
    flags: tuple = ()


@dataclass(frozen=True)
class OneOff:
    """A purchase that is sold once: the entry of the pack list that opens its screen, that screen's buy button, the
    record that it is owned, the mark that keeps its grant from being paid twice, and what it gives."""
    entry: str
    buy: str
    record: str
    granted: str
    pvp_coins: int = 0
    flags: tuple = ()


@dataclass(frozen=True)
class Deal:
    record: str
    souls: str
    count: int


@dataclass
class Shop:
    """What a presentation sells here, and where the store keeps each order's record."""
    name: str
    hero_prefix: str
    packs: dict
    one_offs: dict = field(default_factory=dict)
    sale: dict = field(default_factory=dict)  # the flash sale's slot: the hero it sells
    deals: dict = field(default_factory=dict)

    def heroes(self):
        return sorted({hero for pack in self.packs.values() for hero in pack.heroes} | set(self.sale.values()))

    def flags(self):
        return sorted({flag for offer in (*self.packs.values(), *self.one_offs.values()) for flag in offer.flags})


def _table(name):
    return json.loads((saves.TABLES / name).read_text(encoding='utf-8'))


def _packs(rows, review):
    packs = {}
    for number in LISTED_PACKS:
        row = rows[number - 1]
        record = PACK_RECORDS.get(row['pack'], f'key{row["pack"]}')
        heroes = {gift['hero']: gift['level'] for gift in row['heroes']}
        if review and number in REVIEW_RECORDS:
            record += 'Human'
            heroes = {REVIEW_HEROES[hero]: level for hero, level in heroes.items()}
        flags = tuple(key for name, key in PACK_FLAGS.items() if row.get(name))
        packs[number] = Pack(record, row['coins'], heroes, flags)
    return packs


def _shops():
    shop = _table('shop.json')
    usual = Shop('usual', '', _packs(shop['packs'], review=False))
    deals = _table('daily_deals.json')['packs']
    # Review deal j sells pack j's souls of the tier after j's.
    review = Shop('review', 'Human_', _packs(shop['reviewPacks'], review=True),
                  one_offs={
                      'vip': OneOff('FormSelectPack/_OnClickVip', 'FormPackVipPvp/_OnClickBuyVip', 'keyVipPvp',
                                    'keyRestoreVipPvp', pvp_coins=300),
                      'member': OneOff('FormSelectPack/_OnClickMember', 'FormDragonMemberHuman/_OnClickBuy',
                                       'keyBoughtedBattlepass', 'keyRestoreDragonMember', flags=('keyIsRemoveAds',)),
                  },
                  sale=dict(enumerate(_table('flash_sale.json')['review'])),
                  deals={j: Deal(f'PurchaseOkPackHuman_{j}', f'keySoul{j + 2}', pack['souls'][j + 1])
                         for j, pack in enumerate(deals)})
    return {'usual': usual, 'review': review}


SHOPS = _shops()


def stored(database, entry):
    """A value of the save file; 0 when absent."""
    row = database.execute('SELECT value FROM entries WHERE store = ? AND key = ?', entry).fetchone()
    return row[0] if row else 0


def on(value):
    return value not in (0, '', 'False', 'false', '0', False, None)


class Account:
    """What the store holds of everything that a purchase in `shop` changes, read without the game."""

    def __init__(self, folder, shop):
        database = sqlite3.connect(f'file:{folder / "save.db"}?mode=ro', uri=True)
        try:
            self.read(lambda store, key: stored(database, (store, key)), shop)
        finally:
            database.close()

    def read(self, get, shop):
        self.orders = get(*ORDERS)
        self.purse = {key: get(0, key) for key in saves.CURRENCIES}
        self.isle_fights = get(*FREE_ISLE_FIGHTS)
        self.trialed = get(*TRIALED)
        week_ends = get(*WEEK_ENDS)
        self.weeks = ((datetime.datetime.fromisoformat(week_ends) - STEADY_START) // datetime.timedelta(days=7)
                      if week_ends else 0)
        self.packs = {number for number, pack in shop.packs.items() if get(0, pack.record) == 1}
        self.one_offs = {name: (get(0, offer.record) == 1, on(get(0, offer.granted)))
                         for name, offer in shop.one_offs.items()}
        self.deals = {j for j, deal in shop.deals.items() if get(0, deal.record) == 1}
        self.flags = {flag: on(get(0, flag)) for flag in shop.flags()}
        self.heroes = {hero: (get(0, f'Char_Unlock_{shop.hero_prefix}{hero}') in ('True', 'true'),
                              get(0, f'Char_Level_{shop.hero_prefix}{hero}')) for hero in shop.heroes()}

    def owns_everything(self, shop):
        """Nothing is left to buy but coins."""
        return (self.packs == set(shop.packs) and all(record for record, _ in self.one_offs.values()) and
                all(self.heroes[hero][0] for hero in shop.sale.values()) and self.deals == set(shop.deals) and
                self.weeks > 0)


@dataclass
class Story:
    """One reading of the orders between two readings of the store, by what they recorded."""
    coin_packs: int
    packs: set
    weeks: int
    one_offs: set
    deals: set
    sales: set

    def counts(self):
        return [self.coin_packs, len(self.packs), self.weeks, len(self.one_offs) + len(self.sales) + len(self.deals)]

    def __str__(self):
        told = f'{self.coin_packs} coin packs, packs {sorted(self.packs)}, {self.weeks} weeks'
        for name, things in (('one-offs', self.one_offs), ('heroes on sale', self.sales), ('deals', self.deals)):
            if things:
                told += f', {name} {sorted(things)}'
        return told


def stories(start, now, shop):
    """Every reading of the orders between two readings. A hero that both a pack and the flash sale give may have been
    bought on the sale before the pack came, or not; only the coins tell, so both readings are offered."""
    packs = now.packs - start.packs
    weeks = now.weeks - start.weeks
    one_offs = {name for name, (record, _) in now.one_offs.items() if record and not start.one_offs[name][0]}
    deals = now.deals - start.deals
    unlocked = {hero for hero in shop.sale.values() if now.heroes[hero][0] and not start.heroes[hero][0]}
    given = unlocked & {hero for number in packs for hero in shop.packs[number].heroes}
    for count in range(len(given) + 1):
        for extra in itertools.combinations(sorted(given), count):
            sales = (unlocked - given) | set(extra)
            recorded = len(packs) + weeks + len(one_offs) + len(deals) + len(sales)
            yield Story(now.orders - start.orders - recorded, packs, weeks, one_offs, deals, sales)


def check_story(start, now, shop, story):
    """'' when the store holds exactly what the orders of `story` give."""
    done = f'{now.orders - start.orders} orders: {story}'
    lost = (start.packs - now.packs or start.deals - now.deals or
            any(before[0] and not now.one_offs[name][0] for name, before in start.one_offs.items()))
    if story.coin_packs < 0 or story.weeks < 0 or lost:
        return f'{done}: more recorded than ordered, or a record lost'
    for name, (record, granted) in now.one_offs.items():
        if record != granted:
            return f'{done}, but {name} is {"" if record else "not "}recorded and {"" if granted else "not "}granted'
    first_week = story.weeks > 0 and not start.trialed
    if bool(now.trialed) != (bool(start.trialed) or story.weeks > 0):
        return f'{done}, but the first week is {"" if now.trialed else "not "}marked'
    due = {key: start.purse[key] + story.weeks * WEEK.get(key, 0) + first_week * FIRST_WEEK.get(key, 0)
           for key in start.purse}
    due[COINS] += story.coin_packs * COIN_PACK_COINS + sum(shop.packs[number].coins for number in story.packs)
    due[PVP_COINS] += sum(shop.one_offs[name].pvp_coins for name in story.one_offs)
    for j in story.deals:
        due[shop.deals[j].souls] += shop.deals[j].count
    for key, expected in due.items():
        if now.purse[key] != expected:
            return f'{done}, but {key} is {now.purse[key]} where {expected} was due: a purchase was half made'
    expected = start.isle_fights if start.isle_fights >= MOST_FREE_ISLE_FIGHTS else min(
        start.isle_fights + story.weeks, MOST_FREE_ISLE_FIGHTS)
    if now.isle_fights != expected:
        return f'{done}, but {now.isle_fights} free isle fights where {expected} were due'
    for hero, (owned, level) in start.heroes.items():
        gifts = [shop.packs[number].heroes[hero] for number in story.packs if hero in shop.packs[number].heroes]
        bought = owned or gifts or hero in story.sales
        due_hero = (bool(bought), max([level] + gifts))
        if now.heroes[hero] != due_hero:
            return f'{done}, but hero {hero} is (owned, level) {now.heroes[hero]} where {due_hero} was due'
    offers = [shop.packs[number] for number in story.packs] + [shop.one_offs[name] for name in story.one_offs]
    for flag, was in start.flags.items():
        if now.flags[flag] != (was or any(flag in offer.flags for offer in offers)):
            return f'{done}, but {flag} is {"on" if now.flags[flag] else "off"}'
    return ''


def check_purchases(start, now, shop):
    """The reading of the orders that the store bears out and '', or the first reading and what is wrong with it."""
    readings = list(stories(start, now, shop))
    for story in readings:
        if not check_story(start, now, shop, story):
            return story, ''
    return readings[0], check_story(start, now, shop, readings[0])


class Player:
    """Drives one run of the game until it is killed: buys something, goes home, fights, again and again."""

    def __init__(self, playtest, folder, seed, shop):
        self.process = subprocess.Popen([playtest, '--data', str(folder), '--seed', str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=open(folder / 'game.log', 'a', encoding='utf-8'),
                                        text=True, bufsize=1)
        self.rng = random.Random(seed)
        self.shop = shop
        # What the player is doing, for the count of where the kills land, and a sign for each confirmed purchase.
        self.doing = 'menus'
        self.confirmed = threading.Semaphore(0)

    def do(self, line):
        try:
            self.process.stdin.write(line + '\n')
            self.process.stdin.flush()
            answer = self.process.stdout.readline()
        except (BrokenPipeError, ValueError):
            return None
        return json.loads(answer) if answer else None

    def lines(self, *lines):
        """None once the game has gone, False when a step was refused (a popup came over the button), else True."""
        for line in lines:
            answer = self.do(line)
            if answer is None:
                return None
            if not answer['ok']:
                return False
        return True

    def offered(self, opening, screen, buttons):
        """After the steps of `opening`, those of `buttons` that the screen offers; None once the game has gone."""
        opened = self.lines(*opening, f'until {screen} 5', 'wait 0.6')
        if not opened:
            return opened
        answer = self.do('screen')
        return None if answer is None else [button for button in answer.get('buttons', []) if button in buttons]

    def buy_coins(self):
        return self.lines('tap FormMenu/_OnClickShop', f'until {COIN_PACK} 5', f'tap {COIN_PACK}')

    def buy_on(self, opening, screen, buys):
        """Buys one of the offers of a screen: `buys` maps each offer's button to the steps that buy it."""
        offered = self.offered(opening, screen, buys)
        if not offered:
            return offered if offered is None else (self.buy_coins() if go_home.walk(self.do, self.rng) == '' else None)
        button = self.rng.choice(offered)
        return self.lines(f'tap {button}', *buys[button])

    def buy_pack(self):
        buys = {f'{PACK_BUTTON}{number}': ['until UIPack/_BuyClick 5', 'tap UIPack/_BuyClick']
                for number in self.shop.packs}
        for offer in self.shop.one_offs.values():
            buys[offer.entry] = [f'until {offer.buy} 5', f'tap {offer.buy}']
        return self.buy_on(['tap FormMenu/_OnClickPack'], 'FormSelectPack', buys)

    def buy_hero(self):
        buys = {f'FormFlashSaleReview/_OnClickBuy:{slot}': [] for slot in self.shop.sale}
        return self.buy_on(['tap FormMenu/_OnClickFlashSaleReview'], 'FormFlashSaleReview', buys)

    def buy_deal(self):
        buys = {f'FormDailyDeals/_OnClickBuy:{j}': [] for j in self.shop.deals}
        return self.buy_on(['tap FormMenu/_OnClickOpenSoulManager', 'until FormSoulManager/OnSelectTab:1 5',
                            'tap FormSoulManager/OnSelectTab:1'], 'FormDailyDeals', buys)

    def subscribe(self):
        return self.lines('tap FormMenu/_OnClickOpenSubscription', 'until UISubcription/_SubClick 5',
                          'tap UISubcription/_SubClick')

    def errands(self):
        errands = [self.buy_coins, self.buy_pack, self.subscribe]
        if self.shop.sale:
            errands.append(self.buy_hero)
        if self.shop.deals:
            errands.append(self.buy_deal)
        return errands

    def play(self):
        errands = self.errands()
        while True:
            if go_home.walk(self.do, self.rng) and self.process.poll() is not None:
                return
            bought = self.rng.choice(errands)()
            if bought is None:
                return
            if bought and self.lines('until Store/confirm 5') is None:
                return
            self.doing = 'a purchase'
            if bought and self.lines('tap Store/confirm') is None:
                return
            if bought:
                self.confirmed.release()
            # A short wait sends the player home before the order completes, past screens that close.
            wait = self.rng.uniform(0.2, 0.8)
            if bought and self.lines(f'wait {wait:.2f}') is None:
                return
            if wait > COMPLETION_SECONDS:
                self.doing = 'menus'
            if go_home.walk(self.do, self.rng) and self.process.poll() is not None:
                return
            self.doing = 'a fight'
            if self.lines('battle training', 'until melee 20', f'fight {self.rng.uniform(1, 6):.1f}') is None:
                return
            self.doing = 'menus'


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


def new_player(playtest, folder, shop):
    """The `mid` save in `folder`, launched once in the presentation of `shop`; what its store holds."""
    shutil.rmtree(folder, ignore_errors=True)
    # The calendar and the subscriber's gift are claimed for the day, so that only the store pays.
    assignments = saves.assignments('mid') + [f'Coins=int:{START_COINS}', f'keyPrevDay=int:{START_DAY}',
                                              f'keyResetDay=int:{START_DAY}', f'keyResetSubNewDay=int:{START_DAY}']
    command = [playtest, '--data', str(folder)] + [part for value in assignments for part in ('--set', value)]
    seconds = 1
    if shop.name == 'review':
        # The game keeps the served configuration, so the later launches need no server to stay in this presentation.
        command += ['--server'] + [part for switch in saves.REVIEW_SWITCHES for part in ('--remote', switch)]
        seconds = saves.PREPARE_SECONDS
    subprocess.run(command, input=f'wait {seconds}\n', capture_output=True, text=True, check=True)
    shutil.rmtree(folder / 'local-server', ignore_errors=True)
    return Account(folder, shop)


def line_of_work(playtest, work, number, kills, seed, shop, progress=False):
    """Kills, the orders completed (coin packs, offer packs, weeks, and the other one-time purchases), what the player
    was doing at each kill (a count by 'a purchase', from its confirmation to a moment after, 'a fight' and 'menus')
    and a fault. A player who owns all that is sold once and holds the subscription has nothing left to buy but coins:
    a new one takes over the folder."""
    folder = work / f'line-{number}'
    start = new_player(playtest, folder, shop)
    rng = random.Random(seed)
    totals = [0, 0, 0, 0]
    orders = totals
    during = collections.Counter()
    for kill in range(kills):
        player = Player(playtest, folder, seed * 1000 + kill, shop)
        runner = threading.Thread(target=player.play, daemon=True)
        runner.start()
        if rng.random() < AIMED_SHARE:
            deadline = time.monotonic() + KILL_AFTER[1]
            for _ in range(rng.randint(1, MOST_CONFIRMATIONS)):
                player.confirmed.acquire(timeout=max(0.0, deadline - time.monotonic()))
            time.sleep(rng.uniform(*AIMED_AFTER))
        else:
            time.sleep(rng.uniform(*KILL_AFTER))
        during[player.doing] += 1
        player.process.kill()
        player.process.wait()
        runner.join(timeout=30)
        fault = check_launch(playtest, folder)
        now = Account(folder, shop) if not fault else start
        story, wrong = check_purchases(start, now, shop)
        fault = fault or wrong
        orders = [total + count for total, count in zip(totals, story.counts())]
        if fault:
            return kill + 1, orders, during, f'{folder} ({shop.name}), kill {kill + 1}: {fault}'
        if progress:
            print(f'line {number} ({shop.name}): kill {kill + 1}; completed so far: {orders[0]} coin packs, '
                  f'{orders[1]} offer packs, {orders[2]} weeks, {orders[3]} others', flush=True)
        if now.owns_everything(shop):
            totals = orders
            start = new_player(playtest, folder, shop)
    shutil.rmtree(folder, ignore_errors=True)
    return kills, orders, during, ''


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--playtest', required=True, type=Path)
    parser.add_argument('--kills', type=int, default=200, help='in all')
    parser.add_argument('--jobs', type=int, default=2, help='lines of work, each in its own folder')
    parser.add_argument('--presentations', default=','.join(PRESENTATIONS), help='taken by the lines in turn')
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--progress', action='store_true', help='a line after each kill')
    parser.add_argument('--work', type=Path)
    arguments = parser.parse_args()

    presentations = arguments.presentations.split(',')
    if not presentations or not set(presentations) <= set(SHOPS):
        parser.error(f'the presentations are {", ".join(SHOPS)}')
    work = arguments.work or Path(tempfile.mkdtemp(prefix='kills-'))
    work.mkdir(parents=True, exist_ok=True)
    playtest = str(arguments.playtest.resolve())
    per_line = [arguments.kills // arguments.jobs + (line < arguments.kills % arguments.jobs)
                for line in range(arguments.jobs)]
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        results = list(
            pool.map(lambda line: (presentations[line % len(presentations)], *line_of_work(
                playtest, work, line, per_line[line], arguments.seed + line,
                SHOPS[presentations[line % len(presentations)]], arguments.progress)), range(arguments.jobs)))
    faults = [fault for *_, fault in results if fault]
    for fault in faults:
        print('FAULT', fault)
    for presentation in presentations:
        mine = [(kills, orders, during) for name, kills, orders, during, _ in results if name == presentation]
        coin_packs, packs, weeks, others = (sum(orders[kind] for _, orders, _ in mine) for kind in range(4))
        during = sum((during for *_, during in mine), collections.Counter())
        print(f'{presentation}: {sum(kills for kills, *_ in mine)} kills ({during["a purchase"]} in a purchase, '
              f'{during["a fight"]} in a fight, {during["menus"]} in the menus), '
              f'{coin_packs + packs + weeks + others} purchases completed ({coin_packs} coin packs, {packs} offer '
              f'packs, {weeks} weeks of the subscription, {others} others sold once)')
    kills = sum(kills for _, kills, *_ in results)
    print(f'{kills} kills, {len(faults)} faults, in {time.monotonic() - start:.0f} s')
    if not faults and not arguments.work:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
