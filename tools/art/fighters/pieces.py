"""Gathers the kit and writes it as resources/art/fighters/<slot>/<name>.svg."""
import svg

from . import ape, gear, heads_human, heads_masked, heads_wild, regalia, torsos
from .bounds import measure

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


def write_all():
    for name, markup in kit().items():
        svg.save(f"fighters/{name}", markup, *measure(markup), keep_origin=True)
