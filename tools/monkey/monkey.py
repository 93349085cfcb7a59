#!/usr/bin/env python3
"""Lets playtest's `monkey` loose on the game in many shares, and fails on the first thing that a player must never
meet: a crash or a sanitizer's report, a currency below nothing, or a state from which no tap leads back to the main
menu.

    tools/monkey/monkey.py --playtest build/sanitize/playtest --actions 1000000 --jobs 3

The actions are spread evenly over every combination of a prepared save (saves.py), a presentation (the usual one or
the review presentation) and the server (none, or the local one). Each share copies its prepared data folder, plays
`--share` random actions in rounds of `--round`, reads every currency after each round, and at its end walks home by
its own taps on back and close buttons. Each share's commands are written to WORK/SHARE/commands.play, so that a fault
replays with the command line printed beside it. Figures go to standard output as a table.
"""

import argparse
import concurrent.futures
import itertools
import json
import random
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import go_home  # noqa: E402
import saves  # noqa: E402

PRESENTATIONS = ['usual', 'review']
SERVERS = ['none', 'local']
# A share that goes on this long has hung.
SHARE_LIMIT_SECONDS = 3600


@dataclass
class Share:
    save: str
    presentation: str
    server: str
    seed: int
    actions: int
    folder: Path = None
    ran: int = 0
    fault: str = ''
    commands: list = field(default_factory=list)

    @property
    def kind(self):
        return (self.save, self.presentation, self.server)


def options_of(share):
    options = ['--seed', str(share.seed), '--data', str(share.folder / 'data')]
    if share.server == 'local':
        options += ['--server']
        for switch in saves.REVIEW_SWITCHES if share.presentation == 'review' else saves.USUAL_SWITCHES:
            options += ['--remote', switch]
    return options


def prepare(playtest, work, save, presentation):
    """A data folder with that save, in which the game has already chosen the presentation."""
    folder = work / f'template-{save}-{presentation}'
    if folder.exists():
        return folder
    if save == 'fresh' and presentation == 'usual':
        # Truly fresh: the first launch's lesson fight is part of what the monkey meets.
        folder.mkdir()
        return folder
    command = [playtest, '--data', str(folder)]
    for assignment in saves.assignments(save):
        command += ['--set', assignment]
    if presentation == 'review':
        command += ['--server'] + [part for switch in saves.REVIEW_SWITCHES for part in ('--remote', switch)]
    run = subprocess.run(command, input=f'wait {saves.PREPARE_SECONDS}\n', capture_output=True, text=True, check=False)
    if run.returncode != 0:
        raise RuntimeError(f'preparing the save {save} ({presentation}) failed:\n{run.stderr[-3000:]}')
    # The server's own records belong to that one run; each share that wants a server starts afresh.
    shutil.rmtree(folder / 'local-server', ignore_errors=True)
    return folder


class Game:
    """One playtest process, answering a command at a time."""

    def __init__(self, playtest, share):
        self.share = share
        self.log = open(share.folder / 'game.log', 'w', encoding='utf-8')
        self.answers = open(share.folder / 'answers.log', 'w', encoding='utf-8')
        self.process = subprocess.Popen([playtest] + options_of(share), stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1)

    def do(self, line):
        """The answer, or None when the game has gone."""
        self.share.commands.append(line)
        try:
            self.process.stdin.write(line + '\n')
            self.process.stdin.flush()
        except BrokenPipeError:
            return None
        answer = self.process.stdout.readline()
        self.answers.write(answer)
        return json.loads(answer) if answer else None

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        status = self.process.wait(timeout=SHARE_LIMIT_SECONDS)
        self.log.close()
        self.answers.close()
        return status


def sanitizer_report(share):
    text = (share.folder / 'game.log').read_text(encoding='utf-8', errors='replace')
    for marker in ('ERROR: AddressSanitizer', 'ERROR: LeakSanitizer', 'runtime error:'):
        at = text.find(marker)
        if at >= 0:
            return text[at:at + 4000]
    return ''


def negative_currencies(game):
    found = []
    for key in saves.CURRENCIES:
        answer = game.do(f'get {key}')
        if answer is None:
            return None
        value = answer.get('value')
        if isinstance(value, (int, float)) and value < 0:
            found.append(f'{key} = {value}')
    return found


def play(playtest, share, round_size):
    game = Game(playtest, share)
    while share.ran < share.actions and not share.fault:
        count = min(round_size, share.actions - share.ran)
        answer = game.do(f'monkey {count}')
        if answer is None:
            share.fault = 'the game ended during the monkey'
            break
        if not answer['ok']:
            share.fault = f'monkey: {answer["error"]}'
            break
        share.ran += count
        negative = negative_currencies(game)
        if negative is None:
            share.fault = 'the game ended while its store was read'
        elif negative:
            share.fault = 'below nothing: ' + ', '.join(negative)
    if not share.fault:
        share.fault = go_home.walk(game.do, random.Random(share.seed))
    status = game.close()
    if status != 0 and share.fault.startswith('the game ended'):
        share.fault += f', with status {status}'
    report = sanitizer_report(share)
    if report:
        share.fault = (share.fault + '\n' if share.fault else '') + report
    elif status != 0 and not share.fault:
        share.fault = f'the game ended with status {status}'
    (share.folder / 'commands.play').write_text('\n'.join(share.commands) + '\n', encoding='utf-8')
    return share


def run_share(playtest, work, share, round_size):
    template = work / f'template-{share.save}-{share.presentation}'
    share.folder = Path(tempfile.mkdtemp(prefix=f'{share.save}-{share.presentation}-{share.server}-', dir=work))
    shutil.copytree(template, share.folder / 'data')
    try:
        return play(playtest, share, round_size)
    except (subprocess.TimeoutExpired, OSError, json.JSONDecodeError) as error:
        share.fault = f'the run broke down: {error}'
        return share


def plan(total, share_size, seed, kinds):
    """Shares of at most `share_size` actions, the total split evenly across the kinds, and the kinds taken in turn,
    so that a run cut short has met every kind as often as the others."""
    per_kind = -(-total // len(kinds))
    rounds = -(-per_kind // share_size)
    shares = []
    for part in range(rounds):
        size = min(share_size, per_kind - part * share_size)
        for number, kind in enumerate(kinds):
            shares.append(Share(*kind, seed=seed + number * 1000 + part, actions=size))
    return shares


def print_table(shares, seconds):
    ran = {}
    faults = {}
    for share in shares:
        ran[share.kind] = ran.get(share.kind, 0) + share.ran
        faults[share.kind] = faults.get(share.kind, 0) + bool(share.fault)
    print(f'{"save":10} {"presentation":13} {"server":7} {"actions":>9} {"faults":>6}')
    for kind in sorted(ran):
        print(f'{kind[0]:10} {kind[1]:13} {kind[2]:7} {ran[kind]:9} {faults[kind]:6}')
    print(f'{"all":32} {sum(ran.values()):9} {sum(faults.values()):6}   in {seconds:.0f} s')


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--playtest', required=True, type=Path)
    parser.add_argument('--actions', type=int, default=1_000_000, help='in all')
    parser.add_argument('--share', type=int, default=2000, help='actions in one run of the game')
    parser.add_argument('--round', type=int, default=100, help='actions between two readings of the store')
    parser.add_argument('--jobs', type=int, default=2)
    parser.add_argument('--seed', type=int, default=1)
    parser.add_argument('--saves', default=','.join(saves.SAVES))
    parser.add_argument('--presentations', default=','.join(PRESENTATIONS))
    parser.add_argument('--servers', default=','.join(SERVERS))
    parser.add_argument('--progress', action='store_true', help='a line for each share as it ends')
    parser.add_argument('--work', type=Path, help='kept; without it, a temporary folder that goes when all is well')
    arguments = parser.parse_args()

    kinds = list(itertools.product(arguments.saves.split(','), arguments.presentations.split(','),
                                   arguments.servers.split(',')))
    work = arguments.work or Path(tempfile.mkdtemp(prefix='monkey-'))
    work.mkdir(parents=True, exist_ok=True)
    playtest = str(arguments.playtest.resolve())
    shares = plan(arguments.actions, arguments.share, arguments.seed, kinds)
    start = time.monotonic()
    done = []
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        list(pool.map(lambda kind: prepare(playtest, work, *kind), sorted({kind[:2] for kind in kinds})))
        for share in pool.map(lambda share: run_share(playtest, work, share, arguments.round), shares):
            done.append(share)
            if share.fault:
                print(f'FAULT in {" ".join(share.kind)}, seed {share.seed}, after {share.ran} actions:\n'
                      f'{share.fault}\n  replay: {playtest} {" ".join(options_of(share))} '
                      f'{share.folder / "commands.play"}\n  (the data folder is changed by a run: copy the '
                      f'template-{share.save}-{share.presentation} folder over it first)\n', flush=True)
            else:
                shutil.rmtree(share.folder, ignore_errors=True)
            if arguments.progress:
                print(f'share {" ".join(share.kind)} seed {share.seed}: {share.ran} actions, '
                      f'{"a fault" if share.fault else "sound"}', flush=True)
    print_table(done, time.monotonic() - start)
    failed = any(share.fault for share in done)
    if not failed and not arguments.work:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
