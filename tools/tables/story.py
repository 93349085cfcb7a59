"""The story: its chapters, and each level's opponent, numbers and star missions."""

import curves
from curves import tidy
from heroes import tier_of

# In the order of the pictures in resources/art/chapters/, with the number of levels of each.
CHAPTERS = [
    ('Windmill Vale', 10), ('Dusk Gate', 12), ('Whispering Canes', 14), ('Amber Dunes', 16),
    ("Wreckers' Coast", 18), ('Glowcap Hollow', 20), ('Frost Crown', 22), ('Neon Sprawl', 24),
    ('Ember Caldera', 26), ('Drifting Isles', 28), ("Titan's Rest", 30), ('Clockwork Foundry', 30),
    ('Sunken Court', 32), ('Prism Caverns', 34), ('Thunder Steppe', 36), ('Serpent Steps', 36),
    ('Star Dock', 38), ('Eclipse Keep', 40), ('Last Dawn', 40),
]
MIRROR_MATCH_DELAY = 4  # in tiers: the first hero does not meet itself at once
LEVELS_PER_OPPONENT = 3  # a long chapter brings back earlier opponents rather than repeat its own more

# The second and the third star take turns from these lists, each kind from the level given with it. The
# lengths differ, so the pairs keep changing. Any pair can be met in one fight.
SECOND_STARS = [('HPType1', 1), ('TimeType', 1), ('SkillType1', 2), ('DpsType', 12), ('HPType1', 1),
                ('TimeType', 1), ('SkillType1', 2), ('HPType2', 30), ('DpsType', 12)]
THIRD_STARS = [('FirstAttackType', 1), ('HitComboType', 1), ('SkillType2', 6), ('TagType', 15),
               ('HitComboType', 1), ('CharType', 20), ('SkillType2', 6), ('SpecialSkillType', 100)]
FINISHERS = ['Melee', 'SkillPower1', 'Skill1', 'SkillPower2']
FORBIDDEN = ['Tele', 'Skill1', 'SkillPower2', 'SkillPower1']


def in_turn(options, turn):
    return options[turn % len(options)]


def opponents_by_chapter(roster):
    """For each chapter, the opponent of each level: weaker ones first, and the chapter's strongest last."""
    starter = roster['heroes'][0]['name']
    fighters = [enemy for enemy in roster['enemies'] if 'Human' not in enemy['tags']]
    ladder = sorted(fighters,
                    key=lambda enemy: tier_of(enemy) + MIRROR_MATCH_DELAY * (enemy['name'] == starter))
    ladder = [enemy['id'] for enemy in ladder]
    for number, (_, length) in enumerate(CHAPTERS):
        first, end = (len(ladder) * edge // len(CHAPTERS) for edge in (number, number + 1))
        first = max(0, min(first, end - 1 - length // LEVELS_PER_OPPONENT))
        *regulars, boss = ladder[first:end]
        yield [in_turn(regulars, turn) for turn in range(length - 1)] + [boss]


def par_hero(level, roster, hero_rows):
    """The first hero of the par player's ladder that can be raised to this level's par."""
    def top_attack(row):
        return row['damage'] + row['levelMax'] * row['factorIncDame']
    par = curves.par_attack(level)
    able = (number for number in curves.PAR_HEROES if top_attack(hero_rows[number]) >= par)
    return roster['heroes'][next(able)]


def mission(kind, level, health, hero):
    """The row of one mission. `hero` is the par hero."""
    seconds = 5 * round(curves.ease(75, 55, level, 150) / 5)
    # Health shares are shown as percentages, so they are ones that a float holds exactly.
    details = {
        'HPType1': {'percentHP': 0.5 if level < 20 or level % 2 else 0.25},
        'HPType2': {'percentHP': 0.5},
        'TimeType': {'timeToWin': seconds},
        'DpsType': {'dps': tidy(health / seconds)},
        'HitComboType': {'hitCombo': round(curves.ease(4, 12, level, 120))},
        'SkillType1': {'skill': in_turn(FINISHERS, level)},
        'SkillType2': {'skill': in_turn(FORBIDDEN, level // 3)},
        'CharType': {'heroId': hero['id']},
        'TagType': {'tag': in_turn(hero['tags'], level // 8)},
    }
    return {'type': kind, **details.get(kind, {})}


def missions(level, health, hero):
    kinds = [in_turn([kind for kind, first in stars if level >= first], level - 1)
             for stars in (SECOND_STARS, THIRD_STARS)]
    second, third = (mission(kind, level, health, hero) for kind in kinds)
    if 'skill' in third and third['skill'] == second.get('skill'):
        third['skill'] = 'Tele'  # never forbid the move that has to finish the fight
    return [second, third]


def level_row(level, enemy, is_boss, hero):
    health = tidy(curves.enemy_health(level) * (curves.BOSS_HEALTH if is_boss else 1), 3)
    return {
        'id': level, 'enemy': enemy, 'hpMax': health,
        'damesSkill': round(curves.enemy_damage(level) * (curves.BOSS_DAMAGE if is_boss else 1)),
        'kiMax': round(curves.enemy_ki(level)),
        'coinAdd': 10 * round(curves.coin_reward(level) * (curves.BOSS_COINS if is_boss else 1) / 10),
        'missions': missions(level, health, hero),
    }


def story_table(roster, hero_rows):
    chapters, levels = [], []
    for (name, length), opponents in zip(CHAPTERS, opponents_by_chapter(roster)):
        first, last = len(levels) + 1, len(levels) + length
        chapters.append({'name': name, 'levelMin': first, 'levelMax': last})
        for level, enemy in enumerate(opponents, first):
            levels.append(level_row(level, enemy, level == last, par_hero(level, roster, hero_rows)))
    assert len(levels) == curves.LEVEL_COUNT
    return {'chapters': chapters, 'levels': levels}
