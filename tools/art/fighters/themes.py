"""Themes: the colours and regalia that turn a fighter into one of its forms ("Storm Veyl")."""
from typing import NamedTuple


class Theme(NamedTuple):
    main: str
    trim: str
    accent: str
    ki_color: str
    wings: str
    crest: str
    halo: str
    ape_skin: int
    shoulder: str
    weapon: str = ""  # carried by knights who have none of their own


THEMES = {
    "Astral": Theme("#4A48D8", "#7DF0FF", "#C8F8FF", "Blue", "blades", "stars", "orbit", 5,
                    "winged", "sceptre"),
    "Blossom": Theme("#FF7EBE", "#FFF0F6", "#FFD0EA", "Pink", "moth", "laurel", "petals", 6, "feathered"),
    "Copper": Theme("#C8743C", "#3ED8B8", "#8CFFE0", "Green", "jets", "gear", "runes", 0, "joint", "mallet"),
    "Crimson": Theme("#D81E48", "#E8ECFF", "#FF8A98", "Red", "blades", "thorns", "spears", 2,
                     "layered", "sabre"),
    "Dune": Theme("#E0B070", "#C8452E", "#FFD9A0", "Orange", "feathers", "sun", "rays", 0,
                  "tusked", "sickle"),
    "Dusk": Theme("#9A62FF", "#FFB070", "#FF9BF0", "Purple", "bat", "crescent", "orbit", 1,
                  "spiked", "sickle"),
    "Eclipse": Theme("#443E66", "#FFC531", "#FFB82E", "Yellow", "flames", "ring", "rays", 1, "vent"),
    "Ember": Theme("#FF6A2A", "#FFE0A0", "#FFC531", "Orange", "flames", "sparks", "rays", 2, "vent"),
    "Frost": Theme("#A8E4FF", "#4A78E8", "#D6F6FF", "White", "shards", "icicles", "spears", 6, "crystal"),
    "Iron": Theme("#8D96B8", "#FF9A2E", "#FFC060", "Orange", "jets", "gear", "runes", 3,
                  "launcher", "mallet"),
    "Ivory": Theme("#F6F0E4", "#F5B81F", "#FFE58A", "White", "feathers", "ring", "rays", 6, "winged"),
    "Jade": Theme("#22C48A", "#F5E6A8", "#9CFFD0", "Green", "feathers", "laurel", "petals", 3, "feathered"),
    "Onyx": Theme("#484866", "#FF3D5E", "#FF5C6E", "Red", "blades", "thorns", "spears", 1,
                  "spiked", "greatsword"),
    "Prism": Theme("#F2E8FF", "#FF62BE", "#62F0FF", "Pink", "shards", "stars", "runes", 6, "crystal"),
    "Royal": Theme("#2E6EF5", "#FFC531", "#9CD8FF", "Blue", "feathers", "crown", "spears", 5,
                   "layered", "greatsword"),
    "Solar": Theme("#FFC531", "#FF7A3C", "#FFE070", "Yellow", "flames", "sun", "rays", 4, "winged"),
    "Spectral": Theme("#7DE8D0", "#3F5CA8", "#B8FFEC", "White", "flames", "sparks", "orbit", 3, "candles"),
    "Storm": Theme("#3D55D8", "#FFE14A", "#FFF27A", "Yellow", "bolts", "icicles", "runes", 5, "winged"),
    "Tide": Theme("#14A8C8", "#FF8A7A", "#7DFFF0", "Blue", "fins", "crescent", "petals", 5,
                  "swept", "trident"),
    "Venom": Theme("#8CD41E", "#8A40D8", "#E0FF5C", "Green", "fins", "thorns", "orbit", 3, "cap", "cleaver"),
    "Void": Theme("#3A2E6E", "#E6B0FF", "#F07BFF", "Purple", "bat", "ring", "runes", 1, "tusked"),
}
