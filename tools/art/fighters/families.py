"""Families: what all forms of one fighter share. A pair gives the plain piece and the grander one."""
from typing import NamedTuple


class Family(NamedTuple):
    kind: str
    tags: str
    ki_color: str
    button_skin: int
    colors: str  # main, trim, accent and eye of the first form
    build: float
    scale: float
    pieces: dict


def kit(head, torso, hand, legs, bust="armour", **others):
    """The pieces of a family; `legs` names both the foot and the shin guard."""
    return dict(head=head, torso=torso, hand=hand, foot=legs, shin=legs, bust=bust, **others)


FAMILIES = {
    "Veyl": Family("Ardo", "Knight Striker", "Blue", 0, "#EAF2FF #19A8F0 #35E6FF #35E6FF", 1.0, 1.0, kit(
        "fin", "courier", "gauntlet", "greave", collar="scarf", cape="scarf", shoulder=("swept", "winged"))),
    "Korvak": Family("Brevan", "Knight Bruiser", "Red", 1, "#E82F52 #FFC531 #FF8A3C #FFD24A", 1.12, 1.0, kit(
        "horn", "warlord", "spiked", "spiked", cape="tattered", shoulder=("spiked", "tusked"))),
    "Halcy": Family("Tibel", "Elemental Blade", "White", 5, "#5B9DFF #E4F4FF #BFE9FF #D6F6FF", .92, 1.0, kit(
        "glacier", "frost", "blade", "crystal", "robe", collar="fur", shoulder=(None, "crystal"))),
    "Nyssa": Family("Corvek", "Shadow Caster", "Purple", 1, "#8444E8 #FFC531 #F07BFF #FF9BF0", .92, .98, kit(
        "hood", "cloak", "claw", "slipper", "robe", cape="tattered", shoulder=(None, "feathered"))),
    "Basalk": Family("Moltar", "Elemental Bruiser", "Orange", 0, "#7A6478 #B09088 #FF8A2A #FFD24A", 1.35,
                     1.06, kit("boulder", "boulder", "boulder", "boulder", shoulder=("boulder", "vent"))),
    "Vyrmel": Family("Quorrin", "Beast Caster", "Green", 0, "#1FB89A #FFD98A #B6FF5C #FFE14A", 1.08, 1.02,
                     kit("drake", "scales", "talon", "talon", tail="drake", shoulder=("swept", "tusked"))),
    "Briar": Family("Pemba", "Wild Striker", "Green", 0, "#35B05E #E6CC9C #B6FF5C #C8FF6A", 1.0, 1.0, kit(
        "antler", "leaves", "wrap", "wrap", "robe", shoulder=(None, "feathered"))),
    "Rivet": Family("Trelix", "Machine Bruiser", "Yellow", 4, "#F5B81F #8D93B8 #FFE27A #5CFFD0", 1.05, 1.0,
                    kit("robot", "reactor", "piston", "piston", shoulder=("joint", "launcher"))),
    "Lumeth": Family("Sarvi", "Wild Caster", "Pink", 4, "#F2A0C8 #FFF3DC #FFE58A #7DFFF0", .88, .97, kit(
        "moth", "gown", "cuff", "slipper", "robe", collar="fur", back="moth_1")),
    "Ostrec": Family("Jorvik", "Knight Blade", "Blue", 2, "#B4BEDC #E8384F #9CD8FF #9CE8FF", 1.12, 1.03, kit(
        "greathelm", "tabard", "gauntlet", "greave", cape="mantle", weapon="greatsword",
        shoulder=("layered", "winged"))),
    "Grackle": Family("BlackArdo", "Shadow Caster", "Purple", 0, "#3E5C8C #F0DDB0 #8CFFB0 #A8FF8C", .92, 1.02,
                      kit("beak", "coat", "claw", "boot", "robe", cape="plumes", collar="high",
                          shoulder=(None, "feathered"))),
    "Morel": Family("KidBrusk", "Wild Caster", "Pink", 4, "#C85AD8 #FFE8C8 #7DFFD8 #7DFFD8", .95, .88, kit(
        "toadstool", "frills", "wrap", "slipper", "robe", cape="tails", shoulder=(None, "cap"))),
    "Fathom": Family("Virex", "Machine Bruiser", "Blue", 0, "#D8923C #2E8C9C #7DFFF0 #7DFFF0", 1.22, 1.0, kit(
        "diver", "harness", "piston", "piston", back="tanks", weapon="anchor",
        shoulder=("joint", "layered"))),
    "Solmar": Family("Haldr", "Beast Bruiser", "Yellow", 0, "#F5A82E #D8452E #FFE58A #FFFFFF", 1.25, 1.05,
                     kit("lion", "champion", "talon", "paw", tail="tuft", shoulder=("layered", "tusked"))),
    "Wick": Family("Hexor", "Spirit Caster", "Orange", 4, "#3F7C78 #E0A84A #FFB040 #FFF0A0", .85, 1.0, kit(
        "lantern", "coat", "cuff", "boot", "robe", collar="high", cape="tails", weapon="crook",
        shoulder=(None, "candles"))),
    "Sedge": Family("Wendal", "Spirit Blade", "White", 4, "#4A7CB8 #E8C878 #C8F0FF #C8F0FF", .95, 1.0, kit(
        "reed_hat", "poncho", "wrap", "wrap", "robe", collar="scarf", weapon="sabre", cape="streamers",
        shoulder=(None, "layered"))),
    "Carapax": Family("Cravos", "Beast Striker", "Purple", 3, "#2E9CC8 #C8E84A #E0FF7A #FF7A5C", 1.15, 1.0,
                      kit("beetle", "shell", "pincer", "spiked", back="elytra", shoulder=("cap", "spiked"))),
    "Geodrin": Family("Dremm", "Elemental Bruiser", "Pink", 0, "#7C80B0 #E070FF #FFB0FF #FFE0FF", 1.25, 1.04,
                      kit("geode", "geode", "crystal", "crystal", shoulder=("crystal", "crystal"))),
    "Skarn": Family("WolfGrey", "Beast Striker", "White", 0, "#98A4C4 #F0F4FF #8CD8FF #FFE14A", 1.1, 1.02,
                    kit("wolf", "pelt", "talon", "paw", collar="fur", tail="brush",
                        shoulder=(None, "spiked"))),
    "Zaffir": Family("WolfYellow", "Beast Blade", "Yellow", 0, "#F0BC4A #2E6ED8 #7DF0FF #7DF0FF", .92, 1.0,
                     kit("fennec", "nomad", "cuff", "paw", "robe", tail="brush", weapon="sickle",
                         collar="beads", shoulder=(None, "swept"))),
    "Zenneth": Family("Imrel", "Spirit Caster", "White", 0, "#F0ECFF #FFC531 #B89CFF #FFF0A0", 1.0, 1.04, kit(
        "orrery", "vestment", "cuff", "slipper", "robe", cape="mantle", weapon="sceptre",
        shoulder=("swept", "winged"))),
    # Met only as opponents.
    "Marrow": Family("Wendal", "Shadow Blade", "Green", 4, "#8C5A48 #E8E0C8 #8CFF9C #8CFF9C", .85, 1.0, kit(
        "ram_skull", "ribs", "wrap", "wrap", "robe", weapon="cleaver", cape="tails",
        shoulder=(None, "tusked"))),
    "Prickle": Family("Dremm", "Wild Bruiser", "Green", 0, "#4AB858 #E8683C #FFE58A #FFE14A", 1.2, .96, kit(
        "cactus", "poncho", "spiked", "boot", "robe", collar="scarf", shoulder=(None, "spiked"))),
    "Jinkle": Family("Hexor", "Spirit Striker", "Pink", 4, "#E8388C #38C8E8 #FFE14A #FFE14A", .85, .96, kit(
        "jester", "frills", "cuff", "slipper", "robe", collar="ruff", shoulder=(None, "cap"))),
    "Ocular": Family("Trelix", "Machine Caster", "Red", 4, "#C8CEE8 #E8484F #FF8A7A #FF5C5C", .95, .98, kit(
        "drone", "reactor", "pincer", "piston", shoulder=("joint", "launcher"))),
    "Gulper": Family("Virex", "Beast Caster", "Blue", 0, "#3C6CC0 #7DE0C8 #C8FF8C #E8FF9C", 1.15, .98, kit(
        "angler", "scales", "talon", "talon", tail="drake", weapon="trident", shoulder=(None, "swept"))),
    "Hoolan": Family("Sarvi", "Wild Caster", "Yellow", 4, "#A87850 #F5E8CC #FFD24A #FFC531", 1.0, .98, kit(
        "owl", "vestment", "talon", "talon", "robe", cape="plumes", shoulder=("feathered", "feathered"))),
}
