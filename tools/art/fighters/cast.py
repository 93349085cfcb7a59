"""Who stands at each id. A fighter is written "[Theme] Family Rank"; the first number is its first id."""

HEROES = {
    0: "Veyl E, Ember Veyl D, Jade Veyl C, Storm Veyl B, Crimson Veyl A, Royal Veyl S, Solar Veyl SS",
    7: "Korvak E1, Iron Korvak D1, Venom Korvak C1, Frost Korvak B1, Dusk Korvak A1, Royal Korvak S1",
    13: "Eclipse Korvak SS1, Nyssa D, Basalk C, Vyrmel C1, Briar E",
    18: "Halcy D1, Blossom Halcy B, Jade Halcy A, Dusk Halcy S, Rivet E1, Lumeth D, Fathom D1, Carapax C",
    26: "Ostrec B1, Jade Ostrec A1, Onyx Ostrec S1, Ivory Ostrec SS1, Morel C, Wick C1, Sedge C1",
    33: "Crimson Sedge B1, Solmar S, Iron Veyl S1, Frost Basalk A, Ivory Veyl U, Ember Morel S, Skarn A1",
    40: "Geodrin B, Jade Geodrin A1, Ember Halcy A1, Storm Halcy SS, Tide Halcy A, Spectral Lumeth B1",
    46: "Dune Korvak A, Solar Geodrin SS, Dusk Lumeth S1, Crimson Nyssa A, Onyx Skarn SS, Tide Nyssa B",
    52: "Tide Veyl SS1, Grackle B, Dusk Veyl L, Blossom Veyl SS, Frost Veyl U, Astral Veyl SL",
    58: "Storm Korvak U, Ivory Korvak L, Jade Korvak SS, Crimson Vyrmel SS1, Void Korvak SL",
    63: "Onyx Solmar SL1, Astral Ostrec SL, Ivory Nyssa U, Crimson Grackle SS1, Jade Sedge S",
    68: "Blossom Briar B1, Ember Sedge SS1, Ember Briar S1, Void Halcy U, Void Sedge L, Eclipse Veyl SL1",
    74: "Solar Halcy L, Prism Halcy SSL, Copper Korvak S, Astral Geodrin SL, Tide Korvak SS",
    79: "Solar Korvak SSL, Royal Fathom A, Onyx Halcy SL, Onyx Veyl SSL, Ivory Grackle L",
    84: "Solar Carapax SS, Void Grackle SL, Ivory Sedge SSL, Prism Veyl BE, Eclipse Nyssa SL",
    89: "Ivory Solmar BE, Zenneth BE1, Zaffir C, Royal Solmar SS1, Crimson Rivet B, Spectral Wick S",
    95: "Onyx Zaffir A1, Frost Solmar L, Venom Morel B1, Royal Rivet S1, Frost Skarn L, Ember Carapax A",
    101: "Onyx Basalk SS1, Void Zenneth SSL1, Storm Lumeth SL1, Ivory Vyrmel SSL, Iron Fathom U",
    106: "Spectral Briar L, Dusk Wick SL1, Prism Rivet SSL1, Ivory Zaffir U, Eclipse Skarn SSL1",
    111: "Solar Basalk SL1, Spectral Morel U, Royal Carapax SSL1, Void Vyrmel BE, Astral Zenneth BE1",
    116: "Astral Korvak BE1",
}

# An enemy that is neither listed here nor a human is the hero of the same id.
ENEMIES = {
    34: "Prickle D, Marrow D1, Jinkle C, Ocular C, Iron Halcy B1, Crimson Halcy S1",
    41: "Gulper C1, Hoolan C1, Copper Geodrin B1, Dune Prickle B, Spectral Korvak A",
    47: "Onyx Marrow B1, Tide Halcy A, Venom Jinkle B, Solar Geodrin SS",
    52: "Ember Halcy A1, Frost Basalk A, Storm Halcy SS, Tide Morel B, Onyx Ocular B1, Venom Gulper A",
    58: "Royal Fathom A, Crimson Skarn A, Dusk Zaffir A1, Tide Zaffir A, Frost Hoolan A, Astral Geodrin SL",
    64: "Copper Korvak S, Iron Veyl S1, Blossom Prickle A1, Venom Carapax B, Iron Carapax A1",
    69: "Crimson Carapax S, Dune Morel A1, Ivory Carapax S1, Void Carapax SS1, Ember Wick A, Jade Nyssa S",
    75: "Skarn A1, Onyx Skarn SS, Dune Skarn S, Iron Nyssa B, Crimson Nyssa A, Ivory Nyssa U, Frost Wick SS",
    82: "Spectral Lumeth B1, Dusk Lumeth S1, Solmar S, Spectral Marrow S, Tide Veyl SS1, Royal Jinkle S1",
    88: "Solar Ocular S, Jade Solmar SS, Grackle B",
    117: "Crimson Gulper S1, Dusk Hoolan SS, Ember Prickle SS, Copper Ostrec SS, Frost Nyssa SS1",
    122: "Crimson Marrow SS1, Onyx Jinkle U, Storm Ocular U, Spectral Gulper U, Dusk Solmar L",
    127: "Venom Halcy U, Venom Veyl L, Ivory Hoolan L, Void Halcy U, Void Prickle L, Eclipse Marrow SL",
    133: "Prism Jinkle SL, Void Ocular SL1, Ember Sedge SS1, Blossom Briar B1, Eclipse Gulper SL1",
    138: "Eclipse Veyl SL1, Solar Halcy L, Prism Halcy SSL, Onyx Veyl SSL",
    155: "Solar Carapax SS, Void Grackle SL, Ivory Sedge SSL, Prism Veyl BE, Eclipse Nyssa SL",
    160: "Ivory Solmar BE, Zenneth BE1, Ember Briar S1",
}

# The enemies from this id on are the last humans of the review presentation, which needs opponents too.
FIRST_HUMAN_ENEMY = 142
HUMAN_ENEMY_COUNT = 13

ALLIES = "Spectral Sedge A, Blossom Lumeth A, Ivory Wick U"
ALLY_ROLES = ("heroCutIn", "enemyCutIn", "partner")

# name, then the coat, the mane, the crystals and cuffs, the eyes and the hide
APES = (
    ("Umber Gromm", "#8A5A3C #E0B888 #F5A82E #FFD24A #6A4838"),
    ("Shadow Gromm", "#3A3656 #7A7498 #FF3D5E #FF6A7A #4A4468"),
    ("Cinder Gromm", "#A83440 #FFA860 #FFD24A #FFF0A0 #643048"),
    ("Elder Gromm", "#6A7468 #E4E8D8 #6AD85C #C8FF6A #565E5C"),
    ("Gilded Gromm", "#D89A28 #FFF0B0 #FF6A3C #FFFFFF #8A5C38"),
    ("Azure Gromm", "#4A5AA8 #DCE4FA #35D5B8 #7DFFE0 #5E5A8E"),
    ("Snow Gromm", "#C8D4F0 #FFFFFF #5BB8FF #9CE8FF #7484B8"),
)
