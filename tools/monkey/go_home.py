"""The way home: from wherever the monkey left the game, taps back, close and home buttons, as a player who wants the
main menu would, until the main menu's Play button can be tapped.

A button is chosen by the first rule of `WAYS_HOME` that matches one that can be reached, the fight of a hero pick
that offers no other way out among them; a screen that offers none of them (a lesson that waits for its next step)
gets a tap on one of its buttons, a fight with no way out is fought by playtest's bot, through the same touch
controls, and a screen with no button at all (a house card counting down, a scene loading) gets a moment's wait.
"""

import re

HOME = 'FormMenu/_OnClickPlay'
MENU_SCENE = 'Menu'
FIGHT_SCENE = 'GamePlay'
MOST_STEPS = 150
PAUSE_SECONDS = 0.5
# A fight that offers no way out, as a lesson or a fight without a pause, is fought: this long at a time.
FIGHT_SECONDS = 20
# The fight's own buttons, which lead nowhere but further into the fight.
FIGHT_BUTTONS = {'melee', 'skill1', 'power1', 'power2', 'teleport', 'block', 'charge', 'special', 'joystick'}

# In order of preference. A player takes the way out that is offered before any other button.
WAYS_HOME = [re.compile(pattern) for pattern in (
    r'/_?(GoHome|OnClickHome)(:.*)?$',
    r'^Ad/close$',
    r'^Store/cancel$',
    r':fold$',
    r'(^|/)(_OnClick)?(Close|Back|Home|Cancel|Exit|Quit|No|Later|Skip)[A-Za-z]*(:.*)?$',
    r'/_OnClick(Continue|Claim|Ok|OK|Next|Done|Ready|Great|Collect|Receive|Menu)[A-Za-z]*(:.*)?$',
    r'(^|/)pause$',
    # A hero pick that hides its close (the day's challenge, the tower, the isle) is left by playing its fight.
    r'/_OnClick(Play|Fight)$',
)]


def _choice(screen, rng):
    buttons = screen['buttons']
    for way in WAYS_HOME:
        matching = [button for button in buttons if way.search(button)]
        if matching:
            return rng.choice(matching)
    if screen['scene'] == FIGHT_SCENE and not screen['open'] and FIGHT_BUTTONS & set(buttons):
        return None
    # A lesson in a fight asks for one of the fight's buttons.
    others = [button for button in buttons if button != 'joystick']
    return rng.choice(others) if others else None


def walk(do, rng):
    """'' once the main menu is reached, else what went wrong. `do` sends a command and returns its answer."""
    seen = []
    last = None
    for _ in range(MOST_STEPS):
        screen = do('screen')
        if screen is None:
            return 'the game ended on the way home'
        buttons = screen['buttons']
        if screen['scene'] == MENU_SCENE and HOME in buttons:
            return ''
        seen.append(f'{screen["scene"]}: {", ".join(screen["open"])} [{", ".join(buttons)}]')
        button = _choice(screen, rng)
        if button:
            answer = do(f'tap {button}')
        elif screen['scene'] == FIGHT_SCENE and FIGHT_BUTTONS & set(buttons):
            answer = do(f'fight {FIGHT_SECONDS}')
            if answer and answer.get('ended'):
                answer = do(f'wait {PAUSE_SECONDS}')
        else:
            answer = do(f'wait {PAUSE_SECONDS}')
        if answer is None:
            return 'the game ended on the way home'
        # A tap that was refused, or that changed nothing (a pause asked for as a fight ends), gets a moment before
        # the next try, so that the steps do not run out before a slow screen has come.
        if not answer['ok'] or button and (screen['scene'], screen['open']) == last:
            do(f'wait {PAUSE_SECONDS}')
        last = (screen['scene'], screen['open'])
    return 'no way home; the last screens were:\n  ' + '\n  '.join(seen[-8:])
