"""The game's logo and the window icon cut from it."""
from icons.glyphs import BOLT
from style import EMBER, GOLD, INK, RED, WHITE, glint, rays, solid
from svg import horizontal, path, place, rect, save, vertical

LETTERS = {  # width and outline, 100 units tall
    'B': (74, 'M0 0H56L72 14V40L63 49L74 58V85L58 100H0ZM26 22V39H46V22ZM26 60V78H48V60Z'),
    'R': (77, 'M0 0H56L73 15V47L62 58L78 100H50L38 66H26V100H0ZM26 22V45H47V22Z'),
    'A': (78, 'M0 100L22 0H58L80 100H53L50 82H30L27 100ZM33 61H47L40 24Z'),
    'W': (103, 'M0 0H26L33 56L44 14H62L73 56L80 0H106L90 100H63L53 60L43 100H16Z'),
    'L': (57, 'M0 0H27V76H58V100H0Z'),
    'O': (78, 'M17 0H61L78 17V83L61 100H17L0 83V17Z'),
}
TRACKING, KERNING, END_LETTER_SCALE = 9, {'W': -13}, 1.22
CHROME = vertical(WHITE, (.46, '#E2FAFF'), (.47, '#7FE6FF'), '#35B8FF')
DEPTH = '#2448C8'


def _lettering(word):
    """The word in extruded chrome, from x = 0 and centred on y = 0, with a bolt through any O."""
    placed, x = [], 0
    for index, letter in enumerate(word):
        scale = END_LETTER_SCALE if index in (0, len(word) - 1) else 1
        x += KERNING.get(letter, 0)
        placed.append((letter, x, scale))
        x += LETTERS[letter][0] * scale + TRACKING

    def coat(fill, stroke, width, drop=0):
        return ''.join(place(path(LETTERS[letter][1], fill, stroke, width), left + drop * .2,
                             drop - (56 if scale > 1 else 50), scale) for letter, left, scale in placed)

    bolts = ''.join(place(solid(BOLT, vertical('#FFF8B0', GOLD, EMBER)), left + 39, 0, 1.6)
                    for letter, left, _ in placed if letter == 'O')
    return (coat(INK, INK, 20, 13) + coat(INK, INK, 20)
            + ''.join(coat(DEPTH, DEPTH, 2, drop) for drop in (11, 8, 5, 2))
            + coat(CHROME, WHITE, 1.8) + bolts)


def write_all():
    banner = path('M-410 84L-362 26L-398 22L-290-56L60-72L48-92L424-92L384-44L414-40L330 62L-60 80L-48 100Z',
                  horizontal('#B01E78', RED, EMBER), INK, 6)
    logo = banner + place(_lettering('BRAWLORA'), -344) + glint(-338, -54, 24) + glint(312, -54, 15)
    save('logo', place(logo, -8, 0, angle=-3, skew=-12), 900, 250, -450, -125)

    tile = rect(-122, -122, 244, 244, vertical('#46247A', '#B01E78', EMBER), INK, 10, corner=52)
    save('window_icon', tile + rays(0, 0, 118, GOLD, .9, 12)
         + place(_lettering('B'), -66, -14, 1.25, skew=-12)
         + place(solid(BOLT, vertical('#FFF8B0', GOLD, EMBER)), 62, 40, 2.5), 256, 256, -128, -128)
