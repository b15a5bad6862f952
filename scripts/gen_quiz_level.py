#!/usr/bin/env python3
"""Writes the quiz level "level_quiz": the hero fish above two ways, way 1 with a shark, way 2 with
its home, answered with the two answer buttons of the level panel (the golden button skips it for a
level-skip ticket or a video). The hero swims the way the player picks: home (won) or into the shark
(failed). Writes the level's two skeletons and its scene."""
import json
import os

import captions

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# The answer buttons' colours (scripts/gen_interface.py): each way's sign wears its button's colour.
ANSWER_1 = "#3A8DDE"
ANSWER_2 = "#DE8D3A"
WALL = "#3A3F4B"
DEEP = "#1E3A5F"
PANEL = "#2B4A6F"
GO = "#2ECC40"
DARK_TEXT = "#1E1E1E"
# Where the hero waits at the fork; its clips move it from there.
FORK = (0.0, 3.4)
WAY_X = 2.2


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


def skeleton(clips):
    return {"bones": [{"name": "root"}, {"name": "body", "parent": "root"}], "clips": clips}


def sprite(shape, size, color, label="", order=1, label_color="#FFFFFF", label_size=0.4):
    c = {"type": "SpriteRenderer", "shape": shape, "size": list(size), "color": color, "sortingOrder": order}
    if label:
        c.update({"label": label, "labelColor": label_color, "labelSize": label_size})
    return c


def thing(name, pos, comps):
    return {"name": name, "position": list(pos), "components": comps}


# --- Skeletons -------------------------------------------------------------------------------------
# The hero's clips: it swims in from the left, waits at the fork, then takes the way picked. The
# bone offsets count from the fork. Into way 2 it reaches its home; into way 1 the shark meets it
# and drags it down.
HOME_END = (WAY_X, -4.7)
write("resources/skeletons/quiz_hero.json", skeleton([
    {"name": "fish_quiz_arrive", "duration": 1.5, "bones": {"body": {"position": keys((0, -3.4, 0), (1.5, 0, 0))}},
     "events": [{"time": 0.1, "name": "sfx/splash", "audio": "sfx/splash"}]},
    {"name": "fish_quiz_wait", "duration": 1.5, "bones": {"body": {"position": keys((0, 0, 0), (0.75, 0, 0.15), (1.5, 0, 0))}}},
    {"name": "fish_quiz_home", "duration": 2.6,
     "bones": {"body": {"position": keys((0, 0, 0), (0.8, WAY_X, -1.6), (2.0, *HOME_END), (2.6, *HOME_END))}},
     "events": [{"time": 0.2, "name": "sfx/bubble", "audio": "sfx/bubble"}, {"time": 0.3, "name": "vibra_light"},
                {"time": 1.6, "name": "pb_action"}]},
    {"name": "fish_quiz_shark", "duration": 2.6,
     "bones": {"body": {"position": keys((0, 0, 0), (0.8, -WAY_X, -1.6), (1.3, -WAY_X, -3.6), (2.2, -WAY_X, -4.8), (2.6, -WAY_X, -4.8))}},
     "events": [{"time": 1.3, "name": "vibra_hard"}, {"time": 1.35, "name": "sfx/splash", "audio": "sfx/splash"},
                {"time": 1.5, "name": "pb_action"}, {"time": 1.9, "name": "pb_action_fail"}]},
]), "The quiz level's hero: it swims to the fork, waits, then swims home (way 2) or into the shark (way 1).")
# The shark repeats the hero's clips (the level's several-skeleton processor): it lurks in way 1 and
# lunges up when the hero swims in, then sinks with it.
write("resources/skeletons/quiz_shark.json", skeleton([
    {"name": "fish_quiz_arrive", "duration": 1.5, "bones": {"body": {"position": keys((0, 0, 0), (1.5, 0, 0))}}},
    {"name": "fish_quiz_wait", "duration": 1.5, "bones": {"body": {"position": keys((0, 0, 0), (0.75, 0.25, 0), (1.5, 0, 0))}}},
    {"name": "fish_quiz_home", "duration": 2.6, "bones": {"body": {"position": keys((0, 0, 0), (2.6, 0, 0))}}},
    {"name": "fish_quiz_shark", "duration": 2.6,
     "bones": {"body": {"position": keys((0, 0, 0), (0.9, 0, 0), (1.3, 0, 0.9), (2.2, 0, -0.3), (2.6, 0, -0.3))}}},
]), "The quiz level's shark: it lurks in way 1 and lunges at the hero that swims in.")

# --- The scene -------------------------------------------------------------------------------------
ways = [
    # The two ways below the fork, split by a rock; each is signed with its answer button's number.
    thing("Way1", (-WAY_X, -0.3), [sprite("Rect", (3.1, 4.6), PANEL, order=-5)]),
    thing("Way2", (WAY_X, -0.3), [sprite("Rect", (3.1, 4.6), PANEL, order=-5)]),
    thing("RockMiddle", (0, -0.3), [sprite("Rect", (0.8, 4.6), WALL)]),
    thing("RockLeft", (-4.25, -0.3), [sprite("Rect", (0.5, 4.6), WALL)]),
    thing("RockRight", (4.25, -0.3), [sprite("Rect", (0.5, 4.6), WALL)]),
    thing("Floor", (0, -2.8), [sprite("Rect", (9.0, 0.4), WALL)]),
    thing("Sign1", (-WAY_X, 1.4), [sprite("Circle", (1.0, 1.0), ANSWER_1, "1", 3, DARK_TEXT, 0.6)]),
    thing("Sign2", (WAY_X, 1.4), [sprite("Circle", (1.0, 1.0), ANSWER_2, "2", 3, DARK_TEXT, 0.6)]),
    # The hero's home at the end of way 2: the house of the home button, in the colour of what goes on.
    thing("Home", (WAY_X, -1.4), [{**sprite("Rect", (2.0, 2.0), GO, order=2), "sprite": "sprites/ui/house"}]),
]
hero = {"id": "hero", "name": "QuizHero", "position": list(FORK), "components": [
    {"type": "SkeletonAnimation", "skeletonData": "skeletons/quiz_hero"}, {"type": "SpineSoundCatcher"}],
    "children": [{
        "prefab": "actors/hero_look", "name": "HeroLook", "components": [
            # Into way 1 it swims left: it faces that way.
            {"type": "SkeletonClipLooks", "looks": [{"clip": "fish_quiz_shark", "scale": [-1, 1]}]}]}]}
# The shark lies outside the processor's content, so it shows from the start, not only while its clip is the processor's.
shark = {"id": "shark", "name": "Shark", "position": [-WAY_X, -1.1], "components": [
    {"type": "SkeletonAnimation", "skeletonData": "skeletons/quiz_shark"}],
    "children": [{"prefab": "actors/shark_look", "name": "SharkLook"}]}
scene = {"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 8, "backgroundColor": DEEP}]},
    {"id": "level", "name": "Level", "components": [{
        "type": "LevelSettings", "LevelType": 0,
        "LevelAnswer": {"alwaysFirstFails": False, "allCorrect": False, "Data": [
            {"isCorrect": False, "clipCorrect": "fish_quiz_home", "clipFail": "fish_quiz_shark"},
            {"isCorrect": True, "clipCorrect": "fish_quiz_home", "clipFail": "fish_quiz_shark"},
            # The third slot holds the golden skip button: it never answers, it skips the level.
            {"isCorrect": False, "clipCorrect": "", "clipFail": ""}]},
        "Settings": {"needFlash": False, "ClipGroups": [
            {"Group": 1, "Animations": [{"Skeleton": {"ref": "hero"}, "clip": "fish_quiz_arrive", "loop": False},
                                        {"Skeleton": {"ref": "hero"}, "clip": "fish_quiz_wait", "loop": True}]},
            {"Group": 2, "Animations": [{"Skeleton": {"ref": "hero"}, "clip": "fish_quiz_home", "loop": False}]},
            {"Group": 3, "Animations": [{"Skeleton": {"ref": "hero"}, "clip": "fish_quiz_shark", "loop": False}]}]}}]},
    {"name": "Background", "components": [sprite("Rect", (9.2, 16.2), DEEP, order=-10)], "children": ways},
    # The question, in the player's language, under the in-level bar.
    {"name": "QuizCanvas", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}],
     "children": [{"name": "Question", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, -250],
                                               "sizeDelta": [-80, 130]},
                   "components": [{"type": "Text", "text": "Which way is safe for the hero?", "fontSize": 56, "bold": True, "alignment": 4,
                                   "wordWrap": True, "color": "#FFFFFF", "raycastTarget": False},
                                  {"type": "UILocale", "key": "quiz_which_way"}]}]},
    {"name": "LevelProcessor", "components": [
        {"type": "LevelProcessorStandart", "m_FadeOut": False},
        {"type": "SeveralSpineAnimationProcessor", "skeletonMain": {"ref": "hero"}, "skeletons": [{"ref": "shark"}]},
        {"type": "AnimationVibroController"}],
     "children": [{"name": "Content", "components": [], "children": [hero]}]},
    shark,
    {"name": "UserHandler", "components": [{"type": "UserButtonsHandler"}]},
]}
write("scenes/level_quiz.json", scene,
      "Quiz level: the hero at a fork, way 1 with a shark, way 2 to its home. Answer button 2 sends it home (won), "
      "button 1 into the shark (failed); the golden button skips the level.")
print("quiz level written")
