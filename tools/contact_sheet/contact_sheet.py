#!/usr/bin/env python3
"""Draws one picture of every screen of the game, a tile each, to judge them side by side.

Each screen is opened by its class in a playtest run of its own, over a player who is some way into the game, and
photographed; the tiles are then laid out in rows, menu scene first, then the fight's. A text file beside the
picture names the tiles in the same order. A screen that its way in fills (a pack, a skill, a boss, a fight's result)
is reached by its road of touches instead, where `ROADS` has one; the others that need filling (a reward, an offer)
show as they were built, so judge those from their roads in the tests. Needs nothing beyond Python and a release
build:

    tools/contact_sheet/contact_sheet.py                    # build/release/playtest, into contact-sheet/
    tools/contact_sheet/contact_sheet.py --review --jobs 2  # the review presentation, on two cores
"""
import argparse
import concurrent.futures
import json
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
# A player past the lessons and the day's first popups (the calendar taken on the simulated first day, the 4th of the
# year), with some coins and levels so that screens show content, who has paid to be rid of the house's cards.
PLAYER = ["keyTutorialInGame=int:1", "keyTutorialUpgrade=int:1", "keyNamePlayer=text:Mira",
          "keyIsPlayedChallenge=int:1", "keyResetDay=int:4", "keyPrevDay=int:4", "keyIsRemoveAds=int:1", "Coins=int:48200",
          "keyPvpCoin=int:950", "levelStoryMax_=int:38"]
SCENES = {
    "menu": "until FormMenu 30\nwait 1",
    "battle": "battle story level=12\nwait 1",
}
# Screens that only exist to be there for a moment, or that another tile already shows.
SKIPPED = {"FormLoading", "Ad", "Store"}
# Screens that their way in fills (a pack, a skill, a boss, a fight's result) are reached by touches instead, from the
# start of their scene: (scene, name) to the script that ends with the screen open.
HEROES = "until FormMenu 30\nwait 1\ntap FormMenu/_OnClickHero\nuntil FormHero\nwait 0.6"
PACKS = "until FormMenu 30\nwait 3\ntap FormMenu/_OnClickPack\nuntil FormSelectPack\nwait 0.6"
TOWER_ITEM = ("battle tower level=1\nuntil PopupSelectItem 20\nwait 0.8\ntap PopupSelectItem/_OnClickSelectItems:0"
              "\nwait 0.3")
ROADS = {
    ("menu", "UIPack"): f"{PACKS}\ntap FormSelectPack/_OnClickPack:1\nuntil UIPack",
    ("menu", "PopupGiftPack"): f"{PACKS}\ntap FormSelectPack/_OnClickPack:1\nuntil UIPack/_BuyClick\nwait 0.6"
                               "\ntap UIPack/_BuyClick\nuntil Store/confirm 3\ntap Store/confirm"
                               "\nuntil PopupGiftPack/_OnClickOk 8",
    ("menu", "UISubcription"): f"{PACKS}\ntap FormSelectPack/_OnClickSub\nuntil UISubcription/_SubClick",
    # From level 4 a level up raises every skill.
    ("menu", "PopupSkillUpgrade"): f"{HEROES}\ntap FormHero/_OnClickUpgrade\nuntil PopupSkillUpgrade 2",
    ("menu", "PopupInforSkill"): f"{HEROES}\ntap FormHero/_OnShowInforSkill\nuntil PopupInforSkill 2",
    ("menu", "PopupTitleNotify"): f"{HEROES}\ntap FormHero/_OnShowInforLockSkill\nuntil PopupTitleNotify 2",
    ("menu", "PopupPlayApePlanet"): "until FormMenu 30\nwait 1\ntap FormMenu/_OnClickPlay\nuntil FormSelectMode"
                                    "\nwait 0.6\ntap FormSelectMode/_OnClickTournamentMode\nuntil FormApePlanet"
                                    "\nwait 0.6\ntap FormApePlanet/_OnClickJoin\nuntil PopupPlayApePlanet",
    ("menu", "PopupReadyFightPCMode"): "until FormMenu 30\nwait 1\ntap FormMenu/_OnClickPlay\nuntil FormSelectMode"
                                       "\ntap FormSelectMode/_OnClickPowerMode\nuntil FormTowerMode\nwait 0.8"
                                       "\ntap FormTowerMode/_OnClickJoinNow\nuntil PopupReadyFightPCMode",
    ("battle", "UISubcription"): "battle story level=1 hero=90\nuntil melee\nfight\nuntil FormWin/_OnClickShowSub 20"
                                 "\nwait 1\ntap FormWin/_OnClickShowSub\nuntil UISubcription/_SubClick 5",
    ("battle", "PopupSelectItem"): "battle tower level=1\nuntil PopupSelectItem 20",
    ("battle", "PopupMoreItem"): f"{TOWER_ITEM}\ntap PopupSelectItem/_OnClickGet"
                                 "\nuntil PopupMoreItem/_OnClickFight 10",
    ("battle", "FormResultPowerChallenge"): f"{TOWER_ITEM}\ntap PopupSelectItem/_OnClickGet"
                                            "\nuntil PopupMoreItem/_OnClickFight 10\ntap PopupMoreItem/_OnClickFight"
                                            "\nuntil pause 10\nwait 600\nuntil FormResultPowerChallenge 20",
    ("battle", "FormResultApePlanet"): "battle ape level=0 hero=2\nuntil melee\nfight\nuntil FormResultApePlanet 20",
    ("battle", "FormResultChallengeDaily"): "battle challenge hero=90\nuntil melee\nfight"
                                            "\nuntil FormResultChallengeDaily 20",
    ("battle", "FormResultPvp"): "battle pvp hero=90\nuntil melee\nfight\nuntil FormResultPvp 20",
}
# Where the review presentation's road differs: its Play leads straight to the tower.
REVIEW_ROADS = {
    ("menu", "PopupReadyFightPCMode"): "until FormMenu 30\nwait 1\ntap FormMenu/_OnClickPlay\nuntil FormTowerMode"
                                       "\nwait 0.8\ntap FormTowerMode/_OnClickJoinNow\nuntil PopupReadyFightPCMode",
}
# What a road needs of the player beyond the usual.
ROAD_SETTINGS = {("menu", "PopupSkillUpgrade"): ["Char_Level_0=int:4"],
                 # A climb that stopped on floor 23 is offered to go on.
                 ("menu", "PopupReadyFightPCMode"): ["keyFloorSaved=int:23"]}
GAP = 6


def playtest(binary, script, options):
    """The answers of a playtest run, one JSON object a command."""
    run = subprocess.run([str(binary), *options], input=script, capture_output=True, text=True, timeout=300)
    return [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]


def options_for(args, data):
    options = ["--data", str(data), "--size", args.size]
    for assignment in PLAYER:
        options += ["--set", assignment]
    if args.review:
        options += ["--server", "--remote", "Adr_OnModeFake_NewVersion=true"]
    return options


def screens_of(args, scene):
    with tempfile.TemporaryDirectory() as data:
        answers = playtest(args.playtest, SCENES[scene] + "\nscreens\n", options_for(args, data))
    names = answers[-1].get("screens", []) if answers else []
    seen = []
    for name in names:
        if name not in SKIPPED and name not in seen:
            seen.append(name)
    return seen


def photograph(args, scene, name, tile):
    """Takes the screen's picture, by its road where it has one, or else opened over its scene; false when neither
    way opens it."""
    ways = [(f"{SCENES[scene]}\nopen {name}", [])]
    road = (REVIEW_ROADS if args.review else {}).get((scene, name), ROADS.get((scene, name)))
    if road:
        ways.insert(0, (road, ROAD_SETTINGS.get((scene, name), [])))
    for way, settings in ways:
        with tempfile.TemporaryDirectory() as data:
            options = options_for(args, data) + [option for setting in settings for option in ("--set", setting)]
            answers = playtest(args.playtest, f"{way}\nwait 1.2\nshot {tile}\n", options)
        if answers and all(answer.get("ok") for answer in answers) and tile.exists():
            return True
        tile.unlink(missing_ok=True)
    return False


def read_png(path):
    """Width, height and rows of RGB bytes, for the 8-bit RGB and RGBA pictures that the game writes."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        previous = line
        rows.append(line if channels == 3 else bytearray(b for i, b in enumerate(line) if i % 4 != 3))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def lay_out(tiles, columns, out):
    pictures = [read_png(tile) for tile in tiles]
    width, height = pictures[0][0], pictures[0][1]
    rows_of_tiles = (len(pictures) + columns - 1) // columns
    sheet_width = columns * width + (columns + 1) * GAP
    sheet = [bytearray(b"\x18\x14\x2c" * sheet_width) for _ in range(rows_of_tiles * (height + GAP) + GAP)]
    for index, (w, h, rows) in enumerate(pictures):
        left = GAP + (index % columns) * (width + GAP)
        top = GAP + (index // columns) * (height + GAP)
        for y in range(min(h, height)):
            sheet[top + y][left * 3:(left + min(w, width)) * 3] = rows[y][:min(w, width) * 3]
    write_png(out, sheet_width, len(sheet), sheet)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--playtest", type=Path, default=ROOT / "build/release/playtest")
    parser.add_argument("--out", type=Path, default=Path("contact-sheet"))
    parser.add_argument("--size", default="640x360", help="of each tile, as the screen's size")
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--review", action="store_true", help="the review presentation, from the local server")
    args = parser.parse_args()
    if not args.playtest.exists():
        sys.exit(f"{args.playtest} is missing: build the release preset first")
    args.out.mkdir(parents=True, exist_ok=True)
    suffix = "_review" if args.review else ""

    wanted = [(scene, name) for scene in SCENES for name in screens_of(args, scene)]
    tiles_folder = args.out / f"tiles{suffix}"
    tiles_folder.mkdir(exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = {(scene, name): pool.submit(photograph, args, scene, name, tiles_folder / f"{scene}_{name}.png")
                for scene, name in wanted}
    taken = [(scene, name) for scene, name in wanted if jobs[(scene, name)].result()]
    missed = [f"{scene} {name}" for scene, name in wanted if (scene, name) not in taken]
    if not taken:
        sys.exit("no screen could be photographed")

    sheet = args.out / f"contact_sheet{suffix}.png"
    lay_out([tiles_folder / f"{scene}_{name}.png" for scene, name in taken], args.columns, sheet)
    index = [f"{i // args.columns + 1}.{i % args.columns + 1} {scene} {name}" for i, (scene, name) in enumerate(taken)]
    (args.out / f"contact_sheet{suffix}.txt").write_text("\n".join(index + [""] + [f"not opened: {m}" for m in missed])
                                                          + "\n")
    print(f"{sheet}: {len(taken)} screens; {len(missed)} could not be opened on their own")


if __name__ == "__main__":
    main()
