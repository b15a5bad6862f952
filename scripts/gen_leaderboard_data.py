#!/usr/bin/env python3
"""Writes the data of the simulated leaderboard: the bot names and the word lists the name generator
builds names from (data/resources/usernamegenerator/), and placeholder flags (data/resources/
spriteassets/flags/), one per region, each under its index (0..218) and its two-letter code.
Deterministic: run it again to get the same files."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_interface_sprites import write_png  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resources")

ADJECTIVES = """brave calm swift bold lucky sunny happy clever quick shiny jolly mighty gentle silent wild
tiny giant noble proud merry witty fancy salty sandy misty stormy golden silver crimson azure coral sleepy
fuzzy bouncy curly frosty spicy zesty rusty dusty windy rainy cosmic magic royal steady sneaky daring eager""".split()
NOUNS = """fish shark whale crab squid otter seal reef wave tide pearl shell coral kelp eel pike carp trout
ray orca dolphin turtle frog duck swan heron gull fox wolf bear lynx hawk owl crow bee ant moth star moon
sun comet rock pebble anchor sail boat oar net hook float bubble drop storm""".split()
VERBS = """swim dive jump run fly glide spin dash zoom float drift surf splash sing dance roll hop skip
climb race chase hunt seek find catch grab hide peek wink nap dream""".split()
ADVERBS = """fast slow high low far near deep very just quite truly madly gladly boldly calmly softly loudly
wildly nicely""".split()
FIRST = """Ava Ben Cleo Dan Eli Finn Gia Hugo Ivy Jack Kai Leo Mia Noah Olive Paul Quinn Rosa Sam Tess Uma
Vic Wren Xena Yuri Zoe Alma Bruno Carla Dario Elsa Felix Greta Hans Ines Joel Karin Lars Mona Nils Omar Pia
Rafa Sofia Timo Ulla Vera Willa Yann Zara Aiko Bjorn Chen Dima Emre Farah Goran Hana Iker Jana Kofi Lena
Milo Nora Oskar Priya Rui Sven Tara Udo Vlad Wei Yara Zeno""".split()
SUFFIX = ["", "", "", "_x", "99", "2000", "_pro", "77", "_fish", "01", "_92", "_k"]

# Two-letter region codes (the device's region and the flags named by it); 219 of them.
CODES = """AD AE AF AG AL AM AO AR AT AU AZ BA BB BD BE BF BG BH BI BJ BN BO BR BS BT BW BY BZ CA CD CF CG
CH CI CL CM CN CO CR CU CV CY CZ DE DJ DK DM DO DZ EC EE EG ER ES ET FI FJ FM FR GA GB GD GE GH GM GN GQ GR
GT GW GY HK HN HR HT HU ID IE IL IN IQ IR IS IT JM JO JP KE KG KH KI KM KN KP KR KW KZ LA LB LC LI LK LR LS
LT LU LV LY MA MC MD ME MG MH MK ML MM MN MO MR MT MU MV MW MX MY MZ NA NE NG NI NL NO NP NR NZ OM PA PE PG
PH PK PL PS PT PW PY QA RO RS RU RW SA SB SC SD SE SG SI SK SL SM SN SO SR SS ST SV SY SZ TD TG TH TJ TL TM
TN TO TR TT TV TW TZ UA UG US UY UZ VA VC VE VN VU WS YE ZA ZM ZW AI AW BM KY FO GI GL GU IM JE MS NC PF PR
RE TC VG VI AS CK NU""".split()

# Flag colours from the palette and a few more, so neighbouring flags differ.
COLOURS = [(0xB0, 0x41, 0x3E), (0xFF, 0xFF, 0xFF), (0x1E, 0x3A, 0x5F), (0x2E, 0xCC, 0x40), (0xFF, 0xD2, 0x3F),
           (0x3A, 0x8D, 0xDE), (0x1E, 0x1E, 0x1E), (0xDE, 0x8D, 0x3A)]
W, H = 48, 32


def write_text(rel, lines):
    path = os.path.join(RES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def flag(i):
    rnd = random.Random(i)
    a, b, c = rnd.sample(COLOURS, 3)
    vertical = rnd.random() < 0.5
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            band = (x * 3 // W) if vertical else (y * 3 // H)
            r, g, bl = (a, b, c)[band]
            edge = x == 0 or y == 0 or x == W - 1 or y == H - 1
            row.append((r // 2, g // 2, bl // 2, 255) if edge else (r, g, bl, 255))
        rows.append(row)
    return rows


def main():
    assert len(CODES) == 219 and len(set(CODES)) == 219, len(CODES)
    rnd = random.Random(15)
    names = set()
    while len(names) < 600:
        names.add(rnd.choice(FIRST) + rnd.choice(SUFFIX) if rnd.random() < 0.6 else
                  rnd.choice(ADJECTIVES).capitalize() + rnd.choice(NOUNS).capitalize())
    write_text("usernamegenerator/names.txt", sorted(names))
    write_text("usernamegenerator/Adjetives.txt", ADJECTIVES)
    write_text("usernamegenerator/Nouns.txt", NOUNS)
    write_text("usernamegenerator/Verbs.txt", VERBS)
    write_text("usernamegenerator/Adverbs.txt", ADVERBS)
    for i, code in enumerate(CODES):
        pixels = flag(i)
        write_png(os.path.join(RES, "spriteassets", "flags", "%d.png" % i), W, H, pixels)
        write_png(os.path.join(RES, "spriteassets", "flags", code + ".png"), W, H, pixels)


if __name__ == "__main__":
    main()
