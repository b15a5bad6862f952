#!/usr/bin/env python3
"""Writes the data of two playable levels and the cut-scene story: the skeletons and the animator
of the animation-choice level "level_choice" (the hero fish at a fork: the cave is right, the open
sea with the shark is wrong), the slider-gate level "level_slidervalve" (drag the gate up so that the
hero swims out; turning the lava valve first kills it), the tutorial hand, and the story "intro"
played by the scene "cutscene"."""
import json
import os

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


def keys(*pts):
    return [list(p) for p in pts]


def skeleton(clips, bones=("root", "body")):
    b = [{"name": bones[0]}] + [{"name": n, "parent": bones[0]} for n in bones[1:]]
    return {"bones": b, "clips": clips}


def sprite(shape, size, color, label="", order=5, label_color="#000000", label_size=0.35):
    c = {"type": "SpriteRenderer", "shape": shape, "size": size, "color": color, "sortingOrder": order}
    if label:
        c.update({"label": label, "labelColor": label_color, "labelSize": label_size})
    return c


def box(name, pos, size, color, order=1, extra=None, **kw):
    o = {"name": name, "position": pos, "components": [{"type": "BoxCollider2D", "size": size}, sprite("Rect", size, color, order=order)]}
    if extra:
        o["components"].extend(extra)
    o.update(kw)
    return o


# --- Skeletons and the animator -------------------------------------------------------------------
write("resources/skeletons/choice_fish.json", skeleton([
    {"name": "fork_arrive", "duration": 2.0, "bones": {"body": {"position": keys((0, -3, 0), (2.0, 0, 0))}},
     "events": [{"time": 0.1, "name": "sfx/splash", "audio": "sfx/splash"}]},
    {"name": "fork_wait", "duration": 1.5, "bones": {"body": {"position": keys((0, 0, 0), (0.75, 0, 0.15), (1.5, 0, 0))}}},
]), "The hero at the fork: it swims in, then waits for the player's choice.")
write("resources/skeletons/seaweed.json", skeleton([
    {"name": "fork_arrive", "duration": 2.0, "bones": {"body": {"scale": keys((0, 1, 1), (1.0, 1.1, 1), (2.0, 1, 1))}}},
    {"name": "fork_wait", "duration": 1.5, "bones": {"body": {"scale": keys((0, 1, 1), (0.75, 0.9, 1), (1.5, 1, 1))}}},
]), "Seaweed that sways along with the hero's clips at the fork.")
write("resources/skeletons/choice_cave.json", skeleton([
    {"name": "cave_safe", "duration": 2.5, "bones": {"body": {"position": keys((0, 0, 0), (2.5, -1.5, 0))}},
     "events": [{"time": 0.2, "name": "sfx/bubble", "audio": "sfx/bubble"}, {"time": 0.3, "name": "vibra_light"},
                {"time": 1.2, "name": "pb_action"}]},
]), "The right ending: the hero hides in the cave.")
write("resources/skeletons/choice_shark.json", skeleton([
    {"name": "shark_bite", "duration": 2.5, "bones": {"body": {"position": keys((0, 2, 0), (0.8, 0, 0))}},
     "events": [{"time": 0.8, "name": "vibra_hard"}, {"time": 0.9, "name": "sfx/splash", "audio": "sfx/splash"},
                {"time": 1.2, "name": "pb_action"}, {"time": 1.6, "name": "pb_action_fail"}]},
]), "The wrong ending: the shark catches the hero in the open sea.")
write("resources/skeletons/tutorial_hand.json", skeleton([
    {"name": "click", "duration": 0.8, "bones": {"body": {"scale": keys((0, 1, 1), (0.4, 0.8, 0.8), (0.8, 1, 1))}}},
    {"name": "slide", "duration": 1.2, "bones": {"body": {"position": keys((0, 0, 0), (1.2, 0, 1.5))}}},
]), "The tutorial hand: a tap and a slide.")
write("resources/skeletons/story_intro.json", skeleton([
    {"name": "intro", "duration": 4.0, "bones": {"body": {"position": keys((0, -4, 0), (4.0, 4, 0))}},
     "events": [{"time": 0.5, "name": "sfx/bubble", "audio": "sfx/bubble"}, {"time": 2.0, "name": "vibra_light"}]},
]), "The cut-scene story: the hero sets out across the reef.")
write("resources/animators/question_sign.json", {
    "defaultState": "blink",
    "states": [
        {"name": "blink", "length": 1.0, "loop": True, "active": {"Mark": [[0, True], [0.6, False]]}},
        {"name": "hide", "length": 0, "active": {"Mark": [[0, False]]}},
    ]}, "The question sign over the hero at the fork: it blinks while the player chooses.")


def skel_object(name, data, shape, size, color, label, order=5, children=None, extra=None, pos=(0, 0)):
    comps = [{"type": "SkeletonAnimation", "skeletonData": data}, sprite(shape, size, color, label, order)]
    if extra:
        comps.extend(extra)
    o = {"id": name.lower(), "name": name, "position": list(pos), "components": comps}
    if children:
        o["children"] = children
    return o


# --- The animation-choice level ------------------------------------------------------------------
def make_hand(pos, label):
    return {"id": "hand", "name": "TutorialHand", "position": list(pos), "components": [{"type": "TutorialHand", "skeletonHand": {"ref": "handskeleton"}}],
            "children": [{"id": "handskeleton", "name": "HandSkeleton", "active": False,
                          "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/tutorial_hand"},
                                         sprite("Circle", [0.8, 0.8], "#FFFFFF", label, 30)]}]}
choice = {"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": "#0E2A47"}]},
    {"id": "level", "name": "Level", "components": [{
        "type": "LevelSettings", "LevelType": 1,
        "LevelAnswer": {"alwaysFirstFails": False, "allCorrect": False, "Data": [
            {"isCorrect": True, "clipCorrect": "cave_safe", "clipFail": "shark_bite"},
            {"isCorrect": False, "clipCorrect": "cave_safe", "clipFail": "shark_bite"}]},
        "Settings": {"needFlash": False, "ClipGroups": [
            {"Group": 1, "Animations": [{"Skeleton": {"ref": "fishatfork"}, "clip": "fork_arrive", "loop": False},
                                        {"Skeleton": {"ref": "fishatfork"}, "clip": "fork_wait", "loop": True}]},
            {"Group": 2, "Animations": [{"Skeleton": {"ref": "fishincave"}, "clip": "cave_safe", "loop": False}]},
            {"Group": 3, "Animations": [{"Skeleton": {"ref": "sharkbite"}, "clip": "shark_bite", "loop": False}]}]}}]},
    {"name": "LevelProcessor", "components": [
        {"type": "LevelProcessorStandart", "m_FadeOut": False},
        {"type": "SeveralSpineAnimationProcessor", "skeletonMain": {"ref": "fishatfork"}, "skeletons": [{"ref": "seaweed"}]},
        {"type": "AnimationVibroController"}],
     "children": [{"name": "Content", "components": [], "children": [
         skel_object("FishAtFork", "skeletons/choice_fish", "Circle", [1.4, 0.9], "#FFD23F", "HERO", 10,
                     children=[{"name": "QuestionSign", "position": [0, 1.3], "components": [{"type": "Animator", "controller": "animators/question_sign"}],
                                "children": [{"name": "Mark", "components": [sprite("Circle", [0.7, 0.7], "#FFFFFF", "?", 11, "#0E2A47", 0.5)]}]}],
                     extra=[{"type": "SpineSoundCatcher"}], pos=(0, -1)),
         skel_object("FishInCave", "skeletons/choice_cave", "Circle", [1.4, 0.9], "#FFD23F", "SAFE", 10,
                     extra=[{"type": "SpineSoundCatcher"}], pos=(-3.2, -1.2)),
         skel_object("SharkBite", "skeletons/choice_shark", "Rect", [3.2, 1.4], "#7F8C8D", "SHARK", 10,
                     extra=[{"type": "SpineSoundCatcher"}], pos=(3.2, -1.2)),
     ]}]},
    {"name": "Background", "components": [sprite("Rect", [9.2, 16.2], "#15406B", order=-10)], "children": [
        {"name": "Cave", "position": [-3.2, -1.2], "components": [sprite("Circle", [2.6, 2.2], "#3B2F2F", "CAVE", 1, "#FFFFFF")]},
        {"name": "OpenSea", "position": [3.2, -1.2], "components": [sprite("Rect", [2.6, 2.2], "#1F6FB2", "SEA", 1, "#FFFFFF")]},
        {"name": "Question", "position": [0, 4.5], "components": [sprite("None", [8, 1], "#FFFFFF", "Which way? Tap the cave or the sea", 2, "#FFFFFF", 0.4)]}]},
    skel_object("Seaweed", "skeletons/seaweed", "Rect", [0.4, 2.2], "#2ECC40", "", 2, pos=(0, -4.5)),
    {"id": "right", "name": "handle02Correct", "layer": "UserCollider", "position": [-3.2, -1.2],
     "components": [{"type": "BoxCollider2D", "size": [2.6, 2.2], "isTrigger": True}]},
    {"id": "wrong", "name": "handle02Wrong", "layer": "UserCollider", "position": [3.2, -1.2],
     "components": [{"type": "BoxCollider2D", "size": [2.6, 2.2], "isTrigger": True}]},
    {"id": "cavevalve", "name": "CaveChoice", "components": [{"type": "UserValveCollider", "_collider": {"ref": "right"}}]},
    make_hand((-3.2, -1.2), "tap"),
    {"id": "tutorial", "name": "ValvesTutorial", "components": [{
        "type": "LevelTutorialControllerValves", "_openOrder": 0, "_clickTimer": {"timeToEvent": {"min": 2.0, "max": 3.0}},
        "_tutorialSteps": [{"_valve": {"ref": "cavevalve"}, "_hand": {"ref": "hand"}, "_animation": 0, "_activeState": 0}]}]},
    {"name": "UserHandler", "components": [{"type": "WashMashinesCollidersHandler", "_handsTutorial": {"ref": "tutorial"},
                                            "colliders": [{"ref": "right"}, {"ref": "wrong"}]}]},
]}
write("scenes/level_choice.json", choice,
      "Animation-choice level: the hero at a fork. Tapping the cave (handle02Correct) plays the safe ending, the open sea (handle02Wrong) the shark.")

# --- The slider-gate level -----------------------------------------------------------------------
def path(pid, name, points):
    return {"id": pid, "name": name, "components": [{"type": "FreePointPathNavigation", "waypoints": [{"ref": f"{pid}_p{i}"} for i in range(len(points))]}],
            "children": [{"id": f"{pid}_p{i}", "name": f"{name}Point{i}", "position": list(p), "components": []} for i, p in enumerate(points)]}


hero = {"id": "hero", "name": "FishHero", "position": [-2.0, -4.45], "tag": "hero", "layer": "Fish",
        "components": [{"type": "Rigidbody2D", "bodyType": 1}, {"type": "CircleCollider2D", "radius": 0.45, "isTrigger": True},
                       {"type": "DeathFishDetector", "lifeCollider": {"ref": "hero"}, "ashCollider": {"ref": "hero_ash"}},
                       {"type": "FishHero", "navigation": {"ref": "heropath"}}],
        "children": [{"id": "hero_ash", "name": "FishHeroAsh", "components": [{"type": "CircleCollider2D", "radius": 0.36}]},
                     {"name": "FishHeroSkeleton", "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/fish_hero"},
                                                                   sprite("Circle", [1.2, 0.8], "#FFD23F", "HERO", 10)]}]}
# The gate: its pin is the gate itself, so the slider follows the finger; the track runs straight up.
gate = {"id": "gate", "name": "Handle01", "layer": "UserCollider", "position": [1.8, -4.4],
        "components": [{"type": "BoxCollider2D", "size": [0.5, 1.8]}, sprite("Rect", [0.5, 1.8], "#7A4E2D", "1", 3, "#FFFFFF", 0.3),
                       {"type": "MovablePinValve"}]}
slider_valve = {"id": "slidervalve", "name": "SliderValve", "components": [
    {"type": "UserMovableValve", "startPoint": {"ref": "gatestart"}, "endPoint": {"ref": "gateend"}, "slider": {"ref": "gate"}}],
    "children": [gate,
                 {"id": "gatestart", "name": "GateStart", "position": [1.8, -4.4], "components": []},
                 {"id": "gateend", "name": "GateEnd", "position": [1.8, -1.9], "components": [sprite("Rect", [0.6, 0.1], "#FFFFFF40", order=0)]},
                 {"name": "GateTrack", "position": [1.8, -3.15], "components": [sprite("Rect", [0.08, 2.5], "#FFFFFF30", "", 0)]}]}
# The lava tank's floor turns on a rotary valve. A rotary valve compares raw angles, so it is closed
# at -90 (the pivot then reads 270) and a release turns it to 180: the floor swings down like a
# trapdoor hinged at the tank's left wall and the lava pours out onto the hero (swinging it up to 0
# scooped the lava up over the tank's wall).
rotary = {"id": "lavavalve", "name": "LavaValve", "position": [0.3, 0.9], "components": [
    {"type": "UserRoundMovableValve", "startAngle": -90, "endAngle": 180, "pivot": {"ref": "floorpivot"}}],
    "children": [{"id": "floorpivot", "name": "FloorPivot", "position": [-0.85, 0], "rotation": -90, "components": [], "children": [
        {"name": "Handle02", "layer": "UserCollider", "position": [0, 0.85], "rotation": 90,
         "components": [{"type": "BoxCollider2D", "size": [1.7, 0.3]}, sprite("Rect", [1.7, 0.3], "#B03A2E", "2", 3, "#FFFFFF", 0.25),
                        {"type": "MovablePinValve"}]}]}]}
# The tank holds a body of lava: drops of radius 0.16 (the template's 0.4 at the spawner's size 0.4)
# packed in staggered rows of five and four across its 1.8 inside, resting on the valve's floor
# (top at 1.05), so that released it pours as one liquid rather than a few loose drops.
LAVA_SIZE, LAVA_STEP, LAVA_ROWS = 0.4, 0.33, 6
lava_positions = []
for row in range(LAVA_ROWS):
    count = 5 if row % 2 == 0 else 4
    y = round(1.22 + row * 0.29, 3)
    lava_positions += [[round(0.3 + (k - (count - 1) / 2) * LAVA_STEP, 3), y] for k in range(count)]
write("resources/fluids/slidervalve_lava.json", {"positions": lava_positions}, "Resting places of the slider-gate level's lava drops.")
slider = {"objects": [
    {"id": "cam", "name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": "#14233A"}]},
    {"name": "Level", "components": [{"type": "LevelSettings", "LevelType": 3}]},
    {"name": "LevelProcessor", "components": [{"type": "LevelProcessorFluidTutor", "fishHero": {"ref": "hero"}}], "children": [
        {"name": "Content", "components": [], "children": [
            {"name": "Background", "components": [sprite("Rect", [9.2, 16.2], "#1E3A5F", order=-10)]},
            {"name": "Caption", "position": [0, 5.5], "components": [sprite("None", [8, 1], "#FFFFFF", "Drag gate 1 up", 2, "#FFFFFF", 0.45)]},
            box("VesselFloor", [0, -5.15], [6.0, 0.3], "#3A3F4B"),
            box("VesselLeft", [-2.9, -3.3], [0.3, 4.0], "#3A3F4B"),
            box("OutsideFloor", [4.4, -5.15], [3.0, 0.3], "#3A3F4B"),
            box("CatchFloor", [0, -9.6], [12.0, 0.3], "#3A3F4B"),
            box("TankLeft", [-0.75, 2.2], [0.3, 2.6], "#3A3F4B"),
            box("TankRight", [1.35, 2.2], [0.3, 2.6], "#3A3F4B"),
            {"id": "lava", "name": "Lava", "position": [0.3, 1.8], "components": [{
                "type": "Fluid2DSpawner", "dropTemplate": "fluids/lavadrop", "dropCount": len(lava_positions), "LifeTime": 0.0,
                "size": LAVA_SIZE, "DefaultCount": len(lava_positions), "initSpeed": [0, -1], "waterDropPositionData": "fluids/slidervalve_lava"}]},
            rotary,
            slider_valve,
            path("heropath", "HeroPath", [(-2.0, -4.45), (0.3, -4.45), (3.4, -4.45), (5.8, -4.45)]),
            hero,
            make_hand((1.8, -4.0), "drag up"),
            {"id": "tutorial", "name": "ValvesTutorial", "components": [{
                "type": "LevelTutorialControllerValves", "_openOrder": 2, "_clickTimer": {"timeToEvent": {"min": 2.0, "max": 3.0}},
                "_tutorialSteps": [{"_valve": {"ref": "slidervalve"}, "_hand": {"ref": "hand"}, "_animation": 1, "_activeState": 0}]}]},
        ]}]},
    {"name": "UserHandler", "components": [{"type": "UserFluidCollidersHandler", "valves": []}]},
]}
write("scenes/level_slidervalve.json", slider,
      "Slider-gate level: drag gate 1 up and the hero swims out. Releasing the lava valve (2) first swings the tank floor open onto the hero.")

# --- The cut scene and its story -----------------------------------------------------------------
write("scenes/cutscene.json", {"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": "#08182B"}]},
    {"name": "CutScene", "components": [{"type": "CutSceneController"}]}]},
    "The cut-scene scene: it shows the story named by the game manager and returns to the main menu.")
write("resources/stories/intro.json", {
    "name": "IntroStory", "components": [{"type": "StoryLauncher", "clipName": "intro"}],
    "children": [
        {"name": "Reef", "components": [sprite("Rect", [9.2, 16.2], "#0B3D5C", "", -5),
                                         {"type": "UIFitSpriteToScreen", "fitToWidth": True, "fitToHeight": True}]},
        {"name": "Title", "position": [0, 5.5], "components": [sprite("None", [8, 1], "#FFFFFF", "The hero sets out...", 2, "#FFFFFF", 0.45)]},
        {"name": "Hero", "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/story_intro"},
                                        sprite("Circle", [1.4, 0.9], "#FFD23F", "HERO", 10), {"type": "SpineSoundCatcher"}]}]},
    "The story of the cut scene: the hero swims across the reef; back to the main menu at the clip's end.")
print("level data written")
