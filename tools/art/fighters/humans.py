"""The human heroes of the review presentation."""

SKINS = {"fair": "#F8D2B0", "warm": "#EBB184", "olive": "#D19A66", "brown": "#B9744C", "deep": "#8A5236"}
HAIRS = {"black": "#35294A", "plum": "#6A2A58", "brown": "#7A4628", "ginger": "#D8642A", "blond": "#E8C060",
         "grey": "#C8CCE0", "teal": "#22A8A8", "pink": "#F06AAE"}
# outfit: torso, sleeve, hand, foot, shin
OUTFITS = {
    "bomber": ("jacket", "cloth", "boxing", "trainer", None),
    "street": ("hoodie", "cloth", "mitt", "trainer", None),
    "athlete": ("vest", None, "mitt", "trainer", "wrap"),
    "boxer": ("vest", None, "boxing", "boot", "boot"),
    "worker": ("dungarees", "cloth", "mitt", "boot", "boot"),
    "formal": ("waistcoat", "cloth", "bare", "boot", None),
    "ranger": ("longcoat", "cloth", "bare", "boot", "boot"),
    "racer": ("jersey", "cloth", "mitt", "trainer", "greave"),
}

# name, rank, kind, Ki colour, head, outfit, skin, hair, "main trim trousers", build, weapon
HUMANS = (
    ("Juno", "E", "Ardo", "Blue", "bun", "bomber", "brown", "plum", "#14B8A0 #FF3D5E #39407E", 1.05, None),
    ("Teo", "D", "Ardo", "Orange", "cap", "street", "olive", "black", "#FF8A3C #FFF0CE #34508C", 1.0, None),
    ("Marit", "C", "Ardo", "Green", "braid", "athlete", "fair", "blond", "#45B85F #FFFFFF #30385E", .98, None),
    ("Dayo", "B", "Ardo", "Yellow", "afro", "racer", "deep", "black", "#FFC531 #2E8C5A #2E4A48", 1.08, None),
    ("Ines", "A", "Ardo", "Red", "ponytail", "boxer", "warm", "brown", "#E8384F #FFD24A #3A2E58", 1.0, None),
    ("Hollis", "S", "Ardo", "White", "brim", "ranger", "warm", "grey", "#B8824A #6A3F2E #4A4460", 1.1, None),
    ("Suvi", "SS", "Ardo", "Pink", "bob", "street", "fair", "pink", "#F0ECFF #FF62BE #4A3A8C", .95, None),
    ("Bram", "E1", "Brevan", "Red", "beard", "worker", "fair", "ginger", "#D8483C #3F6CC0 #3F6CC0", 1.3, None),
    ("Kesia", "D1", "Brevan", "Purple", "locs", "athlete", "deep", "black", "#9A5CF0 #FFC531 #342E5E", 1.05,
     None),
    ("Otto", "C1", "Brevan", "Yellow", "hardhat", "worker", "warm", "brown", "#F0ECE0 #FF9A2E #4A5478", 1.22,
     "mallet"),
    ("Ravi", "B1", "Brevan", "Blue", "quiff", "formal", "brown", "black", "#F0F4FF #2E52B8 #28366E", 1.02,
     None),
    ("Zofia", "A1", "Brevan", "Green", "beret", "ranger", "fair", "ginger", "#2E9C78 #B82E48 #38344E", .98,
     "sabre"),
    ("Mako", "S1", "KidBrusk", "Blue", "headguard", "boxer", "olive", "black", "#F0F4FF #3F8CFF #2E4A9C", 1.25,
     None),
    ("Lark", "SS1", "Hexor", "Pink", "phones", "bomber", "fair", "teal", "#F0D0FF #FFC531 #484078", .95, None),
    ("Amadi", "D", "Corvek", "Orange", "beard", "athlete", "deep", "black", "#FFB060 #FFFFFF #6A4A58", 1.32,
     None),
    ("Pilar", "C", "Moltar", "Red", "bandana", "worker", "olive", "brown", "#FFE8C8 #E8584F #E8584F", 1.02,
     "mallet"),
    ("Finn", "C1", "Quorrin", "Green", "beanie", "street", "fair", "ginger", "#8CD46A #FF8A5C #4A5A78", 1.0,
     None),
    ("Noor", "E", "Pemba", "White", "wrap", "racer", "olive", "black", "#FFFFFF #38B8D8 #3A5488", .96, None),
    ("Edda", "D1", "Tibel", "Blue", "bun", "ranger", "fair", "grey", "#8CB0F0 #F0F4FF #484878", 1.0, "crook"),
    ("Joss", "B", "Tibel", "Yellow", "aviator", "bomber", "warm", "blond", "#C88A50 #FFE8B0 #5A6048", 1.05,
     None),
    ("Yara", "A", "Tibel", "Pink", "afro", "boxer", "brown", "plum", "#FF8AC0 #FFFFFF #583A78", 1.02, None),
    ("Casimir", "S", "Tibel", "White", "bowler", "formal", "fair", "grey", "#FFFFFF #9C3A58 #4A3A58", 1.0,
     "sabre"),
    ("Tamsin", "E1", "Trelix", "Orange", "cap", "racer", "warm", "blond", "#FF6A5C #FFFFFF #40486E", .98, None),
    ("Wen", "D", "Sarvi", "Green", "bob", "formal", "warm", "black", "#FFF6DC #2EA880 #2E5458", .94, None),
    ("Gus", "D1", "Virex", "Blue", "beanie", "ranger", "brown", "grey", "#FFD24A #3F6CC0 #34486E", 1.25,
     "anchor"),
    ("Odile", "C", "Cravos", "Purple", "ponytail", "bomber", "deep", "teal", "#B89CFF #45D6A0 #38386E", 1.0,
     None),
)
