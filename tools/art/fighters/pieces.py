"""Gathers the kit and writes it as resources/art/fighters/<slot>/<name>.svg."""
import svg

from . import ape, gear, heads_human, heads_masked, heads_wild, regalia, torsos
from .bounds import measure
from .roster import build_roster

HEAD_TIERS = (1, 2, 3)


def heads():
    tiered = {f"{head.__name__}_{tier}": head(tier)
              for head in heads_masked.HEADS + heads_wild.HEADS for tier in HEAD_TIERS}
    return tiered | {f"human_{name}": markup for name, markup in heads_human.HEADS.items()}


def hands():
    return {f"{name}_{state}": markup
            for state in ("fist", "open") for name, markup in gear.hands(state == "open").items()}


def kit():
    """Every piece's markup by "<slot>/<name>"."""
    slots = dict(
        head=heads(), torso=torsos.torsos(), collar=torsos.COLLARS, bust=torsos.BUSTS, hand=hands(),
        foot=gear.FEET, shin=gear.SHINS, sleeve=gear.SLEEVES, shoulder=gear.SHOULDERS, weapon=gear.weapons(),
        cape=regalia.CAPES, tail=regalia.TAILS, back=regalia.backs(), crest=regalia.crests(),
        halo=regalia.halos())
    return ape.PIECES | {f"{slot}/{name}": markup
                         for slot, pieces in slots.items() for name, markup in pieces.items()}


def worn():
    """The "<slot>/<name>" of every file that the roster calls for."""
    return {f"{slot}/{name}{state}"
            for rows in build_roster().values() for row in rows
            for slot, name in row["look"]["pieces"].items()
            for state in (("_fist", "_open") if slot == "hand" else ("",))}


def write_all():
    """Replaces the files with those that are worn. A piece that the kit lacks is a KeyError."""
    pieces = kit()
    wanted = {name: pieces[name] for name in worn()}
    for stale in svg.ART_ROOT.glob("fighters/*/*.svg"):
        stale.unlink()
    for name, markup in wanted.items():
        svg.save(f"fighters/{name}", markup, *measure(markup), keep_origin=True)
