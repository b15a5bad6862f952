#!/usr/bin/env python3
"""Writes the data of the glass-pipe maze and the picture rings, and everything they load:

- the glass-pipe level "pipes" (the name that gives its input handler the glass-pipe kind): the cell, view, exit and tap-hint templates, the pipe
  pictures (drawn here), the background story "pipesbg/pipe_bg_01", the maze sheet
  "pipelevels/pipes_01" and the settings asset "pipessettings";
- the picture rings over a fish level "level_fluidtutor_rings": the fluid-tutorial scene as it ships
  (read from data/scenes/level_fluidtutor.json, so that it stays the same level underneath) with the
  rings' settings, processor, ring camera, canvas and panel laid over it;
- the picture rings over a pipe maze "level_pipes_rings", whose maze is generated;
- the ring template "circles/circle", the tutorial hand "TutorialHands/CircleTutor", the capture
  texture "circles/capture", the rings' background story and the settings asset "circlessettings".

Run it from anywhere: python3 scripts/gen_pipes_and_circles_levels.py"""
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


def read(rel):
    with open(os.path.join(ROOT, rel)) as f:
        return json.load(f)


# --- Pictures ------------------------------------------------------------------------------------
def write_png(rel, width, height, pixel):
    """`pixel(x, y)` gives (r, g, b, a) in 0..1 for the pixel centre at x to the right and y up
    from the picture's centre, in pixels."""
    rows = []
    for row in range(height):
        line = bytearray([0])
        for col in range(width):
            r, g, b, a = pixel(col + 0.5 - width / 2, height / 2 - (row + 0.5))
            line += bytes([round(255 * max(0.0, min(1.0, v))) for v in (r, g, b, a)])
        rows.append(bytes(line))

    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def cover(d):
    """Share of a pixel inside a shape whose signed distance (negative inside) is d."""
    return max(0.0, min(1.0, 0.5 - d))


def white(shape):
    return lambda x, y: (1, 1, 1, cover(shape(x, y)))


def seg_dist(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


# A cell is 4 world units, drawn on 128 pixels: 32 pixels a unit. A pipe is 1.5 units wide and
# reaches the cell's edge on every open side, so that neighbouring pipes join.
CELL_PX = 128
HALF_PIPE = 24
WALL = 6
ARMS = {"Up": (0, 64), "Right": (64, 0), "Bottom": (0, -64), "Left": (-64, 0)}


def pipe_dist(sides):
    def d(x, y):
        return min(seg_dist(x, y, 0, 0, *ARMS[s]) for s in sides) - HALF_PIPE
    return d


def glass(sides):
    """Empty glass: clear walls, a faint inside."""
    dist = pipe_dist(sides)

    def px(x, y):
        d = dist(x, y)
        inside = cover(d)
        wall = cover(-(d + WALL)) * inside
        return (1, 1, 1, max(0.28 * inside, wall))
    return px


def water(sides):
    """Filled with water: a solid band with light walls."""
    dist = pipe_dist(sides)

    def px(x, y):
        d = dist(x, y)
        inside = cover(d)
        wall = cover(-(d + WALL))
        # Water #2E8BFF inside, its light edge #7FDBFF on the walls.
        r = 0x2E / 255 * (1 - wall) + 0x7F / 255 * wall
        g = 0x8B / 255 * (1 - wall) + 0xDB / 255 * wall
        b = 1.0
        return (r, g, b, inside)
    return px


# Each shape at 0 degrees, as the open-sides table has it.
SHAPES = {"long": ("Right", "Left"), "corner": ("Right", "Bottom"), "tee": ("Up", "Bottom", "Left")}
for name, sides in SHAPES.items():
    write_png("resources/pipes/" + name + "_glass.png", CELL_PX, CELL_PX, glass(sides))
    write_png("resources/pipes/" + name + "_water.png", CELL_PX, CELL_PX, water(sides))


def turn_arrow(x, y):
    """A circular arrow turning counter-clockwise, as a tap turns the pipes: most of a ring and an
    arrowhead at its end."""
    r = math.hypot(x, y)
    ang = math.degrees(math.atan2(y, x)) % 360
    arc = abs(r - 14) - 3.5 if 60 <= ang <= 330 else 99
    # The head sits where the arc ends (330 degrees) and points along the turn.
    a = math.radians(330)
    cx, cy = 14 * math.cos(a), 14 * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)
    nx, ny = math.cos(a), math.sin(a)
    tip = (cx + tx * 11, cy + ty * 11)
    left = (cx + nx * 9, cy + ny * 9)
    right = (cx - nx * 9, cy - ny * 9)

    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    s1, s2, s3 = side(left, tip), side(tip, right), side(right, left)
    inside = (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return min(arc, -1 if inside else 99)


write_png("resources/pipes/turn_badge.png", 48, 48, white(turn_arrow))


# The rings: a border band with dark edges so that it shows on any picture, a disc for the mask and
# the highlight, and the tutorial hand (a fingertip on a palm, the tip at the picture's bottom).
RING_PX = 512


def ring_border(x, y):
    r = math.hypot(x, y)
    outer, inner = RING_PX / 2 - 1, RING_PX / 2 * 0.94
    a = cover(r - outer) * cover(inner - r)
    edge = cover(r - outer) * cover(outer - 3 - r) + cover(r - inner - 3) * cover(inner - r)
    c = 1 - 0.88 * min(1.0, edge)
    return (c, c, c, a)


write_png("resources/circles/ring_border.png", RING_PX, RING_PX, ring_border)
write_png("resources/circles/disc.png", 256, 256, white(lambda x, y: math.hypot(x, y) - 127))


def hand(x, y):
    finger = seg_dist(x, y, 0, -50, 0, 5) - 13
    palm = math.hypot((x - 6) / 1.1, y - 32) - 30
    d = min(finger, palm)
    fill = cover(d)
    outline = cover(-(d + 5)) * fill
    c = 1 - 0.88 * outline
    return (c, c, c, fill)


write_png("resources/circles/hand.png", 128, 128, hand)
write("resources/circles/hand.sprite.json", {"pivot": [0.5, 0.03]})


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


def rect(amin=(0.5, 0.5), amax=(0.5, 0.5), size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


FULL = rect((0, 0), (1, 1))


def text(value, size, color="#FFFFFF", bold=True, key=None, align=4):
    c = [{"type": "Text", "text": value, "fontSize": size, "bold": bold, "alignment": align, "wordWrap": True,
          "color": color, "raycastTarget": False}]
    if key:
        c.append({"type": "UILocale", "key": key})
    return c


def skeleton(clips):
    return {"bones": [{"name": "root"}, {"name": "body", "parent": "root"}], "skins": ["default"], "clips": clips}


def eye(x, y, r=0.16, order=14):
    return obj("Eye", [sprite("Circle", [r * 2, r * 2], "#FFFFFF", order=order)], pos=(x, y),
               children=[obj("Pupil", [sprite("Circle", [r, r], "#1E1E1E", order=order + 1)], pos=(0, 0))])


def fish(name, skeleton_data, clip, color, pos, id_, size=(1.6, 1.05)):
    """A fish facing right (its way through the maze); the navigator flips it when it turns."""
    w, h = size
    return obj(name, [{"type": "SkeletonAnimation", "skeletonData": skeleton_data, "animationName": clip, "loop": True},
                      sprite("Circle", list(size), color, order=20)],
               [obj("Tail", [sprite("Rect", [0.5, h * 0.66], color, order=19)], pos=(-w * 0.56, 0), rotation=45),
                eye(w * 0.28, 0.15, order=24)], pos=pos, id=id_, layer="Fish")


BG = "BackGround"
WORLD_LAYERS = ["Default", "TransparentFX", "Water", "Fish"]

# --- Glass-pipe pieces ----------------------------------------------------------------------------
write("resources/skeletons/pipe_story.json", skeleton([
    {"name": "start", "duration": 1.5},
    {"name": "bg", "duration": 2.0},
    {"name": "end", "duration": 1.2, "events": [{"time": 0.4, "name": "pb_action"}]},
]), "The glass-pipe background story: the prologue, its loop behind the maze, and the finish with the level's progress step.")


def pipe_view(shape, view_type):
    return {"name": "PipeView_" + shape, "components": [
        {"type": "PipeCellView", "spriteNormal": {"ref": "glass"}, "spriteCorrect": {"ref": "water"}, "ViewType": view_type}],
        "children": [
            obj("Glass", [picture("pipes/" + shape + "_glass", [4.0, 4.0], "#7FDBFF", 3)], id="glass",
                children=[obj("TurnBadge", [picture("pipes/turn_badge", [1.1, 1.1], "#C8A165", 4)])]),
            obj("Water", [picture("pipes/" + shape + "_water", [4.0, 4.0], "#FFFFFF", 3)], id="water", active=False),
        ]}


write("resources/pipes/view_long.json", pipe_view("long", 1),
      "A straight glass pipe: empty glass with the turn badge until its way is open, then full of water.")
write("resources/pipes/view_corner.json", pipe_view("corner", 2), "A corner glass pipe (open to the right and down at 0 degrees).")
write("resources/pipes/view_tee.json", pipe_view("tee", 3), "A tee glass pipe (open up, down and to the left at 0 degrees).")
write("resources/pipes/cell.json", {"name": "PipeCell", "components": [
    {"type": "PipeCell", "rotateGroup": {"ref": "rotate"}}, {"type": "BoxCollider2D", "size": [3.9, 3.9]}],
    "children": [
        obj("Tile", [sprite("Rect", [3.85, 3.85], "#2B4A6F", order=1)]),
        obj("RotateGroup", [], id="rotate"),
    ]}, "A square of the glass-pipe maze: its tile and the group its pipe turns in. A tap turns the pipe a quarter turn.")
write("resources/pipes/exit.json", {"name": "PipeExit", "components": [
    {"type": "SkeletonAnimation", "skeletonData": "skeletons/exit_sign", "animationName": "exit_flashing", "loop": True}],
    "children": [obj("Sign", [sprite("Rect", [2.4, 1.1], "#2ECC40", "EXIT", 12, "#1E1E1E", 0.6)], pos=(-0.3, 3.3)),
                 obj("Post", [sprite("Rect", [0.3, 1.0], "#2ECC40", order=12)], pos=(-0.3, 2.3))]},
    "The exit marker beside the maze's finish.")

write("resources/pipesbg/pipe_bg_01.json", {"name": "PipesBackground", "layer": BG, "components": [
    {"type": "SkeletonAnimation", "skeletonData": "skeletons/pipe_story"},
    sprite("Rect", [40, 60], "#1E3A5F", order=-100, layer=BG)],
    "children": [
        obj("Title", [sprite("Rect", [19.5, 2.2], "#2B4A6F", "Open the way for the fish", -90, "#FFFFFF", 1.15, layer=BG)],
            pos=(0, 12.4), layer=BG),  # below the in-level bar
        obj("Rule", [sprite("Rect", [19.5, 1.7], "#2B4A6F", "Tap a pipe to turn it. Water shows the open way.", -90,
                            "#FFFFFF", 0.75, layer=BG)], pos=(0, 10.2), layer=BG),
        obj("Sand", [sprite("Rect", [40, 8], "#3A3F4B", order=-95, layer=BG)], pos=(0, -17), layer=BG),
    ]}, "The glass-pipe background: the goal and the rule above the maze, the seabed below.")
write("resources/pipesbg/pipe_bg_rings.json", {"name": "PipesRingsBackground", "layer": BG, "components": [
    {"type": "SkeletonAnimation", "skeletonData": "skeletons/pipe_story"},
    sprite("Rect", [40, 60], "#1E3A5F", order=-100, layer=BG)],
    "children": [
        obj("Sand", [sprite("Rect", [40, 6], "#3A3F4B", order=-95, layer=BG)], pos=(0, -11.5), layer=BG),
    ]}, "The background of the picture rings over a pipe maze: the rings' panel says what to do.")

# The shipped maze: 5 x 4, start bottom left, finish top right, every piece turned away from its way.
#   y3 . . . C F        corridor: S(0,0) C(1,0) L(1,1) C(1,2) T(2,2) C(3,2) C(3,3) F(4,3)
#   y2 . C T C .
#   y1 . L . . .
#   y0 S C . . .
W, H = 5, 4
CORRIDOR = [  # (x, y, type, enter, exit, predefined angle)
    (0, 0, 1, 8, 2, 0),     # start: Left -> Right
    (1, 0, 2, 8, 1, 90),    # corner Left -> Up, upright at 180
    (1, 1, 1, 4, 1, 0),     # straight Bottom -> Up, upright at 90
    (1, 2, 2, 4, 2, 180),   # corner Bottom -> Right, upright at 0
    (2, 2, 3, 8, 2, 180),   # tee Left -> Right, upright at 90 or 270
    (3, 2, 2, 8, 1, 0),     # corner Left -> Up, upright at 180
    (3, 3, 2, 4, 2, 270),   # corner Bottom -> Right, upright at 0
    (4, 3, 1, 8, 2, 0),     # finish: Left -> Right
]
cells = [{"IsMainCorridor": False, "IsStart": False, "IsFinish": False, "Type": 0, "AngleCorrect": 0,
          "AnglePredefined": 0, "enterDirection": 0, "exitDirection": 0} for _ in range(W * H)]
UPRIGHT = {(1, 0): 180, (1, 1): 90, (1, 2): 0, (2, 2): 90, (3, 2): 180, (3, 3): 0}
for i, (x, y, t, enter, exit_, angle) in enumerate(CORRIDOR):
    cells[W * (H - 1 - y) + x] = {"IsMainCorridor": True, "IsStart": i == 0, "IsFinish": i == len(CORRIDOR) - 1,
                                  "Type": t, "AngleCorrect": UPRIGHT.get((x, y), 0), "AnglePredefined": angle,
                                  "enterDirection": enter, "exitDirection": exit_}
write("resources/pipelevels/pipes_01.json", {"IsClockWise": False, "Width": W, "Height": H, "list": cells},
      "The first glass-pipe maze, row by row from the top. Directions: 1 up, 2 right, 4 down, 8 left; types: "
      "1 straight, 2 corner, 3 tee. Taps turn counter-clockwise: 8 taps open it.")
write("resources/pipessettings.json", {"PipeLevels": [
    {"tutorial": True, "DataSheetName": "pipes_01", "BackgroundName": "pipe_bg_01", "HeroAndGirl": True, "Prolog": True},
    {"tutorial": False, "DataSheetName": "", "BackgroundName": "pipe_bg_rings", "HeroAndGirl": False, "Prolog": False},
]}, "The glass-pipe levels; stage parameter n plays entry n - 1. The second, without a sheet, is generated "
    "(the picture of the rings over a pipe maze).")

pipes_scene = {"objects": [
    obj("Story Camera", [{"type": "Camera", "orthographicSize": 18.5, "backgroundColor": "#1E3A5F", "depth": 0,
                          "cullingLayers": [BG]}]),
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 18.5, "clearFlags": "Nothing", "depth": 1,
                         "cullingLayers": WORLD_LAYERS}], tag="MainCamera", id="cam"),
    obj("Level", [{"type": "LevelSettings", "LevelType": 5}]),
    obj("LevelProcessor", [{"type": "LevelProcessorGlassPipes", "fishRoot": {"ref": "hero"}, "girlRoot": {"ref": "girl"}},
                           {"type": "PipeStoryController", "cameraMain": {"ref": "cam"}}]),
    obj("PipesMaze", [{"type": "PipesMazeController", "exitPrefab": "pipes/exit", "pipeCellPrefab": "pipes/cell",
                       "pipeViewCornerPrefab": "pipes/view_corner", "pipeViewTeePrefab": "pipes/view_tee",
                       "pipeViewLongPrefab": "pipes/view_long", "field": {"ref": "field"}, "orthoCamera": {"ref": "cam"},
                       "userActive": {"ref": "tutor"}}],
        [obj("Field", [], pos=(0, 0), id="field")]),
    fish("Hero", "skeletons/fish_hero", "fish_surprise_tile", "#FFD23F", (-12, -6), "hero"),
    fish("Girl", "skeletons/fish_girl", "girl_fish_idle", "#FF7EB6", (-14, -6), "girl", size=(1.5, 1.0)),
    obj("TutorTimer", [{"type": "UserActiveTimer", "tutorHand": {"ref": "hand"}, "m_span": 4.0}],
        [obj("TutorialHand", [{"type": "TutorialHand", "skeletonHand": {"ref": "handskeleton"}}],
             [obj("PipeTutorHand", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/tutorial_hand"},
                                    picture("stepfish/tap_ring", [4.4, 4.4], "#FFD23F", 30)],
                  id="handskeleton", active=False)], id="hand")], id="tutor"),
    obj("UserHandler", [{"type": "UserStubHandler"}]),
]}
write("scenes/pipes.json", pipes_scene,
      "Glass pipes: tap a pipe to turn it a quarter turn. Once the way from the start (left) to the exit (right) is "
      "open, the fish swims through and out.")


# --- Picture rings ---------------------------------------------------------------------------------
write("resources/circles/capture.json", {"width": 1080, "height": 1920},
      "The picture the ring camera takes (sized to the screen when it is taken) and that the rings show.")

write("resources/circles/circle.json", {"name": "Circle", "rect": rect(size=(916, 916)), "components": [
    {"type": "Circle", "_borderImage": {"ref": "border"}, "Image": {"ref": "picture"}, "Light": {"ref": "light"},
     "Border": {"ref": "ring"}, "Mask": {"ref": "mask"}}],
    "id": "ring",
    "children": [
        obj("Mask", [{"type": "Image", "sprite": "circles/disc", "alphaHitTestMinimumThreshold": 0.5},
                     {"type": "Mask", "showMaskGraphic": False}], id="mask", rect=rect(size=(900, 900)),
            children=[obj("Picture", [{"type": "RawImage", "texture": "circles/capture", "raycastTarget": False}],
                          id="picture", rect=rect(size=(1080, 1920)))]),
        obj("Light", [{"type": "Image", "sprite": "circles/disc", "color": "#FFFFFF40", "raycastTarget": False}],
            id="light", rect=rect(size=(900, 900)), active=False),
        # Drawn over the picture's edge, it follows the ring's rectangle.
        obj("BorderLine", [{"type": "Image", "sprite": "circles/ring_border", "color": "#FFFFFF00"}], id="border", rect=FULL),
    ]}, "A ring of the picture rings: the picture inside a disc, the highlight shown while it is held, and its border. "
        "The ring camera sizes each ring; the picture covers the whole screen so that upright rings join.")

write("resources/animators/circle_tutor.json", {"defaultState": "", "states": [
    {"name": "up-down", "length": 1.0, "loop": False, "events": [{"time": 1.0, "method": "OnEndAnimation"}],
     "active": {"HandImage/Press": [[0, False], [0.5, True]]}},
    {"name": "follow", "length": 3.0, "loop": False, "active": {"HandImage/Press": [[0, True]]}},
]}, "The rings' tutorial hand: a press gesture, or riding on a ring.")
write("resources/TutorialHands/CircleTutor.json", {"name": "CircleTutor", "rect": FULL, "components": [
    {"type": "UICirclesTutorHand", "_idleTimer": {"ref": "tutor"}, "_animatorHandler": {"ref": "hand"},
     "isTutorialActive": False},
    {"type": "IdleTimer"}],
    "id": "tutor",
    "children": [obj("Hand", [{"type": "Animator", "controller": "animators/circle_tutor"},
                              {"type": "TutorHandAnimator", "imgHand": {"ref": "handimage"}}],
                     id="hand", rect=FULL, active=False,
                     children=[obj("HandImage", [{"type": "Image", "sprite": "circles/hand", "raycastTarget": False}],
                                   id="handimage", rect=rect(size=(150, 150), pivot=(0.5, 0.03)),
                                   children=[obj("Press", [{"type": "Image", "sprite": "circles/ring_border",
                                                            "color": "#FFD23F", "raycastTarget": False}],
                                                 rect=rect(size=(90, 90), pos=(0, -70)))])])]},
    "The hand of the picture rings: after 3 s without a touch it rides on the next unsolved ring while the ring "
    "shows its way upright and back.")

write("resources/skeletons/rings_story.json", skeleton([
    {"name": "start", "duration": 1.0},
    {"name": "bg", "duration": 2.0},
    {"name": "end", "duration": 1.5, "events": [{"time": 0.5, "name": "pb_action"}]},
]), "The picture rings' background story: a short opening, its loop, and a finale.")
write("resources/circlesbg/rings_bg_01.json", {"name": "RingsBackground", "components": [
    {"type": "CirclesStoryData", "StartAnimationName": "start", "BGAnimationName": "bg", "FinishAnimationName": "end"}],
    "children": [obj("RingsStory", [{"type": "SkeletonAnimation", "skeletonData": "skeletons/rings_story"}])]},
    "The background of the picture rings over a fish level: it only times the opening (the fish level is the picture).")
write("resources/circlessettings.json", {"Levels": [
    {"backgroundSkeleton": "circlesbg/rings_bg_01", "timeout": 2.5, "innerCircleComplete": True, "isTutorial": True,
     "numberOfCircles": 3},
    {"timeout": 0, "innerCircleComplete": True, "isTutorial": False, "numberOfCircles": 3},
]}, "The picture-rings levels; stage parameter n plays entry n - 1 (over a pipe maze, the first of the two numbers).")


def rings_canvas(intro):
    """The rings' canvas: the whole picture, the area that receives the rings, and the panel."""
    children = [
        obj("RingsPicture", [{"type": "RawImage", "texture": "circles/capture", "raycastTarget": False}],
            id="ringspicture", rect=FULL, active=False),
        obj("RingsArea", [], id="ringsarea", rect=FULL),
    ]
    if intro:
        children.append(obj("RingsIntro", [{"type": "Animator", "controller": "animators/rings_intro"}], rect=FULL,
                            children=[obj("Caption", [{"type": "Image", "color": "#2B4A6FE6", "raycastTarget": False}],
                                          rect=rect((0.05, 1), (0.95, 1), (0, 190), (0, -265), (0.5, 1)),
                                          children=[obj("Text", text(intro, 54, key="rings_intro"),
                                                        rect=rect((0, 0), (1, 1), (-40, 0)))])]))
    children.append(obj("PanelCircles", [
        {"type": "UIPanelLevelCircles", "container": {"ref": "ringscontainer"}, "progress": {"ref": "ringsprogress"},
         "txtTapToRotate": {"ref": "ringsprompt"}}], id="ringspanel", rect=FULL, children=[
        obj("RingsPanel", [], id="ringscontainer", rect=FULL, active=False, children=[
            obj("RingsProgress", [{"type": "Image", "color": "#2B4A6FE6", "raycastTarget": False}, {"type": "CanvasGroup"},
                                  {"type": "UIProgressCircles", "imgFill": {"ref": "ringsfill"}, "txtValue": {"ref": "ringsvalue"}}],
                id="ringsprogress", rect=rect((0.1, 1), (0.9, 1), (0, 120), (0, -265), (0.5, 1)), children=[
                    obj("Label", text("Picture", 48, key="rings_progress"),
                        rect=rect((0, 0), (0.28, 1), (0, 0))),
                    obj("Bar", [{"type": "Image", "color": "#1E3A5F", "raycastTarget": False}],
                        rect=rect((0.28, 0.25), (0.7, 0.75), (0, 0)), children=[
                            obj("Fill", [{"type": "Image", "color": "#2ECC40", "imageType": 3, "fillMethod": 0,
                                          "fillAmount": 0, "raycastTarget": False}], id="ringsfill", rect=FULL)]),
                    obj("Value", text("0%", 64), id="ringsvalue", rect=rect((0.7, 0), (1, 1), (0, 0))),
                ]),
            obj("RingsPrompt", [{"type": "Image", "color": "#2B4A6FE6", "raycastTarget": False}],
                rect=rect((0.05, 0), (0.95, 0), (0, 230), (0, 110), (0.5, 0)), children=[
                    obj("Text", text("Drag each ring round until the picture is whole. A tap nudges a ring upright.", 48,
                                     key="rings_turn"), id="ringsprompt", rect=rect((0, 0), (1, 1), (-50, -20)))]),
        ]),
    ]))
    # Drawn by a camera of its own, after the scene's cameras and before the interface's (depth 50),
    # so that the in-level bar and the coin counter stay on top of the picture and the rings.
    return [obj("Rings Camera", [{"type": "Camera", "orthographicSize": 9.6, "clearFlags": "Nothing", "cullingMask": 0,
                                  "depth": 40}], id="ringscamera"),
            obj("RingsCanvas", [{"type": "Canvas", "renderMode": 1, "worldCamera": {"ref": "ringscamera"},
                                 "sortingOrder": 5}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}],
                children, rect={})]


write("resources/animators/rings_intro.json", {"defaultState": "show", "states": [
    {"name": "show", "length": 2.5, "loop": False, "active": {"Caption": [[0, True], [2.5, False]]}},
]}, "The caption over a fish level before its picture is taken.")


def ring_camera():
    return {"type": "CirclesCamera", "m_canvas": {"ref": "ringsarea"}, "m_bg": {"ref": "ringspicture"},
            "m_rt": "circles/capture"}


# Over the fish level: its scene as it ships, with the rings' level settings first (the level flow
# takes the first it finds), their processor, the ring camera on its main camera and the canvas.
fish_level = read("scenes/level_fluidtutor.json")
objects = []
for o in fish_level["objects"]:
    o = json.loads(json.dumps(o))
    if o.get("tag") == "MainCamera":
        o["components"].append(ring_camera())
    objects.append(o)
rings_over_fish = {"objects": [
    obj("RingsLevel", [{"type": "LevelSettings", "LevelType": 11}]),
    obj("RingsProcessor", [{"type": "LevelProcessorCircles", "m_circleCamera": {"ref": "cam"},
                            "m_uiPanel": {"ref": "ringspanel"}, "m_CustomTimeout": 0,
                            "numberOfCirclesWithoutCenter": 3},
                           {"type": "CirclesStoryController"}]),
] + objects + rings_canvas("Look closely: the picture is about to be cut into rings!")}
write("scenes/level_fluidtutor_rings.json", rings_over_fish,
      "Picture rings over the fluid tutorial: the fish level runs on its own for a moment, its picture is cut into "
      "rings turned at random, and the player turns every ring upright again. Written from level_fluidtutor.json.")

rings_over_pipes = {"objects": [
    obj("Story Camera", [{"type": "Camera", "orthographicSize": 11.5, "backgroundColor": "#1E3A5F", "depth": 0,
                          "cullingLayers": [BG]}]),
    obj("Main Camera", [{"type": "Camera", "orthographicSize": 11.5, "clearFlags": "Nothing", "depth": 1,
                         "cullingLayers": WORLD_LAYERS}, ring_camera()], tag="MainCamera", id="cam"),
    obj("Level", [{"type": "LevelSettings", "LevelType": 12}]),
    obj("LevelProcessor", [{"type": "LevelProcessorCirclesPipes", "m_circleCamera": {"ref": "cam"},
                            "m_uiPanel": {"ref": "ringspanel"}, "numberOfCirclesWithoutCenter": 3},
                           {"type": "PipeStoryController", "cameraMain": {"ref": "cam"}}]),
    obj("PipesMaze", [{"type": "PipesMazeController", "exitPrefab": "pipes/exit", "pipeCellPrefab": "pipes/cell",
                       "pipeViewCornerPrefab": "pipes/view_corner", "pipeViewTeePrefab": "pipes/view_tee",
                       "pipeViewLongPrefab": "pipes/view_long", "field": {"ref": "field"}, "orthoCamera": {"ref": "cam"}}],
        [obj("Field", [], pos=(0, 0), id="field")]),
    obj("UserHandler", [{"type": "UserStubHandler"}]),
] + rings_canvas(None)}
write("scenes/level_pipes_rings.json", rings_over_pipes,
      "Picture rings over a glass-pipe maze: a maze is built without input, its picture is cut into rings turned at "
      "random, and the player turns every ring upright again.")
