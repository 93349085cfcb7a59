#!/usr/bin/env python3
"""Plays the story the way a player who pays nothing meets it, and says whether its balance holds.

It follows that player's coins through all the levels (free_player.py), and at every tenth level has the playtest
bot fight the level with the hero and hero level that the player has by then, once for each seed. It prints a
table a row a level and fails unless the targets hold:
- the bot wins at least `LEAST_WIN_SHARE` of those fights, and the median fight lasts `FIGHT_SECONDS`
  (the table also gives the share of health that the hero has left, the median of the level's fights);
- no level needs more than `MOST_REPLAYS` replays of earlier ones to afford;
- the first hero at level 0 wins level 1 and loses level 100.

    tools/balance/balance.py --playtest build/release/playtest [--seeds 5] [--every 10]

It takes a minute or two. `--quick` fights only a few levels, once each.
"""

import argparse
import concurrent.futures
import json
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'tools' / 'tables'))

import curves  # noqa: E402
import free_player  # noqa: E402

TABLES = ROOT / 'resources' / 'tables'
LEAST_WIN_SHARE = 0.7
FIGHT_SECONDS = (20, 90)
MOST_REPLAYS = 3
# A fight that runs this long has stalled; it counts as lost.
FIGHT_LIMIT = 300
# The first hero, untrained, against the first level and a far later one.
FIRST_HERO_CHECKS = [(1, True), (100, False)]
PARALLEL_FIGHTS = 2


def fight(playtest, level, hero, hero_level, seed):
    """The `match` answer of the bot's fight, or None when the run failed."""
    script = (f'battle story hero={hero} heroLevel={hero_level} level={level}\n'
              f'until melee\nfight {FIGHT_LIMIT}\n')
    run = subprocess.run([playtest, '--seed', str(seed)], input=script, capture_output=True, text=True,
                         timeout=FIGHT_LIMIT, check=False)
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith('{')]
    if run.returncode != 0 or len(answers) < 3 or not all(answer['ok'] for answer in answers):
        sys.stderr.write(f'level {level}, seed {seed}: the playtest failed\n{run.stdout}{run.stderr[-2000:]}\n')
        return None
    return answers[-1]


def fought_levels(every, quick):
    if quick:
        return [1, 50, 150, 300, 500]
    return sorted({1, *range(every, curves.LEVEL_COUNT + 1, every)})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--playtest', default=str(ROOT / 'build' / 'release' / 'playtest'))
    parser.add_argument('--seeds', type=int, default=5)
    parser.add_argument('--every', type=int, default=10)
    parser.add_argument('--quick', action='store_true')
    options = parser.parse_args()
    seeds = range(1, 2 if options.quick else options.seeds + 1)
    if not Path(options.playtest).is_file():
        sys.exit(f'there is no {options.playtest}: build the release preset, or name the playtest with --playtest')

    heroes = json.loads((TABLES / 'heroes.json').read_text())['heroes']
    levels = json.loads((TABLES / 'story.json').read_text())['levels']
    names = [hero['name'] for hero in json.loads((TABLES / 'roster.json').read_text())['heroes']]
    steps = free_player.walk(heroes, levels, curves.PAR_HEROES, curves.par_attack)

    chosen = fought_levels(options.every, options.quick)
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(PARALLEL_FIGHTS) as pool:
        for level in chosen:
            step = steps[level - 1]
            for seed in seeds:
                jobs[level, seed] = pool.submit(fight, options.playtest, level, step.hero, step.hero_level, seed)
        checks = {level: pool.submit(fight, options.playtest, level, 0, 0, 1) for level, _ in FIRST_HERO_CHECKS}

    print('| level | enemy | enemy health | hero | hero level | attack | replays | won | median s | health left |')
    print('|---:|---:|---:|---|---:|---:|---:|---:|---:|---:|')
    wins, durations, failures = 0, [], []
    for level in chosen:
        step, row = steps[level - 1], levels[level - 1]
        results = [jobs[level, seed].result() for seed in seeds]
        if None in results:
            failures.append(f'level {level} could not be played')
            continue
        won = sum(result['won'] for result in results)
        wins += won
        durations += [result['duration'] for result in results]
        median = statistics.median(result['duration'] for result in results)
        left = statistics.median(result['hero']['hp'] / result['hero']['maxHp'] for result in results)
        print(f"| {level} | {row['enemy']} | {row['hpMax']} | {step.hero} {names[step.hero]} | {step.hero_level} "
              f"| {step.attack} | {step.replays} | {won}/{len(results)} | {median:.0f} | {left:.0%} |")

    fights = len(chosen) * len(seeds)
    share = wins / fights
    median = statistics.median(durations) if durations else 0
    most_replays = max(step.replays for step in steps)
    print(f'\nwon {wins} of {fights} ({share:.0%}); median fight {median:.0f} s; '
          f'at most {most_replays} replays before a level')
    if share < LEAST_WIN_SHARE:
        failures.append(f'the bot won {share:.0%}, less than {LEAST_WIN_SHARE:.0%}')
    if not FIGHT_SECONDS[0] <= median <= FIGHT_SECONDS[1]:
        failures.append(f'the median fight lasts {median:.0f} s, outside {FIGHT_SECONDS[0]} to {FIGHT_SECONDS[1]} s')
    if most_replays > MOST_REPLAYS:
        worst = max(steps, key=lambda step: step.replays)
        failures.append(f'level {worst.level} needs {worst.replays} replays')
    for level, should_win in FIRST_HERO_CHECKS:
        result = checks[level].result()
        outcome = None if result is None else result['won']
        took = '' if result is None else f" in {result['duration']:.0f} s"
        print(f'hero 0 at level 0 against level {level}: {"won" if outcome else "lost"}{took}')
        if outcome != should_win:
            failures.append(f'hero 0 at level 0 should {"win" if should_win else "lose"} level {level}')
    for failure in failures:
        print('FAILED:', failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
