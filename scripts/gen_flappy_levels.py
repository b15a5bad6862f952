#!/usr/bin/env python3
"""Writes the data of the flappy chapter: the pixel flappy scene "flappypix" (a pixel-art reef where
the fish swims through gaps between pipes, past a shark, picking up coins and chests) with its
settings, pipe, coin, chest and layout templates, story and pixel pictures; and the flappy scene
"flappy" (the hero fish between endless pipe pairs) with its pipe template. The flappy panel of the
interface manager lives in the interface's own data. Pictures are drawn at low resolution and shown
with point sampling, so that they read as pixel art.

Layout of the pixel flappy play field, in world units (the camera shows 5.4 x 9.6): the fish at
x = -0.7, the pipes' spawn point 3.7 to its right (x = 3.0, just beyond the right edge), the floor
and ceiling colliders at y = -4.2 and +4.2. The three pipe variants have gaps 3 units tall whose
centres differ by 0.7, so that they share the band -0.45 .. 1.15 that a steady rhythm of taps
keeps the fish in; a player still sees the gaps step up and down."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_minigame_levels import (Picture, hexrgba, image, in_ellipse, in_poly, rect, text, ui,  # noqa: E402
                                 write)

# The palette of the placeholder art.
DEEP = "#1E3A5F"
PANEL = "#2B4A6F"
WALL = "#3A3F4B"
HANDLE = "#7A4E2D"
STONE = "#8C8C8C"
HERO = "#FFD23F"
LAVA = "#FF7A1A"
GO = "#2ECC40"
DANGER = "#B0413E"
WHITE = "#FFFFFF"
DARK = "#1E1E1E"
WATER_EDGE = "#7FDBFF"


def pixel(name, w, h, draw, ppu):
    """A low-resolution picture shown with point sampling."""
    p = Picture(w, h)
    draw(p)
    p.save(name, ppu)
    meta = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resources", name + ".sprite.json")
    with open(meta, "w") as f:
        f.write('{"pixelsPerUnit": %g, "filterMode": "Point"}\n' % ppu)


def outlined(p, shape, grow, fill, edge=DARK):
    """Fills `shape` in `fill` with a dark rim of `grow` (in 0..1 picture units) around it."""
    p.fill_shape(lambda u, v: any(shape(u + du, v + dv) for du in (-grow, 0, grow) for dv in (-grow, 0, grow)), edge)
    p.fill_shape(shape, fill)


# --- Pictures ------------------------------------------------------------------------------------------
def fish_body(p, tail=LAVA):
    body = in_ellipse(0.56, 0.5, 0.36, 0.36)
    tailshape = in_poly([(0.26, 0.5), (0.03, 0.84), (0.03, 0.16)])
    outlined(p, lambda u, v: body(u, v) or tailshape(u, v), 0.05, HERO)
    p.fill_shape(tailshape, tail)
    p.fill_shape(in_ellipse(0.76, 0.6, 0.11, 0.14), WHITE)
    p.fill_shape(in_ellipse(0.79, 0.6, 0.05, 0.08), DARK)
    p.fill_shape(lambda u, v: 0.83 < u < 0.9 and 0.34 < v < 0.4, DARK)


def pictures():
    pixel("pixelflappy/fish", 24, 16, fish_body, 40)
    for name, pts in (("fin_up", [(0.1, 0.1), (0.5, 0.95), (0.9, 0.1)]), ("fin_down", [(0.1, 0.9), (0.5, 0.1), (0.9, 0.9)])):
        pixel("pixelflappy/" + name, 8, 6, lambda p, pts=pts: outlined(p, in_poly(pts), 0.12, LAVA), 40)

    def shark(p):
        body = in_ellipse(0.55, 0.45, 0.42, 0.28)
        tail = in_poly([(0.18, 0.45), (0.02, 0.85), (0.06, 0.45), (0.02, 0.1)])
        fin = in_poly([(0.45, 0.68), (0.58, 0.98), (0.66, 0.68)])
        outlined(p, lambda u, v: body(u, v) or tail(u, v) or fin(u, v), 0.03, STONE)
        p.fill_shape(lambda u, v: body(u, v) and v < 0.36, "#B4B4B4")
        p.fill_shape(in_ellipse(0.82, 0.55, 0.035, 0.07), DANGER)
        p.fill_shape(lambda u, v: 0.72 < u < 0.97 and 0.33 < v < 0.37, DARK)
    pixel("pixelflappy/shark", 40, 20, shark, 32)
    pixel("pixelflappy/shark_teeth", 10, 4,
          lambda p: p.fill_shape(lambda u, v: v < 1.0 - abs(((u * 4) % 1.0) - 0.5) * 2, WHITE), 32)

    def coin(p):
        outlined(p, in_ellipse(0.5, 0.5, 0.42, 0.42), 0.08, HERO)
        p.fill_shape(in_ellipse(0.38, 0.62, 0.1, 0.1), WHITE)
    pixel("pixelflappy/coin", 10, 10, coin, 32)

    def chest(lid):
        def draw(p):
            outlined(p, lambda u, v: 0.08 < u < 0.92 and 0.08 < v < 0.55, 0.06, HANDLE)
            if lid == 0:
                outlined(p, lambda u, v: 0.08 < u < 0.92 and 0.55 <= v < 0.8, 0.06, "#8F5E37")
                p.fill_shape(lambda u, v: 0.42 < u < 0.58 and 0.42 < v < 0.66, HERO)
            else:
                top = 0.8 + 0.15 * lid
                p.fill_shape(lambda u, v: 0.14 < u < 0.86 and 0.5 < v < 0.62, HERO)
                outlined(p, lambda u, v: 0.08 < u < 0.92 and top - 0.14 < v < top, 0.06, "#8F5E37")
                if lid == 2:
                    p.fill_shape(in_ellipse(0.35, 0.62, 0.1, 0.1), HERO)
                    p.fill_shape(in_ellipse(0.62, 0.64, 0.1, 0.1), HERO)
        return draw
    for i in range(3):
        pixel("pixelflappy/chest_%d" % i, 16, 16, chest(i), 32)
    pixel("pixelflappy/stone", 10, 9, lambda p: outlined(p, in_poly([(0.1, 0.2), (0.3, 0.9), (0.75, 0.85), (0.9, 0.3), (0.5, 0.08)]),
                                                         0.09, STONE), 32)
    pixel("pixelflappy/poop", 7, 6, lambda p: outlined(p, in_ellipse(0.5, 0.45, 0.38, 0.36), 0.12, HANDLE), 32)

    def pipe(p):
        p.fill_shape(lambda u, v: True, DARK)
        p.fill_shape(lambda u, v: 0.1 < u < 0.9, WALL)
        p.fill_shape(lambda u, v: 0.2 < u < 0.36, STONE)
    pixel("pixelflappy/pipe", 12, 32, pipe, 20)

    def rim(p):
        p.fill_shape(lambda u, v: True, DARK)
        p.fill_shape(lambda u, v: 0.07 < u < 0.93 and 0.2 < v < 0.8, STONE)
        p.fill_shape(lambda u, v: 0.15 < u < 0.3 and 0.2 < v < 0.8, WHITE)
    pixel("pixelflappy/rim", 14, 5, rim, 20)

    def walls(p):
        # Rock along the ceiling and the floor, a far reef silhouette between them.
        import math
        def band(u, v, base, amp, top):
            edge = base + amp * (0.5 + 0.5 * math.sin(u * 6.283 * 3 + (1.3 if top else 0.0)))
            return v > 1.0 - edge if top else v < edge
        p.fill_shape(lambda u, v: 0.1 < v < 0.1 + 0.18 * (0.5 + 0.5 * math.sin(u * 6.283 * 2)) + 0.05, PANEL)
        p.fill_shape(lambda u, v: band(u, v, 0.075, 0.02, True) or band(u, v, 0.075, 0.02, False), DARK)
        p.fill_shape(lambda u, v: band(u, v, 0.065, 0.02, True) or band(u, v, 0.065, 0.02, False), WALL)
        p.fill_shape(lambda u, v: (int(u * 96) * 7 + int(v * 154) * 3) % 23 == 0 and (v < 0.06 or v > 0.94), STONE)
    pixel("pixelflappy/walls", 96, 154, walls, 16)

    def finish(p):
        p.fill_shape(lambda u, v: (int(u * 4) + int(v * 64)) % 2 == 0, WHITE)
        p.fill_shape(lambda u, v: (int(u * 4) + int(v * 64)) % 2 == 1, DARK)
    pixel("pixelflappy/finish", 4, 64, finish, 8)

    def backdrop(p):
        import math
        for y in range(p.h):
            t = y / (p.h - 1)
            c = tuple(int(round(a + (b - a) * t)) for a, b in zip(hexrgba("#2B4A6F")[:3], hexrgba(DEEP)[:3])) + (255,)
            for x in range(p.w):
                p.px[y * p.w + x] = list(c)
        # Light from above and a few bubbles.
        p.fill_shape(lambda u, v: v > 0.5 and abs(u - 0.3 - (1 - v) * 0.3) < 0.04, (127, 219, 255, 40))
        p.fill_shape(lambda u, v: v > 0.4 and abs(u - 0.72 - (1 - v) * 0.25) < 0.03, (127, 219, 255, 30))
        for cx, cy, r in ((0.15, 0.7, 0.025), (0.8, 0.55, 0.02), (0.62, 0.3, 0.03), (0.3, 0.25, 0.02)):
            p.fill_shape(lambda u, v, cx=cx, cy=cy, r=r: math.hypot(u - cx, (v - cy) * 96 / 54) < r, (127, 219, 255, 110))
    pixel("pixelflappy/backdrop", 54, 96, backdrop, 10)

    def heart(fill):
        def draw(p):
            shape = lambda u, v: in_ellipse(0.3, 0.62, 0.24, 0.24)(u, v) or in_ellipse(0.7, 0.62, 0.24, 0.24)(u, v) or \
                in_poly([(0.07, 0.58), (0.5, 0.06), (0.93, 0.58)])(u, v)
            outlined(p, shape, 0.08, fill)
        return draw
    pixel("pixelflappy/heart", 13, 12, heart(DANGER), 10)
    pixel("pixelflappy/heart_empty", 13, 12, heart(WALL), 10)

    def ring(p):
        p.fill_shape(lambda u, v: 0.36 <= ((u - 0.5) ** 2 + (v - 0.5) ** 2) ** 0.5 <= 0.5, WHITE)
    ring_pic = Picture(64, 64)
    ring(ring_pic)
    ring_pic.save("pixelflappy/ring")


# --- Scene pieces --------------------------------------------------------------------------------------
def spr(sprite_path, order, size=None, color=None, **extra):
    c = {"type": "SpriteRenderer", "sprite": sprite_path, "sortingOrder": order}
    if size:
        c["size"] = size
    if color:
        c["color"] = color
    c.update(extra)
    return c


def box(size, trigger=False, offset=None):
    c = {"type": "BoxCollider2D", "size": size}
    if trigger:
        c["isTrigger"] = True
    if offset:
        c["offset"] = offset
    return c


KINEMATIC = {"type": "Rigidbody2D", "bodyType": 1}

GAP = 3.0
PIPE_LEN = 5.0
PIPE_W = 0.6


def pipe_template(name, centre, stone):
    """A pipe pair with its gap centred at `centre`; `stone` puts a stone on the lower ("down") or
    upper ("up") rim, poking into the gap."""
    up_y = centre + GAP / 2 + PIPE_LEN / 2
    down_y = centre - GAP / 2 - PIPE_LEN / 2

    def half(hid, y, rim_y):
        kids = [{"name": "Rim", "position": [0, rim_y], "components": [spr("pixelflappy/rim", 3)]}]
        return {"id": hid, "name": hid.capitalize(), "position": [0, y],
                "components": [box([PIPE_W, PIPE_LEN]), spr("pixelflappy/pipe", 2, [PIPE_W, PIPE_LEN])], "children": kids}
    up = half("up", up_y, -PIPE_LEN / 2 + 0.1)
    down = half("down", down_y, PIPE_LEN / 2 - 0.1)
    if stone:
        host, y = (up, -PIPE_LEN / 2 - 0.12) if stone == "up" else (down, PIPE_LEN / 2 + 0.12)
        host["children"].append({"name": "Stone", "tag": "stone", "position": [0.1, y], "components": [
            {"type": "CircleCollider2D", "radius": 0.13, "isTrigger": True}, spr("pixelflappy/stone", 4)]})
    write("resources/pixelflappy/%s.json" % name, {
        "name": "Pipe", "components": [
            {"type": "PixelFlappyPipe", "_upBorder": {"ref": "upb"}, "_downBorder": {"ref": "downb"}, "_middlePoint": {"ref": "mid"}},
            KINEMATIC],
        "children": [up, down,
                     {"name": "Gap", "tag": "pipe_counter", "position": [0, centre], "components": [box([0.2, GAP], True)]},
                     {"id": "upb", "name": "UpBorder", "position": [0, centre + GAP / 2]},
                     {"id": "downb", "name": "DownBorder", "position": [0, centre - GAP / 2]},
                     {"id": "mid", "name": "Middle"}]},
        "A pixel flappy pipe with its gap centred at y = %g%s." % (centre, ", a stone on its %s rim" % stone if stone else ""))


def rewards():
    write("resources/pixelflappy/coin.json", {
        "id": "coin", "name": "Coin", "tag": "coin", "components": [
            {"type": "PixelFlappyCoin", "_money": 1, "_hideDuration": 0.3, "_collider": {"ref": "coin"},
             "_spriteRenderer": {"ref": "coinspr"}, "_defaultScale": [1, 1]},
            KINEMATIC, {"type": "CircleCollider2D", "radius": 0.16, "isTrigger": True}],
        "children": [{"id": "coinspr", "name": "Sprite", "components": [spr("pixelflappy/coin", 6)]}]},
        "A coin: worth 1, picked up by the fish's touch.")
    write("resources/pixelflappy/chest.json", {
        "id": "chest", "name": "Chest", "tag": "chest", "components": [
            {"type": "PixelFlappyCoinChest", "_spriteAnimation": {"ref": "chestspr"}, "_spriteRenderer": {"ref": "chestspr"},
             "_collider": {"ref": "chest"}, "_spawnRadius": 0.6, "_hideDuration": 0.4, "_hideDelay": 0.5, "_coinsCount": 5},
            KINEMATIC, {"type": "BoxCollider2D", "size": [0.5, 0.45], "isTrigger": True}],
        "children": [{"id": "chestspr", "name": "Sprite", "components": [
            spr("pixelflappy/chest_0", 6),
            {"type": "SpriteAnimation", "_spriteRenderer": {"ref": "chestspr"},
             "_sprites": ["pixelflappy/chest_0", "pixelflappy/chest_1", "pixelflappy/chest_2"],
             "_nextSpriteDelay": 0.08, "_loops": 2, "_loopType": 0}]}]},
        "A chest: touched by the fish it opens and bursts into five coins.")
    write("resources/pixelflappy/poop.json", {
        "name": "Poop", "tag": "poop", "components": [
            {"type": "Poop"}, {"type": "Rigidbody2D", "mass": 0.1, "gravityScale": 0.5},
            {"type": "CircleCollider2D", "radius": 0.08, "isTrigger": True}, spr("pixelflappy/poop", 4)]},
        "What the fish drops now and then; gone when it reaches the floor.")

    def layout(name, comps, points, comment):
        write("resources/pixelflappy/%s.json" % name, {
            "name": name, "components": comps,
            "children": [{"id": "p%d" % i, "name": "Point%d" % i, "position": list(pt)} for i, pt in enumerate(points)]}, comment)
    import math
    line = [(0.3 * i - 0.3, 0.0) for i in range(3)]
    layout("layout_line3", [{"type": "PixelFlappyCoinsPreset", "_points": [{"ref": "p%d" % i} for i in range(3)]}, {"type": "LinePreset"}],
           line, "Three coins in a row, 0.3 apart, centred on the spawn point.")
    circle = [(0.5 * math.cos(2 * math.pi * i / 6), 0.5 * math.sin(2 * math.pi * i / 6)) for i in range(6)]
    layout("layout_circle6", [{"type": "PixelFlappyCoinsPreset", "_points": [{"ref": "p%d" % i} for i in range(6)]}, {"type": "CirclePreset"}],
           circle, "Six coins on a circle of radius 0.5 around the spawn point.")
    layout("layout_single", [{"type": "PixelFlappyCoinsPreset", "_points": [{"ref": "p0"}]}], [(0.0, 0.0)], "One coin.")
    write("resources/pixelflappy/layout_chest.json", {"name": "layout_chest", "components": [
        {"type": "PixelFlappyChestPreset", "_coinsCount": 5}]}, "A chest of five coins.")
    write("resources/pixelflappy/presets_default.json", {"_presetProperties": [
        {"_value": "pixelflappy/layout_line3", "_weight": 2}, {"_value": "pixelflappy/layout_single", "_weight": 1}]},
        "The reward layouts of a level without its own: mostly rows of coins.")
    write("resources/pixelflappy/presets_finish.json", {"_presetProperties": [
        {"_value": "pixelflappy/layout_line3", "_weight": 3}, {"_value": "pixelflappy/layout_circle6", "_weight": 1},
        {"_value": "pixelflappy/layout_single", "_weight": 2}, {"_value": "pixelflappy/layout_chest", "_weight": 1}]},
        "The reward layouts of the first pixel flappy level, by weight.")
    write("resources/pixelflappy/presets_endless.json", {"_presetProperties": [
        {"_value": "pixelflappy/layout_line3", "_weight": 2}, {"_value": "pixelflappy/layout_circle6", "_weight": 2},
        {"_value": "pixelflappy/layout_chest", "_weight": 1}]},
        "The reward layouts of the endless pixel flappy level, by weight.")


def story():
    write("resources/skeletons/pixelflappy_reef.json", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "clips": [{"name": "start", "duration": 1.5, "bones": {"body": {"scale": [[0, 1.1, 1.1], [1.5, 1, 1]]}}},
                  {"name": "bg", "duration": 4.0, "bones": {"body": {"scale": [[0, 1, 1], [2.0, 1.02, 1.02], [4.0, 1, 1]]}}},
                  {"name": "end", "duration": 1.2, "bones": {"body": {"scale": [[0, 1, 1], [1.2, 1.1, 1.1]]}}}]},
        "The reef behind a pixel flappy run: its prologue, its loop and its ending.")
    write("resources/pixelflappystories/reef.json", {
        "name": "ReefStory", "children": [{"name": "ReefSkeleton", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "skeletons/pixelflappy_reef"},
            spr("pixelflappy/backdrop", -40)]}]},
        "The story of the pixel flappy levels: the reef backdrop and its clips start, bg and end.")


def settings():
    write("resources/pixelflappysettings.json", {"Levels": [
        {"backgroundSkeleton": "reef", "CoinsPresetSettings": "pixelflappy/presets_finish", "IsContinuous": False,
         "HealthCount": 3, "PipesCount": 8, "PipesDistance": 1.25, "Speed": 1.5},
        {"backgroundSkeleton": "reef", "CoinsPresetSettings": "pixelflappy/presets_endless", "IsContinuous": True,
         "HealthCount": 0, "PipesCount": 0, "PipesDistance": 1.1, "Speed": 1.8},
    ]}, "The pixel flappy levels: 1 swims 8 pipes to the finish line with 3 hit points; 2 is endless, one revive, then "
        "the leaderboard.")


# --- The pixel flappy panel ----------------------------------------------------------------------------
def loc(key, size=56, color=WHITE, bold=True, align=4):
    return [text("", size, color, bold, align), {"type": "UILocale", "key": key}]


def pixelflappy_canvas():
    # The hearts, the counter and the bar sit below the interface's in-level bar and coin counter.
    # The start caption sits below the third heart and the bar, above the fish.
    full = rect((0, 0), (1, 1))
    frame = [ui(n, r, [image(WALL)]) for n, r in (
        ("Top", rect((0, 1), (1, 1), (0.5, 1), size=(0, 28))), ("Bottom", rect((0, 0), (1, 0), (0.5, 0), size=(0, 28))),
        ("Left", rect((0, 0), (0, 1), (0, 0.5), size=(28, 0))), ("Right", rect((1, 0), (1, 1), (1, 0.5), size=(28, 0))))]
    revive = ui("ReviveWindow", full, [{"type": "PixelFlappyReviveWindow", "_window": {"ref": "revwin"}, "_reviveDuration": 5.0,
                                        "_image": {"ref": "revdial"}, "_scaledObject": {"ref": "revpulse"}, "_button": {"ref": "revbtn"},
                                        "_menu": {"ref": "pfmenu"}}], children=[
        ui("Window", full, [], oid="revwin", active=False, children=[
            ui("Backdrop", full, [image("#00000099", raycastTarget=True)]),
            ui("Card", rect((0.5, 0.5), (0.5, 0.5), size=(920, 900)), [image(PANEL)], children=[
                ui("Title", rect((0, 1), (1, 1), (0.5, 1), (0, -50), (-60, 120)), loc("flappypix_revive_title", 80)),
                ui("Dial", rect((0.5, 0.5), (0.5, 0.5), pos=(0, 20), size=(340, 340)),
                   [image(HERO, "pixelflappy/ring", imageType=3, fillMethod=4, fillOrigin=2, fillAmount=1)], oid="revdial"),
                ui("Pulse", rect((0.5, 0.5), (0.5, 0.5), pos=(0, 20), size=(210, 210)), [], oid="revpulse", children=[
                    ui("Fish", full, [image(WHITE, "pixelflappy/fish", preserveAspect=True)])]),
                ui("btnRevive", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 150), (640, 160)), [image(GO), {"type": "Button"}],
                   oid="revbtn", children=[ui("Label", full, loc("flappypix_revive_button", 56, DARK))]),
                ui("Hint", rect((0, 0), (1, 0), (0.5, 0), (0, 50), (-60, 80)), loc("flappypix_revive_hint", 40, WHITE, False)),
            ])])], oid="revivewindow")
    return {"name": "PixelFlappyCanvas", "id": "pfmenu", "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                           {"type": "UIMenuPixelFlappy", "imgBG": {"ref": "pfbg"}, "txtTapToFly": {"ref": "pftap"},
                            "txtTimeToFun": {"ref": "pffun"}, "txtPipesPassed": {"ref": "pfcount"}, "tapIcon": {"ref": "pftapicon"},
                            "btnTap": {"ref": "pftapicon"}, "imgBlocker": {"ref": "pfblocker"}, "txtFail": {"ref": "pffail"},
                            "panelDevice": {"ref": "pfdevice"}, "progressBar": {"ref": "pfbar"}}],
            "children": [
                ui("Background", full, [image("#00000000", raycastTarget=False)], oid="pfbg"),
                ui("btnTap", full, [image("#00000000", raycastTarget=True), {"type": "Button"}], oid="pftapicon"),
                ui("Device", full, [], oid="pfdevice", children=frame),
                ui("Hearts", rect((0, 1), (0, 1), (0, 1), (56, -300), (90, 300)),
                   [{"type": "VerticalLayoutGroup", "spacing": 16, "childControlHeight": False, "childControlWidth": False},
                    {"type": "PixelFlappyHealthUI", "_prefab": "pixelflappy/health_point", "_parent": {"ref": "pfhearts"}}],
                   oid="pfhearts"),
                ui("Counter", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -270), (500, 110)), [text("0/0", 96, WHITE, True)], oid="pfcount", active=False,
                   children=[ui("Caption", rect((0, 0), (1, 0), (0.5, 1), (0, 0), (0, 60)), loc("flappypix_pipes", 40, WHITE, False))]),
                ui("Progress", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -460), (700, 44)), [{"type": "UIProgressBarPixelFlappy",
                                                                                        "imgFill": {"ref": "pffill"}}],
                   oid="pfbar", children=[
                       ui("Track", full, [image(WALL)]),
                       ui("Fill", full, [image(GO, imageType=3, fillMethod=0, fillAmount=0)], oid="pffill"),
                       ui("Flag", rect((1, 0.5), (1, 0.5), (0, 0.5), (16, 0), (200, 60)), loc("flappypix_finish", 40, WHITE, True, 3))]),
                ui("TimeToFun", rect((0, 0.5), (1, 0.5), pos=(0, 220), size=(-120, 200)), loc("flappypix_start", 60, WHITE),
                   oid="pffun"),
                ui("TapToFly", rect((0.5, 0.5), (0.5, 0.5), pos=(0, -420), size=(900, 130)), loc("flappypix_tap_to_fly", 80, HERO),
                   oid="pftap"),
                ui("Blocker", full, [image("#000000CC")], oid="pfblocker", active=False),
                ui("Fail", rect((0, 0.5), (1, 0.5), size=(0, 300)), loc("flappypix_fail", 110, WHITE), oid="pffail", active=False),
                revive,
            ]}


def health_point():
    write("resources/pixelflappy/health_point.json", {
        "name": "HealthPoint", "rect": {"sizeDelta": [80, 74]}, "components": [
            image(WHITE, "pixelflappy/heart_empty", raycastTarget=False), {"type": "LayoutElement", "preferredHeight": 74},
            {"type": "PixelFlappyHealthPointUI", "_fillHealth": {"ref": "hpfill"}, "_animationDuration": 0.25}],
        "children": [{"id": "hpfill", "name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                      "components": [image(WHITE, "pixelflappy/heart", raycastTarget=False)]}]},
        "One hit point on the pixel flappy panel: a heart that empties when the point is lost.")


def pixelflappy_scene():
    for name, centre, stone in (("pipe_low", -0.35, "down"), ("pipe_mid", 0.35, "up"), ("pipe_high", 1.05, "up")):
        pipe_template(name, centre, stone)
    rewards()
    story()
    settings()
    health_point()
    write("resources/animators/pixelfish.json", {"defaultState": "", "states": [
        {"name": "swim", "length": 0.5, "loop": True, "active": {"FinUp": [[0, True], [0.25, False]], "FinDown": [[0, False], [0.25, True]],
                                                               "Bubble": [[0, False]]}},
        {"name": "swim_funk", "length": 0.2, "loop": True, "active": {"FinUp": [[0, True], [0.1, False]], "FinDown": [[0, False], [0.1, True]],
                                                                    "Bubble": [[0, True]]}}]},
        "The pixel fish swimming: a slow fin beat, and a quick one with a bubble.")
    write("resources/animators/pixelshark.json", {"defaultState": "", "states": [
        {"name": "swim", "length": 1.0, "loop": True, "active": {"Teeth": [[0, False]]}},
        {"name": "eat", "length": 0.4, "loop": True, "active": {"Teeth": [[0, True], [0.2, False]]}}]},
        "The shark: swimming, and snapping with its teeth out.")
    fish = {"id": "fish", "name": "Fish", "components": [
        {"type": "PixelFlappyFish", "_health": {"ref": "health"}, "_damageColor": "#FF6060", "_defaultColor": WHITE,
         "_spriteRenderer": {"ref": "fishspr"}, "poopPrefab": "pixelflappy/poop", "tapForce": 150, "tiltSmooth": 2},
        {"type": "Rigidbody2D", "mass": 0.75, "fixedRotation": True},
        {"type": "CircleCollider2D", "radius": 0.17},
        {"type": "Animator", "controller": "animators/pixelfish"}],
        "children": [
            {"id": "fishspr", "name": "Sprite", "components": [spr("pixelflappy/fish", 10)]},
            {"name": "FinUp", "position": [0.02, 0.14], "components": [spr("pixelflappy/fin_up", 11)]},
            {"name": "FinDown", "position": [0.02, 0.1], "active": False, "components": [spr("pixelflappy/fin_down", 11)]},
            {"name": "Bubble", "position": [0.42, 0.2], "active": False, "components": [
                {"type": "SpriteRenderer", "shape": "Circle", "size": [0.09, 0.09], "color": WATER_EDGE, "sortingOrder": 11}]}]}
    shark = {"id": "shark", "name": "Shark", "components": [
        {"type": "PixelFlappyShark"}, {"type": "Animator", "controller": "animators/pixelshark"}, KINEMATIC,
        box([0.5, 8.0], True, [0.35, 0])],
        "children": [{"name": "Sprite", "components": [spr("pixelflappy/shark", 9)]},
                     {"name": "Teeth", "position": [0.42, -0.12], "active": False, "components": [spr("pixelflappy/shark_teeth", 10)]}]}
    finish = {"id": "finish", "name": "FinishLine", "tag": "Finish", "active": False, "components": [
        {"type": "PixelFlappyPipe", "_upBorder": {"ref": "fup"}, "_downBorder": {"ref": "fdown"}, "_middlePoint": {"ref": "fmid"}},
        KINEMATIC, box([0.3, 8.4], True), spr("pixelflappy/finish", 2, [0.3, 8.4])],
        "children": [{"id": "fup", "name": "UpBorder", "position": [0, 1.5]}, {"id": "fdown", "name": "DownBorder", "position": [0, -1.5]},
                     {"id": "fmid", "name": "Middle"}]}
    segments = [{"id": "wall%d" % i, "name": "Segment%d" % i, "components": [spr("pixelflappy/walls", -10)]} for i in range(2)]
    scene = {"objects": [
        {"id": "maincam", "name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "orthographicSize": 4.8, "backgroundColor": DEEP}]},
        {"name": "Level", "components": [{"type": "LevelSettings", "LevelType": 6}]},
        {"name": "LevelProcessor", "components": [{
            "type": "LevelProcessorPixelFlappy", "fish": {"ref": "fish"}, "health": {"ref": "health"}, "shark": {"ref": "shark"},
            "spawner": {"ref": "spawner"}, "rewardSpawner": {"ref": "rewardspawner"}, "rewardPool": {"ref": "rewardpool"},
            "menu": {"ref": "pfmenu"}, "walls": {"ref": "walls"}, "_reviveWindow": {"ref": "revivewindow"}}]},
        {"name": "UserHandler", "components": [{"type": "UserStubHandler"}]},
        {"id": "walls", "name": "Walls", "components": [{"type": "WallsMover", "walls": [{"ref": "wall0"}, {"ref": "wall1"}]}],
         "children": segments},
        {"name": "ground", "position": [0, -4.5], "components": [box([8, 0.6])]},
        {"name": "ceil", "position": [0, 4.5], "components": [box([8, 0.6])]},
        {"id": "spawner", "name": "PipesSpawner", "components": [{
            "type": "PixelFlappyPipesSpawner", "pipePrefabs": ["pixelflappy/pipe_low", "pixelflappy/pipe_mid", "pixelflappy/pipe_high"],
            "finish": {"ref": "finish"}, "rightPosition": {"ref": "spawnpoint"}, "leftPosition": {"ref": "retirepoint"}}],
         "children": [{"id": "spawnpoint", "name": "SpawnPoint", "position": [3.0, 0]},
                      {"id": "retirepoint", "name": "RetirePoint", "position": [-3.6, 0]}, finish]},
        {"name": "FishHome", "position": [-0.7, 0], "children": [fish]},
        {"name": "SharkHome", "position": [-2.3, -0.2], "children": [shark]},
        {"id": "health", "name": "Health", "components": [{"type": "PixelFlappyHealth", "_healthUI": {"ref": "pfhearts"}}]},
        {"id": "rewardpool", "name": "RewardPool", "components": [{
            "type": "PixelFlappyRewardPool", "_xBorder": -3.4, "_prefab": "pixelflappy/coin", "_chestPrefab": "pixelflappy/chest",
            "_poolSize": 12, "_poolStep": 6}]},
        {"id": "rewardspawner", "name": "RewardSpawner", "components": [{
            "type": "PixelFlappyRewardSpawner", "_spawnPoint": {"ref": "rewardpoint"}, "_pool": {"ref": "rewardpool"},
            "_pipeSpawner": {"ref": "spawner"}, "_defaultPreset": "pixelflappy/presets_default"}],
         "children": [{"id": "rewardpoint", "name": "RewardPoint", "position": [4, 0]}]},
        pixelflappy_canvas(),
    ]}
    write("scenes/flappypix.json", scene,
          "Pixel flappy: tap to make the fish swim up, through the gaps between the pipes, past the shark, picking up coins.")


# --- Flappy ---------------------------------------------------------------------------------------------
FLAPPY_GAP = 4.4


def flappy_scene():
    write("resources/flappy/pipes.json", {
        "name": "PipePair", "components": [{"type": "PipeMover"}, KINEMATIC],
        "children": [
            {"name": "Top", "position": [0, FLAPPY_GAP / 2 + 7], "components": [box([1.4, 14]), spr("pixelflappy/pipe", 2, [1.4, 14])],
             "children": [{"name": "Rim", "position": [0, -6.8], "components": [spr("pixelflappy/rim", 3, [1.7, 0.55])]}]},
            {"name": "Bottom", "position": [0, -FLAPPY_GAP / 2 - 7], "components": [box([1.4, 14]), spr("pixelflappy/pipe", 2, [1.4, 14])],
             "children": [{"name": "Rim", "position": [0, 6.8], "components": [spr("pixelflappy/rim", 3, [1.7, 0.55])]}]},
            {"name": "Gap", "tag": "pipe_counter", "components": [box([0.4, FLAPPY_GAP], True)]}]},
        "A flappy pipe pair: the gap between them, %g units tall, counts a point when the fish leaves it." % FLAPPY_GAP)
    write("resources/skeletons/flappy_sea.json", {
        "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
        "clips": [{"name": "bg", "duration": 3.0, "bones": {"body": {"position": [[0, 0, 0], [3.0, -1, 0]]}}}]},
        "The sea behind the flappy game, scrolling in a loop.")
    scene = {"objects": [
        {"id": "maincam", "name": "Main Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "orthographicSize": 8, "backgroundColor": DEEP}]},
        {"name": "Level", "components": [{"type": "LevelSettings", "LevelType": 4}]},
        {"name": "LevelProcessor", "components": [{"type": "LevelProcessorFlappy", "pipesSpawner": {"ref": "pipes"},
                                                   "fish": {"ref": "hero"}, "skeletonBackground": {"ref": "sea"}}]},
        {"name": "UserHandler", "components": [{"type": "UserStubHandler"}]},
        {"id": "sea", "name": "Sea", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "skeletons/flappy_sea", "animationName": "bg", "loop": True},
            spr("pixelflappy/backdrop", -40, [9.2, 16.4])]},
        {"id": "pipes", "name": "PipesSpawner", "components": [{"type": "FlappyPipesSpawner", "pipesPrefab": "flappy/pipes"}]},
        {"id": "hero", "name": "Hero", "position": [-2.0, 0], "components": [
            {"type": "FlappyFish", "tapForce": 800}, {"type": "Rigidbody2D", "mass": 2, "gravityScale": 2, "fixedRotation": True},
            {"type": "CircleCollider2D", "radius": 0.42}, spr("pixelflappy/fish", 10, [1.35, 0.9])]},
        {"name": "Floor", "position": [0, -7.9], "components": [
            box([12, 1.0]), {"type": "SpriteRenderer", "shape": "Rect", "size": [12, 1.0], "color": WALL, "sortingOrder": 4}],
         "children": [{"name": "Edge", "position": [0, 0.45], "components": [
             {"type": "SpriteRenderer", "shape": "Rect", "size": [12, 0.1], "color": STONE, "sortingOrder": 5}]}]},
        {"name": "Ceiling", "position": [0, 7.9], "components": [
            box([12, 1.0]), {"type": "SpriteRenderer", "shape": "Rect", "size": [12, 1.0], "color": WALL, "sortingOrder": 4}],
         "children": [{"name": "Edge", "position": [0, -0.45], "components": [
             {"type": "SpriteRenderer", "shape": "Rect", "size": [12, 0.1], "color": STONE, "sortingOrder": 5}]}]},
    ]}
    write("scenes/flappy.json", scene,
          "Flappy: tap to make the hero fish jump through the gaps of the pipe pairs; any other touch ends the game.")


# --- Scripted play ---------------------------------------------------------------------------------------
# A steady rhythm of taps holds the pixel fish in the band that all three pipe variants share: four
# beats of 0.8 s (40 physics steps, a little under the jump's return time) and one of 47 frames
# (a little over it), so that the drift of one cancels the other's.
BEATS = [0.8, 0.8, 0.8, 0.8, 47 / 60.0]


def pixel_taps(count, first=2.0):
    lines = ["+%g tap btnTap" % first]
    for i in range(count - 1):
        lines.append("+%.4f tap btnTap" % BEATS[i % len(BEATS)])
    return lines


def play_blocks():
    """The flappy chapter's blocks of tests/data/input/play_through.txt."""
    out = ["# Pixel flappy: one tap, then the fish falls until its hearts are gone and the run starts again in",
           "# place (it waits for a tap); then a steady rhythm of taps keeps the fish in the band every gap",
           "# shares; eight pipes, then the finish line.", "+0 wait load flappypix", "+2 tap btnTap",
           "+0 wait object Fail 40"]
    out += pixel_taps(20, first=1.5)
    out += ["", "# Endless pixel flappy: a few pipes, then the fish sinks into one; the revive offer has no ad to show",
            "# in this build, so its button leads to the leaderboard, and on.", "+0 wait load flappypix"]
    out += pixel_taps(5)
    out += ["+0 wait object btnRevive 30", "+0.5 tap btnRevive"]
    return out


if __name__ == "__main__":
    if "--play" in sys.argv:
        print("\n".join(play_blocks()))
        sys.exit(0)
    pictures()
    pixelflappy_scene()
    flappy_scene()
    print("flappy chapter data written")
