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


THEMES = {
    "Astral": Theme("#4638C0", "#7DF0FF", "#C8F8FF", "Blue", "blades", "stars", "orbit", 5),
    "Blossom": Theme("#FF7EBE", "#FFF0F6", "#FFD0EA", "Pink", "moth", "laurel", "petals", 6),
    "Copper": Theme("#C8743C", "#3ED8B8", "#8CFFE0", "Green", "jets", "gear", "runes", 0),
    "Crimson": Theme("#D81E48", "#E8ECFF", "#FF8A98", "Red", "blades", "thorns", "spears", 2),
    "Dune": Theme("#E0B070", "#C8452E", "#FFD9A0", "Orange", "feathers", "sun", "rays", 0),
    "Dusk": Theme("#8450E8", "#FF9A6A", "#FF9BF0", "Purple", "bat", "crescent", "orbit", 1),
    "Eclipse": Theme("#443E66", "#FFC531", "#FFB82E", "Yellow", "flames", "ring", "rays", 1),
    "Ember": Theme("#FF6A2A", "#FFE0A0", "#FFC531", "Orange", "flames", "sparks", "rays", 2),
    "Frost": Theme("#A8E4FF", "#4A78E8", "#D6F6FF", "White", "shards", "icicles", "spears", 6),
    "Iron": Theme("#8D96B8", "#FF9A2E", "#FFC060", "Orange", "jets", "gear", "runes", 3),
    "Ivory": Theme("#F6F0E4", "#F5B81F", "#FFE58A", "White", "feathers", "ring", "rays", 6),
    "Jade": Theme("#22C48A", "#F5E6A8", "#9CFFD0", "Green", "feathers", "laurel", "petals", 3),
    "Onyx": Theme("#484866", "#FF3D5E", "#FF5C6E", "Red", "blades", "thorns", "spears", 1),
    "Prism": Theme("#F2E8FF", "#FF62BE", "#62F0FF", "Pink", "shards", "stars", "runes", 6),
    "Royal": Theme("#2E6EF5", "#FFC531", "#9CD8FF", "Blue", "feathers", "crown", "spears", 5),
    "Solar": Theme("#FFC531", "#FFF6DC", "#FFF0A0", "Yellow", "flames", "sun", "rays", 4),
    "Spectral": Theme("#7DE8D0", "#3F5CA8", "#B8FFEC", "White", "flames", "sparks", "orbit", 3),
    "Storm": Theme("#3D55D8", "#FFE14A", "#FFF27A", "Yellow", "bolts", "icicles", "runes", 5),
    "Tide": Theme("#14A8C8", "#FF8A7A", "#7DFFF0", "Blue", "fins", "crescent", "petals", 5),
    "Venom": Theme("#8CD41E", "#8A40D8", "#E0FF5C", "Green", "fins", "thorns", "orbit", 3),
    "Void": Theme("#54408F", "#C655FF", "#E08CFF", "Purple", "bat", "ring", "runes", 1),
}
