#!/usr/bin/env python3
"""Writes the data of the two mini-game levels of chapter 4 and everything they load:

- the step fish level "level_stepfish": the player's fish, the row, slot, skin and chest templates,
  the effects, the level list "stepfish/levels", the dotted line and the tap ring;
- the colour-flow level "level_flow": the cell and spark templates, the story "flowbg/flow_bg_01",
  the settings asset "flowsettings" and the grid definition "FlowLevels/flow_01", and the sprites of
  the path pieces (drawn here, white, so that the game tints them with each colour).

Run it from anywhere: python3 scripts/gen_stepfish_and_flow_levels.py"""
import json
import math
import os
import struct
import zlib

import captions

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")


def write(rel, obj, comment=None):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if comment:
        obj = {"_comment": comment, **obj}
    with open(path, "w") as f:
        json.dump(captions.localise(obj), f, indent=1, ensure_ascii=False)
        f.write("\n")


# --- Pictures ------------------------------------------------------------------------------------
def write_png(rel, width, height, coverage, samples=4):
    """A white picture whose alpha is the share of each pixel that `coverage(x, y)` covers; x to the
    right and y up from the picture's centre, in pixels."""
    rows = []
    for row in range(height):
        line = bytearray([0])
        for col in range(width):
            hit = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = col + (sx + 0.5) / samples - width / 2
                    y = height / 2 - (row + (sy + 0.5) / samples)
                    hit += 1 if coverage(x, y) else 0
            a = round(255 * hit / (samples * samples))
            line += bytes([255, 255, 255, a])
        rows.append(bytes(line))
    raw = b"".join(rows)

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def write_meta(rel, meta):
    write(rel, meta)


# The flow pieces: 128 pixels across 2.4 world units, so that a piece reaches 0.2 units into its
# neighbour and paths of one colour join without a seam. A cell is 2 units (106.7 pixels).
PX = 128 / 2.4
HALF_BAR = 0.33 * PX
DISC = 0.8 * PX


def disc(r):
    return lambda x, y: x * x + y * y <= r * r


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def bar_right(x, y):
    return x >= 0 and abs(y) <= HALF_BAR


def bar_up(x, y):
    return y >= 0 and abs(x) <= HALF_BAR


def bar_down(x, y):
    return y <= 0 and abs(x) <= HALF_BAR


write_png("resources/flow/piece_endpoint.png", 128, 128, disc(DISC))
write_png("resources/flow/piece_straight.png", 128, 128, lambda x, y: abs(y) <= HALF_BAR)
# At 0 degrees a corner joins the right and the top neighbour, a loose end comes from below.
write_png("resources/flow/piece_corner.png", 128, 128, union(bar_right, bar_up, disc(HALF_BAR)))
write_png("resources/flow/piece_looseend.png", 128, 128, union(bar_down, disc(HALF_BAR)))
# The connector keeps its own colour (white): a ring marks a dot that waits for its path, a
# short line shows which way the path leaves it.
write_png("resources/flow/connector_open.png", 128, 128,
          lambda x, y: 0.42 * PX <= math.hypot(x, y) <= 0.54 * PX)
write_png("resources/flow/connector_stub.png", 128, 128,
          union(lambda x, y: 0 <= x <= 0.62 * PX and abs(y) <= 0.08 * PX, disc(0.16 * PX)))
# The tail cap: a white dot where the path ends under the finger.
write_png("resources/flow/tail.png", 128, 128, disc(0.17 * PX))
# The flow hint: a chevron pointing down (the hand's object is turned towards the free cell).
write_png("resources/flow/hint_arrow.png", 96, 96,
          lambda x, y: abs(y - abs(x) * 0.9 + 10) <= 9 and abs(x) <= 40)
# The step fish's aiming line (stretched from its left end) and the tap ring of its hint.
write_png("resources/stepfish/dotline.png", 64, 16, lambda x, y: (int(x + 32) % 32) < 20 and abs(y) <= 5)
write_meta("resources/stepfish/dotline.sprite.json", {"pivot": [0, 0.5]})
write_png("resources/stepfish/tap_ring.png", 128, 128, lambda x, y: 50 <= math.hypot(x, y) <= 60)
write_png("resources/stepfish/bubble.png", 128, 128,
          union(lambda x, y: 52 <= math.hypot(x, y) <= 60, lambda x, y: math.hypot(x + 22, y - 22) <= 10))


# --- Building blocks -----------------------------------------------------------------------------
def sprite(shape, size, color, label="", order=5, label_color="#FFFFFF", label_size=0.4, layer=None):
    c = {"type": "SpriteRenderer", "shape": shape, "size": size, "color": color, "sortingOrder": order}
    if label:
        c.update({"label": label, "labelColor": label_color, "labelSize": label_size})
    if layer:
        c["sortingLayer"] = layer
    return c


def picture(path, size, color, order=5):
    return {"type": "SpriteRenderer", "sprite": path, "size": size, "color": color, "sortingOrder": order}


def obj(name, components=(), children=(), pos=None, **kw):
    o = {"name": name, "components": list(components)}
    if pos is not None:
        o["position"] = list(pos)
    if children:
        o["children"] = list(children)
    o.update(kw)
    return o


def keys(*pts):
    return [list(p) for p in pts]


def skeleton(clips, skins=("default",)):
    return {"bones": [{"name": "root"}, {"name": "body", "parent": "root"}], "skins": list(skins), "clips": clips}


def eye(x, y, r=0.13, order=12):
    return obj("Eye", [sprite("Circle", [r * 2, r * 2], "#FFFFFF", order=order)], pos=(x, y),
               children=[obj("Pupil", [sprite("Circle", [r, r], "#1E1E1E", order=order + 1)], pos=(0, 0))])


# --- Step fish -----------------------------------------------------------------------------------
write("resources/skeletons/stepfish_hero.json", skeleton([
    {"name": "fish_idle", "duration": 1.0, "bones": {"body": {"scale": keys((0, 1, 1), (0.5, 1.04, 0.97), (1.0, 1, 1))}}},
    {"name": "fish_eating", "duration": 0.6, "bones": {"body": {"scale": keys((0, 1, 1), (0.3, 1.15, 0.9), (0.6, 1, 1))}}},
    {"name": "fish_swimming_tile", "duration": 0.6, "bones": {"body": {"position": keys((0, 0, 0), (0.3, 0, 0.08), (0.6, 0, 0))}}},
    {"name": "fish_winner_tile", "duration": 1.0, "bones": {"body": {"position": keys((0, 0, 0), (0.5, 0, 0.3), (1.0, 0, 0))}}},
]), "The step fish hero: idle, eating, swimming and the winner's dance.")
write("resources/skeletons/stepfish_slotfish.json", skeleton([
    {"name": "idle", "duration": 1.2, "bones": {"body": {"scale": keys((0, 1, 1), (0.6, 1.03, 0.98), (1.2, 1, 1))}}},
    {"name": "eat", "duration": 1.0, "bones": {"body": {"scale": keys((0, 1, 1), (0.5, 1.2, 0.85), (1.0, 1, 1))}}},
], skins=("default", "stripes", "spots")), "A fish in a step fish row: its idle sway and the bite that eats the hero.")
# The chest's skeleton is its lid: the reward clip throws it open, up and back, and shows the gold inside.
write("resources/skeletons/stepfish_chest.json", skeleton([
    {"name": "idle", "duration": 1.0},
    {"name": "idle_reward", "duration": 1.5,
     "bones": {"body": {"position": keys((0, 0, 0), (0.25, 0.2, 0.95), (0.45, 0.25, 0.8)),
                        "scale": keys((0, 1, 1), (0.25, 0.9, 0.7), (0.45, 0.9, 0.6))}}},
]), "The chest at the end of the step fish rows: closed, then its lid thrown open over the gold.")

write("resources/stepfish/levels.json", {"_levels": [
    {"_rowCount": 4, "_fishesInFirstRow": 3, "_firstRowBubbleChance": 100},
]}, "The step fish levels (stage parameter 0 is the first). The first row always offers a bubble; "
    "every later row has one bubble or one smaller fish among bigger ones. Unlisted fields keep their defaults.")


def slot_template(name, slot_type, body, points_color):
    return {"name": name, "components": [
        {"type": "StepFish.Slot", "_meshHolder": {"ref": "mesh"}, "_slotType": slot_type, "_rotateable": slot_type == 0},
        {"type": "CircleCollider2D", "radius": 0.8}] + body["extra"],
        "children": [
            obj("Mesh", body["mesh"], body["children"], id="mesh"),
            obj("Points", [sprite("Rect", [0.9, 0.5], points_color, "0", 20, "#FFFFFF", 0.38),
                           {"type": "StepFish.PointsText", "_showPlus": slot_type == 1}], pos=(0, 0.85)),
        ]}


write("resources/stepfish/fishslot.json", slot_template("FishSlot", 0, {
    "extra": [{"type": "StepFish.FishSkinRandomizer",
               "_skins": ["stepfish/skin_coral", "stepfish/skin_violet", "stepfish/skin_teal"]}],
    "mesh": [], "children": []}, "#3A3F4B"),
    "A fish of a step fish row (its look is one of three skins). It eats the hero when it has as many points or more.")
write("resources/stepfish/bubbleslot.json", slot_template("BubbleSlot", 1, {
    "extra": [],
    "mesh": [picture("stepfish/bubble", [1.3, 1.3], "#7FDBFFE0", 6)],
    "children": []}, "#2E8BFF"),
    "A bubble of a step fish row: always safe to eat, it adds its points.")


def skin_template(name, color):
    return {"name": name, "components": [
        {"type": "SkeletonAnimation", "skeletonData": "skeletons/stepfish_slotfish", "animationName": "idle", "loop": True},
        sprite("Circle", [1.4, 0.95], color, order=6),
        {"type": "StepFish.FishSkin", "_skins": ["default", "stripes", "spots"], "_eatAnimation": "eat"}],
        "children": [
            obj("Tail", [sprite("Rect", [0.45, 0.6], color, order=-20)], pos=(0.8, 0), rotation=45),
            eye(-0.38, 0.12, order=12)]}


for name, color in (("skin_coral", "#E8735A"), ("skin_violet", "#9B6BD6"), ("skin_teal", "#2FA39A")):
    write("resources/stepfish/" + name + ".json", skin_template(name, color),
          "A look of a step fish slot: it faces the hero (to the left).")

write("resources/stepfish/row.json", {"name": "Row", "components": [
    {"type": "StepFish.Row", "_fhishSlotPrefab": "stepfish/fishslot", "_bubbleSlotPrefab": "stepfish/bubbleslot", "_slotSpace": 2.2}]},
    "A column of step fish slots.")
# The hero stops a body's length left of the chest, its grown size included, so it never covers it.
write("resources/stepfish/chest.json", {"name": "Chest", "components": [
    {"type": "StepFish.Chest", "_fishPosition": [-2.6, 0]}, {"type": "BoxCollider2D", "size": [2.0, 1.8]}],
    "children": [
        obj("Box", [sprite("Rect", [1.8, 1.1], "#7A4E2D", order=6)], pos=(0, -0.3),
            children=[obj("Lock", [sprite("Circle", [0.35, 0.35], "#FFD23F", order=8)], pos=(0, 0.35))]),
        # The reward: a heap of gold filling the box, hidden under the lid until it opens.
        obj("Gold", [sprite("Circle", [1.6, 0.7], "#FFD23F", order=5)], pos=(0, 0.3),
            children=[obj("Coin", [sprite("Circle", [0.42, 0.42], "#E0A800", order=5)], pos=(-0.35, 0.12)),
                      obj("Coin", [sprite("Circle", [0.42, 0.42], "#E0A800", order=5)], pos=(0.3, 0.16))]),
        obj("LidSkeleton", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/stepfish_chest", "animationName": "idle", "loop": True},
                            sprite("Rect", [1.9, 0.5], "#C8A165", order=7)], pos=(0, 0.45)),
    ]}, "The chest after the last step fish row: tap it and the hero swims to it; its lid opens on a heap of gold.")
write("resources/stepfish/eat_fx.json", {"name": "EatFx", "components": [
    {"type": "ParticleSystem", "startColor": "#FFFFFFCC", "startSize": 0.25, "startSpeed": 3.0, "startLifetime": 0.5,
     "emissionRate": 0, "burstCount": 18, "duration": 0.5, "looping": False, "sortingOrder": 25}]},
    "The splash where something is eaten.")
write("resources/stepfish/levelup_fx.json", {"name": "LevelUpFx", "components": [
    {"type": "ParticleSystem", "startColor": "#FFD23F", "startSize": 0.22, "startSpeed": 2.5, "startLifetime": 0.7,
     "emissionRate": 0, "burstCount": 24, "duration": 0.5, "looping": False, "spreadAngle": 120, "sortingOrder": 25}]},
    "The sparkle on the hero after a bubble.")

# The board under the camera's 9 units of width: the camera stops each turn a row space right of
# the hero's row, so with rows 4.1 apart the row just left behind lies wholly beyond the left edge
# (a grown fish reaches 1.45 from its centre) and the row ahead wholly inside. The board sits low
# enough that a four-fish row, its top label at its largest, stays under the rules box.
BOARD_ROW_SPACE = 4.1
BOARD_Y = -0.9

stepfish_scene = {"objects": [
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 8, "backgroundColor": "#1E3A5F"},
                        {"type": "StepFish.Cam", "_size": 9.0}],
        [obj("Seabed", [sprite("Rect", [40, 2.5], "#3A3F4B", order=-90)], pos=(0, -7.2)),
         obj("Caption", [sprite("Rect", [8.6, 0.7], "#2B4A6F", "Eat bubbles and fish with fewer points", -80, "#FFFFFF", 0.36)],
             pos=(0, 5.1)),  # below the in-level bar and its level counters
         obj("Caption2", [sprite("Rect", [8.6, 0.7], "#2B4A6F", "Bigger or equal fish eat you!", -80, "#FFFFFF", 0.36)],
             pos=(0, 4.4)),
         obj("RowsLabel", [sprite("Rect", [4.0, 0.8], "#2B4A6F", "Row 1 of 4", -80, "#FFD23F", 0.45),
                           {"type": "StepFish.RowsLabel", "label": {"ref": "rowslabel"}}], pos=(0, -6.2), id="rowslabel")],
        tag="MainCamera"),
    obj("Level", [{"type": "LevelSettings", "LevelType": 3}]),
    obj("LevelProcessor", [{"type": "LevelProcessorStepFish", "m_Fish": {"ref": "fish"}, "m_Level": {"ref": "rows"},
                            "_tutorial": {"ref": "tutorial"}},
                           {"type": "StepFish.EffectsPlayer", "eatSound": "fish_happy", "bubbleSound": "fish_flow",
                            "chestSound": "key_open", "loseSound": "shark_growl"}]),
    obj("Fish", [{"type": "StepFish.Fish", "_meshHolder": {"ref": "fishmesh"}, "_eatEffect": "stepfish/eat_fx",
                  "_levelUpEffect": "stepfish/levelup_fx", "_pointsOnStart": 10}],
        [obj("Mesh", [], [obj("HeroSkeleton", [
            {"type": "SkeletonAnimation", "skeletonData": "skeletons/stepfish_hero", "animationName": "fish_idle", "loop": True},
            sprite("Circle", [1.5, 1.0], "#FFD23F", order=10)],
            [obj("Tail", [sprite("Rect", [0.5, 0.65], "#FFD23F", order=9)], pos=(-0.85, 0), rotation=45),
             eye(0.42, 0.14, r=0.15, order=14)])], id="fishmesh"),
         obj("Points", [sprite("Rect", [1.0, 0.55], "#2ECC40", "10", 20, "#1E1E1E", 0.42),
                        {"type": "StepFish.PointsText", "_showPlus": False}], pos=(0, 0.95))],
        pos=(-BOARD_ROW_SPACE / 2, BOARD_Y), id="fish"),
    obj("Rows", [{"type": "StepFish.RowGenerator", "_levelSettings": "stepfish/levels", "_rowPrefab": "stepfish/row",
                  "_chestPrefab": "stepfish/chest", "_rowSpace": BOARD_ROW_SPACE}], pos=(0, BOARD_Y), id="rows"),
    obj("DotLine", [{"type": "StepFish.DotLine", "_sr": {"ref": "dotline"}},
                    picture("stepfish/dotline", [1, 0.16], "#FFFFFFB0", 4)], id="dotline"),
    obj("Tutorial", [{"type": "LevelTutorialControllerStepFish", "_hand": {"ref": "hand"},
                      "_clickTimer": {"timeToEvent": {"min": 3.0, "max": 3.5}}}],
        [obj("TutorialHand", [{"type": "TutorialHand", "skeletonHand": {"ref": "handskeleton"}}],
             [obj("StepTutorHand", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/tutorial_hand"},
                                    picture("stepfish/tap_ring", [2.1, 2.1], "#FFFFFF", 15)],
                  id="handskeleton", active=False)], id="hand")], id="tutorial"),
    obj("StepFishCanvas", [{"type": "Canvas", "sortingOrder": 5}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                           {"type": "StepFish.Canvas", "_winPanel": {"ref": "win"}, "_losePanel": {"ref": "lose"},
                            "btnReset": {"ref": "reset"}}],
        [obj("WinPanel", [{"type": "Image", "color": "#00000066", "raycastTarget": False}],
             [obj("Box", [{"type": "Image", "color": "#2B4A6F", "raycastTarget": False}],
                  [obj("Text", [{"type": "Text", "text": "The chest is yours!", "fontSize": 72, "bold": True, "alignment": 4,
                                 "color": "#2ECC40", "raycastTarget": False}, {"type": "UILocale", "key": "stepfish_win"}],
                       rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})],
                  rect={"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [900, 300]})],
             rect={"anchorMin": [0, 0], "anchorMax": [1, 1]}, id="win", active=False),
         obj("LosePanel", [{"type": "Image", "color": "#00000099"}],
             [obj("Box", [{"type": "Image", "color": "#2B4A6F", "raycastTarget": False}],
                  [obj("Text", [{"type": "Text", "text": "Eaten! Only smaller fish are safe.", "fontSize": 56, "bold": True,
                                 "alignment": 4, "wordWrap": True, "color": "#FFFFFF", "raycastTarget": False},
                                {"type": "UILocale", "key": "stepfish_lose"}],
                       rect={"anchorMin": [0, 0.45], "anchorMax": [1, 1], "sizeDelta": [-60, 0]}),
                   obj("btnReset", [{"type": "Image", "color": "#2ECC40"}, {"type": "Button"}],
                       [obj("Label", [{"type": "Text", "text": "Try again", "fontSize": 56, "bold": True, "alignment": 4,
                                       "color": "#1E1E1E", "raycastTarget": False},
                                      {"type": "UILocale", "key": "stepfish_try_again"}],
                            rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})],
                       rect={"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "sizeDelta": [600, 160],
                             "anchoredPosition": [0, 50]}, id="reset")],
                  rect={"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [920, 480]})],
             rect={"anchorMin": [0, 0], "anchorMax": [1, 1]}, id="lose", active=False)],
        rect={}),
    obj("UserHandler", [{"type": "UserStubHandler"}]),
]}
write("scenes/level_stepfish.json", stepfish_scene,
      "Step fish: tap a fish or a bubble of the row ahead; the hero eats it when it has fewer points (a bubble always), "
      "grows by its points and moves on; after the last row, tap the chest. A fish with as many points or more eats the hero.")


# --- Colour flow ---------------------------------------------------------------------------------
write("resources/skeletons/flow_story.json", skeleton([
    {"name": "start", "duration": 1.5, "bones": {"body": {"scale": keys((0, 0.9, 0.9), (1.5, 1, 1))}}},
    {"name": "idle", "duration": 2.0, "bones": {"body": {"scale": keys((0, 1, 1), (1.0, 1.02, 1.02), (2.0, 1, 1))}}},
    {"name": "end", "duration": 2.0, "bones": {"body": {"scale": keys((0, 1, 1), (2.0, 1.1, 1.1))}},
     "events": [{"time": 0.5, "name": "pb_action"}, {"time": 0.6, "name": "sfx/bubble", "audio": "sfx/bubble"}]},
]), "The colour-flow background story: it opens, waits behind the grid, and ends (with the level's progress step).")

BG = "BackGround"
write("resources/flowbg/flow_bg_01.json", {"name": "FlowBackground", "layer": BG, "components": [
    {"type": "SkeletonAnimation", "skeletonData": "skeletons/flow_story"},
    sprite("Rect", [30, 40], "#1E3A5F", order=-100, layer=BG)],
    "children": [
        # The rules start below the in-level bar (its ticket counter reaches 4.7 units down from the
        # top of the story camera's 27) and end above the grid.
        obj("Title", [sprite("Rect", [14.4, 1.5], "#2B4A6F", "Join the dots of each colour", -90, "#FFFFFF", 0.8, layer=BG)],
            pos=(0, 7.95), layer=BG),
        obj("Rule", [sprite("Rect", [14.4, 1.2], "#2B4A6F", "Drag from a dot to its twin. Paths may not cross.", -90,
                            "#FFFFFF", 0.55, layer=BG)], pos=(0, 6.5), layer=BG),
        obj("Sand", [sprite("Rect", [30, 6], "#3A3F4B", order=-95, layer=BG)], pos=(0, -12), layer=BG),
        obj("Home", [sprite("Rect", [3.0, 2.4], "#7A4E2D", "HOME", -92, "#FFFFFF", 0.5, layer=BG)], pos=(3.4, -7.6), layer=BG),
    ]}, "The colour-flow background: the rules at the top, the seabed and the heroine's home below the grid.")

write("resources/flow/cell.json", {"name": "FlowCell", "components": [
    {"type": "FlowCell", "m_view": {"ref": "view"}, "m_connectorView": {"ref": "connector"},
     "m_tailView": {"ref": "tail"}, "m_completeView": {"ref": "complete"}},
    {"type": "BoxCollider2D", "size": [2.0, 2.0]}],
    "children": [
        obj("Board", [sprite("Rect", [1.9, 1.9], "#2B4A6F", order=0)]),
        obj("Complete", [{"type": "FlowCompleteView", "flowIcon": {"ref": "complete"}}, sprite("Rect", [2.0, 2.0], "#00000020", order=1)], id="complete", active=False),
        obj("Piece", [{"type": "FlowCellView", "flowIcon": {"ref": "view"}, "flowElements": ["flow/piece_endpoint", "flow/piece_straight",
                                                                 "flow/piece_corner", "flow/piece_looseend"]},
                      picture("flow/piece_endpoint", [2.4, 2.4], "#000000", 2)], id="view", active=False),
        obj("Connector", [{"type": "FlowConnectorView", "flowIcon": {"ref": "connector"}, "flowElements": ["flow/connector_open", "flow/connector_stub"]},
                          picture("flow/connector_open", [2.4, 2.4], "#FFFFFFD9", 3)], id="connector", active=False),
        obj("Tail", [{"type": "FlowTailView", "flowIcon": {"ref": "tail"}}, picture("flow/tail", [2.4, 2.4], "#FFFFFFE6", 4)], id="tail", active=False),
    ]}, "A square of the colour-flow field: the board tile, the completion glow, the piece, the connector and the tail cap.")
write("resources/flow/spark.json", {"name": "Spark", "components": [
    {"type": "ParticleSystem", "startColor": "#E8FBFF", "startSize": 0.3, "startSpeed": 1.6, "startLifetime": 0.35,
     "emissionRate": 70, "duration": 5, "looping": True, "playOnAwake": True, "sortingOrder": 8}]},
    "The electric spark that runs along a finished path.")

write("resources/FlowLevels/flow_01.json", {"Width": 5, "Height": 5, "FlowCount": 5, "EndPoints": [
    {"Type": t} for t in (
        1, 0, 2, 0, 4,
        0, 0, 7, 0, 6,
        0, 0, 0, 0, 0,
        0, 2, 0, 4, 0,
        0, 1, 7, 6, 0)]},
    "Five pairs on a 5 x 5 grid, written row by row from the top: 1 red, 2 green, 4 yellow, 6 orange, 7 blue.")
write("resources/flowsettings.json", {"FlowLevels": [
    {"tutorial": True, "DataSheetName": "flow_01", "BackgroundName": "flow_bg_01", "HeroAndGirl": True},
]}, "The colour-flow levels; stage parameter n plays entry n - 1.")

flow_scene = {"objects": [
    obj("Story Camera", [{"type": "Camera", "orthographicSize": 13.5, "backgroundColor": "#1E3A5F", "depth": 0,
                          "cullingLayers": [BG]}]),
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 13.5, "clearFlags": "Nothing", "depth": 1,
                         "cullingLayers": ["Default", "TransparentFX", "Water", "Fish"]}], tag="MainCamera", id="cam"),
    obj("Level", [{"type": "LevelSettings", "LevelType": 9}]),
    obj("LevelProcessor", [{"type": "LevelProcessorFlow", "fishRoot": {"ref": "hero"}, "girlRoot": {"ref": "girl"}, "showFish": True},
                           {"type": "FlowStoryController", "cameraMain": {"ref": "cam"}}]),
    obj("FlowField", [{"type": "FlowFieldController", "flowCellPrefab": "flow/cell", "field": {"ref": "field"},
                       "orthoCamera": {"ref": "cam"}, "CameraOrthographicSizeModifier": 2.7,
                       "userActive": {"ref": "tutor"}, "fxElectricity": "flow/spark"}],
        [obj("Field", [], pos=(0, 0), id="field")]),
    obj("Hero", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/fish_hero", "animationName": "fish_swimming_tile", "loop": True},
                 sprite("Circle", [1.6, 1.05], "#FFD23F", order=10)],
        [obj("Tail", [sprite("Rect", [0.5, 0.7], "#FFD23F", order=9)], pos=(-0.9, 0), rotation=45),
         eye(0.45, 0.15, r=0.16, order=14)], pos=(-4, -6), id="hero", layer="Fish"),
    obj("Girl", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/fish_girl", "animationName": "girl_fish_idle", "loop": True},
                 sprite("Circle", [1.5, 1.0], "#FF7EB6", order=10)],
        [obj("Tail", [sprite("Rect", [0.5, 0.65], "#FF7EB6", order=9)], pos=(0.85, 0), rotation=45),
         eye(-0.42, 0.14, r=0.15, order=14)], pos=(1.6, -6), id="girl", layer="Fish"),
    obj("TutorTimer", [{"type": "UserActiveTimer", "tutorHand": {"ref": "hand"}, "m_span": 4.0}],
        [obj("TutorialHand", [{"type": "TutorialHand", "skeletonHand": {"ref": "handskeleton"}}],
             [obj("FlowTutorHand", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/tutorial_hand"},
                                    picture("flow/hint_arrow", [1.6, 1.6], "#FFFFFFE6", 30)],
                  pos=(0, -1.1), id="handskeleton", active=False)], id="hand")], id="tutor"),
    obj("UserHandler", [{"type": "UserStubHandler"}]),
]}
write("scenes/level_flow.json", flow_scene,
      "Colour flow: drag a path from each dot to the dot of the same colour; paths may not cross. "
      "When every pair is joined, sparks run along the paths and the hero swims home.")
