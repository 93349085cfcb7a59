#!/usr/bin/env python3
"""The kill harness's reading of a store, on made-up stores: it must pass what the orders explain and nothing else."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import kill  # noqa: E402

REVIEW = kill.SHOPS['review']
TORVANE = 5  # gives hero 6, which the review flash sale also sells
TORVANE_HERO = 6
START = {(1, 'standInStore.orders'): 10, (0, 'Coins'): 1000, (0, 'keyPvpCoin'): 300, (0, 'keySoul2'): 8}


def account(changes):
    store = {**START, **changes}
    reading = kill.Account.__new__(kill.Account)
    reading.read(lambda number, key: store.get((number, key), 0), REVIEW)
    return reading


def hero(owned, level):
    return {(0, f'Char_Unlock_Human_{TORVANE_HERO}'): 'True' if owned else 'False',
            (0, f'Char_Level_Human_{TORVANE_HERO}'): level}


class Readings(unittest.TestCase):

    def fault(self, changes):
        return kill.check_purchases(account({}), account(changes), REVIEW)[1]

    def test_what_the_orders_explain_passes(self):
        torvane = {(0, 'keyTorvanePackHuman'): 1, **hero(True, 50)}
        cases = {
            'nothing bought': {},
            'a coin pack': {(1, 'standInStore.orders'): 11, (0, 'Coins'): 11_000},
            # Hero 6 bought on the sale, then the pack that also gives it: only the coins tell it from a coin pack.
            'the sale, then the pack': {**torvane, (1, 'standInStore.orders'): 12, (0, 'Coins'): 41_000},
            'a coin pack and the pack': {**torvane, (1, 'standInStore.orders'): 12, (0, 'Coins'): 51_000},
            'the VIP pack': {(1, 'standInStore.orders'): 11, (0, 'keyVipPvp'): 1, (0, 'keyRestoreVipPvp'): 1,
                             (0, 'keyPvpCoin'): 600},
            'a soul deal': {(1, 'standInStore.orders'): 11, (0, 'PurchaseOkPackHuman_0'): 1, (0, 'keySoul2'): 36},
        }
        for name, changes in cases.items():
            with self.subTest(name):
                self.assertEqual(self.fault(changes), '')

    def test_a_half_made_or_unpaid_order_fails(self):
        cases = {
            'a pack paid without its record': {(1, 'standInStore.orders'): 11, (0, 'Coins'): 41_000,
                                               **hero(True, 50)},
            'a pack recorded without its hero': {(1, 'standInStore.orders'): 11, (0, 'keyTorvanePackHuman'): 1,
                                                 (0, 'Coins'): 41_000},
            'an order that paid nothing': {(1, 'standInStore.orders'): 11},
            'the VIP pack recorded, its grant unmarked': {(1, 'standInStore.orders'): 11, (0, 'keyVipPvp'): 1,
                                                          (0, 'keyPvpCoin'): 600},
            'a soul deal paid twice': {(1, 'standInStore.orders'): 11, (0, 'PurchaseOkPackHuman_0'): 1,
                                       (0, 'keySoul2'): 64},
            'the membership without its flag': {(1, 'standInStore.orders'): 11, (0, 'keyBoughtedBattlepass'): 1,
                                                (0, 'keyRestoreDragonMember'): 1},
        }
        for name, changes in cases.items():
            with self.subTest(name):
                self.assertNotEqual(self.fault(changes), '')


if __name__ == '__main__':
    unittest.main()
