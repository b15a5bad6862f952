#!/usr/bin/env python3
"""Writes the persistent interface: the interface manager's template (data/resources/managers/
uimanager.json) with every panel it shows, the panels' animators, the coin templates and the fish
skeleton of the level-end screens. Layout on the 1080x1920 reference canvas, placeholder art after
shared/design/art.md (the palette below). Run scripts/gen_interface_sprites.py for the pictures.
Deterministic: run it again to get the same files."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resources")

# The palette of the placeholder art.
DEEP = "#1E3A5F"        # background, deep water
PANEL = "#2B4A6F"       # panels over it
SECOND = "#3A5F8F"      # secondary buttons on a panel (a lighter panel blue)
WALL = "#3A3F4B"        # tracks, empty bars
GO = "#2ECC40"          # success, buttons that go on
DANGER = "#B0413E"      # failure, danger
GOLD = "#FFD23F"        # coins and money
LOCKED = "#8C9AAE"      # levels not yet reached
CURRENT = "#D8DEE6"     # the level being played
WHITE = "#FFFFFF"
DARK = "#1E1E1E"        # text on light
BACKDROP = "#00000099"  # behind a modal panel (black at 60 %)

SPR = "sprites/ui/"


def write(rel, obj, comment=None):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if comment:
        obj = {"_comment": comment, **obj}
    with open(path, "w") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")


# --- Building blocks -------------------------------------------------------------------------------

def R(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


FULL = R((0, 0), (1, 1), size=(0, 0))


def top(pos_y, size, x=0):
    """Centred horizontally, `pos_y` below the top edge of the parent (to the item's top)."""
    return R((0.5, 1), pivot=(0.5, 1), pos=(x, -pos_y), size=size)


def bottom(pos_y, size, x=0):
    """Centred horizontally, `pos_y` above the bottom edge of the parent (to the item's bottom)."""
    return R((0.5, 0), pivot=(0.5, 0), pos=(x, pos_y), size=size)


def centre(x, y, size):
    return R((0.5, 0.5), pos=(x, y), size=size)


def O(name, comps=(), kids=(), rect=None, active=True, id=None, tag=None):
    o = {}
    if id:
        o["id"] = id
    o["name"] = name
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    o["rect"] = rect if rect is not None else FULL
    if comps:
        o["components"] = list(comps)
    if kids:
        o["children"] = list(kids)
    return o


def ref(i):
    return {"ref": i}


def img(color=WHITE, sprite=None, ray=False, **kw):
    c = {"type": "Image", "color": color, "raycastTarget": ray}
    if sprite:
        c["sprite"] = SPR + sprite
    c.update(kw)
    return c


def txt(text="", size=48, bold=False, color=WHITE, align=4, **kw):
    c = {"type": "Text", "text": text, "fontSize": size, "bold": bold, "color": color, "alignment": align,
         "raycastTarget": False}
    c.update(kw)
    return c


def label(name, key, rect, size=48, bold=False, color=WHITE, id=None, align=4, active=True):
    """A one-line text shown in the current language (the key's text); a longer translation shrinks to fit."""
    return O(name, [txt(key, size, bold, color, align, autoSize=True, fontSizeMin=int(size * 0.55), fontSizeMax=size,
                        wordWrap=False), {"type": "UILocale", "key": key}], rect=rect, id=id, active=active)


def plain(name, text, rect, size=48, bold=False, color=WHITE, id=None, align=4, active=True, comps=()):
    """A text the code writes (a number)."""
    return O(name, [txt(text, size, bold, color, align)] + list(comps), rect=rect, id=id, active=active)


def on_click(target, method):
    return {"type": "ButtonOnClick", "onClick": [{"target": ref(target), "method": method}]}


def button(name, rect, key=None, color=GO, sprite="btn_wide", id=None, text_color=DARK, size=56, comps=(), kids=(),
           active=True, button_type="Button"):
    k = []
    if key:
        k.append(label("Label", key, FULL, size, True, text_color))
    k.extend(kids)
    return O(name, [img(color, sprite, ray=True), {"type": button_type}] + list(comps), k, rect=rect, id=id, active=active)


def icon(name, sprite, rect, color=WHITE, id=None, active=True):
    return O(name, [img(color, sprite)], rect=rect, id=id, active=active)


def backdrop():
    return O("Backdrop", [img(BACKDROP, ray=True)])


def card(size, kids, y=0, color=PANEL, name="Card"):
    return O(name, [img(color, ray=True)], kids, rect=centre(0, y, size))


def animator(controller):
    return {"type": "Animator", "controller": "animators/" + controller}


# --- Animators -------------------------------------------------------------------------------------

def state(name, length, active=None, events=(), loop=False):
    s = {"name": name, "length": length, "loop": loop}
    if events:
        s["events"] = [{"time": t, "method": m} for t, m in events]
    if active:
        s["active"] = active
    return s


def panel_states(events):
    end = (lambda t: [(t, "OnCompleteAnimation")]) if events else (lambda t: [])
    return [state("show", 0.2, {"Container": [[0, True]]}, end(0.2)),
            state("hide", 0.2, {"Container": [[0, True], [0.2, False]]}, end(0.2)),
            state("idle", 0.0, {"Container": [[0, False]]}, end(0.0))]


write("animators/ui_menu.json", {"defaultState": "idle", "states": panel_states(True)},
      "Menus and dialogs: show, hide and idle switch the container; each clip's end tells the menu.")
write("animators/ui_panel.json", {"defaultState": "idle", "states": panel_states(False)},
      "Panels that only show and hide: show, hide and idle switch the container.")

CARD = "Container/AdFitter/Card/"
REVEAL = [("Title", 0.0), ("Map", 0.15), ("Map/Fish", 0.3), ("Smarter", 0.45), ("Coins", 0.6), ("Buttons", 0.8)]
write("animators/ui_complete.json", {
    "defaultState": "idle",
    "states": [
        state("show", 0.8, {CARD + n: [[0, t == 0.0], [t, True]] if t else [[0, True]] for n, t in REVEAL},
              [(0.8, "ShowMetronome")]),
        state("idle", 0.0, {CARD + n: [[0, False]] for n, _ in REVEAL}, [(0.0, "HideMetronome")]),
    ]}, "The level-complete panel: its parts come in one after another, then the metronome (the code switches "
        "the container).")
write("animators/ui_progress.json", {
    "defaultState": "idle",
    "states": [
        state("ShowAdBreak", 1.0, {"Container/AdBreak/Label": [[0, True], [0.7, False]]}, loop=True),
        state("hide", 0.2, None, [(0.2, "OnHideComplete")]),
        state("idle", 0.0),
    ]}, "The in-level top bar: the ad-break notice blinks; the end of its hide clip switches the bar off.")
write("animators/ui_hint.json", {
    "defaultState": "idle",
    "states": [
        state("btnHintShow", 0.3, {"Root": [[0, True]]}, [(0.3, "OnShowComplete")]),
        state("btnHintHide", 0.2, {"Root": [[0, True], [0.2, False]]}),
        state("idle", 0.0, {"Root": [[0, False]]}),
    ]}, "The in-level skip button: it comes in (and then takes taps) and goes out.")
write("animators/ui_quiz_button.json", {
    "defaultState": "idle",
    "states": [
        state("hint", 0.8, {"Hint": [[0, True], [0.45, False]]}, loop=True),
        state("idle", 0.0, {"Hint": [[0, False]]}),
    ]}, "An answer button: the hint pulses a light over it.")

# --- Templates and the fish ------------------------------------------------------------------------

write("templates/ui_coin.json", O("Coin", [img(WHITE, "coin")], rect=centre(0, 0, (72, 72))),
      "One coin of a coin flight (UIMoneyFlyAnimation).")
write("templates/ui_currency.json", O("Currency", [img(WHITE, "coin"), {"type": "UICurrencyFly"}], rect=centre(0, 0, (80, 80)),
                                      active=False),
      "One pooled currency icon of the screen effects' coin showers.")
write("skeletons/level_end_fish.json", {
    "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
    "clips": [
        {"name": "level_end_idle_noFish", "duration": 1.0},
        {"name": "level_end_appear", "duration": 0.6, "bones": {"body": {"scale": [[0, 0.2, 0.2], [0.4, 1.15, 1.15], [0.6, 1, 1]]}}},
        {"name": "level_end_idle", "duration": 1.2, "bones": {"body": {"position": [[0, 0, 0], [0.6, 0, 0.08], [1.2, 0, 0]]}}},
    ]}, "The fish of the level-complete panel: no fish, then it appears and idles.")

# --- The panels ------------------------------------------------------------------------------------


def quiz_button(i, x):
    bid = "answer%d" % i
    return O("btnAnswer%d" % i, [
        img("#3A8DDE" if i == 0 else "#DE8D3A", "btn_answer", ray=True), {"type": "CanvasGroup", "alpha": 0},
        {"type": "Button"},
        {"type": "UIQuizButton", "imgTint": ref(bid + "Tint"), "imgCorrect": ref(bid + "Ok"), "imgWrong": ref(bid + "No")},
        on_click(bid, "OnClickButton"), animator("ui_quiz_button")], [
        label("Label", "answer_%d" % (i + 1), FULL, 64, True),
        O("Hint", [img("#FFFFFF55", "btn_answer")], active=False),
        O("Tint", [img("#00000066", "btn_answer")], id=bid + "Tint", active=False),
        icon("Correct", "check", centre(0, 0, (200, 200)), GO, id=bid + "Ok", active=False),
        icon("Wrong", "cross", centre(0, 0, (200, 200)), DANGER, id=bid + "No", active=False),
    ], rect=bottom(110, (480, 280), x), id=bid)


def golden_button():
    """The third answer slot: the golden skip button. Its tap tries a level-skip ticket, then a rewarded
    video; on success the level panel skips the level."""
    bid = "answerGold"
    return O("btnSkipLevel", [
        img(GOLD, "btn_wide", ray=True), {"type": "CanvasGroup", "alpha": 0}, {"type": "Button"},
        {"type": "UIQuizButton", "imgTint": ref(bid + "Tint"), "OnInitialized": [{"target": ref(bid), "method": "Initialize"}]},
        {"type": "UIGoldenButton", "_icon": ref(bid + "Icon"), "_actions": [ref(bid + "Ticket"), ref(bid + "Video")],
         "OnCompleteSuccess": [{"target": ref("levelPanel"), "method": "SkipLevel"}]},
        on_click(bid, "StartActions")], [
        icon("Icon", "ticket", R((0, 0.5), pivot=(0, 0.5), pos=(40, 0), size=(120, 76)), id=bid + "Icon"),
        label("Label", "btn_skip_level", R((0, 0), (1, 1), size=(-200, 0), pos=(80, 0)), 52, True, DARK),
        O("Tint", [img("#00000066", "btn_wide")], id=bid + "Tint", active=False),
        O("Ticket", [{"type": "UIGoldenButtonTicket", "_cost": 1, "_image": SPR + "ticket"},
                     {"type": "UIGBTicketAnalyticsConnector"}], id=bid + "Ticket"),
        O("Video", [{"type": "UIGoldenButtonAds", "_image": SPR + "video"}], id=bid + "Video"),
    ], rect=bottom(430, (600, 150)), id=bid)


# The answer buttons sit at the bottom, where a banner ad shows: the panel rises clear of it.
level_panel = O("UIPanelLevel", [{"type": "UIPanelLevel", "container": ref("levelContent"),
                                  "_qbuttons": [ref("answer0"), ref("answer1"), ref("answerGold")]},
                                 {"type": "UIBannerSafeAreaPanel"}], [
    O("Container", kids=[quiz_button(0, -260), quiz_button(1, 260), golden_button()], id="levelContent", active=False)],
    id="levelPanel")


# One marker per level of the longest chapter (the crab, shark and piranha chapter has nine); they fit
# between the home button and the coin counter, the current one enlarged too.
STRIP_BARS = 9


def strip_bar(i):
    x = 30 + i * 62
    bid = "bar%d" % i
    return O("Bar%d" % i, [img(LOCKED, "btn_square"), {"type": "UILevelProgressBar", "imgColor": ref(bid),
                                                         "imgGlow": ref(bid + "Glow"), "txtLevel": ref(bid + "Num")}], [
        icon("Glow", "circle", centre(0, 0, (78, 78)), id=bid + "Glow", active=False),
        plain("Num", "", FULL, 32, True, DARK, id=bid + "Num"),
    ], rect=R((0, 1), pivot=(0.5, 1), pos=(x, -100), size=(56, 56)), id=bid)


def hint_button():
    """The skip-level button for a rewarded ad: slides in from level 5 on while an ad is ready."""
    return O("btnHint", [{"type": "UIButtonHint", "root": ref("hintRoot"), "animator": ref("hint"), "btnMain": ref("hintButton")},
                         animator("ui_hint")], [
        O("Root", kids=[
            button("btnSkip", FULL, None, GOLD, "pill", id="hintButton",
                   kids=[icon("Video", "video", R((0, 0.5), pivot=(0, 0.5), pos=(20, 0), size=(80, 80))),
                         label("Label", "btn_skip_level", R((0, 0), (1, 1), size=(-120, 0), pos=(50, 0)), 44, True, DARK)]),
        ], id="hintRoot", active=False),
    ], rect=R((1, 1), pivot=(1, 1), pos=(-30, -200), size=(380, 120)), id="hint")


def bubble_area():
    """The reward bubble drifting over the middle of the screen: x2 coins (entry 0, with coin counting) or a skip."""
    return O("BubbleArea", [{"type": "UIAdsBubble", "bubble": ref("bubbleButton"), "speed": 260, "mode": 0,
                             "x2Label": ref("bubbleX2Label"), "bubbleFader": ref("bubbleButton"),
                             "x2FlyPrefab": "templates/ui_coin", "path": ref("bubblePath"),
                             "types": [
                                 {"OnInit": [{"target": ref("bubbleArea"), "method": "InitX2Bonus"}],
                                  "OnClick": [{"target": ref("bubbleArea"), "method": "DoX2Bonus"}], "View": ref("bubbleX2")},
                                 {"OnInit": [{"target": ref("bubbleArea"), "method": "InitSkip"}],
                                  "OnClick": [{"target": ref("bubbleArea"), "method": "DoSkip"}], "View": ref("bubbleSkip")}]},
                            {"type": "BezierSpline", "autoHandles": True}], [
        O("btnBubble", [img("#7FDBFFCC", "circle", ray=True), {"type": "Button"}, {"type": "CanvasGroup", "alpha": 0}], [
            O("X2", [], [icon("Video", "video", centre(0, 45, (70, 70))), plain("Label", "x2", centre(0, -30, (160, 80)), 64, True, GOLD)],
              id="bubbleX2", active=False),
            O("Skip", [], [icon("Video", "video", centre(0, 45, (70, 70))),
                           label("Label", "btn_skip_level", centre(0, -30, (170, 70)), 30, True, DARK)],
              id="bubbleSkip", active=False),
            plain("X2Fly", "x2", centre(0, 0, (160, 80)), 64, True, GOLD, id="bubbleX2Label"),
        ], rect=centre(0, 0, (200, 200)), id="bubbleButton", active=False),
        O("Path", rect=centre(0, 0, (10, 10)), id="bubblePath"),
    ], rect=R((0, 0.3), (1, 0.8), size=(-240, -240)), id="bubbleArea")


progress_panel = O("UIPanelLevelProgress", [
    {"type": "UIPanelLevelProgress", "container": ref("progressContent"), "progress": ref("strip"), "btnHome": ref("home"),
     "animator": ref("progressPanel"), "adBreak": ref("adBreak"), "btnHint": ref("hint")}, animator("ui_progress")], [
    O("Container", kids=[
        button("btnHomeLevel", R((0, 1), pivot=(0, 1), pos=(30, -60), size=(150, 150)), None, PANEL, "btn_square", id="home",
               comps=[{"type": "UIButtonHome"}, on_click("home", "OnClickHandler")],
               kids=[icon("Icon", "house", centre(0, 0, (96, 96)))], active=False, button_type="UIButton"),
        O("Strip", [{"type": "CanvasGroup", "alpha": 0},
                    {"type": "UILevelProgressOld", "txtChapter": ref("chapterText"), "bars": [ref("bar%d" % i) for i in range(STRIP_BARS)],
                     "m_HighColor": GO, "m_WrongColor": DANGER, "m_LowColor": LOCKED, "m_MediumColor": GOLD,
                     "m_CurrentColor": CURRENT}],
          [plain("Chapter", "", R((0, 1), pivot=(0, 1), pos=(0, 0), size=(600, 70)), 48, True, align=3, id="chapterText")]
          + [strip_bar(i) for i in range(STRIP_BARS)],
          rect=R((0, 1), pivot=(0, 1), pos=(190, -40), size=(560, 200)), id="strip"),
        O("AdBreak", [img(DANGER, "pill")], [plain("Label", "", FULL, 48, True)], rect=top(270, (420, 100)),
          id="adBreak", active=False),
        bubble_area(),
        hint_button(),
    ], id="progressContent", active=False)], id="progressPanel")

money_counter = O("UIPanelMoneyCounter", [
    {"type": "UIPanelMoneyCounter", "container": ref("moneyContent"), "moneyAnimator": ref("moneyDisplay"),
     "x2Sign": ref("x2Sign"), "x2Label": ref("x2Label"), "flyAnimation": ref("moneyFly")}], [
    O("Container", [img(PANEL + "D8", "pill")], [
        O("Display", [{"type": "CanvasGroup", "alpha": 0},
                      {"type": "UIMoneyAnimator2", "txtMoney": ref("moneyText"), "iconMoney": ref("moneyCoin"),
                       "canvasGroup": ref("moneyDisplay")}], [
            # The coin pulses to 1.2 and the highlighted amount to 1.6 (1.3 punched by 0.3), both about their
            # centres: the amount's box is sized so that at those peaks it stays clear of the coin and on screen.
            icon("Coin", "coin", R((0, 0.5), pos=(56, 0), size=(80, 80)), id="moneyCoin"),
            O("Amount", [txt("0", 64, True, GOLD, 4, autoSize=True, fontSizeMin=30, fontSizeMax=64, wordWrap=False)],
              rect=R((0, 0), (0, 1), pos=(219, 0), size=(138, 0)), id="moneyText"),
        ], id="moneyDisplay"),
        # The badge sits left of the tickets pill (200 wide, 16 below this pill), clear of both counters'
        # numbers and of the chapter markers at the left.
        O("X2Sign", [img(GO, "pill")], [plain("Label", "x2", FULL, 44, True, DARK)],
          rect=R((1, 0), pivot=(1, 0.5), pos=(-212, -61), size=(90, 60)), id="x2Sign", active=False),
        # The flying "x2" starts at its holder's centre and grows to twice its size there: the holder is
        # under the tickets pill so the grown label covers neither counter and stays on screen.
        O("X2Fly", [], [plain("X2Label", "x2", centre(0, 0, (200, 90)), 72, True, GOLD, id="x2Label", active=False)],
          rect=R((0.5, 0), pivot=(0.5, 0.5), pos=(0, -220), size=(10, 10))),
    ], rect=R((1, 1), pivot=(1, 1), pos=(-30, -70), size=(310, 110)), id="moneyContent", active=False),
    O("FlyFrom", rect=centre(0, 0, (10, 10)), id="flyFrom"),
    O("Flight", [{"type": "UIMoneyFlyAnimation", "fromPosition": [{"startPosition": ref("flyFrom"), "roundPosition": ref("flyFrom")}],
                  "toPosition": ref("moneyCoin"), "flyItem": "templates/ui_coin", "score": ref("flyScore")}],
      [plain("Score", "", centre(0, 0, (500, 120)), 96, True, GOLD, id="flyScore", active=False)], id="moneyFly"),
])

fail_panel = O("UIPanelFail", [
    {"type": "UIPanelFail", "container": ref("failContent"), "imgBlocker": ref("failBlocker"), "imgGameOver": ref("failMark"),
     "closeBtn": ref("failClose"), "closeBtnCross": ref("failCross"), "WaitCloseBtnTime": 2.0, "WaitTapTime": 5.0,
     "WaitTime": 1.0, "backTimer": ref("failRing"), "mrecHolder": ref("mrecSlot")}], [
    O("Container", kids=[
        O("Blocker", [img("#000000", ray=True)], id="failBlocker", active=False),
        O("Splitter", [{"type": "VerticalSplitter", "selfControlled": ref("mrecSlot"), "filled": ref("failArea")}]),
        O("MrecSlot", [{"type": "UIMrecHolder"}], rect=R((0, 0), (1, 0), (0.5, 0), size=(0, 0)), id="mrecSlot"),
        O("Area", kids=[
            icon("Mark", "cross", centre(0, 120, (440, 440)), DANGER, id="failMark", active=False),
            label("Text", "level_failed", centre(0, -230, (960, 130)), 80, True),
            O("Ring", [{"type": "RingTimer", "text": ref("failRingText"), "ring": ref("failRingImg"), "maxTime": 7}], [
                O("Track", [img(WALL, "ring")]),
                O("Fill", [img("#50F37E", "ring", imageType=3, fillMethod=4, fillOrigin=2)], id="failRingImg"),
                plain("Seconds", "", FULL, 80, True, id="failRingText"),
            ], rect=centre(0, -470, (220, 220)), id="failRing", active=False),
            button("btnFailClose", centre(0, -700, (600, 160)), "btn_continue", id="failClose",
                   comps=[on_click("failPanel", "OnClick")], active=False),
            button("btnFailCross", R((1, 1), pivot=(1, 1), pos=(-40, -100), size=(140, 140)), None, PANEL, "btn_square",
                   id="failCross", comps=[on_click("failPanel", "OnClick")],
                   kids=[icon("X", "cross", centre(0, 0, (80, 80)))], active=False),
        ], rect=R((0, 0), (1, 1), (0.5, 0), size=(0, 0)), id="failArea"),
    ], id="failContent", active=False)], id="failPanel")


def no_ads_button(bid, rect):
    """Opens the no-ads quests; the dot lights when a quest was completed since they were last seen."""
    return O("btnNoAds", [{"type": "UIButtonNoAds", "btnMain": ref(bid + "Button"), "attentionIcon": ref(bid + "Dot")},
                          {"type": "UIButtonNoAdsAnimator"}], [
        button("Button", FULL, None, DANGER, "btn_square", id=bid + "Button",
               kids=[icon("Video", "video", centre(0, 0, (80, 80))), icon("Cross", "cross", centre(0, 0, (110, 110)), WHITE)]),
        icon("Dot", "circle", R((1, 1), pivot=(0.5, 0.5), pos=(-10, -10), size=(44, 44)), GOLD, id=bid + "Dot", active=False),
    ], rect=rect, id=bid)


def map_dot(name, x, color, text_id=None, size=110):
    kids = [plain("Num", "", FULL, 48, True, DARK, id=text_id)] if text_id else []
    return O(name, [img(color, "circle")], kids, rect=centre(x, 0, (size, size)))


def metronome_marker(name, text, angle, radius=130, shown=True):
    """A multiplier zone of the metronome's scale, on the arc the needle's tip sweeps (angles anticlockwise)."""
    a = math.radians(angle)
    kids = [plain("Label", text, FULL, 36, True, DARK)] if shown else []
    return O(name, [img(GOLD if text == "x2" else LOCKED, "pill")] if shown else [], kids,
             rect=centre(round(-radius * math.sin(a)), round(radius * math.cos(a)), (76, 46)), id="metro" + name)


# The metronome of the level-complete panel: a tap stops the swinging needle; stopped in the middle, the
# next level's coins count double. With the default angles the needle never rests in the middle zones, so
# only the centre and the outer zones are drawn.
METRO_ZONES = [("Centre", "x2", 0, True), ("MidLeft", "x1", 22, False), ("MidRight", "x1", -22, False),
               ("OuterLeft", "x1", 48, True), ("OuterRight", "x1", -48, True)]
metronome = O("Metronome", [img("#00000000", ray=True), {"type": "CanvasGroup"},
                            {"type": "MetronomeController", "m_Arrow": ref("metroNeedle")}], [
    label("Caption", "metronome_caption", top(0, (860, 50)), 40, False, CURRENT),
    O("Scale", kids=[metronome_marker(n, t, a, shown=v) for n, t, a, v in METRO_ZONES],
      rect=R((0.5, 0), pos=(0, 14), size=(10, 10))),
    O("Needle", [{"type": "SwingHelper", "m_multipliers": [ref("metro" + n) for n, _, _, _ in METRO_ZONES]}],
      [icon("Arrow", "arrow", FULL, DANGER)], rect=R((0.5, 0), pivot=(0.5, 0), pos=(0, 14), size=(36, 100)),
      id="metroNeedle"),
], rect=top(875, (860, 220)), id="metronome", active=False)

complete_panel = O("UIPanelCompleteLevel", [
    {"type": "UIPanelCompleteLevel", "btnNext": ref("btnNext"), "btnRestart": ref("btnRestart"), "btnHome": ref("btnHome"),
     "moneyAnimator": ref("completeTotalBg"), "txtMoneyForLevel": ref("completeWon"), "txtMoneyGlobal": ref("completeTotal"),
     "smartCounter": ref("completeSmart"), "container": ref("completeContent"), "skeleton": ref("completeFish"),
     "levelMap": ref("completeMap"), "AdFitter": ref("adFitter"), "btnNoAds": ref("completeNoAds")}, animator("ui_complete"),
    {"type": "UIMetronomeBonus", "metronome": ref("metronome"), "wonLabel": ref("metroWon"), "maxMultiplier": 2}], [
    O("Container", kids=[
        backdrop(),
        O("AdFitter", kids=[
            O("Card", [img(PANEL, ray=True)], [
                # Narrower than the card: the no-ads button keeps the top right corner.
                label("Title", "level_complete", top(40, (740, 130), -60), 96, True, GOLD, active=False),
                no_ads_button("completeNoAds", R((1, 1), pivot=(1, 1), pos=(-20, -20), size=(130, 130))),
                O("Map", [img(DEEP), {"type": "LevelMapCounter", "map": ref("completeMap"),
                                      "groupUpper": [ref("mapUp1"), ref("mapUp2")],
                                      "groupBottom": [ref("mapDown1"), ref("mapDown2")]}], [
                    O("Road", [img(WALL)], rect=centre(0, 0, (760, 18))),
                    map_dot("Before2", -330, GO, "mapUp2"),
                    map_dot("Before1", -165, GO, "mapUp1"),
                    map_dot("Here", 0, CURRENT, None, 170),
                    O("Fish", [img(WHITE, "fish"), {"type": "SkeletonAnimation", "skeletonData": "skeletons/level_end_fish"}],
                      rect=centre(0, 6, (150, 100)), id="completeFish"),
                    map_dot("After1", 165, LOCKED, "mapDown1"),
                    map_dot("After2", 330, LOCKED, "mapDown2"),
                ], rect=top(180, (860, 230)), id="completeMap", active=False),
                O("Smarter", kids=[
                    label("Caption", "smarter_than", top(0, (860, 70)), 52),
                    O("Percent", [txt("", 110, True, GOLD), {"type": "YouAreSmarterCounter"}], rect=top(70, (600, 140)),
                      id="completeSmart"),
                ], rect=top(425, (860, 220)), active=False),
                O("Coins", kids=[
                    icon("Coin", "coin", centre(-120, 50, (96, 96))),
                    plain("Won", "+50", R((0.5, 0.5), pivot=(0, 0.5), pos=(-60, 50), size=(300, 100)), 80, True, GOLD, align=3,
                          id="completeWon"),
                    O("Total", [img(DEEP, "pill"), {"type": "UIMoneyAnimator", "txtMoney": ref("completeTotal"),
                                                   "imgBackground": ref("completeTotalBg"), "icon": ref("completeTotalCoin")}], [
                        icon("Coin", "coin", R((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(64, 64)), id="completeTotalCoin"),
                        plain("Amount", "0", R((0, 0), (1, 1), size=(-100, 0), pos=(40, 0)), 52, True, WHITE, align=5,
                              id="completeTotal"),
                    ], rect=centre(0, -60, (300, 84)), id="completeTotalBg"),
                ], rect=top(645, (860, 220)), active=False),
                metronome,
                label("MetronomeWon", "metronome_won", top(930, (860, 110)), 56, True, GOLD, id="metroWon", active=False),
                O("Buttons", kids=[
                    button("btnNext", bottom(200, (600, 160)), "btn_next", id="btnNext"),
                    button("btnRestart", bottom(0, (280, 150), -160), "btn_restart", SECOND, "btn_answer",
                           text_color=WHITE, size=48, id="btnRestart"),
                    button("btnHome", bottom(0, (280, 150), 160), "btn_home", SECOND, "btn_answer", text_color=WHITE, size=48,
                           id="btnHome"),
                ], rect=R((0, 0), (1, 0), (0.5, 0), pos=(0, 40), size=(0, 360)), active=False),
            ], rect=R((0.5, 0.5), pos=(0, 0), size=(940, 1500))),
        ], rect=R((0, 0.22), (1, 1), size=(0, 0)), id="adFitter"),
    ], id="completeContent", active=False)])

gameover_panel = O("UIPanelGameover", [
    {"type": "UIPanelGameover", "btnHome": ref("gameoverHome"), "btnNoThanks": ref("gameoverNoThanks"),
     "btnContinueForMoney": ref("gameoverMoney"), "btnContinueForReward": ref("gameoverReward"),
     "moneyAnimator": ref("gameoverCoins"), "imgTimer": ref("gameoverTimer"), "txtTimer": ref("gameoverSeconds"),
     "txtNoThanks": ref("gameoverNoThanksText"), "smartCounter": ref("gameoverSmart")}, animator("ui_panel")], [
    O("Container", kids=[
        backdrop(),
        card((940, 1560), [
            label("Title", "game_over_title", top(40, (900, 130)), 96, True, DANGER),
            button("btnGameoverHome", R((0, 1), pivot=(0, 1), pos=(30, -190), size=(140, 140)), None, SECOND, "btn_square",
                   id="gameoverHome", kids=[icon("Icon", "house", centre(0, 0, (90, 90)))]),
            O("Coins", [img(DEEP, "pill"), {"type": "UIMoneyAnimator", "txtMoney": ref("gameoverCoinsText"),
                                           "imgBackground": ref("gameoverCoins"), "icon": ref("gameoverCoin")}], [
                icon("Coin", "coin", R((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(64, 64)), id="gameoverCoin"),
                # The amount is written out in full: room for nine digits, a longer one shrinks rather than
                # running under the coin.
                O("Amount", [txt("0", 52, True, WHITE, 5, autoSize=True, fontSizeMin=28, fontSizeMax=52, wordWrap=False)],
                  rect=R((0, 0), (1, 1), size=(-110, 0), pos=(45, 0)), id="gameoverCoinsText"),
            ], rect=R((1, 1), pivot=(1, 1), pos=(-30, -215), size=(400, 90)), id="gameoverCoins"),
            O("Timer", kids=[
                O("Track", [img(WALL, "ring")]),
                O("Fill", [img(GOLD, "ring", imageType=3, fillMethod=4, fillOrigin=2, fillAmount=0)], id="gameoverTimer"),
                plain("Seconds", "", FULL, 120, True, id="gameoverSeconds"),
            ], rect=top(350, (280, 280))),
            label("Caption", "smarter_than", top(650, (860, 60)), 44),
            O("Percent", [txt("", 72, True, GOLD), {"type": "YouAreSmarterCounter"}], rect=top(710, (600, 90)),
              id="gameoverSmart"),
            button("btnContinueVideo", bottom(540, (600, 150)), None, WHITE, "btn_wide_off", id="gameoverReward",
                   comps=[{"type": "UIButtonClaimReward", "spriteActive": SPR + "btn_wide_ready",
                           "spriteInactive": SPR + "btn_wide_off"}],
                   kids=[icon("Video", "video", R((0, 0.5), pivot=(0, 0.5), pos=(40, 0), size=(90, 90))),
                         label("Label", "btn_continue", R((0, 0), (1, 1), size=(-140, 0), pos=(60, 0)), 52, True, DARK)]),
            button("btnContinueCoins", bottom(370, (600, 150)), None, WHITE, "btn_wide_off", id="gameoverMoney",
                   comps=[{"type": "UIButtonContinueForMoney", "spriteActive": SPR + "btn_wide_ready",
                           "spriteInactive": SPR + "btn_wide_off", "txtCost": ref("gameoverCost")}],
                   kids=[label("Label", "btn_continue", R((0, 0), (0.6, 1), size=(0, 0)), 52, True, DARK),
                         icon("Coin", "coin", R((0.6, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(70, 70))),
                         plain("Cost", "200", R((0.6, 0), (1, 1), size=(-80, 0), pos=(40, 0)), 52, True, DARK, align=3,
                               id="gameoverCost")]),
            button("btnCoinsForVideo", bottom(220, (420, 130)), None, SECOND, "pill",
                   comps=[{"type": "UIButtonMoneyForReward", "targetMoneyGlobal": ref("gameoverCoin")}],
                   kids=[icon("Video", "video", R((0, 0.5), pivot=(0, 0.5), pos=(30, 0), size=(80, 80))),
                         plain("Plus", "+200", R((0, 0), (1, 1), size=(-200, 0), pos=(40, 0)), 52, True, GOLD),
                         icon("Coin", "coin", R((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(64, 64)))]),
            O("btnNoThanks", [img("#00000000", ray=True), {"type": "Button"}, {"type": "CanvasGroup"}], [
                plain("Label", "", FULL, 52, True, WHITE, id="gameoverNoThanksText")],
              rect=bottom(60, (560, 140)), id="gameoverNoThanks", active=False),
        ]),
    ], active=False)])


def simple_panel(type_name, kids, comp_extra=None, controller="ui_panel", id=None, container_id=None):
    comp = {"type": type_name}
    comp.update(comp_extra or {})
    return O(type_name, [comp, animator(controller)], [O("Container", kids=kids, active=False, id=container_id)], id=id)


load_panel = O("UIPanelLoadLevel", [
    {"type": "UIPanelLoadLevel", "m_container": ref("loadContent"), "m_progress": ref("loadFill"), "m_fish": ref("loadFish"),
     "m_noInternetPopUp": ref("loadPopup"), "m_btnImg": ref("loadRetry"), "m_btnClickColor": "#C8C8C8", "TIME_TO_LOAD": 0.5}], [
    O("Container", [img(DEEP, ray=True)], [
        label("Title", "game_title", top(420, (1000, 180)), 150, True, GOLD),
        label("Loading", "loading", centre(0, 170, (900, 90)), 56),
        O("Bar", [img(WALL, "bar")], rect=centre(0, -60, (820, 70))),
        O("Fill", [img(GO, "bar", imageType=3, fillMethod=0, fillOrigin=0, fillAmount=0)],
          [icon("Fish", "fish", centre(0, 90, (150, 100)), id="loadFish")], rect=centre(0, -60, (820, 70)), id="loadFill"),
        O("Popup", kids=[backdrop(), card((900, 720), [
            label("Title", "no_internet_title", top(60, (820, 120)), 72, True),
            O("Text", [txt("no_internet_text", 48, False, WHITE, 4, wordWrap=True), {"type": "UILocale", "key": "no_internet_text"}],
              rect=top(200, (820, 240))),
            button("btnRetry", bottom(60, (600, 150)), "btn_try_again", id="loadRetry",
                   comps=[on_click("loadPanel", "OnClickTryConnect")]),
        ])], id="loadPopup", active=False),
    ], id="loadContent", active=False)], id="loadPanel")

def quest_row(i):
    q = "quest%d" % i
    return O("Quest%d" % i, [img(DEEP, "pill")], [
        O("Caption", [txt("", 40, False, WHITE, 3, autoSize=True, fontSizeMin=24, fontSizeMax=40, wordWrap=False)],
          rect=R((0, 1), (1, 1), (0.5, 1), pos=(30, -10), size=(-220, 60)), id=q + "Caption"),
        O("Progress", kids=[
            O("Track", [img(WALL, "bar")]),
            O("Fill", [img(GO, "bar", imageType=3, fillMethod=0, fillOrigin=0, fillAmount=0)], id=q + "Bar"),
            plain("Text", "", FULL, 36, True, WHITE, id=q + "Text"),
        ], rect=R((0, 0), (1, 0), (0.5, 0), pos=(-70, 14), size=(-200, 56)), id=q + "Progress"),
        icon("Done", "check", R((1, 0.5), pivot=(1, 0.5), pos=(-30, 0), size=(100, 100)), GO, id=q + "Done", active=False),
        icon("Sparkle", "circle", R((1, 0.5), pivot=(1, 0.5), pos=(-20, 0), size=(130, 130)), "#FFD23F88", id=q + "Sparkle",
             active=False),
    ], rect=top(190 + i * 170, (900, 150)))


def quest(i, target):
    q = "quest%d" % i
    return {"questNumber": i, "progressBar": ref(q + "Bar"), "progressText": ref(q + "Text"),
            "progressObject": ref(q + "Progress"), "completeIcon": ref(q + "Done"), "myParticles": ref(q + "Sparkle"),
            "captiontext": ref(q + "Caption"), "targetValue": target}


# Targets: 10 wins in a row, level 30 (counted from 0), 30 minutes of play, 15 ads, 2 fivefold rewards.
QUEST_TARGETS = [10, 30, 1800, 15, 2]
no_ads = simple_panel("UIPanelNoAds", [backdrop(), card((960, 1300), [
    label("Title", "no_ads_title", top(40, (820, 130)), 80, True),
    O("Quests", kids=[quest_row(i) for i in range(5)], id="noAdsQuests"),
    O("AllDone", [txt("no_ads_all_completed", 56, True, GOLD, 4, wordWrap=True), {"type": "UILocale", "key": "no_ads_all_completed"}],
      rect=centre(0, 60, (860, 400)), id="noAdsAllDone", active=False),
    O("Down", kids=[], rect=R((0, 0), (1, 0), (0.5, 0), size=(0, 10)), id="noAdsDown"),
    button("btnClose", bottom(50, (600, 150)), "btn_ok", id="noAdsClose", comps=[on_click("noAds", "Hide")])])],
    comp_extra={"container": ref("noAdsContent"), "questsPanel": ref("noAdsQuests"), "txtAllCompleted": ref("noAdsAllDone"),
                "downPanelForHideAfterComplete": ref("noAdsDown"),
                "allQuests": [quest(i, t) for i, t in enumerate(QUEST_TARGETS)]},
    id="noAds", container_id="noAdsContent")

# The flappy game's panel: the pipes passed below the in-level bar and the tap-to-fly caption that shakes until the
# fish takes off. The panel shows and hides its container itself.
flappy = O("UIPanelLevelFlappy", [
    {"type": "UIPanelLevelFlappy", "container": ref("flappyContainer"), "txtTapToFly": ref("flappyTap"),
     "txtPipesPassed": ref("flappyCount")}], [
    O("Container", kids=[
        O("Score", [txt("0", 150, True)], [label("Caption", "flappy_pipes", R((0, 0), (1, 0), pivot=(0.5, 1), size=(0, 60)), 44)],
          rect=top(270, (600, 170)), id="flappyCount"),
        O("TapToFly", [txt("", 80, True, GOLD, wordWrap=True), {"type": "UILocale", "key": "flappy_tap_to_fly"}],
          rect=centre(0, -380, (940, 240)), id="flappyTap")], active=False, id="flappyContainer")])

# The main menu, level list, leaderboard, dialogs, tickets and waiting widgets: in their own file, run here
# with these building blocks.
_MENUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gen_interface_menus.py")
exec(compile(open(_MENUS).read(), _MENUS, "exec"))


def particles(name, pid, rect, rotation, colors, **kw):
    o = O(name, [dict({"type": "UIParticleSystem", "colors": colors}, **kw)], rect=rect, id=pid, active=False)
    o["rotation"] = rotation
    return o


FIREWORK = [GOLD, GO, "#FF7EB6", "#7FDBFF", WHITE]
fx_canvas = O("CanvasFX", [{"type": "Canvas", "renderMode": 1, "worldCamera": ref("uiCamera"), "sortingOrder": 20},
                           {"type": "CanvasScaler", "matchWidthOrHeight": 1}], [
    particles("FxLeft", "fxLeft", R((0, 0), pos=(140, 380), size=(40, 40)), -28, FIREWORK, startSpeed=1500, gravity=1300,
              burstCount=70, spreadAngle=30, startLifetime=1.6, startSize=22),
    particles("FxRight", "fxRight", R((1, 0), pos=(-140, 380), size=(40, 40)), 28, FIREWORK, startSpeed=1500, gravity=1300,
              burstCount=70, spreadAngle=30, startLifetime=1.6, startSize=22),
    particles("FxConfetti", "fxConfetti", R((0.5, 1), pos=(0, 40), size=(40, 40)), 180, FIREWORK, startSpeed=500,
              gravity=250, burstCount=120, spreadAngle=150, startLifetime=3.0, startSize=18, speedVariation=0.7),
] + [particles("FxBig%d" % i, "fxBig%d" % i, centre(x, y, (40, 40)), 0, FIREWORK, startSpeed=900, gravity=400,
               burstCount=110, spreadAngle=360, startLifetime=1.8, startSize=26)
     for i, (x, y) in enumerate([(-260, 420), (260, 300), (0, 620)])] + [
    O("CurrencyPool", [{"type": "Pool", "prefab": "templates/ui_currency"}], rect=centre(0, 0, (10, 10)), id="currencyPool"),
], id="canvasFX")

ui_root = {
    "name": "UIManager",
    "components": [{"type": "UIManager", "blocker": ref("blocker"), "imgFlash": ref("flash"), "imgFade": ref("fade"),
                    "waitPanel": ref("waitPanel"), "m_panelLeaderboard": ref("leaderboardPanel")}],
    "children": [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"id": "uiCamera", "name": "UICamera",
         "components": [{"type": "Camera", "orthographicSize": 9.6, "clearFlags": "Nothing", "cullingMask": 0, "depth": 50}]},
        {"id": "uiCameraPersp", "name": "UICameraPersp",
         "components": [{"type": "Camera", "orthographicSize": 9.0, "clearFlags": "Nothing", "cullingMask": 0, "depth": 51,
                         "enabled": False}]},
        O("Canvas", [{"type": "Canvas", "renderMode": 1, "worldCamera": ref("uiCamera"), "sortingOrder": 10},
                     {"type": "CanvasScaler", "matchWidthOrHeight": 1}, {"type": "UICanvasSafeArea"}], [
            # The tickets counter belongs to the in-level bar: it is drawn under the fail panel's darkening
            # like the money counter beside it.
            level_panel, progress_panel, money_counter, tickets, fail_panel, complete_panel, gameover_panel,
            main_menu, level_list, wait_bonus,
        ] + dialogs + [
            no_ads, leaderboard, boost_leaderboard, flappy, wait_panel, load_panel,
            simple_panel("UILoadingProgress", [label("Loading", "loading", bottom(200, (900, 90)), 56)]),
            O("UILoadingProgressSimple", [{"type": "UILoadingProgressSimple", "container": ref("simpleContent")}], [
                O("Container", [img(DEEP, ray=True)], [label("Loading", "loading", centre(0, 0, (900, 90)), 56)],
                  id="simpleContent", active=False)]),
            simple_panel("UIAdsLoadingProgress", [label("Loading", "loading", centre(0, 0, (900, 90)), 56)]),
            # The A/B group, in development builds only: under the in-level bar, clear of its counters.
            O("abTestLabel", [txt("", 48, False, WHITE, 0), {"type": "AB_TestLabel"}],
              rect=R((0, 1), pivot=(0, 1), pos=(40, -260), size=(600, 60))),
            O("Fade", [img("#00000000")], id="fade"),
            O("Flash", [img("#FFFFFF00")], id="flash"),
            O("Blocker", [img("#00000000", ray=True)], id="blocker", active=False),
            O("AdsSimulator", [{"type": "AdsSimulator", "container": ref("simContent"), "btnClose": ref("simClose"),
                                "text": ref("simText"), "timeLeft": ref("simTime")}], [
                O("Container", [img("#101820F2", ray=True)], [
                    label("Caption", "ad_simulated", top(300, (900, 100)), 56, True, LOCKED),
                    plain("Text", "", centre(0, 200, (960, 260)), 72, True, WHITE, id="simText"),
                    plain("TimeLeft", "", centre(0, -60, (600, 100)), 60, False, GOLD, id="simTime"),
                    O("btnAdsSimulatorClose", [img("#FFFFFF00", "btn_square", ray=True), {"type": "Button"}],
                      [icon("X", "cross", centre(0, 0, (90, 90)))],
                      rect=R((1, 1), pivot=(1, 1), pos=(-40, -100), size=(160, 160)), id="simClose"),
                ], id="simContent", active=False),
            ]),
        ]),
        fx_canvas,
        {"name": "CameraFX", "components": [{
            "type": "CameraFXController", "camUIOrtho": ref("uiCamera"), "camUIPersp": ref("uiCameraPersp"),
            "psLeft": ref("fxLeft"), "psRight": ref("fxRight"), "psConfetti": ref("fxConfetti"),
            "psBigFirewokrs": [ref("fxBig0"), ref("fxBig1"), ref("fxBig2")], "poolCurrency": ref("currencyPool"),
            "canvasFX": ref("canvasFX")}]},
        # The developer tools of debug and development builds (tools/), on a canvas of their own above the rest.
        {"prefab": "managers/debugtools"},
    ],
}
write("managers/uimanager.json", ui_root,
      "The persistent interface, written by scripts/gen_interface.py: the interface manager and every panel it shows, "
      "drawn by the interface camera (which sees no world layer), the screen effects over them.")
