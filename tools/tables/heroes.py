"""Each hero's numbers and price, from its rank and tags in the roster, and the breakthrough tables."""

import curves
from curves import RANKS, tidy

# What a tag multiplies: health, attack, Ki and speed.
STYLES = {
    'Bruiser': (1.18, 0.95, 1.0, 0.95),
    'Blade': (0.92, 1.08, 1.0, 1.0),
    'Caster': (0.95, 1.0, 1.15, 1.0),
    'Striker': (1.0, 1.0, 1.0, 1.05),
}
# The special skill, by the first of a hero's tags that is listed.
SPECIALS = {'Beast': 'Gorvan', 'Ascended': 'GodlyAura', 'Shadow': 'Villanious', 'Spirit': 'GodlyAura',
            'Wild': 'Bersek', 'Bruiser': 'Bersek', 'Caster': 'Villanious'}
PLAIN_SPECIAL = 'Ravolt'

# How heroes are obtained, by id. All others cost coins.
TUTORIAL_HERO, TUTORIAL_PRICE = 7, 50  # a new player's purse
GIFTS = {32, 19, 26, 44, 39, 34, 15, 33}  # of the calendar and the wheel; coins buy them sooner
PVP_SHOP = {55, 56, 57, 58, 59, 64, 65}
STARS_IN_PASS = {84: 150, 83: 450, 85: 800, 86: 1200}
FOR_MONEY = set(range(74, 91)) - set(STARS_IN_PASS)
FIRST_FOR_SOULS, LEAST_RANK_FOR_SOULS = 91, 'S'
HUMANS_ON_SALE = {6, 12, 13}

# The product for each rank and those above it.
PRODUCTS = {'E': 'brw_ranka_char', 'S': 'brw_ranks_char', 'SS': 'brw_rankss_char', 'L': 'brw_rankl_char',
            'SL': 'brw_ranksl_char', 'SSL': 'brw_rankssl_char', 'BE': 'brw_rankbe_char'}
# The first rank that breaks through with each tier of souls.
SOUL_TIERS = ['E', 'D', 'C', 'B', 'A', 'S', 'SS', 'U', 'L', 'SL']
BREAKTHROUGH_STEPS = 11


def tier_of(fighter):
    return RANKS.index(fighter['rank'])


def reached(ranks, tier):
    """Those of the ranks that a tier has reached."""
    return [rank for rank in ranks if RANKS.index(rank) <= tier]


def unlock(hero, is_human):
    """How the hero is obtained, and at what price."""
    number, tier = hero['id'], tier_of(hero)
    coins = tidy(curves.coin_price(tier))
    product = PRODUCTS[reached(PRODUCTS, tier)[-1]]
    if number == 0:
        return {'typeUnlock': 'Coin', 'coinUnlock': 0, 'isUnlock': True}
    if number == TUTORIAL_HERO:
        return {'typeUnlock': 'Coin', 'coinUnlock': TUTORIAL_PRICE}
    if is_human:
        if number in HUMANS_ON_SALE:
            return {'typeUnlock': 'FlashSale', 'coinUnlock': coins, 'iapPrice': product}
    elif number in GIFTS:
        return {'typeUnlock': 'Hero', 'coinUnlock': coins}
    elif number in PVP_SHOP:
        return {'typeUnlock': 'CoinPvp', 'coinUnlock': tidy(curves.pvp_coin_price(tier))}
    elif number in STARS_IN_PASS:
        return {'typeUnlock': 'VipMember', 'coinUnlock': STARS_IN_PASS[number]}
    elif number in FOR_MONEY:
        return {'typeUnlock': 'Dollar', 'coinUnlock': coins, 'iapPrice': product}
    elif number >= FIRST_FOR_SOULS and tier >= RANKS.index(LEAST_RANK_FOR_SOULS):
        return {'typeUnlock': 'Souls', 'coinUnlock': curves.soul_price(tier)}
    return {'typeUnlock': 'Coin', 'coinUnlock': coins}


def hero_row(hero, is_human=False):
    tier = tier_of(hero)
    style = next((STYLES[tag] for tag in hero['tags'] if tag in STYLES), (1, 1, 1, 1))
    health = curves.hero_attack(tier) * curves.HEALTH_PER_ATTACK * style[0]
    attack = curves.hero_attack(tier) * style[1]
    ki, most_ki = (5 * round(value * style[2] / 5) for value in curves.hero_ki(tier))
    speed, top_speed = (round(value * style[3], 1) for value in curves.hero_speed(tier))
    level_cap = curves.hero_level_cap(tier)
    return {
        'id': hero['id'],
        'maxHp': tidy(health, 3), 'factorIncHealth': tidy(health / curves.LEVELS_TO_DOUBLE, 3),
        'damage': round(attack), 'factorIncDame': round(attack / curves.LEVELS_TO_DOUBLE + 0.1),
        'ki': ki, 'factorIncKI': -((ki - most_ki) // level_cap), 'maxKi': most_ki,
        'moveSpeed': speed, 'maxSpeed': top_speed,
        'levelMax': level_cap,
        'skillId': next((SPECIALS[tag] for tag in SPECIALS if tag in hero['tags']), PLAIN_SPECIAL),
        'coinUpgrade': tidy(curves.upgrade_price(tier)),
        **unlock(hero, is_human),
    }


def hero_table(roster):
    return {'heroes': [hero_row(hero) for hero in roster['heroes']],
            'humans': [hero_row(human, is_human=True) for human in roster['humans']]}


def breakthrough_table():
    steps = [{'levelBreak': step, 'percentIncrease': 10 + 10 * step, 'timeDuring': 9 + step,
              'timeCooldown': 31 - step, 'limitUse': 1 + step // 4, 'factorBP': round(1.05 + 0.05 * step, 2)}
             for step in range(1, BREAKTHROUGH_STEPS + 1)]
    souls = []
    for tier, rank in enumerate(RANKS):
        soul_ranks = reached(SOUL_TIERS, tier)
        ranks_past_first = tier - RANKS.index(soul_ranks[-1])
        souls.append({'rankID': rank, 'soulsID': f'Soul{len(soul_ranks)}', 'value': 10 + 2 * ranks_past_first,
                      'limitBreakThrough': min(10, 1 + tier // 2)})
    return {'steps': steps, 'souls': souls}
