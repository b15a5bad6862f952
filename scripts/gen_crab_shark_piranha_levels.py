#!/usr/bin/env python3
"""Writes the data of the crab, shark and piranha chapter: the shark's look (the hero, the girl,
the crab and the piranhas wear the looks the other rescue levels share, "actors/..."), the props
(smoke, key, meat, stone, door, lock, red button), the skeletons that only these levels play (the
crab's, the piranhas' and the door's come with the other rescue levels; the hero's smartphone clips
are added to its skeleton), the tank fillings, and the nine level scenes:

  level_boatcrash      drop the stone on the crab (gate 1), then pull pin 2; pin 2 first angers the crab
  level_boatcrash2     drop the stone on the crab (pin 2), then drag the crate aside; the crate first
                       sends the hero into the crab
  level_fieldcross     four fields: lava on the shark (5), then the passages 1 and 3; or lure it away
  level_sharkmeat      drop the meat (1) so the shark presses the lava button, then open the exit (3)
  level_sharkmeatold   the same without the button: the player pours the lava (5)
  level_smartphone     open the middle gate (2), then 1 and 3; the hero finds its phone and dances
  level_smartpirania   water stuns the piranha (3), lava kills it (2), then the door (1)
  level_twopirania_key let the top piranha out (1) to fight the bottom one, then drop the key (2)
  level_twopirania_nomask  the top piranha (1) fights the bottom one, then the hero's gate (2)

Coordinates are world units on a camera of orthographic size 8 (x from -4.5 to 4.5 on a phone)."""
import json
import math
import os

import captions

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# The palette (the design's table) and the colours the new characters add to it.
BG = "#1E3A5F"
PANEL = "#2B4A6F"
WALL = "#3A3F4B"
HANDLE = "#7A4E2D"
GRIP = "#C8A165"
HERO = "#FFD23F"
GIRL = "#FF7EB6"
STONE = "#8C8C8C"
DANGER = "#B0413E"
GO = "#2ECC40"
WATER_EDGE = "#7FDBFF"
DARK = "#1E1E1E"
DEAD = "#8A8A80"
SHARK = "#8FA3B8"
SHARK_BELLY = "#D3DEE8"
CRAB = "#E0603A"
PIRANHA = "#7E6B8F"
MEAT = "#C0504D"


def write(rel, obj, comment=None):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if comment:
        obj = {"_comment": comment, **obj}
    with open(path, "w") as f:
        json.dump(captions.localise(obj), f, indent=1, ensure_ascii=False)
        f.write("\n")


def r(v):
    return round(v, 3)


def sprite(shape, size, color, order=5, label="", label_color="#FFFFFF", label_size=0.3):
    c = {"type": "SpriteRenderer", "shape": shape, "size": [r(size[0]), r(size[1])], "color": color, "sortingOrder": order}
    if label:
        c.update({"label": label, "labelColor": label_color, "labelSize": label_size})
    return c


def text(words, order, color="#FFFFFF", height=0.4):
    """Words alone: a renderer that draws no shape, only its label."""
    return sprite("Rect", (0, 0), "#FFFFFF", order, words, color, height)


def obj(name, pos=(0, 0), components=(), children=(), **kw):
    o = {"name": name, "position": [r(pos[0]), r(pos[1])], "components": list(components)}
    if children:
        o["children"] = list(children)
    for k, v in kw.items():
        if v is not None:
            o[k] = v
    return o


def part(name, pos, shape, size, color, order, rot=0, active=True, oid=None):
    """A drawn piece of a character or prop."""
    o = obj(name, pos, [sprite(shape, size, color, order)], rotation=rot if rot else None, id=oid)
    if not active:
        o["active"] = False
    return o


def box(name, pos, size, color=WALL, rot=0, order=1, tag=None, oid=None):
    """A solid wall or floor."""
    return obj(name, pos, [{"type": "BoxCollider2D", "size": [r(size[0]), r(size[1])]}, sprite("Rect", size, color, order)],
               rotation=r(rot) if rot else None, tag=tag, id=oid)


def tunnel(name, a, b, width=1.5):
    """The water a fish swims through, drawn lighter than the sea around it."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    return part(name, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), "Rect", (length, width), PANEL, -6,
                r(math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))))


def segment(name, a, b, t=0.3, color=WALL, order=1):
    """A wall from point a to point b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return box(name, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), (length + t * 0.5, t), color,
               math.degrees(math.atan2(dy, dx)), order)


def pin(name, pos, length, rot, grip=+1, number="1", oid=None, thick=0.32):
    """A pin the player pulls out toward its grip: a numbered bar through what it holds, with a
    light grip at its outer end (the touch area). It slides out along its own axis. `rot` turns
    the bar; `grip` is +1 when the grip is at the bar's right end (before turning), else -1."""
    gx = grip * (length / 2 + 0.3)
    return obj(name, pos, [
        {"type": "BoxCollider2D", "size": [r(length), thick]},
        {"type": "CircleCollider2D", "radius": 0.55, "isTrigger": True, "offset": [r(gx), 0]},
        sprite("Rect", (length, thick), HANDLE, 8),
        {"type": "WaterColliderMover", "endValue": r(-grip * (length + 0.9)), "moveDuration": 0.2}],
        [obj("Grip", (gx, 0), [sprite("Circle", (0.62, 0.62), GRIP, 9, number, DARK, 0.3)], rotation=r(-rot) if rot else None)],
        rotation=r(rot) if rot else None, layer="UserCollider", id=oid)


def path(pid, name, points, kind="FreePointPathNavigation"):
    return {"id": pid, "name": name, "position": [0, 0],
            "components": [{"type": kind, "waypoints": [{"ref": f"{pid}_p{i}"} for i in range(len(points))]}],
            "children": [{"id": f"{pid}_p{i}", "name": f"{name}Point{i}", "position": [r(p[0]), r(p[1])], "components": []}
                         for i, p in enumerate(points)]}


def point(pid, name, pos):
    return {"id": pid, "name": name, "position": [r(pos[0]), r(pos[1])], "components": []}


def instance(prefab, name, pos, oid, components=(), children=(), scale=None, tag=None):
    o = {"prefab": prefab, "name": name, "position": [r(pos[0]), r(pos[1])], "id": oid, "components": list(components)}
    if children:
        o["children"] = list(children)
    if scale:
        o["scale"] = list(scale)
    if tag:
        o["tag"] = tag
    return o


def camera(color="#14233A"):
    return {"id": "cam", "name": "Main Camera", "position": [0, 0], "tag": "MainCamera",
            "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": color}]}


def background():
    return obj("Background", (0, 0), [sprite("Rect", (9.4, 17.0), BG, -10)], layer="BackGround")


def level_settings():
    return obj("Level", (0, 0), [{"type": "LevelSettings", "LevelType": 3}])


def handler(valves, kind="UserFluidCollidersHandler", extra=None):
    c = {"type": kind, "valves": [{"ref": v} for v in valves]}
    if extra:
        c.update(extra)
    return obj("UserHandler", (0, 0), [c])


def hand(hid, pos, label="tap"):
    return {"id": hid, "name": "TutorialHand" + hid, "position": [r(pos[0]), r(pos[1])],
            "components": [{"type": "TutorialHand", "skeletonHand": {"ref": hid + "_skel"}}],
            "children": [{"id": hid + "_skel", "name": "HandSkeleton", "active": False,
                          "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/tutorial_hand"},
                                         sprite("Circle", (0.8, 0.8), "#FFFFFF", 30, label, DARK, 0.24)]}]}


def tutorial(steps, order=2):
    """Hands that show, after the player has been idle, which handle comes next."""
    objs, tsteps = [], []
    for i, (valve, pos, slide) in enumerate(steps):
        hid = f"hand{i}"
        objs.append(hand(hid, pos, "drag" if slide else "tap"))
        tsteps.append({"_valve": {"ref": valve}, "_hand": {"ref": hid}, "_animation": 1 if slide else 0, "_activeState": 0})
    objs.append({"name": "ValvesTutorial", "position": [0, 0], "components": [{
        "type": "LevelTutorialControllerValves", "_openOrder": order,
        "_clickTimer": {"timeToEvent": {"min": 6.0, "max": 8.0}}, "_tutorialSteps": tsteps}]})
    return objs


def grid(x0, x1, y0, rows, step):
    """Resting places of drops filling a tank from its floor."""
    pts = []
    y = y0
    for row in range(rows):
        off = (step / 2) if row % 2 else 0.0
        x = x0 + off
        while x <= x1 + 1e-6:
            pts.append([r(x), r(y)])
            x += step
        y += step * 0.87
    return pts


def fluid(name, oid, pos, template, positions_asset, positions, size=0.45):
    write(f"resources/fluids/{positions_asset}.json", {"positions": positions}, f"Resting places of the {name} drops.")
    return obj(name, pos, [{"type": "Fluid2DSpawner", "dropTemplate": template, "dropCount": len(positions),
                            "LifeTime": 0.0, "size": size, "DefaultCount": len(positions), "initSpeed": [0, -1],
                            "waterDropPositionData": f"fluids/{positions_asset}"}], id=oid)


def stone_spawner(count=12):
    return obj("StoneSpawner", (0, 0), [{"type": "Stone2DSpawner", "stonePool": {"ref": "stonepool"}, "steamPool": {"ref": "steampool"}}], [
        obj("StonePool", (0, -30), [{"type": "Pool", "prefab": "fluids/stone"}],
            [{"prefab": "fluids/stone", "name": f"Stone{i}"} for i in range(count)], id="stonepool"),
        obj("SteamPool", (0, -30), [{"type": "Pool", "prefab": "fluids/steam"}],
            [{"prefab": "fluids/steam", "name": f"Steam{i}"} for i in range(count)], id="steampool")])


def baloon(pos, side=1):
    """The hero's thought balloon, as in the other rescue levels: now and then it opens with a
    flashing exit sign, until the first tap."""
    sign_on_open = looks({"clip": "mind_*_start", "label": captions.KEYS["EXIT"], "color": GO}, skeleton={"ref": "baloon"})
    sign_gone = looks({"clip": "exit_end", "label": "", "color": [0, 0, 0, 0]})
    return {"id": "baloon", "name": "Baloon", "position": [r(pos[0]), r(pos[1])],
            "components": [skel("baloon"), sprite("Circle", (1.3, 0.9), [1, 1, 1, 0.9], 12),
                           {"type": "FishBaloonAnimator", "skeletonSign": {"ref": "sign"}, "baloonSide": side},
                           looks({"clip": "mind_hidden", "color": [1, 1, 1, 0]}, {"clip": "mind_*_start", "color": [1, 1, 1, 0.9]},
                                 {"clip": "mind_*_end", "color": [1, 1, 1, 0]})],
            "children": [{"id": "sign", "name": "ExitSign", "position": [0, 0.05],
                          "components": [skel("exit_sign"), sprite("Rect", (1.0, 0.5), GO, 13, "EXIT", "#FFFFFF", 0.3),
                                         sign_on_open, sign_gone]}]}


def exit_sign(pos, rot=0):
    """A green arrow where the hero leaves."""
    return obj("ExitArrow", pos, [sprite("Rect", (1.1, 0.5), GO, 2, "EXIT", "#FFFFFF", 0.26)], [
        part("Tip", (0.7, 0), "Circle", (0.5, 0.5), GO, 2)], rotation=rot if rot else None)


# --- Skeletons ----------------------------------------------------------------------------------

def skeleton(clips, comment):
    return {"bones": [{"name": "root"}, {"name": "body", "parent": "root"}], "skins": ["default"],
            "clips": [{"name": n, "duration": d, "bones": {"body": {"position": [[0, 0, 0], [d / 2, 0, 0.05], [d, 0, 0]]}}}
                      for n, d in clips]}, comment


SKELETONS = {
    "shark": ([("shark_idle", 1.0), ("shark_swimming_ugly", 0.6), ("shark_hungry_twitch", 0.5), ("shark_eat_idle", 0.8),
               ("shark_eat_meat", 0.8), ("shark_swimming_to_eat", 0.5), ("shark_death_lava", 1.0)],
              "The shark: waiting, swimming, hungry, eating, the dash to eat, and its death in lava."),
    "stars": ([("stunned_stars", 0.6), ("stunned_stars_hide", 0.3)], "The stars over a stunned piranha."),
    "lock": ([("idle", 1.0), ("open", 0.6)], "A padlock: locked, springing open."),
    "red_button": ([("idle", 1.0), ("idle_push", 0.3), ("push", 1.0)], "The red button: up, going down, down."),
    "story_smartphone": ([("start", 2.5), ("bg", 1.0), ("end", 2.5)],
                         "The smartphone level's story: the lost phone before, the selfie after."),
    "story_together": ([("together", 2.5)], "After the field crossing: the hero and the girl together."),
}


def add_clips(rel, clips):
    """Adds clips to a skeleton other levels share (kept when already there)."""
    path = os.path.join(ROOT, rel)
    with open(path) as f:
        data = json.load(f)
    have = {c["name"] for c in data["clips"]}
    for name, duration in clips:
        if name not in have:
            data["clips"].append({"name": name, "duration": duration,
                                  "bones": {"body": {"position": [[0, 0, 0], [duration / 2, 0, 0.05], [duration, 0, 0]]}}})
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def write_skeletons():
    for name, (clips, comment) in SKELETONS.items():
        data, c = skeleton(clips, comment)
        write(f"resources/skeletons/{name}.json", data, c)
    add_clips("resources/skeletons/fish_hero.json", [("fish_idle_with_smartphone", 1.0), ("fish_swimming_with_smartphone", 0.6),
                                                     ("fish_winner_with_smartphone", 0.8)])


# --- Characters -----------------------------------------------------------------------------------
# The hero, the girl, the crab and the piranhas look as in the other rescue levels (their looks are
# the shared "actors/..." templates); this chapter adds the shark's look.

def refs(*ids):
    return [{"ref": i} for i in ids]


def looks(*items, **kw):
    """The clip looks of an object (the shared look component)."""
    c = {"type": "SkeletonClipLooks", "looks": list(items)}
    c.update(kw)
    return c


def look(prefab, components=(), **kw):
    o = {"prefab": "actors/" + prefab}
    if components:
        o["components"] = list(components)
    o.update(kw)
    return o


def skel(data):
    return {"type": "SkeletonAnimation", "skeletonData": "skeletons/" + data}


def eyes(x, y, size=0.3, order=11):
    return [{"id": "eye", "name": "Eye", "position": [r(x), r(y)], "components": [sprite("Circle", (size, size), "#FFFFFF", order)],
             "children": [part("Pupil", (size * 0.22, 0), "Circle", (size * 0.5, size * 0.5), DARK, order + 1)]},
            {"id": "deadeye", "name": "DeadEye", "position": [r(x), r(y)], "active": False,
             "components": [sprite("Circle", (size, size), "#FFFFFF", order, "x", DARK, size * 1.2)]}]


def write_shark_look():
    alive = {"color": SHARK, "tint": refs("fin", "tail"), "scale": [1, 1], "show": refs("eye", "brow"),
             "hide": refs("deadeye", "teeth", "jaw")}
    write("resources/actors/shark_look.json", {
        "name": "shark_look",
        "components": [sprite("Circle", (2.2, 1.0), SHARK, 10),
                       looks(dict(clip="shark_*", **alive),
                             {"clip": "shark_hungry_twitch", "show": refs("teeth")},
                             {"clip": "shark_eat_*", "show": refs("jaw", "teeth")},
                             {"clip": "shark_swimming_to_eat", "show": refs("jaw", "teeth")},
                             {"clip": "shark_death_*", "color": DEAD, "tint": refs("fin", "tail"), "scale": [1, -1],
                              "show": refs("deadeye"), "hide": refs("eye", "brow", "teeth", "jaw")},
                             bone="body", faceMotion=True)],
        "children": [part("Belly", (0.1, -0.22), "Circle", (1.6, 0.45), SHARK_BELLY, 11),
                     part("Fin", (-0.1, 0.55), "Rect", (0.55, 0.5), SHARK, 9, 40, oid="fin"),
                     part("Tail", (-1.15, 0.05), "Rect", (0.5, 0.8), SHARK, 9, oid="tail"),
                     *eyes(0.6, 0.15, 0.28),
                     part("Brow", (0.58, 0.34), "Rect", (0.36, 0.08), DARK, 14, -20, oid="brow"),
                     obj("Teeth", (0.75, -0.2), [], [part(f"Tooth{i}", (i * 0.14 - 0.14, 0), "Rect", (0.08, 0.14), "#FFFFFF", 14, 45)
                                                      for i in range(3)], id="teeth", active=False),
                     part("Jaw", (0.78, -0.22), "Circle", (0.42, 0.3), DANGER, 13, active=False, oid="jaw")]},
        "The shark: blue-grey with a fin and an angry brow, eyes on the side it swims to; teeth when it is hungry, an "
        "open jaw when it eats; grey and belly up when dead.")


def actor(aid, name, tag, pos, fish_type, nav, prefab, skeleton, radius=0.45, fish_fields=None, flip=False, children=(),
          look_extra=(), look_children=(), stays_when_dead=False):
    """A character driven through FishBase: a kinematic body with a life trigger, the death
    detector and its ash collider, and its look (with the skeleton) as a child."""
    fish = {"type": fish_type, "navigation": {"ref": nav}}
    if fish_fields:
        fish.update(fish_fields)
    o = {"id": aid, "name": name, "tag": tag, "layer": "Fish", "position": [r(pos[0]), r(pos[1])],
         "components": [{"type": "Rigidbody2D", "bodyType": 1},
                        {"type": "CircleCollider2D", "radius": radius, "isTrigger": True},
                        {"type": "DeathFishDetector", "lifeCollider": {"ref": aid}, "ashCollider": {"ref": aid + "_ash"},
                         "IsKinematicDeath": stays_when_dead},
                        fish],
         "children": [obj(name + "Ash", (0, 0), [{"type": "CircleCollider2D", "radius": r(radius * 0.8)}], id=aid + "_ash"),
                      look(prefab, [skel(skeleton), *look_extra], name=name + "Skeleton", id=aid + "_skel",
                           **({"children": list(look_children)} if look_children else {})),
                      *children]}
    if flip:
        o["scale"] = [-1, 1]
    return o


def skeletal(aid, name, tag, pos, prefab, skeleton, radius=0.45, flip=False, stays_when_dead=False):
    """A character moved by its level itself: the skeleton and the death detector on one object,
    the look below it."""
    o = {"id": aid, "name": name, "tag": tag, "layer": "Fish", "position": [r(pos[0]), r(pos[1])],
         "components": [{"type": "Rigidbody2D", "bodyType": 1},
                        {"type": "CircleCollider2D", "radius": radius, "isTrigger": True},
                        {"type": "DeathFishDetector", "lifeCollider": {"ref": aid}, "ashCollider": {"ref": aid + "_ash"},
                         "IsKinematicDeath": stays_when_dead},
                        skel(skeleton)],
         "children": [obj(name + "Ash", (0, 0), [{"type": "CircleCollider2D", "radius": r(radius * 0.8)}], id=aid + "_ash"),
                      look(prefab, name=name + "Look")]}
    if flip:
        o["scale"] = [-1, 1]
    return o


def hero(pos, nav, aid="hero", children=(), look_extra=(), look_children=()):
    return actor(aid, "FishHero", "hero", pos, "FishHero", nav, "hero_look", "fish_hero", children=children,
                 look_extra=look_extra, look_children=look_children)


def girl(pos, nav, flip=False):
    return actor("girl", "FishGirl", "Untagged", pos, "FishGirl", nav, "girl_look", "fish_girl", flip=flip)


def crab(pos, nav):
    return actor("crab", "CrabThief", "crab_thief", pos, "CrabThief", nav, "crab_look", "crab")


def shark(pos, nav, flip=True):
    return actor("shark", "FishShark", "shark", pos, "FishShark", nav, "shark_look", "shark", radius=0.55, flip=flip,
                 stays_when_dead=True)


def piranha(aid, name, pos, nav, fish_type="FishPirania", fish_fields=None, flip=False, children=(), stays_when_dead=False):
    return actor(aid, name, "pirania", pos, fish_type, nav, "piranha_look", "piranha", radius=0.4,
                 fish_fields=fish_fields, flip=flip, children=children, stays_when_dead=stays_when_dead)


def write_props():
    write("resources/fx/smoke.json", {
        "name": "Smoke", "position": [0, 0], "components": [sprite("Circle", (1.4, 1.1), "#E6E6E6D0", 20)],
        "children": [part("PuffA", (-0.55, 0.3), "Circle", (0.8, 0.7), "#DADADAD0", 20),
                     part("PuffB", (0.6, 0.25), "Circle", (0.9, 0.75), "#DADADAD0", 20),
                     part("PuffC", (0.05, -0.45), "Circle", (0.8, 0.6), "#CFCFCFD0", 20),
                     part("Bang", (0, 0.05), "Circle", (0.4, 0.4), HERO, 21)]},
        "The cloud over two fighting piranhas.")
    write("resources/props/big_stone.json", {
        "name": "BigStone", "tag": "big_stone", "position": [0, 0],
        "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 3.0},
                       {"type": "CircleCollider2D", "radius": 0.5, "friction": 0.4},
                       sprite("Circle", (1.0, 1.0), STONE, 7), {"type": "BigStone"}],
        "children": [part("SpotA", (-0.18, 0.15), "Circle", (0.22, 0.18), "#6F6F6F", 8),
                     part("SpotB", (0.2, -0.12), "Circle", (0.26, 0.2), "#6F6F6F", 8)]},
        "A heavy stone: it crushes what it falls on and fades out once it has killed.")
    write("resources/props/meat.json", {
        "name": "Meat", "tag": "meat", "position": [0, 0],
        "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 0.5},
                       {"type": "CircleCollider2D", "radius": 0.32, "friction": 0.5},
                       sprite("Circle", (0.8, 0.6), MEAT, 7), {"type": "LavaDetector"}],
        "children": [part("Bone", (0.32, 0.05), "Rect", (0.36, 0.1), "#F2EDE4", 8, 20),
                     part("Knob", (0.5, 0.12), "Circle", (0.16, 0.16), "#F2EDE4", 8)]},
        "A piece of meat that lures the shark; lava burns it.")
    write("resources/props/key.json", {
        "name": "Key", "position": [0, 0],
        "components": [{"type": "Rigidbody2D", "bodyType": 0, "mass": 0.4},
                       {"type": "CircleCollider2D", "radius": 0.28, "friction": 0.5},
                       sprite("Circle", (0.55, 0.55), HERO, 7), {"type": "KeyTrigger"}],
        "children": [part("Hole", (0, 0), "Circle", (0.22, 0.22), BG, 8),
                     part("Shaft", (0, -0.45), "Rect", (0.12, 0.55), HERO, 7),
                     part("Bit", (0.1, -0.62), "Rect", (0.16, 0.1), HERO, 7)]},
        "The golden key of the door's lock.")
    write("resources/props/door.json", {
        "name": "Door", "tag": "closedDoor", "position": [0, 0],
        "components": [{"type": "BoxCollider2D", "size": [0.4, 2.2]},
                       {"type": "SkeletonAnimation", "skeletonData": "skeletons/door"},
                       looks({"clip": "idle_close", "show": refs("panel"), "hide": refs("frame")},
                             {"clip": "opening", "show": refs("frame"), "hide": refs("panel")},
                             {"clip": "idle_open", "show": refs("frame"), "hide": refs("panel")})],
        "children": [obj("Panel", (0, 0), [sprite("Rect", (0.4, 2.2), "#6B4A32", 6)],
                         [part("Board", (0, 0.55), "Rect", (0.3, 0.05), "#8A6446", 7),
                          part("Board2", (0, -0.55), "Rect", (0.3, 0.05), "#8A6446", 7),
                          part("Knob", (-0.1, 0), "Circle", (0.12, 0.12), HERO, 7)], id="panel"),
                     obj("Frame", (0.25, 0), [sprite("Rect", (0.1, 2.2), "#6B4A32", 6)], id="frame", active=False)]},
        "A door that shuts a passage: a closed door blocks a fish's way; open, only its hinge side remains.")
    write("resources/props/lock.json", {
        "name": "Lock", "position": [0, 0],
        "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/lock"},
                       sprite("Rect", (0.6, 0.5), HERO, 9),
                       looks({"clip": "idle", "color": HERO, "show": refs("shut"), "hide": refs("opened")},
                             {"clip": "open", "color": GO, "show": refs("opened"), "hide": refs("shut")})],
        "children": [part("Keyhole", (0, -0.04), "Circle", (0.14, 0.14), DARK, 10),
                     obj("Shut", (0, 0.34), [sprite("Rect", (0.4, 0.22), "#B89020", 8)], [part("Gap", (0, -0.02), "Rect", (0.22, 0.14), BG, 8)], id="shut"),
                     obj("Opened", (0.12, 0.46), [sprite("Rect", (0.4, 0.22), "#B89020", 8)], [part("Gap", (0, -0.02), "Rect", (0.22, 0.14), BG, 8)],
                         id="opened", active=False, rotation=25)]},
        "A padlock: golden and shut, green with its shackle up once the key has opened it.")
    write("resources/props/red_button.json", {
        "name": "RedButton", "position": [0, 0],
        "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/red_button"},
                       looks({"clip": "idle", "show": refs("dome"), "hide": refs("pressed")},
                             {"clip": "*push", "show": refs("pressed"), "hide": refs("dome")}),
                       {"type": "RedButton"}],
        "children": [part("Base", (0, -0.12), "Rect", (0.9, 0.18), WALL, 6),
                     part("Dome", (0, 0.05), "Circle", (0.6, 0.42), DANGER, 7, oid="dome"),
                     part("Pressed", (0, -0.02), "Rect", (0.6, 0.1), DANGER, 7, active=False, oid="pressed")]},
        "The red button: up until the shark presses it.")


# --- Levels -------------------------------------------------------------------------------------

def processor(ptype, fields, content, name="LevelProcessor", extra=()):
    c = {"type": ptype}
    c.update(fields)
    return obj(name, (0, 0), [c, *extra], [obj("Content", (0, 0), [], content)])


def scene(name, comment, objects):
    write(f"scenes/{name}.json", {"objects": objects}, comment)




def level_boatcrash():
    floor_y = -5.0
    ceil_y = -2.45
    content = [
        background(),
        # The corridor of the wreck: floor and ceiling, open on the right.
        box("Floor", (0, floor_y - 0.15), (9.6, 0.3)),
        box("CeilingLeft", (-3.5, ceil_y), (2.2, 0.3)),
        box("CeilingMid", (-0.7, ceil_y), (0.7, 0.3)),
        box("CeilingRight", (3.2, ceil_y), (3.4, 0.3)),
        # The hero's chute and the crab's chute above the corridor.
        box("HeroChuteL", (-2.55, -1.1), (0.3, 2.4)),
        box("HeroChuteR", (-1.05, -1.4), (0.3, 1.8)),
        box("CrabChuteL", (-0.5, -0.95), (0.3, 2.7)),
        box("CrabChuteR", (1.55, -0.6), (0.3, 3.4)),
        # The cup that holds the stone, and the ramp down to the hero's chute.
        box("CupRight", (1.7, 2.0), (0.3, 2.2)),
        segment("Ramp", (-0.6, 0.62), (-1.15, 0.4)),
        box("RampLip", (-2.7, 0.6), (0.3, 1.2)),
        pin("Handle01", (0.75, 1.0), 1.9, 12, +1, "1", "gate1"),
        pin("Handle03", (-0.45, 1.85), 1.5, 90, +1, "3", "gate3"),
        instance("props/big_stone", "BigStone", (0.35, 1.7), "stone"),
        pin("Handle02", (-0.9, -3.73), 2.55, 90, -1, "2", "gate2"),
        path("heropath", "HeroPath", [(-3.5, -4.3), (-1.8, -4.3), (1.6, -4.3), (5.8, -4.3)]),
        hero((-3.5, -4.3), "heropath"),
        path("crabpath", "CrabPath", [(0.7, -4.45), (-2.4, -4.45)]),
        crab((0.7, -4.45), "crabpath"),
        baloon((-2.9, -3.2)),
        exit_sign((3.6, -3.2)),
        *tutorial([("gate1", (1.9, 0.95), False), ("gate2", (-0.9, -5.4), False)]),
    ]
    scene("level_boatcrash",
          "Boat crash: the crab thief blocks the corridor. Open gate 1 so that the stone falls on the crab, then pull pin 2 "
          "and the hero swims out. Pin 2 first lets the crab reach the hero; pin 3 rolls the stone onto the hero.",
          [camera(), level_settings(),
           processor("LevelProcessorBoatCrash", {"fishHero": {"ref": "hero"}, "crabThief": {"ref": "crab"},
                                                  "cameraMain": {"ref": "cam"}, "stoneHandler": {"ref": "gate1"}}, content),
           handler(["gate1", "gate2", "gate3"])])


def level_boatcrash2():
    ceil_y = -2.05
    track_y = -2.3
    # The crate covers the shaft's opening; dragged to the left it slides under the stone's chute
    # and past the crab, and from there it stays open.
    crate = {"id": "crate", "name": "Handle01", "layer": "UserCollider", "position": [3.05, track_y],
             "components": [{"type": "BoxCollider2D", "size": [2.3, 0.5]},
                            sprite("Rect", (2.3, 0.5), HANDLE, 8),
                            {"type": "MovablePinValve"}],
             "children": [obj("Grip", (-0.85, 0), [sprite("Circle", (0.62, 0.62), GRIP, 9, "1", DARK, 0.3)]),
                          part("BandA", (0.3, 0), "Rect", (0.08, 0.5), "#5E3B22", 9),
                          part("BandB", (0.8, 0), "Rect", (0.08, 0.5), "#5E3B22", 9)]}
    slider = {"id": "slider", "name": "CrateSlider", "position": [0, 0],
              "components": [{"type": "UserMovableValve", "startPoint": {"ref": "cratestart"}, "endPoint": {"ref": "crateend"},
                              "slider": {"ref": "crate"}}],
              # The track runs the crate's whole travel with a stop at each end, so some of it and both stops
              # show beside the crate wherever it is.
              "children": [obj("CrateTrack", (1.4, track_y), [sprite("Rect", (5.8, 0.1), "#FFFFFF38", 7)]),
                           obj("CrateTrackStopLeft", (-1.5, track_y), [sprite("Circle", (0.22, 0.22), "#FFFFFF60", 7)]),
                           obj("CrateTrackStopRight", (4.3, track_y), [sprite("Circle", (0.22, 0.22), "#FFFFFF60", 7)]),
                           point("cratestart", "CrateStart", (3.05, track_y)),
                           point("crateend", "CrateEnd", (-0.25, track_y)),
                           crate]}
    content = [
        background(),
        box("Floor", (0, -5.15), (9.6, 0.3)),
        box("CeilingLeft", (-3.1, ceil_y), (3.2, 0.3)),
        # The shaft up to the exit, on the right.
        box("ShaftLeft", (1.95, 0.6), (0.3, 5.3)),
        box("ShaftRight", (4.35, -0.15), (0.3, 3.8)),
        box("ShaftTop", (3.3, 3.4), (2.9, 0.3)),
        # The stone's chute above the crab, its floor held by pin 2.
        box("ChuteLeft", (-0.45, 0.35), (0.3, 3.9)),
        box("ChuteRight", (1.15, 0.35), (0.3, 3.9)),
        pin("Handle02", (0.35, 0.75), 1.6, 0, -1, "2", "gate2"),
        instance("props/big_stone", "BigStone", (0.35, 1.35), "stone"),
        slider,
        path("heropath", "HeroPath", [(-3.5, -4.3), (3.15, -4.3), (3.15, 2.6), (5.8, 2.6)], "ExitPathNavigation"),
        hero((-3.5, -4.3), "heropath"),
        path("crabpath", "CrabPath", [(0.35, -4.45)], "FreePointPathNavigation"),
        crab((0.35, -4.45), "crabpath"),
        baloon((-2.9, -3.2)),
        exit_sign((3.7, 4.1)),
        *tutorial([("gate2", (-1.15, 0.75), False), ("slider", (2.2, track_y), True)]),
    ]
    scene("level_boatcrash2",
          "Boat crash with the crate: drop the stone on the crab (pin 2), then drag the crate under the ceiling to the left "
          "and the hero swims up and out. Dragging the crate first sends the hero into the crab.",
          [camera(), level_settings(),
           processor("LevelProcessorBoatCrash2", {"fishHero": {"ref": "hero"}, "crabThief": {"ref": "crab"},
                                                   "cameraMain": {"ref": "cam"}, "movableValve": {"ref": "slider"}}, content),
           handler(["gate2"])])


def level_fieldcross():
    fields = {"Start": (-2.7, 0.0), "Top": (0.0, 3.0), "Bottom": (0.0, -3.0), "Right": (2.7, 0.0)}
    pts = {
        "startPositionFish": ("StartPointFish", (-2.6, 0.25)), "startPositionGirl": ("StartPointGirl", (-3.3, -0.35)),
        "topPositionFish": ("TopPointFish", (-0.25, 3.2)), "topPositionGirl": ("TopPointGirl", (-0.85, 2.65)),
        "topPositionShark": ("TopPointShark", (0.55, 3.25)),
        "bottomPositionFish": ("BottomPointFish", (-0.25, -2.8)), "bottomPositionGirl": ("BottomPointGirl", (-0.85, -3.35)),
        "bottomPositionShark": ("BottomPointShark", (0.55, -2.75)),
        "rightPositionFish": ("RightPointFish", (2.6, 0.0)), "rightPositionGirl": ("RightPointGirl", (2.0, -0.3)),
        "rightPositionShark": ("RightPointShark", (3.0, 0.15)),
        "startPositionShark": ("SharkEntry", (6.2, 0.15)), "exitPosition": ("Exit", (6.2, 0.7)),
    }
    discs = [part(f"Field{n}", c, "Circle", (2.7, 2.5), PANEL, -5) for n, c in fields.items()]
    pipes = []
    for a, b in (("Start", "Top"), ("Start", "Bottom"), ("Top", "Right"), ("Bottom", "Right")):
        (ax, ay), (bx, by) = fields[a], fields[b]
        ang = math.degrees(math.atan2(by - ay, bx - ax))
        pipes.append(part(f"Pipe{a}{b}", ((ax + bx) / 2, (ay + by) / 2), "Rect", (2.2, 1.0), PANEL, -6, r(ang)))
    content = [
        background(), *discs, *pipes,
        # The pins across the four passages, their grips on the outside of the board.
        pin("Handle01", (-1.35, 1.5), 1.7, -42, -1, "1", "gate1"),
        pin("Handle02", (-1.35, -1.5), 1.7, 42, -1, "2", "gate2"),
        pin("Handle03", (1.35, 1.5), 1.7, 42, +1, "3", "gate3"),
        pin("Handle04", (1.35, -1.5), 1.7, -42, +1, "4", "gate4"),
        # The finish field's bowl holds the lava that the tank above it lets fall.
        box("BowlFloor", (2.75, -1.15), (2.5, 0.25)),
        box("BowlLeft", (1.55, -0.8), (0.25, 0.7)),
        box("BowlRight", (3.95, -0.7), (0.25, 0.9)),
        box("TankLeft", (1.9, 3.45), (0.25, 1.5)),
        box("TankRight", (3.6, 3.45), (0.25, 1.5)),
        box("TankLid", (2.75, 4.25), (1.95, 0.25)),
        pin("Handle05", (2.75, 2.78), 1.5, 0, +1, "5", "gate5"),
        fluid("Lava", "lava", (2.75, 3.3), "fluids/lavadrop", "fieldcross_lava", grid(2.15, 3.35, 3.05, 3, 0.38)),
        *[point(k, n, pos) for k, (n, pos) in pts.items()],
        skeletal("hero", "Hero", "hero", pts["startPositionFish"][1], "hero_look", "fish_hero"),
        skeletal("girl", "Girl", "Untagged", pts["startPositionGirl"][1], "girl_look", "fish_girl"),
        skeletal("shark", "Shark", "shark", pts["startPositionShark"][1], "shark_look", "shark", radius=0.55, flip=True,
                 stays_when_dead=True),
        baloon((-2.3, 1.35)),
        exit_sign((3.9, 1.6)),
        *tutorial([("gate5", (3.6, 2.78), False), ("gate1", (-2.2, 2.3), False), ("gate3", (2.2, 2.3), False)]),
    ]
    fields_ref = {k: {"ref": k} for k in pts}
    story = obj("PostStory", (0, 0), [{"type": "PostStoryProjector", "animationName": "together"}], [
        obj("StorySkeleton", (0, 0), [{"type": "SkeletonAnimation", "skeletonData": "skeletons/story_together"},
                                      sprite("Rect", (9.4, 17.0), PANEL, 100)], [
            part("Heart1", (-0.25, 1.9), "Circle", (0.9, 0.9), DANGER, 101),
            part("Heart2", (0.25, 1.9), "Circle", (0.9, 0.9), DANGER, 101),
            part("Heart3", (0, 1.55), "Rect", (0.9, 0.9), DANGER, 101, 45),
            part("Hero", (-0.8, 0), "Circle", (1.5, 1.0), HERO, 102),
            part("HeroEye", (-0.45, 0.15), "Circle", (0.3, 0.3), "#FFFFFF", 103),
            part("Girl", (0.8, 0), "Circle", (1.35, 0.9), GIRL, 102),
            part("GirlEye", (0.5, 0.12), "Circle", (0.28, 0.28), "#FFFFFF", 103),
            obj("Caption", (0, -1.8), [text("Together again!", 103, "#FFFFFF", 0.5)])])])
    scene("level_fieldcross",
          "Field crossing: the hero (with the girl) must reach the right field, which the shark holds. Lava from tank 5 "
          "kills the shark (and then lava no longer hurts the fish); then pins 1 and 3 open the way. Meeting the shark fails.",
          [camera(), level_settings(),
           processor("LevelProcessorRussianCross", {"skeletonFish": {"ref": "hero"}, "skeletonGirl": {"ref": "girl"},
                                                    "skeletonShark": {"ref": "shark"}, "lavaSpawner": {"ref": "lava"}, **fields_ref},
                     content),
           story,
           handler(["gate1", "gate2", "gate3", "gate4", "gate5"])])


def shark_meat_common(old):
    """From left to right in the middle: the meat's cup above the feeding trough, the lava tank
    above the trough, the shark's cave with its shaft down to the hero's corridor."""
    suffix = "old" if old else ""
    content = [
        background(),
        # The hero's corridor at the bottom; the shark's shaft opens into it on the right.
        box("Floor", (0, -5.35), (9.6, 0.3)),
        box("CorridorCeiling", (-1.45, -3.3), (6.3, 0.3)),
        box("CorridorCeilingRight", (4.35, -3.3), (0.7, 0.3)),
        pin("Handle03", (-0.9, -4.28), 1.85, 90, -1, "3", "gate3"),
        # The cave and the shaft; pin 2 is the cave's floor.
        box("CaveTop", (3.0, 3.65), (3.2, 0.3)),
        box("ShaftLeft", (1.65, -0.85), (0.3, 4.8)),
        box("ShaftRight", (3.95, -0.85), (0.3, 4.8)),
        pin("Handle02", (2.8, 1.6), 2.1, 0, +1, "2", "gate2"),
        # The meat's cup: pin 1 is its floor.
        box("CupLeft", (-3.05, 4.0), (0.25, 1.5)),
        pin("Handle01", (-2.15, 3.35), 1.6, 0, -1, "1", "gate1"),
        instance("props/meat", "Meat", (-2.15, 3.75), "meat"),
        # The trough where the shark eats, with the zone the meat must reach; pin 4 is a trapdoor
        # over a pit of lava.
        box("TroughLeft", (-3.1, 1.15), (0.2, 1.2)),
        pin("Handle04", (-2.15, 0.65), 1.75, 0, -1, "4", "gate4"),
        box("TroughFloor", (0.05, 0.65), (2.7, 0.25)),
        box("TroughRight", (1.45, 1.15), (0.2, 1.2)),
        obj("MeatZone", (-0.8, 1.15), [{"type": "BoxCollider2D", "size": [4.1, 0.8], "isTrigger": True}, {"type": "MeatDetector"}], id="meatzone"),
        box("PitFloor", (-2.15, -0.75), (2.1, 0.25)),
        box("PitLeft", (-3.1, -0.1), (0.2, 1.3)),
        box("PitRight", (-1.2, -0.1), (0.2, 1.3)),
        fluid("PitLava", "pitlava", (-2.15, -0.4), "fluids/lavadrop", "sharkmeat_pit" + suffix, grid(-2.85, -1.45, -0.45, 2, 0.36)),
        # The lava tank above the trough.
        box("TankLeft", (-1.4, 3.35), (0.2, 1.9)),
        box("TankRight", (1.0, 3.35), (0.2, 1.9)),
        fluid("Lava", "lava", (-0.2, 3.1), "fluids/lavadrop", "sharkmeat_tank" + suffix, grid(-1.05, 0.7, 2.85, 3, 0.36)),
        # The hero and the shark, and the shark's reach at the bottom of its shaft.
        path("heropath", "HeroPath", [(-3.4, -4.4), (5.8, -4.4)], "ExitPathNavigation"),
        hero((-3.4, -4.4), "heropath"),
        path("sharkpath", "SharkPath", [(2.8, 2.45), (1.3, 1.75), (-1.0, 1.3)], "ExitPathNavigation"),
        shark((2.8, 2.45), "sharkpath"),
        obj("SharkReach", (2.8, -4.4), [{"type": "CircleCollider2D", "radius": 0.9, "isTrigger": True}, {"type": "FishHeroDetector"}],
            id="reach"),
        point("bottom", "BottomSharkPosition", (2.8, -4.3)),
        baloon((-2.9, -2.9)),
        exit_sign((3.9, -2.7)),
    ]
    return content


def level_sharkmeat():
    content = shark_meat_common(False)
    # The hatch: the tank's floor, hinged at its left end; the button, wired to it, swings it down.
    content.insert(-2, obj("LavaHatch", (-1.3, 2.55), [], [box("HatchPlate", (1.1, 0), (2.2, 0.22), "#5A606E")], id="hatch"))
    content.insert(-2, part("Wire", (1.15, 1.75), "Rect", (0.06, 1.6), DANGER, 3))
    content.insert(-2, part("WireTop", (1.07, 2.55), "Rect", (0.2, 0.06), DANGER, 3))
    content.insert(-2, instance("props/red_button", "RedButton", (1.0, 0.9), "button"))
    content += tutorial([("gate1", (-3.4, 3.35), False), ("gate3", (-0.9, -5.5), False)])
    scene("level_sharkmeat",
          "Shark and meat: drop the meat into the trough (pin 1); the shark swims to it, presses the red button and the "
          "lava hatch above swings open on it. Then open the exit (pin 3). Pin 2 lets the shark dash down to the hero; "
          "pin 4 drops the meat into lava; the exit opened while the shark lives lets it see the hero.",
          [camera(), level_settings(),
           processor("LevelProcessorSharkAndMeat", {"redButton": {"ref": "button"}, "lavaLuk": {"ref": "hatch"},
                                                    "meatDetector": {"ref": "meatzone"}, "heroDetector": {"ref": "reach"},
                                                    "meat": {"ref": "meat"}, "bottomSharkPosition": {"ref": "bottom"}}, content),
           handler(["gate1", "gate2", "gate3", "gate4"])])


def level_sharkmeatold():
    content = shark_meat_common(True)
    # The tank's floor is a pin the player pulls; the girl waits beside the hero.
    content.insert(-2, pin("Handle05", (-0.2, 2.55), 2.2, 0, +1, "5", "gate5"))
    content.insert(-2, path("girlpath", "GirlPath", [(-2.15, -4.6)], "ExitPathNavigation"))
    content.insert(-2, girl((-2.15, -4.6), "girlpath"))
    scene("level_sharkmeatold",
          "Shark and meat, the older way: drop the meat (pin 1), let the lava fall on the eating shark (pin 5), then open "
          "the exit (pin 3). Lava before the shark eats burns the meat; pin 2 lets the shark dash; pin 4 drops the meat into lava.",
          [camera(), level_settings(),
           processor("LevelProcessorSharkAndMeatOld", {"meatDetector": {"ref": "meatzone"}, "heroDetector": {"ref": "reach"},
                                                       "meat": {"ref": "meat"}, "bottomSharkPosition": {"ref": "bottom"}}, content),
           handler(["gate1", "gate2", "gate3", "gate4", "gate5"])])


def phone_parts():
    """What the hero shows while it holds its phone, and its joy when it dances with it."""
    return [obj("Phone", (0.62, -0.1), [sprite("Rect", (0.26, 0.42), DARK, 14)],
                [part("Screen", (0, 0.02), "Rect", (0.18, 0.3), WATER_EDGE, 15)], id="heldphone", active=False),
            obj("Joy", (0.0, 0.7), [], [part("NoteA", (-0.25, 0), "Circle", (0.24, 0.24), GO, 14),
                                        part("NoteB", (0.2, 0.15), "Circle", (0.2, 0.2), HERO, 14),
                                        part("NoteC", (0.5, -0.05), "Circle", (0.16, 0.16), GO, 14)], id="joy", active=False)]


def phone_looks():
    return looks({"clip": "fish_*", "hide": refs("heldphone", "joy")},
                 {"clip": "fish_*_with_smartphone", "show": refs("heldphone")},
                 {"clip": "fish_winner_with_smartphone", "show": refs("joy")})


def level_smartphone():
    story_layer = "BackGround"

    def story_panel(name, oid, caption, extra):
        return obj(name, (0, 0.5), [sprite("Rect", (8.2, 6.0), PANEL, 50)], [
            obj("Text", (0, 2.0), [text(caption, 53, "#FFFFFF", 0.5)], layer=story_layer),
            *extra], id=oid, active=False, layer=story_layer)

    def bg(o):
        o["layer"] = story_layer
        for c in o.get("children", []):
            bg(c)
        return o

    prolog = story_panel("Prolog", "prolog", "Where is my phone?", [
        bg(part("Fish", (-1.2, -0.5), "Circle", (2.0, 1.3), HERO, 51)),
        bg(part("Eye", (-0.7, -0.3), "Circle", (0.45, 0.45), "#FFFFFF", 52)),
        bg(part("Ask", (1.6, 0.4), "Circle", (1.0, 1.0), "#FFFFFF", 52)),
        bg(obj("AskMark", (1.6, 0.4), [text("?", 53, DARK, 0.7)]))])
    epilog = story_panel("Epilog", "epilog", "Selfie time!", [
        bg(part("Fish", (-1.0, -0.5), "Circle", (2.0, 1.3), HERO, 51)),
        bg(part("Eye", (-0.5, -0.3), "Circle", (0.45, 0.45), "#FFFFFF", 52)),
        bg(part("Phone", (0.9, -0.3), "Rect", (0.6, 1.0), DARK, 52)),
        bg(part("Screen", (0.9, -0.25), "Rect", (0.45, 0.75), WATER_EDGE, 53)),
        bg(part("Flash", (1.7, 0.7), "Circle", (0.5, 0.5), "#FFFFFF", 53))])
    storyboard = obj("StoryBoard", (0, 0), [{"type": "SkeletonAnimation", "skeletonData": "skeletons/story_smartphone"},
                                            looks({"clip": "start", "show": refs("prolog"), "hide": refs("epilog")},
                                                  {"clip": "bg", "hide": refs("prolog", "epilog")},
                                                  {"clip": "end", "show": refs("epilog"), "hide": refs("prolog")})],
                     [prolog, epilog], id="story", layer=story_layer)
    phone = obj("Smartphone", (1.3, -1.2), [{"type": "CircleCollider2D", "radius": 0.35, "isTrigger": True},
                                            sprite("Rect", (0.36, 0.6), DARK, 7)],
                [part("Screen", (0, 0.02), "Rect", (0.26, 0.44), WATER_EDGE, 8)], id="phone", tag="smartphone")
    content = [
        bg(background()),
        # The tunnel the hero climbs, from the bottom left to the door at the top right.
        tunnel("TunnelA", (-4.7, -4.6), (-0.6, -4.6)),
        tunnel("TunnelB", (-1.3, -5.3), (-1.3, -0.5)),
        tunnel("TunnelC", (-2.0, -1.2), (2.0, -1.2)),
        tunnel("TunnelD", (1.3, -1.9), (1.3, 2.9)),
        tunnel("TunnelE", (0.6, 2.2), (4.7, 2.2)),
        pin("Handle02", (-2.4, -4.6), 1.6, 90, -1, "2", "valve02"),
        pin("Handle01", (0.0, -1.2), 1.6, 90, +1, "1", "valve01"),
        pin("Handle03", (1.3, 0.6), 1.6, 0, +1, "3", "valve03"),
        phone,
        instance("props/door", "Door", (3.4, 2.25), "door"),
        path("heropath", "HeroPath", [(-3.4, -4.6), (-1.3, -4.6), (-1.3, -1.2), (1.3, -1.2), (1.3, 2.2), (2.6, 2.2), (5.8, 2.2)]),
        hero((-3.4, -4.6), "heropath", look_extra=[phone_looks()], look_children=phone_parts()),
        baloon((-2.8, -3.0)),
        exit_sign((4.0, 3.9)),
        *tutorial([("valve02", (-2.4, -5.7), False), ("valve01", (0.0, -0.1), False), ("valve03", (2.4, 0.6), False)]),
    ]
    scene("level_smartphone",
          "Smartphone: the hero has lost its phone. Open the middle gate (2) first, then 1 and 3 (they only move once 2 is "
          "open); the hero finds the phone, dances, and the door opens.",
          [camera(), level_settings(),
           processor("LevelProcessorSmartphone", {"fish": {"ref": "hero"}, "smartphone": {"ref": "phone"}, "skeletonDoor": {"ref": "door"}},
                     content, extra=[{"type": "LevelStoryInSceneController", "mainCam": {"ref": "cam"}, "skeleton": {"ref": "story"}}]),
           storyboard,
           obj("UserHandler", (0, 0), [{"type": "SmartphoneCollidersHandler", "valve01": {"ref": "valve01"},
                                        "valve02": {"ref": "valve02"}, "valve03": {"ref": "valve03"}}])])


def stars():
    """The stars that circle over a stunned piranha."""
    return {"id": "stars", "name": "Stars", "position": [0, 0.62], "active": False,
            "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/stars"},
                           looks({"clip": "stunned_stars", "show": refs("starparts")},
                                 {"clip": "stunned_stars_hide", "hide": refs("starparts")})],
            "children": [obj("StarParts", (0, 0), [], [part(f"Star{i}", (i * 0.28 - 0.28, 0.05 * (i % 2)), "Circle", (0.18, 0.18), HERO, 16)
                                                       for i in range(3)], id="starparts")]}


def level_smartpirania():
    girl_x, way_y = 3.45, -0.8
    content = [
        background(),
        # The hero's room on the left; the door (pin 1) leads into the piranha's pit.
        box("RoomFloor", (-2.6, -4.15), (3.9, 0.3)),
        box("RoomCeiling", (-2.6, -0.25), (3.9, 0.3)),
        pin("Handle01", (-0.65, -2.2), 3.6, 90, -1, "1", "gate1"),
        # The pit: a drain under the piranha's home, a shelter on the right.
        box("PitFloorLeft", (0.1, -4.15), (1.2, 0.3)),
        box("PitFloorRight", (3.65, -4.15), (1.8, 0.3)),
        box("ShelterRoof", (3.65, -1.85), (1.8, 0.25)),
        box("DrainLeft", (0.85, -5.2), (0.2, 2.0)),
        box("DrainRight", (2.85, -5.2), (0.2, 2.0)),
        box("Basin", (1.85, -30.5), (6.0, 0.5)),
        # Side by side right above the piranha's home: the lava tank (pin 2) and the water tank (pin 3).
        box("LavaTankLeft", (0.95, 2.35), (0.2, 2.1)),
        box("TankMiddle", (1.9, 2.35), (0.2, 2.1)),
        box("WaterTankRight", (2.85, 2.35), (0.2, 2.1)),
        pin("Handle02", (1.42, 1.25), 0.85, 0, -1, "2", "gate2"),
        pin("Handle03", (2.38, 1.25), 0.85, 0, +1, "3", "gate3"),
        fluid("Lava", "lava", (1.42, 2.0), "fluids/lavadrop", "smartpirania_lava", grid(1.22, 1.62, 1.58, 4, 0.36)),
        fluid("Water", "water", (2.38, 2.0), "fluids/waterdrop", "smartpirania_water", grid(2.18, 2.58, 1.58, 4, 0.36)),
        stone_spawner(),
        # The piranha's senses: lava above it (the tank and where it falls), lava at home.
        obj("LavaSenses", (1.42, 2.2), [{"type": "AvoidLavaDetector", "collTop": {"ref": "senseTop"}, "collHome": {"ref": "senseHome"}}], [
            obj("SenseTop", (0, -1.4), [{"type": "BoxCollider2D", "size": [0.9, 4.4], "isTrigger": True}], id="senseTop"),
            obj("SenseHome", (0.43, -4.2), [{"type": "BoxCollider2D", "size": [1.8, 1.4], "isTrigger": True}], id="senseHome")],
            id="senses"),
        point("home", "PiraniaHome", (1.85, -2.0)),
        point("shelter", "PiraniaShelter", (3.7, -3.0)),
        path("piraniapath", "PiraniaPath", [(1.85, -2.0), (-2.2, -2.0)], "TwoPointPathNavigation"),
        piranha("pirania", "FishPirania", (1.85, -2.0), "piraniapath", "FishPiraniaSmart",
                {"skeletonStars": {"ref": "stars"}, "shelterPosition": {"ref": "shelter"}, "homePosition": {"ref": "home"},
                 "lavaDetector": {"ref": "senses"}}, flip=True, children=[stars()], stays_when_dead=True),
        # The girl waits at the exit past the pit, over the shelter's roof; the hero's way out runs
        # through the door and above the piranha's home and ends beside her.
        path("heropath", "HeroPath", [(-2.5, -2.2), (0.2, way_y), (girl_x - 1.1, way_y)], "ExitPathNavigation"),
        hero((-2.5, -2.2), "heropath"),
        path("girlpath", "GirlPath", [(girl_x, way_y)], "ExitPathNavigation"),
        girl((girl_x, way_y), "girlpath", flip=True),
        baloon((-2.0, -1.0)),
        exit_sign((girl_x + 0.25, way_y + 1.45)),  # clear of the signs over her head
        *tutorial([("gate3", (3.3, 1.25), False), ("gate2", (0.5, 1.25), False), ("gate1", (-0.65, -4.6), False)]),
    ]
    scene("level_smartpirania",
          "Smart piranha: water (pin 3) stuns the piranha, then lava (pin 2) kills it; once the lava has drained, the door "
          "(pin 1) lets the hero out to the girl waiting at the exit. Lava alone only sends it into its shelter, and the door "
          "while it lives lets it attack.",
          [camera(), level_settings(),
           processor("LevelProcessorSmartPirania", {}, content),
           handler(["gate1", "gate2", "gate3"])])


def piranha_with_sense(name, pos, oid, nav, flip=False):
    return piranha(oid, name, pos, nav, flip=flip,
                   children=[obj("Sense", (0, 0), [{"type": "CircleCollider2D", "radius": 0.55, "isTrigger": True},
                                                   {"type": "EnemyDetector"}], tag="pirania")])


def level_twopirania_key():
    content = [
        background(),
        # The hero's room and the corridor out, the door with its lock between them.
        box("Floor", (0, -6.15), (9.6, 0.3)),
        box("RoomCeiling", (-2.95, -3.45), (3.3, 0.3)),
        box("CorridorCeilingLeft", (-1.05, -3.45), (0.5, 0.3)),
        box("CorridorCeilingRight", (2.9, -3.45), (3.3, 0.3)),
        box("KeySlotFloor", (0.2, -3.45), (2.1, 0.3)),
        instance("props/door", "Door", (-1.45, -4.75), "door"),
        instance("props/lock", "Lock", (-1.45, -4.1), "lock"),
        part("Bolt", (-0.6, -3.7), "Rect", (1.5, 0.12), "#B89020", 5),
        obj("KeyPlace", (0.2, -3.0), [{"type": "BoxCollider2D", "size": [1.8, 0.5], "isTrigger": True}], tag="key_place"),
        # The shaft, the bottom piranha's pocket (its floor is pin 2, the key lies on it) and the top pocket (pin 1).
        box("ShaftLeft", (-0.95, -2.15), (0.2, 2.4)),
        box("ShaftRight", (1.35, -2.15), (0.2, 2.4)),
        pin("Handle02", (0.2, -0.95), 2.3, 0, +1, "2", "gate2"),
        box("PocketLeft", (-0.95, 0.6), (0.2, 2.9)),
        box("PocketRight", (1.35, 0.6), (0.2, 2.9)),
        pin("Handle01", (0.2, 2.3), 2.3, 0, +1, "1", "gate1"),
        box("TopPocketLeft", (-0.95, 3.3), (0.2, 1.8)),
        box("TopPocketRight", (1.35, 3.3), (0.2, 1.8)),
        box("TopPocketLid", (0.2, 4.25), (2.5, 0.2)),
        instance("props/key", "Key", (-0.45, -0.5), "key"),
        path("heropath", "HeroPath", [(-3.2, -4.8), (5.8, -4.8)], "ExitPathNavigation"),
        hero((-3.2, -4.8), "heropath"),
        path("toppath", "TopPath", [(0.25, 3.2), (0.25, 1.5), (0.25, 0.75)], "ExitPathNavigation"),
        piranha("top", "PiraniaTop", (0.25, 3.2), "toppath"),
        path("bottompath", "BottomPath", [(0.45, -0.35), (0.45, -2.7)], "ExitPathNavigation"),
        piranha("bottompiranha", "PiraniaBottom", (0.45, -0.35), "bottompath", flip=True),
        baloon((-2.6, -3.0)),
        exit_sign((3.9, -4.0)),
    ]
    scene("level_twopirania_key",
          "Two piranhas and the key: let the top piranha down (pin 1) to fight the bottom one, then open the bottom pocket "
          "(pin 2): the key falls into the lock and the door opens. Pin 2 first lets the bottom piranha down to the lock.",
          [camera(), level_settings(),
           processor("LevelProcessorTwoPiraniaAndKey", {"fishHero": {"ref": "hero"}, "piraniaTop": {"ref": "top"},
                                                        "piraniaBottom": {"ref": "bottompiranha"}, "keyTrigger": {"ref": "key"},
                                                        "skeletonLock": {"ref": "lock"}, "skeletonDoor": {"ref": "door"}}, content),
           handler(["gate1", "gate2"])])


def level_twopirania_nomask():
    content = [
        background(),
        box("Floor", (0, -2.15), (9.6, 0.3)),
        box("CeilingLeft", (-2.25, 0.15), (4.5, 0.3)),
        box("CeilingRight", (3.15, 0.15), (2.7, 0.3)),
        pin("Handle02", (-1.1, -1.0), 2.0, 90, -1, "2", "gate2"),
        box("PocketLeft", (-0.1, 2.35), (0.2, 2.0)),
        box("PocketRight", (1.9, 2.35), (0.2, 2.0)),
        box("PocketLid", (0.9, 3.45), (2.2, 0.2)),
        pin("Handle01", (0.9, 1.35), 2.0, 0, +1, "1", "gate1"),
        path("heropath", "HeroPath", [(-3.4, -1.0), (-1.9, -1.0), (1.6, -1.0), (5.8, -1.0)]),
        hero((-3.4, -1.0), "heropath",
             children=[obj("Sense", (0, 0), [{"type": "CircleCollider2D", "radius": 0.55, "isTrigger": True}, {"type": "EnemyDetector"}],
                           tag="hero")]),
        path("toppath", "TopPath", [(0.9, 2.4), (0.9, 0.7), (0.95, -0.7)], "ExitPathNavigation"),
        piranha_with_sense("PiraniaTop", (0.9, 2.4), "top", "toppath"),
        path("bottompath", "BottomPath", [(1.0, -1.0), (-2.6, -1.0)], "ExitPathNavigation"),
        piranha_with_sense("PiraniaBottom", (1.0, -1.0), "bottompiranha", "bottompath", flip=True),
        baloon((-2.9, 0.9)),
        exit_sign((3.8, 0.8)),
        *tutorial([("gate1", (2.2, 1.35), False), ("gate2", (-1.1, -2.6), False)]),
    ]
    scene("level_twopirania_nomask",
          "Two piranhas: let the top piranha down (pin 1) so that the two fight and die, then open the hero's gate (pin 2). "
          "The gate first lets the bottom piranha reach the hero.",
          [camera(), level_settings(),
           processor("LevelProcessorTwoPiraniaAndNoMask", {"piraniaTop": {"ref": "top"}, "piraniaBottom": {"ref": "bottompiranha"}}, content),
           handler(["gate1", "gate2"])])


def main():
    write_skeletons()
    write_shark_look()
    write_props()
    level_boatcrash()
    level_boatcrash2()
    level_fieldcross()
    level_sharkmeat()
    level_sharkmeatold()
    level_smartphone()
    level_smartpirania()
    level_twopirania_key()
    level_twopirania_nomask()
    print("crab, shark and piranha chapter data written")


if __name__ == "__main__":
    main()
