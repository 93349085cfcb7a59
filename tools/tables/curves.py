"""The game's balance, as a handful of curves. Everything else in this folder only applies them.

The story is tuned against a "par" player: one who pays nothing, and spends the coins of each first win to
keep their attack at `par_attack`, moving on to the next of `PAR_HEROES` when one reaches its level cap.
"""

import math

LEVEL_COUNT = 506

# The ranks that heroes have, weakest first. A rank's place in this list is its "tier".
RANKS = ['E', 'E1', 'D', 'D1', 'C', 'C1', 'B', 'B1', 'A', 'A1', 'S', 'S1', 'SS', 'SS1', 'U', 'L', 'SL', 'SL1',
         'SSL', 'SSL1', 'BE', 'BE1']

# By id: a hero sold for coins of rank E, C, A, SS and SL. Missions that name a hero or a tag name these.
PAR_HEROES = [0, 91, 49, 47, 62]

HEALTH_PER_ATTACK = 40
LEVELS_TO_DOUBLE = 10  # a hero's first ten levels add as much again as it started with


def tidy(value, digits=2):
    """Rounds to so many significant digits, for numbers that a player reads."""
    step = 10 ** max(0, math.floor(math.log10(value)) + 1 - digits)
    return round(value / step) * step


def ease(start, end, level, span):
    """From `start` at level 1 towards `end`, two thirds of the way there after `span` levels."""
    return end + (start - end) * math.exp(-(level - 1) / span)


# Heroes, by tier.

def hero_attack(tier):
    return 30 * 1.16 ** tier


def hero_level_cap(tier):
    return min(200, 5 * round((30 + 8.5 * tier) / 5))


def hero_ki(tier):
    """The Ki bar at level 0, which always holds an ultimate, and the most that it grows to."""
    return 160 + 10 * tier, 250 + 25 * tier


def hero_speed(tier):
    """At level 0, and at most."""
    return 7.5 + 0.05 * tier, 10 + 0.1 * tier


def upgrade_price(tier):
    """Grand heroes pay more for each point of attack, so the humble ones are worth raising first."""
    coins_per_attack = 20 * 1.17 ** tier
    return coins_per_attack * hero_attack(tier) / LEVELS_TO_DOUBLE


def coin_price(tier):
    return upgrade_price(tier) * min(15, 5 + 2 * tier)


def pvp_coin_price(tier):
    return 100 * 1.17 ** tier


def soul_price(tier):
    """In souls of the rank's own tier. From SL on all ranks share the highest, so the count has to rise."""
    return 30 + 10 * max(0, tier - RANKS.index('SL'))


# The story, by level.

def par_attack(level):
    past = level - 1
    return hero_attack(0) + 3.2 * past + 0.012 * past ** 2


def coin_reward(level):
    return 100 + 14 * level + 0.03 * level ** 2


def enemy_health(level):
    """As a number of the par hero's plain blows."""
    return par_attack(level) * ease(30, 50, level, 40)


def enemy_damage(level):
    """By how many of its plain blows the par hero survives."""
    return par_attack(level) * HEALTH_PER_ATTACK / ease(36, 22, level, 60)


def enemy_ki(level):
    """Half its bar. The first opponents cannot hold a beam, and the ultimate comes a few levels later."""
    return ease(40, 220, level, 45)


# The last fight of a chapter.
BOSS_HEALTH = 1.3
BOSS_DAMAGE = 1.15
BOSS_COINS = 2
