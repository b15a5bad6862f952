#!/usr/bin/env python3
"""Writes the data of the fish rescue levels of the nine-pipes, danger, piranha-crossing, crossbow,
key-and-arc, scales-and-bubble and piranha-and-mask families: one scene per level processor, the
skeletons their characters and props play, the character looks shared by every scene
("actors/..."), and the resting places of their water and lava drops.

Every handle is a gate (brown, with its number and a light grip) drawn where it holds or blocks
something; characters have eyes on the side they swim to and change colour and pose when they die.
Run it from anywhere: python3 scripts/gen_rescue_levels.py"""
import json
import math
import os

import captions

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# The palette of the placeholder art (see the design notes).
BACKGROUND = "#1E3A5F"
PANEL = "#2B4A6F"
WALL = "#3A3F4B"
GATE = "#7A4E2D"
GRIP = "#C8A165"
WATER_EDGE = "#7FDBFF"
LAVA = "#FF7A1A"
STONE = "#8C8C8C"
HERO = "#FFD23F"
GIRL = "#FF7EB6"
GOOD = "#2ECC40"
DANGER = "#B0413E"
DARK_TEXT = "#1E1E1E"
DEAD = "#7D7D7D"
PIRANHA = "#5E6B7D"
CRAB = "#D9623B"
FUGU = "#A3C45B"
WHITE = "#FFFFFF"
BLACK = "#000000"


def write(rel, obj, comment=None):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if comment:
        obj = {"_comment": comment, **obj}
    with open(path, "w") as f:
        json.dump(captions.localise(obj), f, indent=1, ensure_ascii=False)
        f.write("\n")


def keys(*pts):
    return [list(p) for p in pts]


def r2(v):
    return [round(v[0], 3), round(v[1], 3)]


# --- Building blocks --------------------------------------------------------------------------------
def sprite(shape, size, color, order=5, label="", label_color=BLACK, label_size=0.35):
    c = {"type": "SpriteRenderer", "shape": shape, "size": list(size), "color": color, "sortingOrder": order}
    if label:
        c.update({"label": label, "labelColor": label_color, "labelSize": label_size})
    return c


def obj(name, pos=(0, 0), comps=(), children=(), **kw):
    o = {"name": name, "position": r2(pos), "components": list(comps)}
    if children:
        o["children"] = list(children)
    o.update(kw)
    return o


def deco(name, pos, shape, size, color, order=1, rot=0, label="", label_color=WHITE, label_size=0.35, **kw):
    o = obj(name, pos, [sprite(shape, size, color, order, label, label_color, label_size)], **kw)
    if rot:
        o["rotation"] = rot
    return o


def wall(name, pos, size, rot=0, color=WALL, order=1, **kw):
    o = obj(name, pos, [{"type": "BoxCollider2D", "size": list(size)}, sprite("Rect", size, color, order)], **kw)
    if rot:
        o["rotation"] = rot
    return o


def background(height=24.0, width=9.2, x=0.0):
    return deco("Background", (x, 0), "Rect", (width, height), BACKGROUND, -10)


def gate(number, pos, length, vertical=False, slide=6.0, thick=0.6, extra_children=()):
    """A numbered gate the player taps: it slides `slide` units along its length and vanishes.
    Horizontal gates slide to the right for a positive `slide`, vertical ones up."""
    name = "Handle%02d" % number
    size = [length, thick]
    grip_x = length / 2 - 0.25
    children = [deco(name + "Grip", (grip_x, 0), "Circle", (0.55, 0.55), GRIP, 4)] + list(extra_children)
    o = {"id": "h%d" % number, "name": name, "layer": "UserCollider", "position": r2(pos),
         "rotation": 90 if vertical else 0,
         "components": [{"type": "BoxCollider2D", "size": size},
                        sprite("Rect", size, GATE, 3, str(number), WHITE, 0.34),
                        {"type": "WaterColliderMover", "endValue": -slide, "moveDuration": 0.2}],
         "children": children}
    return o


def path(pid, name, kind, points):
    return {"id": pid, "name": name, "position": [0, 0],
            "components": [{"type": kind, "waypoints": [{"ref": "%s_p%d" % (pid, i)} for i in range(len(points))]}],
            "children": [{"id": "%s_p%d" % (pid, i), "name": "%sPoint%d" % (name, i), "position": r2(p), "components": []}
                         for i, p in enumerate(points)]}


def look(prefab, extra_components=(), **kw):
    o = {"prefab": "actors/" + prefab}
    if extra_components:
        o["components"] = list(extra_components)
    o.update(kw)
    return o


def skel(data):
    return {"type": "SkeletonAnimation", "skeletonData": "skeletons/" + data}


def actor(aid, name, tag, pos, fish_type, nav, prefab, skeleton, radius=0.45, extra=(), flip=False, fish_fields=None,
          layer="Fish", ash_active=False, detector_enabled=True, body=1):
    """A character driven through FishBase: kinematic body, life trigger, ash collider (a child), a
    death detector, and its look (with its skeleton) as a child."""
    fish = {"type": fish_type, "navigation": {"ref": nav}}
    if fish_fields:
        fish.update(fish_fields)
    detector = {"type": "DeathFishDetector", "lifeCollider": {"ref": aid}, "ashCollider": {"ref": aid + "_ash"}}
    if not detector_enabled:
        detector["enabled"] = False
    o = {"id": aid, "name": name, "tag": tag, "layer": layer, "position": r2(pos),
         "components": [{"type": "Rigidbody2D", "bodyType": body, "gravityScale": 1.0},
                        {"type": "CircleCollider2D", "radius": radius, "isTrigger": True},
                        detector, fish] + list(extra),
         "children": [{"id": aid + "_ash", "name": name + "Ash", "position": [0, 0],
                       "components": [{"type": "CircleCollider2D", "radius": round(radius * 0.8, 3), "enabled": ash_active}]},
                      look(prefab, [skel(skeleton)], name=name + "Skeleton", id=aid + "_skel")]}
    if flip:
        o["scale"] = [-1, 1]
    return o


def baloon(pos, side=0):
    """The hero's thought balloon: it opens now and then with an exit sign until the first tap; with
    the stop skin it shows a stop sign instead."""
    sign_skin = {"type": "SkeletonClipLooks", "skeleton": {"ref": "baloon"}, "looks": [
        {"clip": "mind_*_start", "label": captions.KEYS["EXIT"], "color": GOOD},
        {"clip": "mind_*_start", "skin": "mind_stop", "label": captions.KEYS["STOP"], "color": DANGER}]}
    sign_own = {"type": "SkeletonClipLooks", "looks": [{"clip": "exit_end", "label": "", "color": [0, 0, 0, 0]}]}
    return {"id": "baloon", "name": "Baloon", "position": r2(pos),
            "components": [skel("baloon"), sprite("Circle", (1.3, 0.9), [1, 1, 1, 0.9], 12),
                           {"type": "FishBaloonAnimator", "skeletonSign": {"ref": "sign"}, "baloonSide": side},
                           {"type": "SkeletonClipLooks", "looks": [
                               {"clip": "mind_hidden", "color": [1, 1, 1, 0]},
                               {"clip": "mind_*_start", "color": [1, 1, 1, 0.9]},
                               {"clip": "mind_*_end", "color": [1, 1, 1, 0]}]}],
            "children": [{"id": "sign", "name": "ExitSign", "position": [0, 0.05],
                          "components": [skel("exit_sign"), sprite("Rect", (1.0, 0.5), GOOD, 13, "EXIT", WHITE, 0.3),
                                         sign_skin, sign_own]}]}


def camera(pos=(0, 0), cid="cam", size=8, tag="MainCamera", **kw):
    o = {"id": cid, "name": "Main Camera", "position": r2(pos), "tag": tag,
         "components": [{"type": "Camera", "orthographicSize": size, "backgroundColor": "#14233A"}]}
    o.update(kw)
    return o


def level_settings():
    return {"name": "Level", "position": [0, 0], "components": [{"type": "LevelSettings", "LevelType": 3}]}


def handler(valves):
    return {"name": "UserHandler", "position": [0, 0],
            "components": [{"type": "UserFluidCollidersHandler", "valves": [{"ref": "h%d" % v} for v in valves]}]}


# The hint's height in a camera of size 8: its top edge stays a little below the in-level bar's ticket pill
# and enlarged level marker, so nothing of the bar covers it; scene content stays below its bottom edge (4.6).
HINT_Y = 5.0


def hint(text, pos=(0, HINT_Y), width=8.4):
    """A one-line sign at the top saying what the level is about (the only label of a scene), below the in-level bar."""
    return deco("Hint", pos, "Rect", (width, 0.8), PANEL, 2, label=text, label_color=WHITE, label_size=0.34)


def grid_positions(x0, x1, y0, y1, step=0.37):
    """Resting places of drops filling a box, row by row, every other row shifted by half a step."""
    pts = []
    y = y0
    row = 0
    while y <= y1 + 1e-6:
        x = x0 + (step / 2 if row % 2 else 0)
        while x <= x1 + 1e-6:
            pts.append([round(x, 3), round(y, 3)])
            x += step
        y += step * 0.95
        row += 1
    return pts


def fluid(sid, name, pos, template, positions_asset, box):
    pts = grid_positions(*box)
    write("resources/fluids/%s.json" % positions_asset, {"positions": pts})
    return {"id": sid, "name": name, "position": r2(pos),
            "components": [{"type": "Fluid2DSpawner", "dropTemplate": "fluids/" + template, "dropCount": len(pts),
                            "LifeTime": 0.0, "size": 0.45, "DefaultCount": len(pts), "initSpeed": [0, -1],
                            "waterDropPositionData": "fluids/" + positions_asset}]}


def stone_spawner(count=24):
    return {"name": "StoneSpawner", "position": [0, 0],
            "components": [{"type": "Stone2DSpawner", "stonePool": {"ref": "stonepool"}, "steamPool": {"ref": "steampool"}}],
            "children": [
                {"id": "stonepool", "name": "StonePool", "position": [0, -30], "components": [{"type": "Pool", "prefab": "fluids/stone"}],
                 "children": [{"prefab": "fluids/stone", "name": "Stone%d" % i} for i in range(count)]},
                {"id": "steampool", "name": "SteamPool", "position": [0, -30], "components": [{"type": "Pool", "prefab": "fluids/steam"}],
                 "children": [{"prefab": "fluids/steam", "name": "Steam%d" % i} for i in range(count)]}]}


def scene(comment, objects):
    return {"_comment": comment, "objects": objects}


def processor(component, children):
    return {"name": "LevelProcessor", "position": [0, 0], "components": [component],
            "children": [{"name": "Content", "position": [0, 0], "components": [], "children": children}]}


# --- Character looks (templates every scene uses) ---------------------------------------------------
def sign(name, text, color, pos=(0, 0.85), order=14):
    return {"id": name.lower(), "name": name, "position": list(pos), "active": False,
            "components": [sprite("Circle", (0.55, 0.55), WHITE, order, text, color, 0.4)]}


def eyes(x, y, size=0.3, order=11):
    return [{"id": "eye", "name": "Eye", "position": [x, y], "components": [sprite("Circle", (size, size), WHITE, order)],
             "children": [deco("Pupil", (size * 0.22, 0), "Circle", (size * 0.5, size * 0.5), BLACK, order + 1)]},
            {"id": "deadeye", "name": "DeadEye", "position": [x, y], "active": False,
             "components": [sprite("Circle", (size, size), WHITE, order, "x", BLACK, size * 1.2)]}]


def fish_look(name, color, prefix, comment, extra_children=(), extra_looks=()):
    alive = {"color": color, "tint": [{"ref": "tail"}], "scale": [1, 1], "show": [{"ref": "eye"}], "hide": [{"ref": "deadeye"}, {"ref": "fright"}, {"ref": "stuck"}]}
    dead = {"color": DEAD, "tint": [{"ref": "tail"}], "scale": [1, -1], "show": [{"ref": "deadeye"}], "hide": [{"ref": "eye"}, {"ref": "fright"}, {"ref": "stuck"}]}
    looks = [dict(clip=prefix + "*", **alive),
             dict(clip=prefix + "death_*", **dead)] + list(extra_looks)
    write("resources/actors/%s.json" % name, {
        "name": name, "components": [sprite("Circle", (1.2, 0.8), color, 10),
                                     {"type": "SkeletonClipLooks", "bone": "body", "faceMotion": True, "looks": looks}],
        "children": [deco("Tail", (-0.62, 0), "Rect", (0.42, 0.42), color, 9, rot=45, id="tail")] + eyes(0.3, 0.1) +
                    [sign("Fright", "!", DANGER), sign("Stuck", "?", DARK_TEXT)] + list(extra_children)}, comment)


fish_look("hero_look", HERO, "fish_", "The hero fish: yellow, eyes on the side it swims to; a '!' when it is scared, a '?' when it is stuck; grey and belly up when dead.",
          extra_looks=[{"clip": "fish_funk", "show": [{"ref": "stuck"}]},
                       {"clip": "fish_idle_horror", "show": [{"ref": "fright"}]},
                       {"clip": "fish_run_away_tile", "show": [{"ref": "fright"}]}])
fish_look("girl_look", GIRL, "girl_fish_", "The girl fish: pink with a bow; a '!' when she is scared; grey and belly up when dead.",
          extra_children=[deco("Bow", (0.05, 0.42), "Circle", (0.3, 0.22), DANGER, 12)],
          extra_looks=[{"clip": "girl_fish_horror_sweat", "show": [{"ref": "fright"}]},
                       {"clip": "girl_fish_swiming_fast_danger", "show": [{"ref": "fright"}]}])

write("resources/actors/piranha_look.json", {
    "name": "piranha_look",
    "components": [sprite("Circle", (1.4, 0.95), PIRANHA, 10),
                   {"type": "SkeletonClipLooks", "bone": "body", "faceMotion": True, "looks": [
                       {"clip": "piranha_*", "color": PIRANHA, "tint": [{"ref": "fin"}], "scale": [1, 1], "show": [{"ref": "eye"}, {"ref": "belly"}],
                        "hide": [{"ref": "deadeye"}, {"ref": "jaw"}, {"ref": "scared"}]},
                       {"clip": "piranha_fight", "show": [{"ref": "jaw"}]},
                       {"clip": "piranha_swimming", "show": [{"ref": "jaw"}]},
                       {"clip": "piranha_funk", "color": "#B8C4D6", "show": [{"ref": "scared"}]},
                       {"clip": "piranha_death_*", "color": DEAD, "tint": [{"ref": "fin"}], "scale": [1, -1], "show": [{"ref": "deadeye"}],
                        "hide": [{"ref": "eye"}, {"ref": "jaw"}, {"ref": "belly"}, {"ref": "scared"}]}]}],
    "children": [deco("Fin", (-0.72, 0), "Rect", (0.45, 0.45), PIRANHA, 9, rot=45, id="fin"),
                 {"id": "belly", "name": "Belly", "position": [0.05, -0.22], "components": [sprite("Circle", (0.9, 0.4), DANGER, 11)]},
                 {"id": "jaw", "name": "Jaw", "position": [0.52, -0.08], "active": False,
                  "components": [sprite("Circle", (0.42, 0.36), BLACK, 12)],
                  "children": [deco("ToothTop", (0.02, 0.1), "Rect", (0.22, 0.08), WHITE, 13),
                               deco("ToothBottom", (0.02, -0.1), "Rect", (0.22, 0.08), WHITE, 13)]},
                 deco("Brow", (0.3, 0.3), "Rect", (0.34, 0.07), BLACK, 13, rot=-25)] + eyes(0.3, 0.14, 0.28) +
                [sign("Scared", "!!", DANGER)]},
    "A piranha: grey with a red belly and an angry brow; jaws open when it swims or bites, pale with '!!' when scared, grey and belly up when dead.")

write("resources/actors/crab_look.json", {
    "name": "crab_look",
    "components": [sprite("Circle", (1.4, 0.8), CRAB, 10),
                   {"type": "SkeletonClipLooks", "bone": "body", "faceMotion": True, "looks": [
                       {"clip": "crab_*", "color": CRAB, "tint": [{"ref": "clawl"}, {"ref": "clawr"}], "scale": [1, 1], "show": [{"ref": "eye"}], "hide": [{"ref": "deadeye"}, {"ref": "angry"}]},
                       {"clip": "crab_angry", "color": DANGER, "tint": [{"ref": "clawl"}, {"ref": "clawr"}], "show": [{"ref": "angry"}]},
                       {"clip": "crab_agressive", "color": DANGER, "tint": [{"ref": "clawl"}, {"ref": "clawr"}], "show": [{"ref": "angry"}]},
                       {"clip": "crab_death*", "color": DEAD, "tint": [{"ref": "clawl"}, {"ref": "clawr"}], "scale": [1, -1], "show": [{"ref": "deadeye"}],
                        "hide": [{"ref": "eye"}, {"ref": "angry"}]}]}],
    "children": [deco("ClawLeft", (-0.75, 0.35), "Circle", (0.45, 0.45), CRAB, 9, id="clawl"),
                 deco("ClawRight", (0.75, 0.35), "Circle", (0.45, 0.45), CRAB, 9, id="clawr"),
                 deco("Legs", (0, -0.42), "Rect", (1.1, 0.12), "#8A3A22", 9)] + eyes(0.0, 0.2, 0.3) +
                [sign("Angry", "!", DANGER, (0, 0.9))]},
    "The crab thief: orange with claws; red with a '!' when angry; grey and belly up when dead.")

write("resources/actors/fugu_look.json", {
    "name": "fugu_look",
    "components": [sprite("Circle", (0.9, 0.9), FUGU, 10),
                   {"type": "SkeletonClipLooks", "looks": [
                       {"clip": "idle_1", "scale": [1, 1], "hide": [{"ref": "spikes"}]},
                       {"clip": "idle_2", "scale": [1.35, 1.35], "show": [{"ref": "spikes"}]}]}],
    "children": [{"id": "spikes", "name": "Spikes", "position": [0, 0], "active": False, "components": [],
                  "children": [deco("Spike%d" % i, (0.5 * math.cos(math.radians(a)), 0.5 * math.sin(math.radians(a))), "Rect",
                                    (0.22, 0.1), "#6E8B3D", 9, rot=a) for i, a in enumerate(range(0, 360, 45))]}] + eyes(0.18, 0.12, 0.26)},
    "The puffer fish: green and round; puffed up with spikes once it has been pushed.")


# --- Skeletons -------------------------------------------------------------------------------------
def skeleton(clips, bones=("root", "body")):
    b = [{"name": bones[0]}] + [{"name": n, "parent": bones[0]} for n in bones[1:]]
    return {"bones": b, "clips": clips}


def bob(name, duration, amp=0.05):
    return {"name": name, "duration": duration, "bones": {"body": {"position": keys((0, 0, 0), (duration / 2, 0, amp), (duration, 0, 0))}}}


def still(name, duration):
    return {"name": name, "duration": duration}


write("resources/skeletons/piranha.json", skeleton([
    bob("piranha_idle", 1.0), bob("piranha_swimming", 0.5, 0.1), bob("piranha_fight", 0.4, 0.12),
    {"name": "piranha_funk", "duration": 0.3, "bones": {"body": {"position": keys((0, -0.05, 0), (0.15, 0.05, 0), (0.3, -0.05, 0))}}},
    still("piranha_death_crush", 1.0), still("piranha_death_lava", 1.0), still("piranha_stunned", 0.8)]),
    "A piranha: idle, swimming, biting, frightened (shaking), and its deaths.")
write("resources/skeletons/crab.json", skeleton([
    bob("crab_idle1", 1.2), bob("crab_angry", 0.3, 0.1), bob("crab_agressive", 0.3, 0.12),
    still("crab_death", 1.0), still("crab_death_idle", 1.0)]), "The crab thief: idle, angry, aggressive, and its death.")
write("resources/skeletons/fugu.json", skeleton([bob("idle_1", 1.2, 0.06), bob("idle_2", 0.6, 0.08)]),
      "The puffer fish: calm, then puffed up.")
write("resources/skeletons/door.json", skeleton([still("idle_close", 1.0), still("opening", 0.8), still("idle_open", 1.0)]),
      "A door: closed, opening, open.")
write("resources/skeletons/jet.json", skeleton([still("jet_on", 0.5), still("jet_off", 0.5)]), "The jet pipe: blowing or off.")
write("resources/skeletons/pipe9.json", skeleton([still("show", 0.3), still("question", 0.6), still("select", 0.4), still("idle", 0.2)]),
      "A pipe of the nine-pipes level: popping up, asking, chosen, hidden.")
write("resources/skeletons/danger_cutscene.json", skeleton([
    {"name": "physic_lvl_01_start", "duration": 3.0, "bones": {
        "hero": {"position": keys((0, -7, 0), (2.2, 0, 0), (3.0, 0, 0))},
        "girl": {"position": keys((0, -8, 0), (2.4, 0, 0), (3.0, 0, 0))},
        "shark": {"position": keys((0, -12, 0), (1.0, -12, 0), (3.0, -1.5, 0))}}}], bones=("root", "hero", "girl", "shark")),
    "The danger level's opening: the two fish flee into the room, a shark close behind.")


def add_clips(rel, clips):
    """Adds clips to a shared skeleton (kept when already there)."""
    path = os.path.join(ROOT, rel)
    with open(path) as f:
        data = json.load(f)
    have = {c["name"] for c in data["clips"]}
    for c in clips:
        if c["name"] not in have:
            data["clips"].append(c)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


add_clips("resources/skeletons/fish_hero.json", [bob("fish_idle_horror", 0.4, 0.08), bob("fish_run_away_tile", 0.3, 0.1)])
add_clips("resources/skeletons/fish_girl.json", [bob("girl_fish_horror_sweat", 0.4, 0.08), bob("girl_fish_swiming_fast_danger", 0.3, 0.1),
                                                 still("girl_fish_death_crush", 1.0), still("girl_fish_death_crush_idle", 1.0)])


# --- Nine pipes -------------------------------------------------------------------------------------
def pipe(index, pos):
    pid = "pipe%d" % index
    name = "Pipe%d" % index
    looks = {"type": "SkeletonClipLooks", "looks": [
        {"clip": "idle", "hide": [{"ref": pid + "_body"}, {"ref": pid + "_ask"}, {"ref": pid + "_ring"}]},
        {"clip": "show", "show": [{"ref": pid + "_body"}], "hide": [{"ref": pid + "_ask"}]},
        {"clip": "question", "show": [{"ref": pid + "_body"}], "flash": [{"ref": pid + "_ask"}]},
        {"clip": "select", "show": [{"ref": pid + "_body"}, {"ref": pid + "_ring"}], "hide": [{"ref": pid + "_ask"}]}]}
    return {"id": pid, "name": name, "position": r2(pos),
            "components": [skel("pipe9"), {"type": "PipeController9Pipes"}, looks],
            "children": [
                {"id": pid + "_body", "name": "Tube", "position": [0, 0], "active": False, "components": [],
                 "children": [deco("TubeBody", (0, 0.75), "Rect", (1.1, 1.5), "#4F6D7A", 2),
                              deco("TubeRim", (0, 0.05), "Rect", (1.4, 0.35), "#6F8F9C", 3),
                              deco("TubeMouth", (0, -0.05), "Circle", (0.9, 0.3), "#10202F", 4)]},
                {"id": pid + "_ask", "name": "Question", "position": [0, 0.8], "active": False,
                 "components": [sprite("Circle", (0.75, 0.75), WHITE, 6, "?", DARK_TEXT, 0.55)]},
                {"id": pid + "_ring", "name": "Chosen", "position": [0, 0.05], "active": False,
                 "components": [sprite("Rect", (1.6, 0.5), GOOD, 2)]},
                {"name": "collider", "layer": "UserCollider", "position": [0, 0.55],
                 "components": [{"type": "BoxCollider2D", "size": [1.5, 1.8], "isTrigger": True}]}]}


def level_ninepipes():
    columns = [-3.0, 0.0]
    # The top row's tubes and question bubbles end below the hint.
    rows = [2.8, 0.3, -2.2]
    pipes, right = [], []
    n = 1
    for y in rows:
        for x in columns:
            pipes.append(pipe(n, (x, y)))
            n += 1
        right.append(pipe(n, (-1.5, y)))
        n += 1
    order = [1, 2, 3, 4, 5, 6, 7, 8, 9]
    weeds = [deco("Weed%d" % i, (x, -6.2), "Rect", (0.3, h), "#2E7D4F", -5) for i, (x, h) in
             enumerate([(-12.4, 2.4), (-10.6, 1.6), (-8.2, 2.8), (-6.4, 1.8), (-4.0, 2.2), (3.8, 1.6)])]
    content = [background(24.0, 19.2, -4.5), deco("Sand", (-4.5, -7.4), "Rect", (19.2, 1.6), "#8A7A55", -6)] + weeds + \
        [p for p in pipes] + \
        [{"id": "rightgroup", "name": "RightGroup", "position": [4.5, 0], "components": [], "children": right},
         {"id": "p1", "name": "IntroStart", "position": [-9.0, -3.6], "components": []},
         {"id": "p2", "name": "IntroEnd", "position": [0, 0], "components": []},
         {"id": "hero", "name": "Hero", "position": [-9.0, -3.6], "components": [skel("fish_hero")],
          "children": [look("hero_look", name="HeroLook")]},
         hint("Tap a pipe: the fish swims into it")]
    pipe_refs = [{"ref": "pipe%d" % i} for i in order]
    hand = {"id": "hand", "name": "TutorialHand", "position": [0, 0], "components": [{"type": "TutorialHand", "skeletonHand": {"ref": "handskeleton"}}],
            "children": [{"id": "handskeleton", "name": "HandSkeleton", "active": False,
                          "components": [skel("tutorial_hand"), sprite("Circle", (0.8, 0.8), WHITE, 30, "tap", DARK_TEXT, 0.3)]}]}
    objects = [
        camera((-9.0, 0)),
        level_settings(),
        {"id": "processor", "name": "LevelProcessor", "position": [0, 0],
         "components": [{"type": "LevelProcessor9Pipes", "Hero": {"ref": "hero"}, "p1": {"ref": "p1"}, "p2": {"ref": "p2"},
                         "camera": {"ref": "cam"}, "tutorial": {"ref": "tutorial"}, "rightGroup": {"ref": "rightgroup"},
                         "moveXCurve": {"keys": [[0, 0], [0.5, 0.8], [1, 1]]}, "moveYCurve": {"keys": [[0, 0], [0.5, 0.35], [1, 1]]},
                         "pipes": pipe_refs}],
         "children": [{"name": "Content", "position": [0, 0], "components": [], "children": content}]},
        hand,
        {"id": "tutorial", "name": "PipesTutorial", "position": [0, 0],
         "components": [{"type": "LevelTutorialController9Pipes", "_hand": {"ref": "hand"},
                         "_clickTimer": {"timeToEvent": {"min": 2.5, "max": 3.5}}}]},
        {"name": "UserHandler", "position": [0, 0], "components": [{"type": "UserHandler9Pipes", "level": {"ref": "processor"}}]},
    ]
    write("scenes/level_ninepipes.json", scene(
        "Nine pipes: the camera swims in with the hero, nine pipes pop up and take turns asking; any tapped pipe takes the hero in.", objects))


level_ninepipes()


# --- Danger levels ----------------------------------------------------------------------------------
def door(did, pos, height, collider=False):
    """A door: a grey panel with a lock plate that swings aside when it opens."""
    comps = [skel("door"), {"type": "SkeletonClipLooks", "looks": [
        {"clip": "idle_close", "show": [{"ref": did + "_shut"}], "hide": [{"ref": did + "_open"}]},
        {"clip": "opening", "show": [{"ref": did + "_open"}], "hide": [{"ref": did + "_shut"}]},
        {"clip": "idle_open", "show": [{"ref": did + "_open"}], "hide": [{"ref": did + "_shut"}]}]}]
    if collider:
        comps.insert(0, {"type": "BoxCollider2D", "size": [0.5, height]})
    return {"id": did, "name": "Door", "position": r2(pos), "components": comps, "children": [
        {"id": did + "_shut", "name": "DoorShut", "position": [0, 0], "components": [sprite("Rect", (0.5, height), "#55606E", 2)],
         "children": [deco("DoorBand%d" % i, (0, (i - 1) * height / 3), "Rect", (0.5, 0.1), "#3A424D", 3) for i in range(3)]},
        {"id": did + "_open", "name": "DoorOpen", "position": [0.55, height / 2 - 0.1], "active": False,
         "components": [sprite("Rect", (0.9, 0.2), "#55606E", 2)]},
        deco("ExitSign", (0.4, height / 2 + 0.4), "Rect", (1.1, 0.45), GOOD, 2, label="EXIT", label_color=WHITE, label_size=0.28)]}


def skeleton_fish(fid, name, tag, pos, skeleton_data, prefix):
    """A fish driven through its skeleton: the skeleton, body, colliders and detector on one object."""
    return {"id": fid, "name": name, "tag": tag, "layer": "Fish", "position": r2(pos),
            "components": [skel(skeleton_data), {"type": "Rigidbody2D", "bodyType": 1},
                           {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
                           {"type": "DeathFishDetector", "lifeCollider": {"ref": fid}, "ashCollider": {"ref": fid + "_ash"}}],
            "children": [{"id": fid + "_ash", "name": name + "Ash", "position": [0, 0],
                          "components": [{"type": "CircleCollider2D", "radius": 0.36, "enabled": False}]},
                         look(prefix, name=name + "Look")]}


def level_dangerfugu():
    Y = 2.0
    hero_y, girl_y, floor_y, ceil_y = -3.0 + Y, -4.6 + Y, -5.55 + Y, -1.45 + Y
    jet_x, jet_y = 1.8, -5.1 + Y
    stripes = [deco("Stream%d" % i, ((i - 1) * 0.55, 1.7), "Rect", (0.16, 3.0), [0.5, 0.86, 1.0, 0.55], 4) for i in range(3)]
    jet = {"id": "jet", "name": "JetPipe", "tag": "jet", "position": [jet_x, round(jet_y, 3)],
           "components": [skel("jet"), {"type": "BoxCollider2D", "size": [1.8, 3.5], "offset": [0, 1.75], "isTrigger": True},
                          {"type": "JetPipeController", "target": {"ref": "jettarget"}},
                          {"type": "SkeletonClipLooks", "looks": [
                              {"clip": "jet_on", "show": [{"ref": "stream"}]},
                              {"clip": "jet_off", "hide": [{"ref": "stream"}]}]}],
           "children": [deco("JetTube", (0, -1.75), "Rect", (1.1, 3.5), "#6C7A89", 15),
                        deco("JetRim", (0, -0.05), "Rect", (1.4, 0.3), "#8694A3", 16),
                        deco("JetMouth", (0, 0.1), "Circle", (0.9, 0.25), "#10202F", 4),
                        {"id": "stream", "name": "Stream", "position": [0, 0], "components": [], "children": stripes},
                        {"id": "jettarget", "name": "JetMouthPlug", "position": [0, 0.35], "components": []}]}
    fugu = {"id": "fugu", "name": "PufferFish", "tag": "fugu", "position": [jet_x, round(ceil_y + 0.6, 3)],
            "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 1.0},
                           {"type": "CircleCollider2D", "radius": 0.45, "friction": 0.3},
                           {"type": "FuguFish", "startPosition": {"ref": "fugustart"}}],
            "children": [look("fugu_look", [skel("fugu")], name="PufferLook")]}
    content = [
        background(),
        wall("Floor", (0, floor_y), (8.9, 0.3)),
        wall("CeilingLeft", (-1.85, ceil_y), (5.2, 0.3)),
        wall("CeilingRight", (3.6, ceil_y), (1.8, 0.3)),
        wall("WallLeft", (-4.45, -1.5 + Y), (0.3, 8.0)),
        wall("ChamberLeft", (0.75, ceil_y + 1.5), (0.3, 2.7)),
        wall("ChamberRight", (2.85, ceil_y + 1.5), (0.3, 2.7)),
        wall("ChamberTop", (1.8, ceil_y + 2.75), (2.4, 0.3)),
        {"id": "fugustart", "name": "PufferStart", "position": [jet_x, round(ceil_y + 0.6, 3)], "components": []},
        fugu,
        gate(1, (jet_x, ceil_y), 1.8),
        gate(2, (-1.4, (floor_y + ceil_y) / 2), ceil_y - floor_y - 0.3, vertical=True),
        jet,
        door("door", (3.6, (floor_y + ceil_y) / 2), ceil_y - floor_y - 0.3),
        path("heropath", "HeroPath", "ExitPathNavigation", [(-3.0, hero_y), (3.0, hero_y), (6.2, hero_y)]),
        path("girlpath", "GirlPath", "ExitPathNavigation", [(-3.0, girl_y), (3.0, girl_y), (6.2, girl_y)]),
        skeleton_fish("hero", "FishHero", "hero", (-3.0, hero_y), "fish_hero", "hero_look"),
        skeleton_fish("girl", "FishGirl", "Untagged", (-3.0, girl_y), "fish_girl", "girl_look"),
        baloon((-2.6, hero_y + 1.1)),
        hint("Free both fish. Careful: the jet sucks them in!"),
    ]
    objects = [camera(), level_settings(),
               processor({"type": "LevelProcessorDangerFugu", "skeletonDoor": {"ref": "door"}, "skeletonFish": {"ref": "hero"},
                          "skeletonGirl": {"ref": "girl"}, "skeletonJet": {"ref": "jet"},
                          "navigationFish": {"ref": "heropath"}, "navigationGirl": {"ref": "girlpath"}}, content),
               handler([1, 2])]
    write("scenes/level_dangerfugu.json", scene(
        "Danger with a jet: open 1 first (the puffer fish drops into the jet and plugs it), then 2. Opening 2 while the jet blows sucks both fish in.",
        objects))


level_dangerfugu()


def tank(name, x0, x1, y0, y1, bottom_gate=None):
    """Walls of a tank (left, right, and a top lip); its floor is a gate when one is given."""
    parts = [wall(name + "Left", (x0 - 0.15, (y0 + y1) / 2), (0.3, y1 - y0)),
             wall(name + "Right", (x1 + 0.15, (y0 + y1) / 2), (0.3, y1 - y0))]
    if bottom_gate:
        parts.append(bottom_gate)
    return parts


def level_dangershark():
    floor_y, row = -3.6, -2.9
    cut_y = 24.0
    shark = {"name": "CutShark", "position": [2.0, cut_y + 1.2],
             "components": [{"type": "SkeletonClipLooks", "skeleton": {"ref": "cutscene"}, "bone": "shark"}],
             "children": [deco("SharkBody", (0, 0), "Circle", (3.2, 1.3), "#7F8C8D", 10),
                          deco("SharkFin", (-0.2, 0.75), "Rect", (0.6, 0.6), "#7F8C8D", 9, rot=45),
                          deco("SharkTail", (-1.7, 0), "Rect", (0.8, 0.8), "#7F8C8D", 9, rot=45),
                          deco("SharkTeeth", (1.25, -0.2), "Rect", (0.5, 0.12), WHITE, 11),
                          deco("SharkEye", (0.9, 0.25), "Circle", (0.22, 0.22), BLACK, 11)]}

    def follower(name, bone, pos, prefab):
        return {"name": name, "position": r2(pos),
                "components": [{"type": "SkeletonClipLooks", "skeleton": {"ref": "cutscene"}, "bone": bone}],
                "children": [look(prefab, name=name + "Look")]}
    cut_view = {"id": "cutview", "name": "CutSceneView", "position": [0, 0], "active": False, "components": [], "children": [
        {"id": "cutcam", "name": "CutSceneCamera", "position": [0, cut_y],
         "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": "#14233A"}]},
        deco("CutBackground", (0, cut_y), "Rect", (9.2, 16.4), BACKGROUND, -10),
        deco("CutSand", (0, cut_y - 3.2), "Rect", (9.2, 1.0), "#8A7A55", -6),
        hint("A shark! The fish hide in a room of lava...", (0, cut_y + HINT_Y))]}
    cut = {"id": "cutscene", "name": "CutScene", "position": [0, 0], "active": False, "components": [skel("danger_cutscene")],
           "children": [follower("CutHero", "hero", (-0.6, cut_y - 1.4), "hero_look"),
                        follower("CutGirl", "girl", (-1.8, cut_y - 2.2), "girl_look"), shark]}
    content = [
        background(),
        wall("Floor", (0, floor_y), (8.9, 0.3)),
        wall("WallLeft", (-4.45, 0.0), (0.3, 7.5)),
        wall("WallRight", (4.45, 2.0), (0.3, 3.4)),
        wall("BasinLeft", (-1.5, -2.85), (0.25, 1.2)),
        wall("BasinRight", (1.5, -2.85), (0.25, 1.2)),
        fluid("basinlava", "BasinLava", (0, -2.9), "lavadrop", "dangershark_basin", (-1.2, 1.2, -3.25, -2.55)),
    ] + tank("WaterTank", -1.35, 1.35, 0.3, 2.9, gate(1, (0, 0.15), 3.0)) + [
        fluid("water", "Water", (0, 1.5), "waterdrop", "dangershark_water", (-1.15, 1.15, 0.55, 2.3)),
    ] + tank("LavaTank", -4.2, -1.9, 0.3, 2.4, gate(2, (-3.05, 0.15), 2.6)) + [
        fluid("lava", "Lava", (-3.0, 1.2), "lavadrop", "dangershark_lava", (-3.95, -2.15, 0.55, 1.7)),
        stone_spawner(30),
        door("door", (3.6, -1.6), 3.7, collider=True),
        {"id": "startfish", "name": "StartFish", "position": [-3.3, row], "components": []},
        {"id": "startgirl", "name": "StartGirl", "position": [-2.3, row], "components": []},
        {"id": "endfish", "name": "EndFish", "position": [6.2, -0.2], "components": []},
        {"id": "endgirl", "name": "EndGirl", "position": [6.2, -1.0], "components": []},
        skeleton_fish("hero", "FishHero", "hero", (-3.3, row), "fish_hero", "hero_look"),
        skeleton_fish("girl", "FishGirl", "Untagged", (-2.3, row), "fish_girl", "girl_look"),
        baloon((-2.4, -1.6)),
        hint("Cool the lava so both fish can swim out"),
    ]
    objects = [
        {"id": "cameras", "name": "Cameras", "position": [0, 0], "components": [], "children": [camera()]},
        level_settings(),
        processor({"type": "LevelProcessorDangerShark", "camerasRoot": {"ref": "cameras"}, "cameraStart": {"ref": "cutcam"},
                   "skeletonStartAnimation": {"ref": "cutscene"}, "skeletonDoor": {"ref": "door"},
                   "skeletonFish": {"ref": "hero"}, "skeletonGirl": {"ref": "girl"},
                   "startPositionFish": {"ref": "startfish"}, "startPositionGirl": {"ref": "startgirl"},
                   "endPositionFish": {"ref": "endfish"}, "endPositionGirl": {"ref": "endgirl"}}, content),
        cut_view, cut,
        handler([1, 2])]
    write("scenes/level_dangershark.json", scene(
        "Danger with an opening scene: open 1 (water cools the lava in front of the fish), and the door opens. Opening 2 pours lava on the fish.",
        objects))


level_dangershark()


# --- Piranha crossing -------------------------------------------------------------------------------
def piranha(pid, pos, nav, custom=(), flip=True, nav_kind=None, tag="pirania"):
    fields = {"customNavigation": [{"ref": c} for c in custom]} if custom else None
    return actor(pid, "Piranha", tag, pos, "FishPirania", nav, "piranha_look", "piranha", radius=0.5, flip=flip, fish_fields=fields)


def hero(pos, nav, extra=(), name="FishHero", aid="hero"):
    return actor(aid, name, "hero", pos, "FishHero", nav, "hero_look", "fish_hero", extra=extra)


def girl(pos, nav, flip=False):
    return actor("girl", "FishGirl", "Untagged", pos, "FishGirl", nav, "girl_look", "fish_girl", flip=flip)


def level_piraniacross():
    row = -4.6
    den_y = 3.2
    den_water = "#16304F"
    content = [
        background(),
        # The piranha's den is darker water, shut by the pins at its two doors.
        deco("DenWater", (0, den_y + 0.05), "Rect", (6.6, 1.6), den_water, -5),
        wall("Floor", (0, row - 0.85), (8.9, 0.3)),
        wall("CorridorTop", (-0.05, row + 1.1), (1.3, 0.3)),
        wall("CorridorTopRight", (3.85, row + 1.1), (1.1, 0.3)),
        wall("ChamberTop", (-3.55, row + 1.1), (0.9, 0.3)),
        wall("WallLeft", (-4.45, -0.7), (0.3, 9.6)),
        # The den below the hint, its two doors down the shafts to the hero's corridor.
        wall("DenTop", (0, den_y + 0.9), (7.2, 0.3)),
        wall("DenFloorMiddle", (0, den_y - 0.85), (3.2, 0.3)),
        wall("DenLeft", (-3.45, den_y), (0.3, 2.0)),
        wall("DenRight", (3.45, den_y), (0.3, 2.0)),
        wall("ShaftLeftOuter", (-3.45, (den_y - 1.0 - 2.7) / 2), (0.3, den_y - 1.0 + 2.7)),
        wall("ShaftLeftInner", (-1.75, (den_y - 0.7 - 2.7) / 2), (0.3, den_y - 0.7 + 2.7)),
        wall("ShaftRightInner", (1.75, (den_y - 0.7 - 2.7) / 2), (0.3, den_y - 0.7 + 2.7)),
        wall("ShaftRightOuter", (3.45, (den_y - 1.0 - 2.7) / 2), (0.3, den_y - 1.0 + 2.7)),
        # 1 and 4 shut the den's doors; 3 locks the left door a second time, right under 1.
        gate(1, (-2.6, den_y - 1.05), 1.4),
        gate(3, (-2.6, den_y - 1.7), 1.4),
        gate(4, (2.6, den_y - 1.05), 1.4),
        gate(2, (-1.3, row - 0.05), 1.5, vertical=True),
        path("heropath", "HeroPath", "FreePointPathNavigation", [(-3.4, row), (5.8, row)]),
        path("denpath", "DenPath", "FreePointPathNavigation", [(0.6, den_y)]),
        path("attackleft", "AttackLeft", "FreePointPathNavigation", [(0.6, den_y), (-2.6, den_y), (-2.6, row + 0.2), (-2.9, row)]),
        path("attackright", "AttackRight", "FreePointPathNavigation", [(0.6, den_y), (2.6, den_y), (2.6, row), (-2.6, row)]),
        hero((-3.4, row), "heropath"),
        piranha("piranha", (0.6, den_y), "denpath", custom=("attackleft", "attackright")),
        baloon((-3.1, row + 2.0)),
        hint("Get the fish past the piranha's den"),
    ]
    objects = [camera(), level_settings(), processor({"type": "LevelProcessorCityPiraniaCross"}, content), handler([1, 2, 3, 4])]
    write("scenes/level_piraniacross.json", scene(
        "Piranha crossing: 2 opens the hero's way. 1 with 3 opens the left shaft, 4 with 2 the right one: the piranha comes down and bites.",
        objects))


level_piraniacross()


# --- Crossbow ---------------------------------------------------------------------------------------
def level_arbalet():
    row, floor_y = -4.6, -5.45
    crab_x = 1.1
    rope_len = 3.5
    content = [
        background(),
        wall("FloorLeft", ((-4.6 + crab_x - 0.8) / 2, floor_y), (crab_x - 0.8 + 4.6, 0.3)),
        wall("FloorRight", ((crab_x + 0.8 + 4.6) / 2, floor_y), (4.6 - crab_x - 0.8, 0.3)),
        wall("PitLeft", (crab_x - 0.95, floor_y - 1.0), (0.3, 2.0)),
        wall("PitRight", (crab_x + 0.95, floor_y - 1.0), (0.3, 2.0)),
        wall("PitBottom", (crab_x, floor_y - 2.15), (2.2, 0.3)),
        wall("CorridorTopLeft", ((-4.6 + crab_x - 1.1) / 2, row + 1.6), (crab_x - 1.1 + 4.6, 0.3)),
        wall("CorridorTopRight", ((crab_x + 1.1 + 4.6) / 2, row + 1.6), (4.6 - crab_x - 1.1, 0.3)),
        wall("WallLeft", (-4.45, -1.0), (0.3, 9.0)),
        wall("Beam", (crab_x, 3.45), (3.4, 0.3)),
        gate(4, (crab_x, floor_y), 1.6, extra_children=[]),
        gate(3, (-1.7, row + 0.35), 2.2, vertical=True),
        # What the ropes hold, and the ropes.
        {"id": "ropeplane", "name": "RopePlane", "position": [crab_x, -0.35],
         "components": [{"type": "BoxCollider2D", "size": [2.0, 0.25]}, sprite("Rect", (2.0, 0.25), GRIP, 2)]},
        {"id": "lrope", "name": "RopeLeft", "position": [crab_x - 0.9, -0.35 + rope_len / 2], "components": [sprite("Rect", (0.08, rope_len), GRIP, 2)]},
        {"id": "rrope", "name": "RopeRight", "position": [crab_x + 0.9, -0.35 + rope_len / 2], "components": [sprite("Rect", (0.08, rope_len), GRIP, 2)]},
        {"id": "lropecut", "name": "RopeLeftCut", "position": [crab_x - 0.9, 2.7], "active": False, "components": [sprite("Rect", (0.08, 1.2), GRIP, 2)]},
        {"id": "rropecut", "name": "RopeRightCut", "position": [crab_x + 0.9, 2.7], "active": False, "components": [sprite("Rect", (0.08, 1.2), GRIP, 2)]},
        {"id": "bigstone", "name": "BigStone", "tag": "big_stone", "position": [crab_x, 0.35],
         "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 3.0}, {"type": "CircleCollider2D", "radius": 0.6, "friction": 0.5},
                        sprite("Circle", (1.2, 1.2), STONE, 6), {"type": "BigStone"}]},
        # The crossbow, pointing left at the ropes; its two pins hold the arrow.
        deco("Bow", (4.33, 2.2), "Rect", (0.22, 1.8), "#8A5A33", 3),
        {"id": "bowline", "name": "BowString", "position": [4.13, 2.2], "components": [], "children": [
            deco("BowStringTop", (0, 0.45), "Rect", (0.05, 0.95), WHITE, 3, rot=-20),
            deco("BowStringBottom", (0, -0.45), "Rect", (0.05, 0.95), WHITE, 3, rot=20)]},
        {"id": "bowlinestraight", "name": "BowStringReleased", "position": [4.33, 2.2], "active": False,
         "components": [sprite("Rect", (0.05, 1.8), WHITE, 3)]},
        {"id": "arrow", "name": "Arrow", "position": [3.95, 2.2],
         "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 1.0, "gravityScale": 0.0}, sprite("Rect", (0.8, 0.08), WHITE, 4)],
         "children": [deco("ArrowTip", (-0.4, 0), "Rect", (0.2, 0.2), STONE, 4, rot=45)]},
        gate(1, (2.55, 2.2), 1.4, vertical=True),
        gate(2, (3.25, 2.2), 1.4, vertical=True),
        deco("Home", (4.1, row + 0.3), "Rect", (0.9, 1.5), "#4F7A5A", 0, label="HOME", label_color=WHITE, label_size=0.26),
        path("heropath", "HeroPath", "FreePointPathNavigation", [(-3.5, row), (-2.4, row), (5.8, row)]),
        path("crabpath", "CrabPath", "FreePointPathNavigation", [(crab_x, row - 0.1)]),
        hero((-3.5, row), "heropath"),
        actor("crab", "CrabThief", "crab_thief", (crab_x, row - 0.1), "CrabThief", "crabpath", "crab_look", "crab",
              radius=0.5, flip=True, ash_active=True, detector_enabled=False),
        baloon((-3.1, row + 1.0)),
        hint("The crab guards the way home: deal with it first"),
    ]
    objects = [camera(), level_settings(),
               processor({"type": "LevelProcessorHomeArbalet", "cameraMain": {"ref": "cam"}, "fishHero": {"ref": "hero"},
                          "crabThief": {"ref": "crab"}, "arbaletHandlers": [{"ref": "h1"}, {"ref": "h2"}],
                          "pathHandlers": [{"ref": "h3"}], "pitHandlers": [{"ref": "h4"}],
                          "lrope": {"ref": "lrope"}, "rrope": {"ref": "rrope"}, "ropePlane": {"ref": "ropeplane"},
                          "lropeCut": {"ref": "lropecut"}, "rropeCut": {"ref": "rropecut"},
                          "arbaletLine": {"ref": "bowline"}, "arbaletLineStraight": {"ref": "bowlinestraight"},
                          "arrow": {"ref": "arrow"}}, content),
               handler([1, 2, 3, 4])]
    write("scenes/level_arbalet.json", scene(
        "Crossbow: pull both pins (1, 2) and the arrow cuts the ropes, the stone falls on the crab; then open 3. Opening 3 while the crab lives fails; 4 drops the crab into a pit.",
        objects))


level_arbalet()


# --- Key and arc ------------------------------------------------------------------------------------
def slope(name, a, b, thick=0.25, color=WALL):
    (x0, y0), (x1, y1) = a, b
    length = math.hypot(x1 - x0, y1 - y0)
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return wall(name, ((x0 + x1) / 2, (y0 + y1) / 2), (round(length, 3), thick), rot=round(angle, 2), color=color)


def key_shape(order=8):
    return [deco("KeyBit", (0.2, -0.06), "Rect", (0.12, 0.14), "#8A6A00", order + 1),
            deco("KeyHead", (-0.28, 0), "Circle", (0.32, 0.32), "#E0A800", order)]


def level_keyarc():
    row, floor_y = -5.0, -5.75
    px, py = 0.8, 0.7
    arm_len = 2.8
    # The pin sits on the pivot and holds the turning arm, so a touch on the arm reaches the pin too.
    arc = {"id": "arc", "name": "ArcValve", "position": [px, py],
           "components": [{"type": "UserRoundMovableValve", "startAngle": -20, "endAngle": 20, "pivot": {"ref": "armpivot"}}],
           "children": [
               {"name": "ArcPin", "position": [0, 0], "components": [{"type": "CircleCollider2D", "radius": 0.65, "isTrigger": True},
                                                                    sprite("Circle", (0.95, 0.95), GATE, 5, "TAP", WHITE, 0.26),
                                                                    {"type": "MovablePinValve"}],
                "children": [deco("ArcPinRing", (0, 0), "Circle", (1.15, 1.15), GRIP, 4),
                             {"id": "armpivot", "name": "ArmPivot", "position": [0, 0], "components": [], "children": [
                                 {"name": "Arm", "position": [0, 0],
                                  "components": [{"type": "BoxCollider2D", "size": [arm_len, 0.25], "friction": 0.05},
                                                 sprite("Rect", (arm_len, 0.25), GRIP, 3)]}]}]}]}
    shelf_key = {"id": "shelfkey", "name": "Key", "position": [px, 3.15],
                 "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 0.5},
                                {"type": "BoxCollider2D", "size": [0.8, 0.3], "friction": 0.05},
                                sprite("Rect", (0.6, 0.12), "#E0A800", 8), {"type": "FishHeroDetector"}],
                 "children": key_shape()}
    carried = {"id": "handkey", "name": "KeyInFins", "position": [0.6, 0.1], "active": False,
               "components": [{"type": "BoxCollider2D", "size": [0.6, 0.3], "isTrigger": True},
                              sprite("Rect", (0.6, 0.12), "#E0A800", 13), {"type": "KeyTrigger"}],
               "children": key_shape(13)}
    content = [
        background(),
        wall("Floor", (0, floor_y), (8.9, 0.3)),
        wall("WallLeft", (-4.45, -1.0), (0.3, 10.0)),
        wall("Ceiling", (1.75, -3.45), (5.4, 0.3)),
        wall("WallRightTop", (4.45, 1.7), (0.3, 3.6)),
        wall("ShelfLeft", (px - 1.15, 3.55), (0.3, 1.2)),
        wall("ShelfRight", (px + 1.15, 3.55), (0.3, 1.2)),
        gate(1, (px, 2.85), 2.0),
        arc,
        shelf_key,
        slope("Chute", (-0.3, -1.0), (-3.6, -3.7)),
        wall("Balcony", (3.45, -1.05), (1.7, 0.2)),
        deco("BalconyRail", (3.45, -0.7), "Rect", (1.7, 0.08), STONE, 1),
        {"id": "balcony", "name": "BalconyEdge", "position": [3.45, -0.7],
         "components": [{"type": "BoxCollider2D", "size": [1.6, 0.5], "isTrigger": True}, {"type": "CollisionTrigger"}]},
        {"id": "doorclosed", "name": "DoorClosed", "tag": "closedDoor", "position": [2.5, -4.55],
         "components": [{"type": "BoxCollider2D", "size": [0.45, 1.9]}, sprite("Rect", (0.45, 1.9), "#55606E", 2)]},
        {"id": "doorlock", "name": "DoorLock", "position": [2.15, -4.85],
         "components": [sprite("Rect", (0.3, 0.5), "#2A2F38", 3)], "children": [deco("KeyHole", (0, 0.05), "Circle", (0.12, 0.12), BLACK, 4)]},
        {"id": "dooropened", "name": "DoorOpened", "position": [3.1, -3.75], "active": False,
         "components": [sprite("Rect", (1.1, 0.2), "#55606E", 2)]},
        {"name": "LockPlace", "tag": "key_place", "position": [1.75, row],
         "components": [{"type": "Rigidbody2D", "bodyType": 0, "gravityScale": 0.0},
                        {"type": "BoxCollider2D", "size": [1.1, 0.8], "isTrigger": True}]},
        path("heropath", "HeroPath", "FreePointPathNavigation", [(-3.3, row), (1.4, row), (5.8, row)]),
        hero((-3.3, row), "heropath", name="FishHero"),
        baloon((-2.4, row + 1.1)),
        hint("Bring the key down to the fish: turn the arm first"),
    ]
    content[content.index(next(o for o in content if o.get("id") == "hero"))]["children"].append(carried)
    objects = [camera(), level_settings(),
               processor({"type": "LevelProcessorKeyArc", "cameraMain": {"ref": "cam"}, "fishHero": {"ref": "hero"},
                          "movableValve": {"ref": "arc"}, "movableValve2": {"ref": "h1"}, "keyOnShelf": {"ref": "shelfkey"},
                          "keyInHands": {"ref": "handkey"}, "balcony": {"ref": "balcony"}, "doorLock": {"ref": "doorlock"},
                          "doorClosed": {"ref": "doorclosed"}, "doorOpened": {"ref": "dooropened"}}, content),
               handler([1])]
    write("scenes/level_keyarc.json", scene(
        "Key and arc: tap the arm's pin (it turns to slope left), then open 1: the key slides down to the fish, which carries it to the lock. Opening 1 first drops the key on the balcony.",
        objects))


level_keyarc()


# --- Scales and bubble ------------------------------------------------------------------------------
def level_librabubble():
    row, floor_top = -5.5, -6.0
    sx = 3.4
    content = [
        background(),
        wall("Floor", ((-4.6 + 2.4) / 2, floor_top - 0.15), (7.0, 0.3)),
        slope("FloorSlope", (2.4, floor_top - 0.15), (4.3, floor_top - 0.45), thick=0.3),
        wall("WallLeft", (-4.45, -2.5), (0.3, 7.5)),
        wall("Ceiling", ((-4.6 + 2.5) / 2, -3.5), (7.1, 0.3)),
        gate(1, (-1.9, -4.9), 2.2, vertical=True),
        # The balance: a post, a beam, a pan on each side; the right pan's floor holds the stone.
        # The weight on the left balances the stone, so the beam tips left once the stone drops.
        deco("BalancePost", (2.1, -2.0), "Rect", (0.18, 2.9), GRIP, 1),
        deco("BalanceBeam", (2.1, -0.55), "Rect", (3.0, 0.16), GRIP, 1, id="beam"),
        {"id": "panleft", "name": "PanLeft", "position": [0.8, -2.05],
         "components": [{"type": "Rigidbody2D", "bodyType": 1}, {"type": "BoxCollider2D", "size": [1.2, 0.2]},
                        sprite("Rect", (1.2, 0.2), GRIP, 1)],
         "children": [deco("BalanceCordLeft", (0, 0.8), "Rect", (0.05, 1.4), GRIP, 1)]},
        {"name": "PanLeftWeight", "position": [0.8, -1.75],
         "components": [{"type": "Rigidbody2D", "mass": 2.0, "fixedRotation": True},
                        {"type": "BoxCollider2D", "size": [0.6, 0.4], "friction": 0.8},
                        sprite("Rect", (0.6, 0.4), STONE, 2)]},
        {"id": "panright", "name": "PanRight", "position": [sx, -1.95],
         "components": [{"type": "Rigidbody2D", "bodyType": 1}],
         "children": [deco("BalanceCordRight", (0, 0.7), "Rect", (0.05, 1.4), GRIP, 1),
                      wall("PanRightLeft", (-0.7, 0), (0.15, 0.7), color=GRIP),
                      wall("PanRightRight", (0.7, 0), (0.15, 0.7), color=GRIP)]},
        obj("Balance", (2.1, -0.55), [{"type": "LibraBalance", "beam": {"ref": "beam"}, "panLeft": {"ref": "panleft"},
                                       "panRight": {"ref": "panright"}, "armLength": 1.3,
                                       "weighOffset": [0, 0.5], "weighSize": [1.2, 0.8]}]),
        gate(2, (sx, -2.35), 1.3),
        # A rolling stone blocks the way like a handle does.
        {"id": "stone", "name": "HandleStone", "position": [sx, -1.85],
         "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 2.0},
                        {"type": "CircleCollider2D", "radius": 0.45, "friction": 0.6},
                        sprite("Circle", (0.9, 0.9), STONE, 6)],
         "children": [deco("StoneMark", (0.15, 0.1), "Circle", (0.25, 0.18), "#A6A6A6", 7)]},
        path("heropath", "HeroPath", "FreePointPathNavigation", [(-3.4, row), (-2.6, row), (5.8, row)]),
        hero((-3.4, row), "heropath"),
        baloon((-2.7, row + 1.2)),
        hint("Drop the stone before the fish swims out"),
    ]
    objects = [camera(), level_settings(),
               processor({"type": "LevelProcessorLibraBubble", "cameraMain": {"ref": "cam"}, "fishHero": {"ref": "hero"},
                          "baloonAnimator": {"ref": "baloon"}, "stoneHandler": {"ref": "h2"}}, content),
               handler([1, 2])]
    write("scenes/level_librabubble.json", scene(
        "Scales and bubble: open 2 (the stone drops from the balance, which tips to the left, and rolls away), then 1. Opening 2 while the fish swims out rolls the stone into its way: it stops, a stop sign shows, and the level fails.",
        objects))


level_librabubble()


# --- Piranha and mask -------------------------------------------------------------------------------
def mask_object(pos):
    return {"id": "mask", "name": "ScaryMask", "tag": "mask", "position": r2(pos),
            "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 0.5},
                           {"type": "BoxCollider2D", "size": [0.8, 0.8], "friction": 0.4},
                           sprite("Circle", (0.85, 0.95), WHITE, 14)],
            "children": [deco("MaskEyeLeft", (-0.18, 0.12), "Circle", (0.22, 0.26), BLACK, 15),
                         deco("MaskEyeRight", (0.18, 0.12), "Circle", (0.22, 0.26), BLACK, 15),
                         deco("MaskMouth", (0, -0.22), "Rect", (0.45, 0.12), DANGER, 15),
                         deco("MaskHornLeft", (-0.35, 0.45), "Rect", (0.14, 0.3), DANGER, 13, rot=20),
                         deco("MaskHornRight", (0.35, 0.45), "Rect", (0.14, 0.3), DANGER, 13, rot=-20)]}


def masked_hero(pos, nav):
    """The hero with a mask detector: a mask that touches it sits on its face."""
    h = hero(pos, nav, extra=[{"type": "MaskDetector", "maskPosition": {"ref": "maskspot"}}])
    h["children"].append({"id": "maskspot", "name": "MaskSpot", "position": [0.35, 0.1], "components": []})
    return h


def level_mask():
    row, floor_top = -5.0, -5.6
    content = [
        background(),
        wall("Floor", (0, floor_top - 0.15), (8.9, 0.3)),
        wall("WallLeft", (-4.45, -2.0), (0.3, 7.5)),
        wall("Ceiling", ((-4.6 - 1.45) / 2, -3.4), (4.6 - 1.45, 0.3)),
        wall("CeilingRight", ((-0.15 + 1.2) / 2, -3.4), (1.35, 0.3)),
        wall("ShelfLeft", (-1.6, -2.35), (0.3, 1.0)),
        wall("ShelfRight", (0.0, -2.35), (0.3, 1.0)),
        gate(2, (-0.8, -3.4), 1.3),
        mask_object((-0.8, -2.85)),
        gate(1, (-2.0, row + 0.25), 1.9, vertical=True),
        path("heropath", "HeroPath", "FreePointPathNavigation", [(-3.4, row), (-2.6, row), (0.9, row), (5.8, row)]),
        path("piraniapath", "PiraniaPath", "FreePointPathNavigation", [(2.9, row)]),
        masked_hero((-3.4, row), "heropath"),
        piranha("piranha", (2.9, row), "piraniapath"),
        baloon((-2.9, row + 1.1)),
        hint("A piranha guards the way. Scare it!"),
    ]
    objects = [camera(), level_settings(),
               processor({"type": "LevelProcessorPiraniaAndScaryMask", "fishHero": {"ref": "hero"}, "fishPirania": {"ref": "piranha"}}, content),
               handler([1, 2])]
    write("scenes/level_mask.json", scene(
        "Piranha and mask: open 2 (the mask drops into the way), then 1; the hero picks the mask up, the piranha dies of fright. Without the mask it bites.",
        objects))


def level_maskold():
    row, floor_top = -5.0, -5.6
    content = [
        background(),
        wall("Floor", (0, floor_top - 0.15), (8.9, 0.3)),
        wall("WallLeft", (-4.45, -2.0), (0.3, 7.5)),
        wall("ShelfLeft", (-3.9, -2.35), (0.3, 1.0)),
        wall("ShelfRight", (-2.3, -2.35), (0.3, 1.0)),
        gate(1, (-3.1, -2.95), 1.3),
        mask_object((-3.1, -2.4)),
        # The piranha's den, up on the right; its gate holds it in.
        wall("DenLeft", (2.1, 0.9), (0.3, 4.6)),
        wall("DenRight", (3.9, 0.5), (0.3, 5.4)),
        wall("DenTop", (3.0, 3.05), (2.1, 0.3)),
        gate(2, (3.0, -0.9), 1.5),
        path("heropath", "HeroPath", "ExitPathNavigation", [(-3.1, row), (5.8, row)]),
        path("piraniapath", "PiraniaPath", "ExitPathNavigation", [(3.0, 1.4), (3.0, row + 0.2), (-2.2, row)]),
        masked_hero((-3.1, row), "heropath"),
        piranha("piranha", (3.0, 1.4), "piraniapath"),
        baloon((-1.9, row + 1.1), 1),
        hint("Put the mask on the fish, then let the piranha out"),
    ]
    objects = [camera(), level_settings(),
               processor({"type": "LevelProcessorPiraniaAndScaryMaskOld", "fishHero": {"ref": "hero"}, "fishPirania": {"ref": "piranha"}}, content),
               handler([1, 2])]
    write("scenes/level_maskold.json", scene(
        "Piranha and mask, decided at the gate: open 1 (the mask falls onto the fish), then 2: the piranha comes out, is frightened and dies. Opening 2 first lets it bite.",
        objects))


def level_piraniawaterlava():
    row, floor_top = -5.0, -5.6
    px = 1.4
    # The girl waits past the piranha's pit; the hero's way out ends beside her.
    girl_x = 3.6
    content = [
        background(),
        wall("FloorLeft", ((-4.6 + px - 1.2) / 2, floor_top - 0.15), (px - 1.2 + 4.6, 0.3)),
        wall("FloorRight", ((px + 1.2 + 4.6) / 2, floor_top - 0.15), (4.6 - px - 1.2, 0.3)),
        wall("PitLeft", (px - 1.35, floor_top - 0.85), (0.3, 2.3)),
        wall("PitRight", (px + 1.35, floor_top - 0.85), (0.3, 2.3)),
        wall("PitBottom", (px, floor_top - 2.15), (3.0, 0.3)),
        wall("WallLeft", (-4.45, -2.0), (0.3, 7.5)),
        wall("Ceiling", ((-4.6 + px - 1.1) / 2, -2.8), (px - 1.1 + 4.6, 0.3)),
        gate(2, (-1.4, row + 0.45), 2.3, vertical=True),
    ] + tank("LavaTank", px - 0.8, px + 0.8, -2.0, 0.4, gate(1, (px, -2.15), 1.9)) + [
        fluid("lava", "Lava", (px, -1.0), "lavadrop", "piraniawaterlava_lava", (px - 0.6, px + 0.6, -1.75, -0.4)),
        path("heropath", "HeroPath", "ExitPathNavigation", [(-3.5, row), (girl_x - 1.2, row)]),
        path("girlpath", "GirlPath", "ExitPathNavigation", [(girl_x, row)]),
        path("piraniapath", "PiraniaPath", "FreePointPathNavigation", [(px, row), (-2.4, row)]),
        hero((-3.5, row), "heropath"),
        girl((girl_x, row), "girlpath", flip=True),
        piranha("piranha", (px, row), "piraniapath"),
        baloon((-2.3, row + 1.9)),
        hint("Gate 2 lets the fish out, and the piranha in..."),
    ]
    objects = [camera(), level_settings(), processor({"type": "LevelProcessorPiraniaWaterLava"}, content), handler([1, 2])]
    write("scenes/level_piraniawaterlava.json", scene(
        "Piranha with lava: open 1 (lava falls on the piranha and it sinks into the pit), then 2 lets the hero out. Opening 2 while the piranha lives lets it bite.",
        objects))


level_mask()
level_maskold()
level_piraniawaterlava()
