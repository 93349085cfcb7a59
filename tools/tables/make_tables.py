#!/usr/bin/env python3
"""Writes heroes.json, breakthrough.json and story.json in resources/tables/.

They follow from roster.json and the curves in curves.py: change those and run this, rather than edit the
output. With --check it writes nothing, and fails when a committed table is out of date.
"""

import argparse
import json
import sys
from pathlib import Path

import heroes
import story

TABLES = Path(__file__).resolve().parents[2] / 'resources' / 'tables'


def a_row_a_line(table):
    lists = (f'  "{name}": [\n' + ',\n'.join('    ' + json.dumps(row) for row in rows) + '\n  ]'
             for name, rows in table.items())
    return '{\n' + ',\n'.join(lists) + '\n}\n'


def all_tables():
    roster = json.loads((TABLES / 'roster.json').read_text())
    hero_table = heroes.hero_table(roster)
    return {'heroes.json': hero_table,
            'breakthrough.json': heroes.breakthrough_table(),
            'story.json': story.story_table(roster, hero_table['heroes'])}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--check', action='store_true')
    check_only = parser.parse_args().check
    for name, table in all_tables().items():
        if not check_only:
            (TABLES / name).write_text(a_row_a_line(table))
        elif (TABLES / name).read_text() != a_row_a_line(table):
            sys.exit(f'{name} is out of date: run tools/tables/make_tables.py')


if __name__ == '__main__':
    main()
