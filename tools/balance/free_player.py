"""A player who pays nothing, followed through the story's coins.

After each first win they spend what they have on the ladder of heroes that the curves are tuned for: they raise
the strongest hero they own until it reaches the attack that the next level expects, and when it has reached its
level cap they save for the next hero of the ladder. A level that they cannot afford to be ready for sends them back
to replay the levels just behind them, which pay half the first reward the second time and a tenth after that.
"""

from dataclasses import dataclass, field

# What a won level pays the second time, and every time after that, as shares of the first reward.
SECOND_WIN_SHARE = 0.5
LATER_WIN_SHARE = 0.1


def attack(row, level):
    return row['damage'] + level * row['factorIncDame']


@dataclass
class Step:
    """Where the player stands when they first fight a level."""
    level: int
    hero: int
    hero_level: int
    attack: int
    coins: int
    replays: int


@dataclass
class FreePlayer:
    heroes: list  # the rows of heroes.json
    ladder: list  # hero ids, weakest first
    coins: int = 0
    owned: dict = field(default_factory=dict)  # hero id: its level
    wins: dict = field(default_factory=dict)  # story level: times won

    def __post_init__(self):
        self.owned[self.ladder[0]] = 0

    def best(self):
        """The owned hero with the strongest attack, and its level."""
        return max(self.owned.items(), key=lambda item: attack(self.heroes[item[0]], item[1]))

    def next_purchase(self, target):
        """The hero that the next coins go to and what they cost; None once the target is met or out of reach.

        The newest hero of the ladder is raised, even while an older one still hits harder, as it is the one that
        will overtake it.
        """
        hero, level = self.best()
        if attack(self.heroes[hero], level) >= target:
            return None
        newest = max(self.owned, key=self.ladder.index)
        if self.owned[newest] < self.heroes[newest]['levelMax']:
            return newest, self.heroes[newest]['coinUpgrade']
        later = [number for number in self.ladder if number not in self.owned]
        if not later:
            return None
        return later[0], self.heroes[later[0]]['coinUnlock']

    def spend(self, target):
        """Buys towards the target while the coins last. True once it is met, or once nothing more can be bought."""
        while (purchase := self.next_purchase(target)) is not None:
            hero, price = purchase
            if price > self.coins:
                return False
            self.coins -= price
            self.owned[hero] = self.owned[hero] + 1 if hero in self.owned else 0
        return True

    def win(self, level, reward):
        times = self.wins.get(level, 0)
        share = 1 if times == 0 else SECOND_WIN_SHARE if times == 1 else LATER_WIN_SHARE
        self.coins += int(share * reward)
        self.wins[level] = times + 1

    def replay_for(self, level, target, rewards):
        """Replays the won levels nearest below `level`, the best-paying first, until the target is met."""
        replays = 0
        while not self.spend(target):
            earlier = max(range(1, level), key=lambda won: self.replay_value(won, rewards), default=None)
            if earlier is None:
                break
            self.win(earlier, rewards[earlier - 1])
            replays += 1
        return replays

    def replay_value(self, level, rewards):
        times = self.wins.get(level, 0)
        return rewards[level - 1] * (SECOND_WIN_SHARE if times == 1 else LATER_WIN_SHARE)


def walk(heroes, levels, ladder, target_attack):
    """One `Step` for each level, in order. `target_attack(level)` is the attack that level is tuned for."""
    player = FreePlayer(heroes, ladder)
    rewards = [row['coinAdd'] for row in levels]
    steps = []
    for row in levels:
        level = row['id']
        replays = player.replay_for(level, target_attack(level), rewards)
        hero, hero_level = player.best()
        steps.append(Step(level, hero, hero_level, attack(heroes[hero], hero_level), player.coins, replays))
        player.win(level, row['coinAdd'])
    return steps
