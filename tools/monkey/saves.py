"""The prepared saves that the monkey and the kill harness start from: what a store holds at three points of a player's
life, written as playtest `--set` lists.

- `fresh`: nothing at all, as on the first launch, lessons and all.
- `mid`: a third of the way up the story, with a few heroes owned and trained and the lessons behind.
- `finished`: every story level won with every star, every hero of both rosters owned and raised to its top level
  and its last breakthrough, every mode opened, and a full purse.
"""

import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLES = ROOT / 'resources' / 'tables'

# The review presentation comes from a served configuration that the game keeps: the version of this build decides
# which of the two switches counts, so both are served on.
REVIEW_SWITCHES = ['Adr_OnModeFake_NewVersion=true', 'isChangeModeFake_OldVersion=true']
USUAL_SWITCHES = ['Adr_OnModeFake_NewVersion=false', 'isChangeModeFake_OldVersion=false']
# Long enough for the served configuration to arrive and be kept.
PREPARE_SECONDS = 4

STORY_LEVELS = 506
ALL_STARS = 3
# The lessons that a returning player has finished.
LESSONS_DONE = ['keyTutorialInGame=int:1', 'keyTutorialUpgrade=int:1', 'keyTutorialVersus=int:1']
MID_LEVEL = 170
MID_HEROES = 12
MID_HERO_LEVEL = 20
RICH = 5_000_000
MID_COINS = 40_000
SOUL_KINDS = 10

# The currencies that must never fall below nothing, with the kind in which each is stored.
CURRENCIES = ['Coins', 'keyPvpCoin'] + [f'keySoul{kind}' for kind in range(1, SOUL_KINDS + 1)]


def _heroes():
    tables = json.loads((TABLES / 'heroes.json').read_text(encoding='utf-8'))
    return tables['heroes'], tables['humans']


def _breakthrough_steps():
    return len(json.loads((TABLES / 'breakthrough.json').read_text(encoding='utf-8'))['steps'])


def _story(won):
    """The first `won` levels won with all stars, and the one after them open."""
    sets = [f'levelStoryMax_=int:{min(won + 1, STORY_LEVELS)}', f'keyStarCollect=int:{won * ALL_STARS}']
    for level in range(1, won + 1):
        sets.append(f'keyStarOnLevel{level - 1}=int:{ALL_STARS}')
    for level in range(1, min(won + 1, STORY_LEVELS) + 1):
        sets.append(f'Level_Unlock_{level}=text:true')
    return sets


def _owned(rows, prefix, count, level_of, steps):
    sets = []
    for row in rows[:count]:
        hero = row['id']
        sets += [f'Char_Unlock_{prefix}{hero}=text:True', f'Char_Level_{prefix}{hero}=int:{level_of(row)}',
                 f'Char_IndexBreakthrough_{prefix}{hero}=int:{steps}']
    return sets


def assignments(save):
    """The `--set` values of a prepared save."""
    if save == 'fresh':
        return []
    heroes, humans = _heroes()
    if save == 'mid':
        return (LESSONS_DONE + _story(MID_LEVEL - 1) + [f'Coins=int:{MID_COINS}', 'keyPvpCoin=int:300'] +
                [f'keySoul{kind}=int:{4 * kind}' for kind in range(1, 4)] +
                _owned(heroes, '', MID_HEROES, lambda row: min(MID_HERO_LEVEL, row['levelMax']), 1) +
                _owned(humans, 'Human_', MID_HEROES // 3, lambda row: min(MID_HERO_LEVEL, row['levelMax']), 0))
    if save == 'finished':
        steps = _breakthrough_steps()
        return (LESSONS_DONE + _story(STORY_LEVELS) + [f'Coins=int:{RICH}', f'keyPvpCoin=int:{RICH}'] +
                [f'keySoul{kind}=int:999' for kind in range(1, SOUL_KINDS + 1)] +
                _owned(heroes, '', len(heroes), lambda row: row['levelMax'], steps) +
                _owned(humans, 'Human_', len(humans), lambda row: row['levelMax'], steps) +
                ['keyFloorSaved=int:100', 'keyFloorCurrent=int:100', 'keyPvpPointNewSeason=double:5000'])
    raise ValueError(f'there is no save "{save}"')


SAVES = ['fresh', 'mid', 'finished']
