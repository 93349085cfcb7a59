"""Writes resources/tables/roster.json: who each fighter is and how it looks."""
import json
from pathlib import Path

from . import cast, humans
from .families import FAMILIES
from .themes import THEMES

ROSTER_FILE = Path(__file__).resolve().parents[3] / "resources/tables/roster.json"
ENEMY_COUNT = 163
LIMB_COLOR = "#1C1838"
DEFAULT_APE_SKIN = 5
TAGS = ("Knight Beast Machine Elemental Wild Spirit Shadow Human "
        "Striker Bruiser Caster Blade Awakened Ascended").split()

# The higher a form's grade, the more it wears.
PLAIN, VETERAN, AWAKENED, EXALTED, ASCENDED = range(5)
RANKS_BY_GRADE = ("E E1 D D1 C C1", "B B1 A A1", "S S1 SS SS1", "U L SL SL1", "SSL SSL1 BE BE1")
GRADES = {rank: grade for grade, ranks in enumerate(RANKS_BY_GRADE) for rank in ranks.split()}
HEAD_BY_GRADE = (1, 2, 2, 3, 3)
GROWTH_PER_GRADE = 0.015


def palette(main, trim, accent, eye, skin=LIMB_COLOR, legs=LIMB_COLOR, hair=LIMB_COLOR):
    return dict(main=main, trim=trim, accent=accent, eye=eye, skin=skin, legs=legs, hair=hair)


def look(pieces, build, scale, colors):
    worn = {slot: piece for slot, piece in pieces.items() if piece}
    return dict(pieces=worn, build=build, scale=round(scale, 3), palette=colors)


def form_pieces(family, theme, grade):
    """The family's pieces, grown to the grade, with the theme's regalia on the higher grades."""
    pieces = dict(family.pieces)
    pieces["head"] += f"_{HEAD_BY_GRADE[grade]}"
    pieces["torso"] += "_2" if grade >= AWAKENED else "_1"
    plain_shoulder, grand_shoulder = pieces.get("shoulder", (None, None))
    pieces["shoulder"] = grand_shoulder if grade >= VETERAN else plain_shoulder
    if grade >= AWAKENED:
        pieces["sleeve"] = "plate" if pieces["bust"] == "armour" else "band"
    if theme:
        pieces["shoulder"] = theme.shoulder
        pieces["crest"] = theme.crest if grade >= EXALTED else f"{theme.crest}_motes"
        if "Knight" in family.tags:
            pieces.setdefault("weapon", theme.weapon)
    if theme and grade >= AWAKENED:
        wings = "moth" if pieces.get("back") == "moth_1" else theme.wings
        pieces["back"] = f"{wings}_{1 if grade == AWAKENED else 2}"
    if grade == ASCENDED:
        pieces.setdefault("back", "blades_2")
        pieces["halo"] = theme.halo if theme else "orbit"
    return pieces


def form(text):
    """The row of a fighter written "[Theme] Family Rank"."""
    *name, rank = text.split()
    family = FAMILIES[name[-1]]
    theme = THEMES[name[0]] if len(name) > 1 else None
    grade = GRADES[rank]
    colors = (theme.main, theme.trim, theme.accent, theme.accent) if theme else family.colors.split()
    form_tags = ["Ascended"] if grade >= EXALTED else ["Awakened"] if grade == AWAKENED else []
    return dict(
        name=" ".join(name), family=name[-1], kind=family.kind, rank=rank,
        tags=family.tags.split() + form_tags, kiColor=(theme or family).ki_color,
        buttonSkin=family.button_skin, apeSkin=theme.ape_skin if theme else DEFAULT_APE_SKIN,
        look=look(form_pieces(family, theme, grade), family.build, family.scale + grade * GROWTH_PER_GRADE,
                  palette(*colors)))


def forms_by_id(runs):
    return {first + offset: form(text)
            for first, run in runs.items() for offset, text in enumerate(run.split(", "))}


def human(name, rank, kind, ki_color, head, outfit, skin, hair, colors, build, weapon):
    torso, sleeve, hand, foot, shin = humans.OUTFITS[outfit]
    main, trim, trousers = colors.split()
    pieces = dict(head=f"human_{head}", torso=torso, hand=hand, foot=foot, shin=shin, bust="shirt",
                  sleeve=sleeve, weapon=weapon)
    style = "Blade" if weapon == "sabre" else "Bruiser" if build > 1.2 else "Striker"
    button_skin = next(family.button_skin for family in FAMILIES.values() if family.kind == kind)
    return dict(
        name=name, family=name, kind=kind, rank=rank, tags=["Human", style], kiColor=ki_color,
        buttonSkin=button_skin, apeSkin=0,
        look=look(pieces, build, 1.0, palette(main, trim, "#FFD9B0", "#FFFFFF", humans.SKINS[skin], trousers,
                                              humans.HAIRS[hair])))


def ape(skin, name, colors):
    coat, mane, crystal, eye, hide = colors.split()
    pieces = {slot: "ape" for slot in ("head", "torso", "hand", "foot", "bust", "shoulder", "sleeve")}
    return dict(
        name=name, family="Gromm", kind="Gorvan", rank="SS", tags=["Beast", "Bruiser"], kiColor="White",
        buttonSkin=0, apeSkin=skin,
        look=look(pieces, 2.3, 1.0, palette(hide, crystal, mane, eye, coat, coat, mane)))


def build_roster():
    heroes = forms_by_id(cast.HEROES)
    people = [human(*row) for row in humans.HUMANS]
    human_enemies = dict(enumerate(people[-cast.HUMAN_ENEMY_COUNT:], cast.FIRST_HUMAN_ENEMY))
    enemies = heroes | forms_by_id(cast.ENEMIES) | human_enemies
    allies = [form(text) | dict(role=role) for text, role in zip(cast.ALLIES.split(", "), cast.ALLY_ROLES)]
    return dict(
        heroes=[heroes[index] for index in range(len(heroes))],
        humans=people,
        enemies=[enemies[index] for index in range(ENEMY_COUNT)],
        apes=[ape(skin, *row) for skin, row in enumerate(cast.APES)],
        allies=allies)


def format_table(name, rows):
    lines = ",\n".join("    " + json.dumps(dict(id=index) | row) for index, row in enumerate(rows))
    return f'  "{name}": [\n{lines}\n  ]'


def write_all():
    roster = build_roster()
    names = [hero["name"] for hero in roster["heroes"]]
    repeated = {name for name in names if names.count(name) > 1}
    if repeated:
        raise SystemExit(f"heroes listed twice: {sorted(repeated)}")
    sections = [f'  "tags": {json.dumps(TAGS)}'] + [format_table(*table) for table in roster.items()]
    ROSTER_FILE.write_text("{\n" + ",\n".join(sections) + "\n}\n")
