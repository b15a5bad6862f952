#!/usr/bin/env python3
"""Writes the data of the three mini-game levels of the chapter "Crafts and chat": the scissors
scene "scissors" (cut a star and a fish out of paper), the painter scene "painter" (spray the fish
and the star on two easels) and the chat scene "chatmaster" (a chat with Mia, won by honest
answers); their settings assets, templates, skeletons, animators, the conversation and the
placeholder pictures (written as PNG by the small rasteriser below, no imaging library needed)."""
import json
import math
import os
import struct
import zlib

import captions

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
RES = os.path.join(ROOT, "resources")


def write(rel, obj, comment=None):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if comment:
        obj = {"_comment": comment, **obj}
    with open(path, "w") as f:
        json.dump(captions.localise(obj), f, indent=1, ensure_ascii=False)
        f.write("\n")


# --- Pictures -----------------------------------------------------------------------------------------
def hexrgba(h):
    h = h.lstrip("#")
    a = int(h[6:8], 16) if len(h) == 8 else 255
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


class Picture:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def blend(self, x, y, c):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        d = self.px[y * self.w + x]
        a = c[3] / 255.0
        if a >= 1.0:
            d[:] = list(c)
            return
        out_a = a + d[3] / 255.0 * (1 - a)
        for i in range(3):
            src, dst = c[i], d[i]
            d[i] = int(round((src * a + dst * (d[3] / 255.0) * (1 - a)) / out_a)) if out_a > 0 else 0
        d[3] = int(round(out_a * 255))

    def fill_shape(self, inside, color):
        """Fills the pixels whose centre `inside(u, v)` accepts; u, v in 0..1, v up."""
        c = hexrgba(color) if isinstance(color, str) else color
        for y in range(self.h):
            for x in range(self.w):
                if inside((x + 0.5) / self.w, 1.0 - (y + 0.5) / self.h):
                    self.blend(x, y, c)

    def save(self, rel, ppu=100):
        path = os.path.join(RES, rel + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p) for y in range(self.h))
        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)
        if ppu != 100:
            with open(os.path.join(RES, rel + ".sprite.json"), "w") as f:
                json.dump({"pixelsPerUnit": ppu}, f)
                f.write("\n")


def in_poly(pts):
    def inside(u, v):
        c = False
        j = len(pts) - 1
        for i in range(len(pts)):
            (xi, yi), (xj, yj) = pts[i], pts[j]
            if (yi > v) != (yj > v) and u < (xj - xi) * (v - yi) / (yj - yi) + xi:
                c = not c
            j = i
        return c
    return inside


def in_ellipse(cx, cy, rx, ry):
    return lambda u, v: ((u - cx) / rx) ** 2 + ((v - cy) / ry) ** 2 <= 1.0


def star_points(cx=0.5, cy=0.5, r1=0.48, r2=0.2, n=5):
    return [(cx + (r1 if i % 2 == 0 else r2) * math.cos(math.pi / 2 + i * math.pi / n),
             cy + (r1 if i % 2 == 0 else r2) * math.sin(math.pi / 2 + i * math.pi / n)) for i in range(2 * n)]


STAR = in_poly(star_points())
FISH_BODY = in_ellipse(0.42, 0.5, 0.36, 0.26)
FISH_TAIL = in_poly([(0.72, 0.5), (0.98, 0.78), (0.98, 0.22)])
FISH = lambda u, v: FISH_BODY(u, v) or FISH_TAIL(u, v)
FISH_EYE = in_ellipse(0.22, 0.56, 0.05, 0.05)


def rounded_rect(r=0.18, aspect=1.0):
    def inside(u, v):
        x = min(u, 1 - u) * aspect
        y = min(v, 1 - v)
        if x >= r or y >= r:
            return True
        return (x - r) ** 2 + (y - r) ** 2 <= r * r
    return inside


def pictures():
    # The painter's blank canvas and the two shapes to paint (white: what the coverage camera counts).
    p = Picture(64, 64, hexrgba("#F4EBD9"))
    p.fill_shape(lambda u, v: u < 0.03 or u > 0.97 or v < 0.03 or v > 0.97, "#C8A165")
    p.save("painter/canvas2048", ppu=9)  # 64 px -> 7.1 units
    for name, shape in (("fish", FISH), ("star", STAR)):
        s = Picture(96, 96)
        s.fill_shape(shape, "#FFFFFF")
        s.save("painter/shape_" + name, ppu=32)  # 3 units
    fish = Picture(96, 96)
    fish.fill_shape(FISH, "#FF7A1A")
    fish.fill_shape(FISH_EYE, "#1E1E1E")
    fish.save("painter/picture_fish", ppu=32)
    star = Picture(96, 96)
    star.fill_shape(STAR, "#FFD23F")
    star.save("painter/picture_star", ppu=32)
    full = Picture(96, 96, hexrgba("#2E8BFF"))
    full.fill_shape(lambda u, v: v < 0.12, "#C8A165")
    full.fill_shape(lambda u, v: in_ellipse(0.3, 0.62, 0.2, 0.12)(u, v) or in_poly([(0.47, 0.62), (0.58, 0.74), (0.58, 0.5)])(u, v), "#FF7A1A")
    full.fill_shape(in_poly(star_points(0.7, 0.3, 0.2, 0.09)), "#FFD23F")
    full.save("painter/full_sea", ppu=13.5)  # 7.1 units
    # The scissors' cut-out pieces (also the pictures the panel shows at the end).
    for name, shape, color in (("star", STAR, "#FFD23F"), ("fish", FISH, "#FF7EB6")):
        s = Picture(96, 96)
        s.fill_shape(shape, color)
        if name == "fish":
            s.fill_shape(FISH_EYE, "#1E1E1E")
        s.save("scissors/piece_" + name, ppu=24)  # 4 units
        paper = Picture(96, 96, hexrgba("#FFFFFF"))
        paper.fill_shape(shape, "#E8E8E8")
        paper.save("scissors/paper_" + name, ppu=19.2)  # 5 units
    # The chat's answer buttons: plain, and green (truth) or red (lie) when the level marks them.
    for name, off, on in (("btn_chat", "#3A5F8F", "#2B4A6F"), ("btn_chat_tutor_green", "#2ECC40", "#239A30"),
                          ("btn_chat_tutor_red", "#B0413E", "#8A302E")):
        for state, color in (("off", off), ("on", on)):
            b = Picture(120, 32)
            b.fill_shape(rounded_rect(0.25, 120 / 32), color)
            b.save("sprites/%s_%s" % (name, state))
    face = Picture(64, 64)
    face.fill_shape(in_ellipse(0.5, 0.5, 0.48, 0.48), "#FF7EB6")
    face.fill_shape(in_ellipse(0.35, 0.58, 0.07, 0.09), "#1E1E1E")
    face.fill_shape(in_ellipse(0.65, 0.58, 0.07, 0.09), "#1E1E1E")
    face.fill_shape(lambda u, v: in_ellipse(0.5, 0.36, 0.18, 0.1)(u, v) and v < 0.36, "#1E1E1E")
    face.save("sprites/avatar_mia")
    me = Picture(64, 64)
    me.fill_shape(in_ellipse(0.5, 0.5, 0.48, 0.48), "#FFD23F")
    me.fill_shape(in_ellipse(0.35, 0.58, 0.07, 0.09), "#1E1E1E")
    me.fill_shape(in_ellipse(0.65, 0.58, 0.07, 0.09), "#1E1E1E")
    me.save("sprites/avatar_hero")


# --- Scene helpers ------------------------------------------------------------------------------------
def sprite(shape, size, color, label="", order=5, label_color="#000000", label_size=0.35, layer=None, **extra):
    c = {"type": "SpriteRenderer", "shape": shape, "size": size, "color": color, "sortingOrder": order}
    if label:
        c.update({"label": label, "labelColor": label_color, "labelSize": label_size})
    if layer:
        c["sortingLayer"] = layer
    c.update(extra)
    return c


def skeleton(clips, bones=("root", "body")):
    b = [{"name": bones[0]}] + [{"name": n, "parent": bones[0]} for n in bones[1:]]
    return {"bones": b, "clips": clips}


def rect(amin, amax, pivot=(0.5, 0.5), pos=(0, 0), size=(0, 0)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


FULL = rect((0, 0), (1, 1))


def ui(name, r, comps, children=None, oid=None, active=True):
    o = {"name": name, "rect": r, "components": comps}
    if oid:
        o["id"] = oid
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def text(t, size=48, color="#FFFFFF", bold=False, align=4, **kw):
    c = {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        c["bold"] = True
    c.update(kw)
    return c


def image(color="#FFFFFF", sprite_path=None, **kw):
    c = {"type": "Image", "color": color}
    if sprite_path:
        c["sprite"] = sprite_path
    c.update(kw)
    return c


def canvas(name, order, children, comps=None, oid=None):
    return {"name": name, "id": oid or name.lower(), "rect": {},
            "components": [{"type": "Canvas", "sortingOrder": order}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}] + (comps or []),
            "children": children}


def camera(name="Main Camera", color="#1E3A5F", tag="MainCamera", cid="maincam", **kw):
    c = {"type": "Camera", "orthographicSize": 8, "backgroundColor": color}
    c.update(kw)
    o = {"id": cid, "name": name, "components": [c]}
    if tag:
        o["tag"] = tag
    return o


# --- Scissors -------------------------------------------------------------------------------------------
def scissors():
    write("resources/skeletons/scissors_desk.json", skeleton([
        {"name": "start", "duration": 2.0, "bones": {"body": {"scale": [[0, 0.9, 0.9], [2.0, 1, 1]]}},
         "events": [{"time": 1.0, "name": "fade"}]},
        {"name": "bg", "duration": 3.0, "bones": {"body": {"scale": [[0, 1, 1], [1.5, 1.02, 1.02], [3.0, 1, 1]]}}},
        {"name": "finish", "duration": 1.5},
    ]), "The craft table behind the scissors game: its prologue, its loop and its finale.")
    write("resources/scissors/background_desk.json", {
        "name": "ScissorsBackground", "components": [{"type": "ScissorsStoryData", "PreStartAnimationName": "",
                                                      "StartAnimationName": "start", "BGAnimationName": "bg",
                                                      "FinishAnimationName": "finish"}],
        "children": [{"name": "DeskSkeleton", "layer": "BackGround", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "skeletons/scissors_desk"},
            sprite("Rect", [9.2, 16.2], "#2B4A6F", "", -20, layer="BackGround")],
            "children": [{"name": "Caption", "layer": "BackGround", "position": [0, 5.6],
                          "components": [sprite("None", [8.6, 1.1], "#FFFFFF", "Cut out the paper pictures!", -19,
                                                "#FFFFFF", 0.5, layer="BackGround")]}]}]},
        "The scissors level's background: the craft table and its story clips.")
    write("resources/animators/cut_model.json", {
        "defaultState": "idle",
        "states": [
            {"name": "idle", "length": 0, "active": {"Blank": [[0, True]], "Color": [[0, False]]}},
            {"name": "blank", "length": 0.6, "events": [{"time": 0.05, "method": "OnRaisedPlaySound", "string": "paper_scissors"},
                                                         {"time": 0.6, "method": "CompleteAnimation"}],
             "active": {"Blank/Paper": [[0, True], [0.3, False]]}},
            {"name": "colored", "length": 1.0, "events": [{"time": 1.0, "method": "CompleteAnimation"}],
             "active": {"Color/Shine": [[0, True], [0.5, False]]}},
        ]}, "A paper model: the uncut paper, the paper falling away, the cut piece presented.")

    def model(name, points, color_label):
        return {"name": "Model_" + name, "components": [
            {"type": "CutModelData", "uiSprite": "scissors/piece_" + name, "model_blank": {"ref": "blank"},
             "model_color": {"ref": "color"}, "Spline": {"ref": "spline"}},
            {"type": "Animator", "controller": "animators/cut_model"}],
            "children": [
                {"id": "blank", "name": "Blank", "children": [
                    {"name": "Paper", "components": [{"type": "SpriteRenderer", "sprite": "scissors/paper_" + name, "sortingOrder": 2}]}],
                 "components": [sprite("Rect", [5.4, 5.4], "#FFFFFF", "", 1)]},
                {"id": "color", "name": "Color", "active": False, "components": [
                    {"type": "SpriteRenderer", "sprite": "scissors/piece_" + name, "sortingOrder": 4}],
                 "children": [{"name": "Shine", "components": [sprite("None", [8, 0.9], "#FFFFFF", color_label, 6, "#FFFFFF", 0.5)],
                               "position": [0, 3.2]}]},
                {"id": "spline", "name": "CutLine", "components": [{"type": "BezierSpline", "loop": True,
                                                                  "points": [list(p) for p in points]}]},
            ]}

    star = [((u - 0.5) * 4.1, (v - 0.5) * 4.1) for u, v in star_points(0.5, 0.5, 0.5, 0.24)]
    fish = [(-1.9, 0.0), (-1.3, 1.05), (0.0, 1.35), (1.05, 0.75), (1.9, 1.4), (1.9, -1.4), (1.05, -0.75), (0.0, -1.35), (-1.3, -1.05)]
    write("resources/scissors/model_star.json", model("star", star, "A star!"), "Paper model 1: a star.")
    write("resources/scissors/model_fish.json", model("fish", fish, "A fish!"), "Paper model 2: a fish.")
    write("resources/scissorssettings.json", {"Levels": [{"backgroundSkeleton": "scissors/background_desk",
                                                         "model1": "scissors/model_star", "model2": "scissors/model_fish"}]},
          "The scissors levels: background and the two models, cut in this order.")
    write("resources/animators/scissors_snip.json", {
        "defaultState": "",
        "states": [{"name": "cut", "length": 0.3, "loop": True, "events": [{"time": 0.15, "method": "OnCompleteAnimation"}],
                    "active": {"BladeOpen": [[0, True], [0.15, False]]}}]},
        "The scissors snipping: a snip event in every pass.")
    def unknown(on):
        """Each picture button's question mark on and its picture off (an unknown piece), or the other way."""
        tracks = {}
        for i in range(2):
            tracks["Pictures/Picture%d/Q" % i] = [[0, on]]
            tracks["Pictures/Picture%d/Art" % i] = [[0, not on]]
        return tracks

    write("resources/animators/scissors_buttons.json", {
        "defaultState": "",
        "states": [
            {"name": "show", "length": 0.5, "events": [{"time": 0.5, "method": "OnCompleteAnimation"}],
             "active": {"Pictures": [[0, True]], "Pictures/Done": [[0, False]], **unknown(True)}},
            {"name": "hide", "length": 0, "active": {"Pictures": [[0, False]]}},
            # The cut pieces take the place of the question marks.
            {"name": "final", "length": 1.6, "events": [{"time": 1.6, "method": "OnCompleteAnimation"}],
             "active": {"Pictures": [[0, True]], "Pictures/Done": [[0, True]], **unknown(False)}},
        ]}, "The scissors panel's picture buttons: open, away, and the final show with the cut pieces.")

    tool = {"id": "tool", "name": "Scissors", "components": [
        {"type": "CutToolScissors", "psCuttings": {"ref": "cuttings"}, "root": {"ref": "toolroot"}}],
        "children": [{"id": "toolroot", "name": "ScissorsRoot", "active": False, "components": [], "children": [
            {"name": "Blades", "components": [{"type": "Animator", "controller": "animators/scissors_snip"}, {"type": "AnimatorEventCatcher"}],
             "children": [
                 {"name": "BladeA", "position": [0.45, 0.0], "components": [sprite("Rect", [0.9, 0.14], "#C0C7D0", "", 30)]},
                 {"name": "BladeOpen", "position": [0.45, 0.12], "rotation": 20, "components": [sprite("Rect", [0.9, 0.12], "#C0C7D0", "", 30)]},
                 {"name": "RingA", "position": [-0.25, 0.22], "components": [sprite("Circle", [0.42, 0.42], "#B0413E", "", 31)]},
                 {"name": "RingB", "position": [-0.25, -0.22], "components": [sprite("Circle", [0.42, 0.42], "#B0413E", "", 31)]},
             ]}]},
            {"id": "cuttings", "name": "Cuttings", "components": [
                {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "emissionRate": 0, "burstCount": 6, "duration": 0.2,
                 "startSize": 0.12, "startSpeed": 1.5, "startLifetime": 0.5, "gravity": 4, "startColor": "#FFFFFF", "sortingOrder": 32}]}]}

    panel = canvas("ScissorsCanvas", 5, [
        ui("UIPanelLevelScissors", FULL, [{"type": "UIPanelLevelScissors", "container": {"ref": "scont"}, "device": {"ref": "sdevice"},
                                           "progressUI": {"ref": "sprogress"}, "buttonsAnimator": {"ref": "sbuttons"},
                                           "buttons": [{"ref": "spic0"}, {"ref": "spic1"}], "_idleTimer": {"ref": "sidle"}}], [
            ui("Container", FULL, [], oid="scont", active=False, children=[
                # Below the in-level bar's level buttons and counters, above the craft table.
                ui("Buttons", rect((0, 1), (1, 1), (0.5, 1), (0, -288), (0, 155)),
                   [{"type": "Animator", "controller": "animators/scissors_buttons"}, {"type": "AnimatorEventCatcher"}], oid="sbuttons", children=[
                    ui("Pictures", FULL, [], active=False, children=[
                        # A pale slot with a question mark; the cut piece's picture, in its own colours, over it at the end.
                        *[ui("Picture%d" % i, rect((x, 0.5), (x, 0.5), size=(150, 150)), [image("#FFFFFF40")],
                             children=[ui("Art", FULL, [image("#FFFFFF", preserveAspect=True)], oid="spic%d" % i, active=False),
                                       ui("Q", FULL, [text("?", 100, "#FFFFFF", True)])])
                          for i, x in ((0, 0.25), (1, 0.75))],
                        ui("Done", rect((0, 0), (1, 0), (0.5, 1), (0, -10), (0, 110)), [text("Both cut out!", 72, "#2ECC40", True)]),
                    ])]),
                ui("Device", rect((0, 0), (1, 0), (0.5, 0), (0, 120), (-160, 170)), [image("#000000A0"), {"type": "CanvasGroup"}],
                   oid="sdevice", children=[ui("Label", FULL, [text("Hold anywhere: the scissors cut along the line", 48)])]),
                ui("Progress", rect((0.1, 0), (0.9, 0), (0.5, 0), (0, 330), (0, 70)), [image("#00000080"), {"type": "CanvasGroup"},
                                                                                      {"type": "UIProgressCutter", "imgFill": {"ref": "sfill"},
                                                                                       "txtValue": {"ref": "stxt"}}],
                   oid="sprogress", children=[
                       ui("Fill", FULL, [image("#2ECC40", imageType=3, fillMethod=0, fillAmount=0)], oid="sfill"),
                       ui("Value", FULL, [text("0%", 56, "#FFFFFF", True)], oid="stxt")]),
            ]),
            ui("TapToCut", rect((0, 0.5), (1, 0.5), pos=(0, -300), size=(0, 120)), [text("Tap and hold to cut", 72, "#FFD23F", True)], oid="staptext"),
            ui("TutorHand", rect((0.5, 0.5), (0.5, 0.5), pos=(0, -100), size=(150, 150)),
               [{"type": "SkeletonAnimation", "skeletonData": "skeletons/tutorial_hand"}, image("#FFFFFFD0")], oid="shand", active=False,
               children=[ui("Label", FULL, [text("hold", 44, "#1E1E1E", True)])]),
            ui("IdleTimer", FULL, [{"type": "IdleTimer"}], oid="sidle"),
        ])])

    scene = {"objects": [
        camera(color="#1E3A5F", cullingLayers=["Default", "TransparentFX", "Water", "UI", "UserCollider", "Fish", "Fluid"]),
        camera("Background Camera", "#1E3A5F", tag="bg_camera", cid="bgcam", depth=-1, cullingLayers=["BackGround"]),
        # The table's colour behind the craft table, stretched over the background camera's whole view: the
        # table's own art leaves the edges of wider screens (and of its own zoom-in clip) bare.
        {"name": "Backdrop", "layer": "BackGround", "components": [
            sprite("Rect", [9.2, 16.2], "#2B4A6F", "", -21, layer="BackGround"), {"type": "UIFitBackground"}]},
        {"name": "Level", "components": [{"type": "LevelSettings", "LevelType": 8}]},
        {"name": "LevelProcessor", "components": [
            {"type": "LevelProcessorScissors", "cutter": {"ref": "cutter"}, "uiPanel": {"ref": "uipanelscissors"}, "tutorial": {"ref": "stutorial"}},
            {"type": "ScissorsStoryController", "cameraMain": {"ref": "maincam"}}]},
        {"id": "cutter", "name": "Cutter", "components": [
            {"type": "ScissorsController", "container": {"ref": "scontainer"}, "table": {"ref": "table"},
             "splineCut": {"ref": "cutline"}, "splineDash": {"ref": "dashline"}}],
         "children": [
             {"id": "scontainer", "name": "CuttingScene", "children": [
                 {"name": "TableTop", "position": [0, -0.3], "components": [sprite("Rect", [8.4, 7.4], "#7A4E2D", "", -5)]}]},
             {"id": "table", "name": "Table", "position": [0, -0.3], "components": [sprite("Rect", [6.0, 6.0], "#C8A165", "", -4)]},
             {"id": "cutline", "name": "CutLine", "components": [
                 {"type": "LineRenderer", "useWorldSpace": False, "width": 0.1, "startColor": "#1E1E1E", "endColor": "#1E1E1E", "sortingOrder": 21},
                 {"type": "SplineLineRendererCutting"}]},
             {"id": "dashline", "name": "GuideLine", "components": [
                 {"type": "LineRenderer", "useWorldSpace": True, "width": 0.08, "startColor": "#2E8BFF", "endColor": "#2E8BFF", "sortingOrder": 20},
                 {"type": "SplineLineRenderer"}]},
             tool]},
        {"id": "stutorial", "name": "ScissorsTutorial", "components": [
            {"type": "LevelTutorialControllerScissors", "_tutorHand": {"ref": "shand"}, "_txtTapToCut": {"ref": "staptext"}}]},
        {"name": "UserHandler", "components": [{"type": "UserStubHandler"}]},
    ]}
    panel["children"][0]["id"] = "uipanelscissors"
    scene["objects"].append(panel)
    write("scenes/scissors.json", scene,
          "Scissors level: hold a finger down and the scissors cut the paper star, then the paper fish, along their lines.")


# --- Painter --------------------------------------------------------------------------------------------
def painter():
    write("resources/skeletons/painter_room.json", skeleton([
        {"name": "start", "duration": 1.5, "bones": {"body": {"scale": [[0, 0.95, 0.95], [1.5, 1, 1]]}}},
        {"name": "bg", "duration": 2.0},
        {"name": "end", "duration": 1.0},
    ]), "The painter's studio behind the easels.")
    write("resources/painter/background.json", {
        "name": "PainterBackground", "children": [{"name": "StudioSkeleton", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "skeletons/painter_room"},
            sprite("Rect", [9.2, 16.2], "#2B4A6F", "", -30, layer="BackGround")],
            # Between the painter's progress bar and the top of the board (or of the full picture round it).
            "children": [{"name": "Caption", "position": [0, 4.9], "components": [
                sprite("None", [8.6, 1.0], "#FFFFFF", "Paint the white shape!", -29, "#FFFFFF", 0.5, layer="BackGround")]}]}]},
        "The painter level's background and its story clips.")
    for name, pos in (("fish", [-1.3, 1.1]), ("star", [1.4, -1.4])):
        write("resources/painter/shape_%s.json" % name, {"name": "Shape_" + name, "position": pos,
                                                        "components": [{"type": "SpriteRenderer", "sprite": "painter/shape_" + name}]},
              "Where the %s lies on the canvas, and its shape." % name)
        write("resources/painter/picture_%s.json" % name, {"name": "Picture_" + name, "components": [{"type": "ValveController"}],
                                                          "children": [{"name": "Art", "position": pos, "components": [
                                                              {"type": "SpriteRenderer", "sprite": "painter/picture_" + name,
                                                               "sortingLayer": "paint_overlay"}]}]},
              "The picture the painted %s turns into." % name)
    write("resources/painter/easel.json", {"name": "Easel", "components": [
        {"type": "EaselController", "mask": {"ref": "mask"}, "spriteOverlayHole": {"ref": "fill"}, "spriteOverlaySpriteOver": {"ref": "veil"},
         "spriteOutHole": {"ref": "hole"}, "spriteOutSprite": {"ref": "canvas"}}],
        "children": [
            {"id": "mask", "name": "Mask", "components": [{"type": "SpriteMask"}]},
            {"id": "fill", "name": "Fill", "components": [{"type": "SpriteRenderer"}]},
            {"id": "veil", "name": "Veil", "components": [{"type": "SpriteRenderer"}]},
            {"id": "hole", "name": "WhiteShape", "components": [{"type": "SpriteRenderer"}]},
            {"id": "canvas", "name": "Canvas", "components": [{"type": "SpriteRenderer"}]}]},
        "One easel: the shape's mask, its clean fill, the veil, the white shape the camera counts and the canvas around it.")
    write("resources/painter/splat.json", {"name": "Splat", "layer": "PaintingMask", "components": [
        sprite("Circle", [0.55, 0.55], "#2E8BFF", "", 0), {"type": "PaintSplatAnimation"}]}, "One splat of paint.")
    write("resources/paintersettings.json", {"Levels": [{
        "name": "Sea picture", "backgroundSkeleton": "painter/background", "Color": "#2E8BFF",
        "WhiteMasks": ["painter/shape_fish", "painter/shape_star"], "ValvesPrefabs": ["painter/picture_fish", "painter/picture_star"],
        "FullLevel": "painter/full_sea"}]}, "The painter levels: story, paint colour, one shape and picture per easel.")
    write("resources/animators/paint_hand.json", {"defaultState": "", "states": [
        {"name": "paint", "length": 1.2, "loop": True, "active": {"Swipe": [[0, False], [0.6, True]]}},
        {"name": "curl", "length": 1.2, "loop": True}]}, "The painter's hint hand.")

    tool = {"id": "painttool", "name": "PaintTool", "components": [
        {"type": "PaintTool", "psSmoke": {"ref": "smoke"}, "psPuff": {"ref": "puff"}, "spriteSpray": {"ref": "spray"}, "spriteCircle": {"ref": "aim"},
         "spriteBottle": {"ref": "can"}, "spriteBottleColor": {"ref": "cancolor"}, "startPosition": {"ref": "toolrest"}}],
        "children": [{"name": "ToolRoot", "children": [
            {"id": "aim", "name": "Aim", "components": [sprite("Circle", [0.9, 0.9], "#FFFFFF60", "", 40)]},
            {"id": "spray", "name": "Spray", "position": [0.45, 0.45], "rotation": 45, "components": [sprite("Rect", [0.9, 0.35], "#2E8BFF", "", 41)]},
            {"id": "can", "name": "Can", "position": [1.1, 1.1], "rotation": 45, "components": [sprite("Rect", [0.6, 1.2], "#8C8C8C", "", 42)],
             "children": [{"id": "cancolor", "name": "CanColor", "position": [0, 0.2], "components": [sprite("Rect", [0.6, 0.5], "#2E8BFF", "", 43)]}]},
            {"id": "smoke", "name": "Smoke", "components": [{"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 30, "startSize": 0.25,
                                                             "startSpeed": 0.8, "startLifetime": 0.4, "sortingOrder": 39}]},
            {"id": "puff", "name": "Puff", "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False, "emissionRate": 0,
                                                           "burstCount": 12, "startSize": 0.3, "startSpeed": 1.5, "startLifetime": 0.5,
                                                           "sortingOrder": 44}]}]}]}
    curl = {"id": "curl", "name": "Curl", "components": [
        {"type": "CurlController", "startPosition": {"ref": "curlstart"}, "endPosition": {"ref": "curlend"}, "frontSprite": {"ref": "page"},
         "backSprite": {"ref": "pageback"}, "maskGlobalSprite": {"ref": "foldmask"}, "maskFrontSprite": {"ref": "pagehole"},
         "FrontTransform": {"ref": "corner"}, "MaskTransform": {"ref": "fold"}}],
        "children": [
            {"id": "curlstart", "name": "CurlStart", "position": [0, 0]},
            {"id": "curlend", "name": "CurlEnd", "position": [7.5, 7.5]},
            {"id": "corner", "name": "Corner", "children": [
                {"id": "page", "name": "Page", "components": [{"type": "SpriteRenderer", "size": [7.1, 7.1]}]},
                {"id": "pageback", "name": "PageBack", "components": [{"type": "SpriteRenderer", "size": [7.1, 7.1]}]}]},
            {"id": "fold", "name": "Fold", "children": [{"id": "foldmask", "name": "FoldMask", "components": [{"type": "SpriteMask", "shape": "Rect", "size": [0.01, 0.01]}]}]},
            {"id": "pagehole", "name": "PageHole", "components": [{"type": "SpriteMask"}]}]}
    board = {"id": "board", "name": "PaintBoard", "position": [0, 0.4], "components": [
        {"type": "PaintBoardManager", "psBigPuff": {"ref": "bigpuff"}, "Device": {"ref": "device"}, "fullLevelSprite": {"ref": "full"},
         "chatDeviceMask": {"ref": "devicemask"}}],
        "children": [
            {"id": "device", "name": "Device", "active": False, "components": [sprite("Rect", [7.7, 7.7], "#3A3F4B", "", -8, layer="paint_background")]},
            {"id": "devicemask", "name": "DeviceMask", "components": [sprite("Rect", [7.3, 7.3], "#1E3A5F", "", -7, layer="paint_background")]},
            {"id": "full", "name": "FullLevel", "active": False, "components": [{"type": "SpriteRenderer", "sortingLayer": "paint_background", "sortingOrder": -6}]},
            {"name": "Easels", "components": [{"type": "EaselsManager", "EaselPrefab": "painter/easel"}]},
            {"name": "CanvasCollider", "tag": "canvas", "layer": "Easel", "components": [{"type": "BoxCollider2D", "size": [7.1, 7.1], "isTrigger": True}]},
            {"name": "PaintController", "components": [{"type": "PaintController", "SplatPrefab": "painter/splat"}],
             # The can rests below the canvas's lower right corner, all of it on screen.
             "children": [tool, {"id": "toolrest", "name": "ToolRest", "position": [2.4, -5.3]}]},
            curl,
            {"id": "bigpuff", "name": "BigPuff", "components": [{"type": "ParticleSystem", "playOnAwake": False, "looping": False, "emissionRate": 0,
                                                                 "burstCount": 40, "startSize": 0.4, "startSpeed": 4, "startLifetime": 0.8,
                                                                 "startColor": "#FFFFFF", "sortingLayer": "curleffect_front", "sortingOrder": 5}]},
        ]}
    panel = canvas("PainterCanvas", 5, [
        ui("UIPanelLevelPainter", FULL, [{"type": "UIPanelLevelPainter", "container": {"ref": "pcont"}, "progress": {"ref": "pbar"},
                                          "tutorHand": {"ref": "phand"}, "txtTapToPaint": {"ref": "ptap"}}], [
            ui("Container", FULL, [], oid="pcont", active=False, children=[
                # Narrow enough to pass left of the ticket counter; its label between the level buttons and it.
                ui("Progress", rect((0.22, 1), (0.78, 1), (0.5, 1), (0, -260), (0, 70)),
                   [image("#00000080"), {"type": "CanvasGroup"},
                    {"type": "UIProgressPainterNew", "imgFill": {"ref": "pfill"}, "rootPoints": {"ref": "ppoints"},
                     "items": [{"ref": "ppoint0"}, {"ref": "ppoint1"}, {"ref": "ppoint2"}]}], oid="pbar", children=[
                        ui("Fill", FULL, [image("#2ECC40", imageType=3, fillMethod=0, fillAmount=0)], oid="pfill"),
                        ui("Points", FULL, [], oid="ppoints", children=[
                            ui("Point%d" % i, rect((0.5, 0.5), (0.5, 0.5), size=(60, 60)),
                               [{"type": "UIProgressPainterItem", "pointBG": {"ref": "pbg%d" % i}, "pointFG": {"ref": "pfg%d" % i}}],
                               oid="ppoint%d" % i, active=False, children=[
                                   ui("Empty", FULL, [image("#FFFFFF")], oid="pbg%d" % i),
                                   ui("Reached", FULL, [image("#FFD23F")], oid="pfg%d" % i, active=False)])
                            for i in range(3)]),
                        ui("Label", rect((0, 1), (1, 1), (0.5, 0), (0, 10), (0, 60)), [text("Easels", 40, "#FFFFFF", True)])]),
                # Below the resting can.
                ui("TapToPaint", rect((0, 0), (1, 0), (0.5, 0), (0, 290), (0, 120)), [text("Drag your finger to spray the white shape", 56, "#FFD23F", True)],
                   oid="ptap"),
                ui("Hand", rect((0.5, 0.5), (0.5, 0.5), pos=(-120, -60), size=(140, 140)),
                   [{"type": "UIPaintTutorHand", "animHand": {"ref": "phandbox"}, "container": {"ref": "phandbox"}}], oid="phand", children=[
                       ui("HandBox", FULL, [image("#FFFFFFD0"), {"type": "Animator", "controller": "animators/paint_hand"}], oid="phandbox",
                          children=[ui("Label", FULL, [text("drag", 44, "#1E1E1E", True)]),
                                    ui("Swipe", rect((1, 0.5), (1, 0.5), (0, 0.5), (10, 0), (120, 20)), [image("#FFFFFFA0")])])]),
            ])]),
    ])
    scene = {"objects": [
        camera(color="#1E3A5F"),
        {"name": "Paint Camera", "position": [0, 0.4], "layer": "PaintingMask", "components": [
            {"type": "Camera", "orthographicSize": 3.55, "backgroundColor": "#000000", "depth": -5, "cullingLayers": ["PaintingMask"]},
            {"type": "PaintCamera"}]},
        {"name": "Level", "components": [{"type": "LevelSettings", "LevelType": 10}]},
        {"name": "LevelProcessor", "components": [
            {"type": "LevelProcessorPainter", "storyController": {"ref": "prologue"}, "boardManager": {"ref": "board"},
             "uiPanel": {"ref": "uipanelpainter"}}],
         "children": [{"name": "Story", "components": [{"type": "PainterStoryController"}]},
                      {"id": "prologue", "name": "Prologue", "components": [{"type": "LevelStoryController"}]}]},
        board,
        {"name": "UserHandler", "components": [{"type": "UserStubHandler"}]},
    ]}
    panel["children"][0]["id"] = "uipanelpainter"
    scene["objects"].append(panel)
    write("scenes/painter.json", scene,
          "Painter level: drag a finger to spray paint over the white fish, then the white star; the page peels to show the picture.")


# --- Chat -----------------------------------------------------------------------------------------------
# The chat screen's frame: the in-level bar above it ends at CHAT_BAR px from the top (the ticket
# counter, and the skip button when an ad is ready); three answers of 150 px, 25 apart, in a column
# narrow enough for the tallest phones; the right end of each answer is kept for the "tap" square.
CHAT_BAR = 330
CHAT_BUTTON_WIDTH = 860
CHAT_BUTTONS_HEIGHT = 3 * 150 + 2 * 25
CHAT_HAND_STRIP = 170


def chat():
    # The skeleton is Mia's pearl: hidden under the rock while the chat runs, and at the happy
    # ending (the clip "end", once the chat is won) it pops out and floats up to Mia.
    write("resources/skeletons/chat_room.json", skeleton([
        {"name": "start", "duration": 1.5, "bones": {"body": {"scale": [[0, 0, 0]]}}},
        {"name": "bg", "duration": 2.0, "bones": {"body": {"scale": [[0, 0, 0]]}}},
        {"name": "end", "duration": 2.2, "events": [{"time": 0.2, "name": "pb_action"}],
         "bones": {"body": {"scale": [[0, 0, 0], [0.3, 1.3, 1.3], [0.5, 1, 1]], "position": [[0, 0, 0], [0.5, 0, 0.4], [1.5, -0.2, 4.6]]}}},
    ]), "Mia's reef behind the chat: prologue, loop and the happy ending (the pearl found and brought back to Mia).")
    write("resources/chatmasterstories/mia_reef.json", {
        "name": "MiaReef", "children": [
            {"name": "Water", "components": [sprite("Rect", [9.2, 16.2], "#1E3A5F", "", -30)],
             "children": [{"name": "Mia", "position": [0, 2.5], "components": [sprite("Circle", [2.4, 2.4], "#FF7EB6", "Mia", -29, "#1E1E1E", 0.6)]},
                          {"name": "Hero", "position": [-2.2, -1.2], "components": [sprite("Circle", [1.8, 1.8], "#FFFFFF", "", -29,
                                                                                            sprite="sprites/avatar_hero")]},
                          {"name": "Rock", "position": [1.9, -2.6], "components": [sprite("Circle", [2.8, 1.6], "#8C8C8C", "", -27)]}]},
            {"name": "ReefSkeleton", "position": [1.9, -2.1],
             "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/chat_room"}, sprite("Circle", [0.8, 0.8], "#F4F4FF", "", -28)]},
            {"name": "PrologueTime", "components": [{"type": "LevelPrologueTimeController", "time": 3.0}]}]},
        "The chat level's background: Mia, the hero and the rock the pearl lies under; a prologue that ends by time at the latest.")
    write("resources/chatmastersettings.json", {"Levels": [{
        "Description": "Mia lost her pearl: be honest with her.", "ColoredButtons": True, "TutorialHand": True,
        "DialogFileName": "chat_mia", "BackgroundSkeleton": "mia_reef", "Prolog": True}]},
        "The chat levels: conversation, background and how the answers are shown.")

    def line(en, ru, extra="", nxt=""):
        d = {"text": {"English": en, "Russian": ru}}
        if extra:
            d["extra"] = extra
        if nxt:
            d["next"] = nxt
        return d
    mia = "sprites/avatar_mia"
    me = "sprites/avatar_hero"
    write("resources/dialogues/chat_mia.json", {"name": "chat_mia", "start": "hello", "nodes": [
        {"id": "hello", "avatar": mia, "next": "ask1", "lines": [
            line("Hi! It's Mia. I lost my pearl at the reef...", "Привет! Это Мия. Я потеряла жемчужину у рифа..."),
            line("Have you seen it?", "Ты её не видел?")]},
        {"id": "ask1", "player": True, "avatar": me, "lines": [
            line("No, but I don't care", "Нет, и мне всё равно", "false", "sad"),
            line("Yes! It is under the big rock", "Да! Она под большим камнем", "true", "ask2"),
            line("I took it, it's mine now", "Я её забрал, теперь она моя", "false", "sad")]},
        {"id": "ask2", "avatar": mia, "next": "ask3", "lines": [
            line("Really? Will you help me get it?", "Правда? Поможешь мне её достать?")]},
        {"id": "ask3", "player": True, "avatar": me, "lines": [
            line("Of course, let's swim there!", "Конечно, поплыли!", "true", "win"),
            line("Only for 100 coins", "Только за 100 монет", "false", "sad")]},
        {"id": "win", "avatar": mia, "tag": "WIN", "lines": [
            line("You are the best! Thank you!", "Ты лучший! Спасибо!")]},
        {"id": "sad", "avatar": mia, "tag": "LOSE", "lines": [
            line("Then leave me alone.", "Тогда оставь меня в покое.")]},
    ]}, "Mia's chat: honest, kind answers win; a lie or an unkind word ends it.")

    # The answers: 150 tall, 25 apart; each label leaves the right end of its button free for the
    # tutorial's "tap" square, so the hint never hides an answer's words.
    def button(i):
        return ui("btnChoice%d" % i, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -175 * i],
                                     "sizeDelta": [0, 150]},
                  [image("#FFFFFF", "sprites/btn_chat_off"), {"type": "Button"}, {"type": "UIDialogChoiceButton"}, {"type": "UIButtonAnimator"}],
                  oid="choice%d" % i, active=False,
                  children=[ui("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [30, 0], "offsetMax": [-CHAT_HAND_STRIP, 0]},
                               [text("", 52, "#FFFFFF", True, autoSize=True, fontSizeMin=30, fontSizeMax=52)])])

    def bubble(name, player):
        color = "#2ECC40" if player else "#2B4A6F"
        avatar_x = -80 if player else 80
        return {"name": name, "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 136]},
                "components": [{"type": "LayoutElement", "preferredHeight": 136}, {"type": "UIDialogElement", "txtMessage": {"ref": "msg"},
                                                                                   "imgAvatar": {"ref": "ava"}}],
                "children": [
                    ui("Avatar", rect((1 if player else 0, 0.5), (1 if player else 0, 0.5), pos=(avatar_x, 0), size=(120, 120)),
                       [image("#FFFFFF")], oid="ava"),
                    ui("Bubble", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [40 if player else 170, 6],
                                  "offsetMax": [-170 if player else -40, -6]}, [image(color)], children=[
                        ui("Text", rect((0, 0), (1, 1), size=(-50, -12)), [text("", 46, "#FFFFFF", False, 3 if not player else 5)], oid="msg")])]}
    write("resources/chatmaster/bubble_npc.json", bubble("NpcMessage", False), "An incoming message: avatar on the left.")
    write("resources/chatmaster/bubble_player.json", bubble("PlayerMessage", True), "An outgoing message: avatar on the right.")
    write("resources/animators/chat_title.json", {"defaultState": "", "states": [
        {"name": "show", "length": 0.4, "events": [{"time": 0.4, "method": "OnCompleteAnimation"}], "active": {"Banner": [[0, True]]}},
        {"name": "idle", "length": 0, "events": [{"time": 0, "method": "OnCompleteAnimation"}], "active": {"Banner": [[0, False]]}}]},
        "The chat's title banner.")
    write("resources/animators/chat_typing.json", {"defaultState": "idle", "states": [
        {"name": "typing", "length": 0.9, "loop": True, "active": {"Dots": [[0, True]], "Dots/D2": [[0, False], [0.3, True]],
                                                                    "Dots/D3": [[0, False], [0.6, True]]}},
        {"name": "idle", "length": 0, "active": {"Dots": [[0, False]]}}]}, "The typing indicator.")
    write("resources/skeletons/tutorial_hand_ui.json", skeleton([{"name": "click", "duration": 0.8}, {"name": "slide", "duration": 1.2}]),
          "The hand on the interface: a tap.")

    # The phone sits below the in-level bar (home button, chapter strip, coin and ticket counters) and
    # is drawn through the scene camera, so the interface canvas (the bar) and the effects canvas (the
    # win's fireworks) come on top of it instead of under it.
    bar, header = CHAT_BAR, 130
    screen = {"name": "ChatScreen", "id": "chatscreen", "rect": {},
              "components": [{"type": "Canvas", "renderMode": 1, "worldCamera": {"ref": "maincam"}, "sortingOrder": 5}, {"type": "CanvasScaler", "matchWidthOrHeight": 1},
                             {"type": "UIDialogManager", "avatarPlayerPrefab": "chatmaster/bubble_player", "avatarNPCPrefab": "chatmaster/bubble_npc",
                              "imgAvatar": {"ref": "headavatar"}, "txtNameNPC": {"ref": "headname"}, "rootContent": {"ref": "content"},
                              "typeAnimator": {"ref": "typing"}, "panelTitle": {"ref": "title"}, "groupButtons": {"ref": "buttons"},
                              "userActiveTimer": {"ref": "activetimer"}, "groupMiniTitle": {"ref": "minititle"},
                              "txtMiniTitle": {"ref": "minititletext"}, "m_titleEndPosition": -290}],
              "children": [
                  ui("Phone", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [20, 40], "offsetMax": [-20, -bar]}, [image("#0E2236")]),
                  ui("Header", rect((0, 1), (1, 1), (0.5, 1), (0, -bar), (-40, header)), [image("#2B4A6F"), {"type": "RectMask2D"}], children=[
                      ui("Avatar", rect((0, 0.5), (0, 0.5), pos=(90, 0), size=(110, 110)), [image("#FF7EB6")], oid="headavatar"),
                      ui("Name", rect((0, 0.5), (1, 1), size=(-440, 0), pos=(0, 0)), [text("", 64, "#FFFFFF", True, 3)], oid="headname"),
                      # Shifted right so the small title, waiting 500 right of the row, stays fully out of the header.
                      ui("MiniTitleRow", rect((0.5, 0.5), (0.5, 0.5), pos=(40, -33), size=(10, 10)), [], children=[
                          ui("MiniTitle", rect((0.5, 0.5), (0.5, 0.5), (0, 0.5), (500, 0), (600, 70)), [], oid="minititle", children=[
                              ui("Text", FULL, [text("", 40, "#FFD23F", False, 3)], oid="minititletext")])])]),
                  # The messages fill the space between the header and the answers; the list grows up from
                  # the bottom, so a long chat lets its oldest lines go under the header, never its newest.
                  ui("Messages", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [40, 80 + CHAT_BUTTONS_HEIGHT + 10],
                                  "offsetMax": [-40, -(bar + header + 6)]},
                     [{"type": "RectMask2D"}], children=[
                         ui("Content", rect((0, 0), (1, 0), (0.5, 0)),
                            [{"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": 7, "childControlHeight": True,
                              "childForceExpandHeight": False}, {"type": "ContentSizeFitter", "verticalFit": 2}], oid="content")]),
                  # Mia types only while no answers are offered, so the indicator uses the answers' top row.
                  ui("Typing", rect((0, 0), (0, 0), (0, 0), (60, 80 + CHAT_BUTTONS_HEIGHT - 80), (300, 60)),
                     [{"type": "Animator", "controller": "animators/chat_typing"}, {"type": "UITypeAnimator"}], oid="typing", children=[
                         ui("Dots", FULL, [text("Mia is typing", 40, "#A0B8D0", False, 3)], children=[
                             ui("D2", rect((1, 0.5), (1, 0.5), size=(30, 30), pos=(10, 0)), [text(".", 60, "#A0B8D0")]),
                             ui("D3", rect((1, 0.5), (1, 0.5), size=(30, 30), pos=(40, 0)), [text(".", 60, "#A0B8D0")])])]),
                  ui("Buttons", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 80), (CHAT_BUTTON_WIDTH, CHAT_BUTTONS_HEIGHT)), [], oid="buttons",
                     children=[button(i) for i in range(3)]),
                  # The title banner covers the top of the message list, empty while it shows (until the
                  # first answer only Mia's first two lines are there, at the bottom).
                  ui("Title", rect((0, 1), (1, 1), (0.5, 1), (0, -(bar + header + 6)), (0, 180)),
                     [{"type": "Animator", "controller": "animators/chat_title"}, {"type": "UIDialogPanelTitle", "txtTitle": {"ref": "titletext"}}],
                     oid="title", children=[ui("Banner", FULL, [image("#000000B0")], active=False, children=[
                         ui("Text", FULL, [text("", 80, "#FFD23F", True)], oid="titletext")])]),
                  ui("TutorHandRoot", rect((0.5, 0.5), (0.5, 0.5), size=(10, 10)), [{"type": "TutorialHand", "skeletonHand": {"ref": "handskel"}}],
                     oid="tutorhand", children=[
                         ui("HandSkeleton", rect((0.5, 0.5), (0.5, 0.5), pos=(CHAT_BUTTON_WIDTH / 2 - CHAT_HAND_STRIP / 2, -75), size=(120, 120)),
                            [{"type": "SkeletonAnimation", "skeletonData": "skeletons/tutorial_hand_ui"}, image("#FFFFFFE0")], oid="handskel",
                            active=False, children=[ui("Label", FULL, [text("tap", 44, "#1E1E1E", True)])])]),
                  ui("ActiveTimer", FULL, [{"type": "UserActiveTimer", "tutorHand": {"ref": "tutorhand"}}], oid="activetimer"),
              ]}
    scene = {"objects": [
        camera(color="#1E3A5F"),
        {"name": "Level", "components": [{"type": "LevelSettings", "LevelType": 7}]},
        {"name": "LevelProcessor", "components": [{"type": "LevelProcessorChatMaster", "dialog": {"ref": "chatscreen"}}]},
        {"name": "UserHandler", "components": [{"type": "UserStubHandler"}]},
        screen,
    ]}
    write("scenes/chatmaster.json", scene, "Chat level: answer Mia's messages; honest and kind answers win the level.")




def paint_strokes(rect_min, rect_max, rows, start=0.0, step=0.07, scale=120.0, dpi=420.0, screen=(1080, 1920), dt=0.02):
    """Input-script lines of a finger that sprays a zigzag over the world rectangle (the aim lies
    0.6 inch above the finger, as the spray can does); printed with --strokes for the play-through."""
    offset = dpi / 2.5 * 1.5
    def px(x, y):
        return int(round(screen[0] / 2 + x * scale)), int(round(screen[1] / 2 + y * scale - offset))
    lines = []
    (x0, y0), (x1, y1) = rect_min, rect_max
    first = px(x0, y0)
    lines.append("+%g down %d %d" % (start, *first))
    for r in range(rows):
        y = y0 + (y1 - y0) * r / max(rows - 1, 1)
        xs = [x0 + i * step for i in range(int((x1 - x0) / step) + 1)]
        if r % 2:
            xs.reverse()
        for x in xs:
            lines.append("+%g move %d %d" % (dt, *px(x, y)))
    lines.append("+%g up %d %d" % (dt, *px(x, y)))
    return lines


if __name__ == "__main__":
    import sys
    if "--strokes" in sys.argv:
        # The painter's block of tests/data/input/play_through.txt: the fish, then the star.
        print("\n".join(paint_strokes((-2.7, 0.85), (-0.1, 2.15), 9, start=2.6)))
        print("\n".join(paint_strokes((0.0, -2.4), (2.8, 0.4), 11, start=9.0)))
    else:
        pictures()
        scissors()
        painter()
        chat()
        print("mini-game data written")
