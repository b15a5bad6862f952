"""The main menu with its options panel, the level list and its chapter tiles, the leaderboard with
its row template, the dialogs, the tickets counter and the waiting widgets: run by
scripts/gen_interface.py, which runs this file with its building blocks (O, button, label...) and places
these on the interface manager's canvas."""
# --- Animators ---------------------------------------------------------------------------------------

write("animators/ui_leaderboard.json", {
    "defaultState": "Idle",
    "states": [
        state("Idle", 0.0),
        state("Step1", 0.6, {"Container/Card/GroupThermo": [[0, True]]}, [(0.6, "ActivateThermo")]),
        state("LoseBonus", 0.6, {"Container/Card/Chest": [[0, True]]}, [(0.6, "FinalStep2")]),
        state("HideHome", 0.6, {"Container/Card/btnLeaderHome": [[0, True], [0.3, False]]}, [(0.6, "FinalStep2")]),
        state("ShowLeader", 0.4, {"Container/Card/GroupLeader": [[0, True]], "Container/Card/Chest": [[0.2, False]]}),
        state("Show", 0.5, None, [(0.5, "OnShowComplete")]),
        state("ShowButtons", 0.4, None, [(0.4, "OnShowButtonsComplete")]),
        state("StopThermo", 0.4, None, [(0.4, "OnStopThermoComplete")]),
        state("Final", 0.4, None, [(0.4, "OnFinalComplete")]),
        state("Hide", 0.3, None, [(0.3, "OnHideComplete")]),
    ]}, "The leaderboard panels: each step's clip calls the panel's next step at its end.")

write("animators/ui_leaderboard_boost.json", {
    "defaultState": "Idle",
    "states": [
        state("Idle", 0.0),
        state("Show", 0.5, None, [(0.5, "OnShowComplete")]),
        state("ShowButtons", 0.4, {"Container/Card/Offer": [[0, True]]}, [(0.4, "OnShowButtonsComplete")]),
        state("StopThermo", 0.4, None, [(0.4, "OnStopThermoComplete")]),
        state("LoseBonus", 0.4, {"Container/Card/Offer": [[0, True], [0.4, False]]}, [(0.4, "OnLoseBonusComplete")]),
        state("Final", 0.4, {"Container/Card/Offer": [[0, True], [0.4, False]]}, [(0.4, "OnFinalComplete")]),
        state("Hide", 0.3, None, [(0.3, "OnHideComplete")]),
    ]}, "The boost leaderboard: the end of each state calls the panel's next step.")

write("animators/ui_wait_bonus.json", {
    "defaultState": "Idle",
    "states": [
        state("Idle", 0.0),
        state("Show", 0.4, None, [(0.4, "OnShowComplete")]),
        state("Hide", 0.3, None, [(0.3, "OnHideComplete")]),
    ]}, "The bonus-wait panel: the ends of its show and hide clips.")

# --- Main menu and options ---------------------------------------------------------------------------


def cell(name, cid, comps, kids):
    """One 160 x 160 item of the options column (the layout stacks the active ones, 180 apart)."""
    return O(name, comps + [{"type": "CanvasGroup", "alpha": 0}], kids,
             rect=R((0.5, 1), pivot=(0.5, 1), size=(160, 160)), id=cid)


def toggle(name, tid, key):
    return cell(name, tid, [img(SECOND, "btn_square", ray=True), {"type": "Button"},
                            {"type": "UIToggleButton", "imgMain": ref(tid + "Dot"), "spriteOn": "sprites/ui/check",
                             "spriteOff": "sprites/ui/cross"}], [
        icon("Dot", "check", centre(0, 18, (90, 90)), id=tid + "Dot"),
        label("Label", key, R((0.5, 0), pivot=(0.5, 0), pos=(0, 8), size=(150, 40)), 28, True, WHITE),
    ])


options = O("UIPanelOptions", [{"type": "UIPanelOptions", "trImageBG": ref("optPlate"), "btnSettings": ref("optGear"),
                                "btnSound": ref("optSound"), "btnVibro": ref("optVibro"), "btnRateme": ref("optRate"),
                                "txtVersion": ref("optVersion"), "txtProfile": ref("optProfile"),
                                "cameraUI": ref("uiCamera")}], [
    O("Plate", [img(PANEL + "E6", "btn_square"), {"type": "CanvasGroup", "alpha": 0}],
      rect=R((0, 1), pivot=(0, 1), pos=(0, 0), size=(180, 180)), id="optPlate"),
    O("Column", [{"type": "VerticalLayoutGroup", "spacing": 20, "padding": [0, 0, 0, 190], "childControlHeight": False,
                  "childControlWidth": False, "childForceExpandWidth": False, "childAlignment": 1}], [
        toggle("btnVibro", "optVibro", "settings_vibration"),
        toggle("btnSound", "optSound", "settings_sound"),
        cell("Version", "optVersion", [txt("", 30, True, WHITE, 4, wordWrap=True)], []),
        cell("btnRateme", "optRate", [img(GOLD, "btn_square", ray=True), {"type": "Button"}], [
            icon("Star", "star", centre(0, 18, (90, 90)), DARK),
            label("Label", "btn_rate_us", R((0.5, 0), pivot=(0.5, 0), pos=(0, 8), size=(150, 40)), 28, True, DARK)]),
    ], rect=R((0, 1), pivot=(0, 1), pos=(0, 0), size=(180, 1000))),
    O("Profile", [txt("", 28, False, CURRENT, 4, autoSize=True, fontSizeMin=14, fontSizeMax=28, wordWrap=False)],
      rect=R((0, 1), pivot=(0, 0.5), pos=(0, -1790), size=(1020, 50)), id="optProfile"),
    button("btnSettings", R((0, 1), pivot=(0.5, 0.5), pos=(90, -90), size=(150, 150)), None, SECOND, "btn_square",
           id="optGear", kids=[icon("Gear", "gear", centre(0, 0, (110, 110)))]),
], rect=R((0, 1), pivot=(0, 1), pos=(30, -60), size=(180, 180)))

main_menu = O("UIPanelMainMenu", [{"type": "UIPanelMainMenu", "btnPlay": ref("menuPlay"), "txtLevel": ref("menuLevel"),
                                   "txtPlay": ref("menuPlayText"), "btnLevelList": ref("menuList"),
                                   "btnReef": ref("menuReef"), "btnSkins": ref("menuSkins"),
                                   "moneyAnimator": ref("menuCoins")},
                                  animator("ui_menu")], [
    O("Container", [img(DEEP, ray=True), {"type": "UINotchPanel"}], [
        label("Title", "game_title", top(300, (1000, 180)), 150, True, GOLD),
        icon("Fish", "fish", centre(0, 150, (480, 320))),
        plain("Level", "", centre(0, -180, (900, 110)), 80, True, id="menuLevel"),
        O("btnPlay", [img(GO, "btn_wide", ray=True), {"type": "Button"}], [
            O("Label", [txt("btn_play", 64, True, DARK, 4, autoSize=True, fontSizeMin=35, fontSizeMax=64, wordWrap=False),
                        {"type": "UILocale", "key": "btn_play"}], id="menuPlayText")],
          rect=centre(0, -420, (600, 170)), id="menuPlay"),
        button("btnLevelList", centre(0, -640, (600, 150)), "btn_levels", SECOND, text_color=WHITE, id="menuList"),
        button("btnReef", centre(-160, -830, (280, 130)), "btn_reef", PANEL, "btn_answer", text_color=LOCKED, size=44,
               id="menuReef", comps=[on_click("mainMenu", "OnClickReef")]),
        button("btnSkins", centre(160, -830, (280, 130)), "btn_skins", PANEL, "btn_answer", text_color=LOCKED, size=44,
               id="menuSkins", comps=[on_click("mainMenu", "OnClickSkins")]),
        O("Coins", [img(PANEL, "pill"), {"type": "UIMoneyAnimator", "txtMoney": ref("menuCoinsText"),
                                        "imgBackground": ref("menuCoins"), "icon": ref("menuCoin")}], [
            icon("Coin", "coin", R((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(64, 64)), id="menuCoin"),
            plain("Amount", "0", R((0, 0), (1, 1), size=(-100, 0), pos=(40, 0)), 52, True, GOLD, align=5, id="menuCoinsText"),
        ], rect=R((1, 1), pivot=(1, 1), pos=(-30, -70), size=(300, 100)), id="menuCoins"),
        options,
    ], active=False)], id="mainMenu")

# --- Level list --------------------------------------------------------------------------------------


def level_button(i, bid):
    return O("Level%d" % i, [img("#00000000", ray=True), {"type": "Button"},
                             {"type": "UILevelButton", "txtLevel": ref(bid + "Num"), "imgBG": ref(bid + "Bg"),
                              "imgLock": ref(bid + "Lock")}], [
        O("Bg", [{"type": "Image", "sprite": "sprites/btn_level_normal", "color": WHITE}], id=bid + "Bg"),
        plain("Num", "", FULL, 60, True, WHITE, id=bid + "Num"),
        icon("Lock", "lock", centre(0, 0, (80, 80)), LOCKED, id=bid + "Lock", active=False),
    ], rect=R((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(150, 150)))


def story_button(bid):
    return O("Story", [{"type": "Button"}, {"type": "Image", "color": "#00000000", "raycastTarget": True},
                       {"type": "UIStoryButton", "imgStory": ref(bid + "Img")}], [
        O("Film", [{"type": "Image", "sprite": "sprites/level_movie_lock", "color": WHITE}], id=bid + "Img"),
    ], rect=R((0, 0.5), pivot=(0, 0.5), pos=(0, 0), size=(150, 150)))


def place(o, x):
    o["rect"]["anchoredPosition"] = [x, 0]
    return o


# A tile: the caption, a first row with four level buttons and a story slot (never a level), and a second
# row of six level buttons for the chapters of five levels or more.
tile_row_one = O("RowOne", [img(PANEL, "panel"), {"type": "UIChapterGroupBackground"}], [
    place(level_button(i, "r1b%d" % i), 24 + i * 160) for i in range(4)] + [place(story_button("r1s"), 24 + 4 * 160)],
    rect=R((0, 1), (1, 1), (0.5, 1), pos=(0, -110), size=(-40, 240)), id="rowOne")
tile_row_two = O("RowTwo", [img(PANEL, "panel"), {"type": "UIChapterGroupBackground"}], [
    place(level_button(i, "r2b%d" % i), 24 + i * 160) for i in range(6)],
    rect=R((0, 1), (1, 1), (0.5, 1), pos=(0, -390), size=(-40, 240)), id="rowTwo")
write("templates/ui_chapter_item.json", O("ChapterItem", [
    {"type": "LayoutElement", "preferredHeight": 450},
    {"type": "UIChapterItem", "spriteBackground": "sprites/ui/panel", "groupButtonsOne": ref("rowOne"),
     "groupButtonsTwo": ref("rowTwo"), "txtChapter": ref("tileCaption")}], [
    plain("Caption", "", R((0, 1), (1, 1), (0.5, 1), pos=(0, -10), size=(-40, 90)), 60, True, GOLD, id="tileCaption", align=3),
    tile_row_one, tile_row_two,
], rect=R((0, 1), (1, 1), (0.5, 1), size=(0, 450))),
    "One chapter of the level list: its caption and one or two rows of level buttons (the story slot of the first "
    "row never holds a level).")

level_list = O("UIPanelLevelList", [{"type": "UIPanelLevelList", "btnBack": ref("listBack"),
                                     "itemTemplate": "templates/ui_chapter_item", "chapterItemsRoot": ref("listContent"),
                                     "storyButton": ref("listStory"), "storyName": "intro"},
                                    animator("ui_menu")], [
    O("Container", [img(DEEP, ray=True), {"type": "UINotchPanel"}], [
        label("Title", "levels_title", top(120, (1000, 150)), 110, True),
        O("Story", [{"type": "Button"}, {"type": "Image", "color": "#00000000", "raycastTarget": True},
                    {"type": "UIStoryButton", "imgStory": ref("listStoryImg")}], [
            O("Film", [{"type": "Image", "sprite": "sprites/level_movie", "color": WHITE}], id="listStoryImg"),
            label("Label", "btn_story", R((0.5, 0), pivot=(0.5, 1), pos=(0, -4), size=(300, 50)), 36, True, CURRENT),
        ], rect=R((1, 1), pivot=(1, 1), pos=(-50, -110), size=(130, 130)), id="listStory"),
        O("Scroll", [{"type": "RectMask2D"}, {"type": "ScrollRect", "content": ref("listContent"), "viewport": ref("listView"),
                                             "horizontal": False, "vertical": True}], [
            O("Content", [{"type": "VerticalLayoutGroup", "spacing": 30, "childControlHeight": True,
                           "childForceExpandHeight": False, "padding": [0, 40, 0, 0]},
                          {"type": "ContentSizeFitter", "verticalFit": 2}],
              rect=R((0, 1), (1, 1), (0.5, 1), size=(0, 0)), id="listContent"),
        ], rect=R((0, 0), (1, 1), size=(-60, -640), pos=(0, -20)), id="listView"),
        # The hand shows that the list slides up to the later chapters; it takes no touches.
        O("TutorHand", [{"type": "TutorHand", "skeletonHand": ref("listHandSkeleton")}], [
            O("Hand", [img("#FFFFFFC0", "circle"), {"type": "SkeletonAnimation", "skeletonData": "skeletons/tutorial_hand"}],
              [icon("Arrow", "arrow", top(-70, (48, 72)), WHITE)], id="listHandSkeleton"),
        ], rect=R((1, 0), pivot=(0.5, 0.5), pos=(-170, 560), size=(110, 110)), id="listHand"),
        button("btnBack", bottom(120, (600, 150)), "btn_back", SECOND, text_color=WHITE, id="listBack"),
    ], active=False)])

# --- Leaderboard -------------------------------------------------------------------------------------

# While the player's row floats over the table during a roll it is drawn 1.25 times its size: at this
# width it still fits inside the 940-wide leaderboard card with a margin on each side.
LB_ROW_WIDTH = 720

write("templates/ui_leader_row.json", O("LeaderRow", [
    img(SECOND, "pill"),
    {"type": "LeaderBoardUser", "m_positionText": ref("rowPos"), "m_nameText": ref("rowName"),
     "m_scoreText": ref("rowScore"), "m_user": ref("rowMe"), "FlyTarget": ref("rowFly")}], [
    O("Me", [img(GOLD + "55", "pill")], id="rowMe"),
    O("Position", [txt("#1", 40, True, GOLD, 3, autoSize=True, fontSizeMin=24, fontSizeMax=40, wordWrap=False)],
      rect=R((0, 0), (0, 1), (0, 0.5), pos=(24, 0), size=(180, 0)), id="rowPos"),
    O("Name", [txt("", 40, False, WHITE, 3, richText=True, wordWrap=False)],
      rect=R((0, 0), (1, 1), (0, 0.5), pos=(214, 0), size=(-414, 0)), id="rowName"),
    plain("Score", "", R((1, 0), (1, 1), (1, 0.5), pos=(-40, 0), size=(220, 0)), 40, True, GOLD, id="rowScore", align=5),
    O("Fly", rect=R((1, 0.5), pivot=(1, 0.5), pos=(-14, 0), size=(48, 48)), id="rowFly"),
], rect=R((0, 1), pivot=(0.5, 1), size=(LB_ROW_WIDTH, 85))),
    "One row of the leaderboard: position, flag and name; the player's row also shows the score and a highlight.")


def zone(i, mult, colour):
    x = -256 + i * 128
    return O("Zone%d" % i, [img(colour, "btn_square")], [plain("Label", "x%d" % mult, FULL, 48, True, DARK)],
             rect=centre(x, 0, (120, 90)))


# The arrow runs along a straight path just under the row of zones and points up at the zone it
# stands on; the path's ends meet the row's ends, so the zone under the arrow is the one the code reads.
THERMO_ARROW_Y = -92

thermo = O("Thermometer", [{"type": "UITermometer", "arrowPath": ref("thermoPath"), "arrow": ref("thermoArrow"),
                            "stateActive": ref("thermoOn"), "stateInActive": ref("thermoOff"), "button": ref("thermoTap")}], [
    O("Tap", [img("#00000000", ray=True), {"type": "Button"}], id="thermoTap"),
    O("Active", [img("#00000000")], [zone(i, m, c) for i, (m, c) in enumerate(
        [(2, "#7FDBFF"), (3, GO), (5, GOLD), (3, GO), (2, "#7FDBFF")])], id="thermoOn"),
    O("Inactive", [img("#00000000")], [zone(i, m, LOCKED) for i, m in enumerate([2, 3, 5, 3, 2])], id="thermoOff",
      active=False),
    O("Path", [{"type": "BezierSpline", "points": [[-320, THERMO_ARROW_Y], [-160, THERMO_ARROW_Y], [0, THERMO_ARROW_Y],
                                                   [160, THERMO_ARROW_Y], [320, THERMO_ARROW_Y]]}],
      rect=centre(0, 0, (10, 10)), id="thermoPath"),
    icon("Arrow", "arrow", centre(0, THERMO_ARROW_Y, (56, 84)), WHITE, id="thermoArrow"),
], rect=centre(0, 0, (680, 260)), id="thermo")

# The title stays centred on the 940-wide card and clear of the home button in its top left corner
# (24 in, 130 wide) on both sides; a longer translation shrinks to this width.
LB_TITLE_WIDTH = 940 - 2 * (24 + 130 + 16)

LB = "Container/Card/"
leaderboard = O("UIPanelLeaderboard", [
    {"type": "UIPanelLeaderboardNew", "container": ref("lbContent"), "table": ref("lbTable"),
     "rowTemplate": "templates/ui_leader_row", "btnHome": ref("lbHome"), "btnReward": ref("lbClaim"),
     "btnLoseBonus": ref("lbLose"), "btnSkip": ref("lbSkip"), "groupThermo": ref("lbThermo"),
     "groupLeader": ref("lbLeader"), "moneyText": ref("lbMoneyText"), "leaderMoney": ref("lbLeaderMoney"),
     "thermometer": ref("thermo"), "scores": ref("lbScores"), "chest": ref("lbChest"), "mFlyAnim": ref("lbFly"),
     "scoreFrom": ref("lbScoreFrom"), "scoreTo": ref("lbScoreTo")},
    animator("ui_leaderboard")], [
    O("Container", [{"type": "UINotchPanel"}], [
        backdrop(),
        O("Card", [img(PANEL, ray=True)], [
            label("Title", "lb_title", top(30, (LB_TITLE_WIDTH, 120)), 84, True),
            button("btnLeaderHome", R((0, 1), pivot=(0, 1), pos=(24, -24), size=(130, 130)), None, SECOND, "btn_square",
                   id="lbHome", kids=[icon("Icon", "house", centre(0, 0, (86, 86)))]),
            O("ScoreFrom", rect=top(170, (10, 10)), id="lbScoreFrom"),
            O("ScoreTo", rect=top(330, (10, 10)), id="lbScoreTo"),
            O("GroupThermo", kids=[
                label("Caption", "lb_multiply", top(270, (860, 70)), 48, False, CURRENT),
                O("ThermoHolder", kids=[thermo], rect=top(360, (700, 280))),
                button("btnClaim", top(700, (620, 160)), None, WHITE, "btn_wide_off", id="lbClaim",
                       comps=[{"type": "UIButtonLeaderboardClaimReward", "spriteActive": "sprites/ui/btn_wide_ready",
                               "spriteInactive": "sprites/ui/btn_wide_off", "txtMoneyValue": ref("lbClaimText"),
                               "normalState": ref("lbClaimNormal"), "videoSign": ref("lbClaimVideo")}],
                       kids=[O("Normal", kids=[
                           icon("Video", "video", R((0, 0.5), pivot=(0, 0.5), pos=(30, 0), size=(100, 100)), id="lbClaimVideo"),
                           icon("Coin", "coin", R((0, 0.5), pivot=(0, 0.5), pos=(150, 0), size=(80, 80))),
                           plain("Amount", "---", R((0, 0), (1, 1), size=(-260, 0), pos=(110, 0)), 60, True, DARK, id="lbClaimText"),
                       ], id="lbClaimNormal")]),
                button("btnLoseBonus", top(900, (560, 130)), "btn_lose_it", "#00000000", "pill", text_color=WHITE, size=48,
                       id="lbLose", active=False),
                plain("MoneyText", "0", top(0, (10, 10)), 10, id="lbMoneyText", active=False),
            ], rect=FULL, id="lbThermo"),
            O("GroupLeader", kids=[
                O("Viewport", [{"type": "RectMask2D"}, img(DEEP)], [
                    O("Table", [{"type": "VerticalLayoutGroup", "spacing": 10, "childControlHeight": False,
                                 "childControlWidth": True, "childForceExpandWidth": True}],
                      rect=R((0.5, 0), pivot=(0.5, 1), pos=(0, 620), size=(LB_ROW_WIDTH, 20000)), id="lbTable"),
                ], rect=top(330, (LB_ROW_WIDTH + 20, 680))),
                plain("LeaderMoney", "0", top(0, (10, 10)), 10, id="lbLeaderMoney", active=False),
            ], rect=FULL, id="lbLeader", active=False),
            icon("Chest", "chest", top(1060, (200, 160)), id="lbChest", active=False),
            O("Scores", [img(DEEP, "pill"), {"type": "CanvasGroup"},
                         {"type": "UIMoneyAnimator2", "txtMoney": ref("lbScoresText"), "iconMoney": ref("lbScoresCoin"),
                          "canvasGroup": ref("lbScores")}], [
                icon("Coin", "coin", R((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(80, 80)), id="lbScoresCoin"),
                plain("Amount", "0", R((0, 0), (1, 1), size=(-110, 0), pos=(45, 0)), 64, True, GOLD, id="lbScoresText"),
            ], rect=top(170, (360, 100)), id="lbScores"),
            button("btnSkip", R((1, 0), pivot=(1, 0), pos=(-30, 30), size=(260, 120)), "btn_skip", SECOND, "pill",
                   text_color=WHITE, size=48, id="lbSkip", active=False),
            O("Flight", [{"type": "UIMoneyFlyAnimation",
                          "fromPosition": [{"startPosition": ref("lbScoresCoin"), "roundPosition": ref("lbScoresCoin")}],
                          "flyItem": "templates/ui_coin"}], id="lbFly"),
            O("FastRoll", [{"type": "MultiTapController",
                            "TapEvent": [{"target": ref("leaderboardPanel"), "method": "IncreaseRollPlayerList"}]}]),
        ], rect=centre(0, 0, (940, 1500))),
    ], id="lbContent", active=False)], id="leaderboardPanel")


def leader_table(prefix, y):
    return O("Viewport", [{"type": "RectMask2D"}, img(DEEP)], [
        O("Table", [{"type": "VerticalLayoutGroup", "spacing": 10, "childControlHeight": False, "childControlWidth": True,
                     "childForceExpandWidth": True}],
          rect=R((0.5, 0), pivot=(0.5, 1), pos=(0, 620), size=(LB_ROW_WIDTH, 20000)), id=prefix + "Table"),
    ], rect=top(y, (LB_ROW_WIDTH + 20, 680)))


def amount(name, aid, y, active=True):
    return O(name, [img(DEEP, "pill"), {"type": "CanvasGroup"},
                    {"type": "UIMoneyAnimator2", "txtMoney": ref(aid + "Text"), "iconMoney": ref(aid + "Coin"),
                     "canvasGroup": ref(aid)}], [
        icon("Coin", "coin", R((0, 0.5), pivot=(0, 0.5), pos=(14, 0), size=(80, 80)), id=aid + "Coin"),
        plain("Amount", "0", R((0, 0), (1, 1), size=(-110, 0), pos=(45, 0)), 64, True, GOLD, id=aid + "Text"),
    ], rect=top(y, (360, 100)), id=aid, active=active)


def debug_toggle(name, tid, text, x):
    """One of the developer's factor-mode toggles: its check shows while it is on."""
    return O(name, [img(SECOND, "btn_square", ray=True), {"type": "Toggle", "graphic": ref(tid + "Check")}], [
        O("Check", [img(GO + "AA", "btn_square")], id=tid + "Check"),
        plain("Label", text, FULL, 30, True, WHITE),
    ], rect=R((0, 1), pivot=(0, 1), pos=(x, 0), size=(110, 70)), id=tid)


def debug_quest(number, x):
    """Completes one no-ads quest at once (the developer's shortcut)."""
    click = {"type": "ButtonOnClick", "onClick": [{"target": ref("boostPanel"), "method": "ClickOnDebugCompleteAll",
                                                   "argument": str(number)}]}
    return button("Quest%d" % number, R((0, 1), pivot=(0, 1), pos=(x, -80), size=(110, 70)), None, DANGER, "btn_square",
                  comps=[click], kids=[
                      plain("Label", "Q%d" % (number + 1), FULL, 30, True, WHITE)])


# The developer's controls of the boost leaderboard (debug builds only): the position formula's toggles
# with their apply button, and a button per no-ads quest that completes it, with the quests' attention dot.
boost_debug = O("DebugTools", [{"type": "UIDebugFactorButtons", "NormalMode": ref("dbgNormal"), "Form2Mode": ref("dbgForm2"),
                                "ExpMode": ref("dbgExp"), "LinearMode": ref("dbgLinear"), "Apply": ref("dbgApply")}], [
    debug_toggle("Normal", "dbgNormal", "N", 0),
    debug_toggle("Form2", "dbgForm2", "F2", 120),
    debug_toggle("Exp", "dbgExp", "E", 240),
    debug_toggle("Linear", "dbgLinear", "L", 360),
    button("btnApply", R((0, 1), pivot=(0, 1), pos=(480, 0), size=(180, 70)), None, GO, "pill", id="dbgApply",
           kids=[plain("Label", "Apply", FULL, 30, True, DARK)]),
] + [debug_quest(n, 120 * i) for i, n in enumerate([0, 2, 3, 4])] + [
    icon("Attention", "circle", R((0, 1), pivot=(0, 1), pos=(495, -92), size=(44, 44)), GOLD, id="blbAttention",
         active=False),
], rect=R((0, 1), pivot=(0, 1), pos=(70, -10), size=(660, 150)), id="blbDebug", active=False)

# The boost variant, for a publisher whose id is BOOST: the coins roll into the table at every visit and
# a tap on the field speeds the game up while it animates.
boost_thermo = O("Thermometer", [{"type": "UITermometer", "arrowPath": ref("bthermoPath"), "arrow": ref("bthermoArrow"),
                                  "stateActive": ref("bthermoOn"), "stateInActive": ref("bthermoOff"),
                                  "button": ref("bthermoTap")}], [
    O("Tap", [img("#00000000", ray=True), {"type": "Button"}], id="bthermoTap"),
    O("Active", [img("#00000000")], [zone(i, m, c) for i, (m, c) in enumerate(
        [(2, "#7FDBFF"), (3, GO), (5, GOLD), (3, GO), (2, "#7FDBFF")])], id="bthermoOn"),
    O("Inactive", [img("#00000000")], [zone(i, m, LOCKED) for i, m in enumerate([2, 3, 5, 3, 2])], id="bthermoOff",
      active=False),
    O("Path", [{"type": "BezierSpline", "points": [[-320, THERMO_ARROW_Y], [-160, THERMO_ARROW_Y], [0, THERMO_ARROW_Y],
                                                   [160, THERMO_ARROW_Y], [320, THERMO_ARROW_Y]]}],
      rect=centre(0, 0, (10, 10)), id="bthermoPath"),
    icon("Arrow", "arrow", centre(0, THERMO_ARROW_Y, (56, 84)), WHITE, id="bthermoArrow"),
], rect=top(1030, (680, 260)), id="bthermo", active=False)

boost_leaderboard = O("UIPanelLeaderboard_[BOOST]", [
    {"type": "UIPanelLeaderboardOld", "container": ref("blbContent"), "table": ref("blbTable"),
     "rowTemplate": "templates/ui_leader_row", "txtLevel": ref("blbTitle"), "btnReward": ref("blbClaim"),
     "btnLose": ref("blbLose"), "termometer": ref("bthermo"), "btnContinue": ref("blbContinue"),
     "clickTarget": ref("blbField"), "money": ref("blbMoney"), "moneyBonus": ref("blbBonus"), "btnHome": ref("blbHome"),
     "mFlyAnim": ref("blbFly"), "attentionIcon": ref("blbAttention"), "factorButtons": ref("blbDebug")},
    animator("ui_leaderboard_boost"), {"type": "DebugObjectsActivator", "GO": [ref("blbDebug")]}], [
    O("Container", [{"type": "UINotchPanel"}], [
        backdrop(),
        O("Field", [img("#00000000", ray=True), {"type": "Button"}], id="blbField"),
        boost_debug,
        O("Card", [img(PANEL)], [
            O("Title", [txt("", 84, True, WHITE, 4, autoSize=True, fontSizeMin=46, fontSizeMax=84, wordWrap=False)],
              rect=top(30, (LB_TITLE_WIDTH, 120)), id="blbTitle"),
            button("btnBoostHome", R((0, 1), pivot=(0, 1), pos=(24, -24), size=(130, 130)), None, SECOND, "btn_square",
                   id="blbHome", kids=[icon("Icon", "house", centre(0, 0, (86, 86)))], active=False),
            amount("Money", "blbMoney", 170),
            leader_table("blb", 300),
            O("Offer", kids=[
                amount("Bonus", "blbBonus", 1000),
                O("ThermoHolder", kids=[boost_thermo], rect=FULL),
                button("btnClaim", top(1300, (620, 140)), None, WHITE, "btn_wide_off", id="blbClaim",
                       comps=[{"type": "UIButtonLeaderboardClaimReward", "spriteActive": "sprites/ui/btn_wide_ready",
                               "spriteInactive": "sprites/ui/btn_wide_off", "txtMoneyValue": ref("blbClaimText"),
                               "normalState": ref("blbClaimNormal"), "videoSign": ref("blbClaimVideo")},
                              {"type": "CanvasGroup"}],
                       kids=[O("Normal", kids=[
                           icon("Video", "video", R((0, 0.5), pivot=(0, 0.5), pos=(30, 0), size=(100, 100)), id="blbClaimVideo"),
                           plain("Amount", "---", R((0, 0), (1, 1), size=(-160, 0), pos=(60, 0)), 60, True, DARK,
                                 id="blbClaimText")], id="blbClaimNormal")], active=False),
                button("btnLoseBoost", top(1430, (500, 90)), "btn_lose_it", "#00000000", "pill", text_color=WHITE, size=44,
                       id="blbLose", comps=[{"type": "CanvasGroup"}], active=False),
            ], rect=FULL, active=False),
            button("btnContinue", R((0.5, 0), pivot=(0.5, 0), pos=(0, 30), size=(500, 120)), "btn_continue", GO,
                   id="blbContinue", active=False),
            O("Flight", [{"type": "UIMoneyFlyAnimation",
                          "fromPosition": [{"startPosition": ref("blbMoneyCoin"), "roundPosition": ref("blbMoneyCoin")},
                                           {"startPosition": ref("blbBonusCoin"), "roundPosition": ref("blbBonusCoin")}],
                          "flyItem": "templates/ui_coin"}], id="blbFly"),
        ], rect=centre(0, 0, (940, 1560))),
    ], id="blbContent", active=False)], id="boostPanel")

# --- Dialogs -----------------------------------------------------------------------------------------


def dialog(type_name, title, text, kids, comp, controller="ui_menu", size=(900, 760)):
    body = [label("Title", title, top(60, (820, 130)), 72, True)]
    if text:
        body.append(O("Text", [txt(text, 48, False, WHITE, 4, wordWrap=True), {"type": "UILocale", "key": text}],
                      rect=top(210, (820, 220))))
    body.extend(kids)
    c = {"type": type_name}
    c.update(comp)
    known = {"type": "SimpleDialogPanel", "_dialogName": type_name, "_container": ref(type_name + "Content")}
    return O(type_name, [c, known, animator(controller)],
             [O("Container", kids=[backdrop(), card(size, body)], id=type_name + "Content", active=False)], id=type_name)


def stars():
    return [O("Star%d" % i, [img(WHITE, "star", ray=True), {"type": "Button"}], rect=top(420, (130, 130), -300 + i * 150),
              id="rateStar%d" % i) for i in range(5)]


close_x = O("btnClose", [img(WHITE, "circle", ray=True), {"type": "Button"}], [
    O("Fade", [img(DANGER, "cross"), {"type": "ImageFade"}], rect=centre(0, 0, (60, 60)))],
    rect=R((1, 1), pivot=(0.5, 0.5), pos=(-20, -20), size=(100, 100)), id="rateClose", active=False)

dialogs = [
    dialog("UIDialogExit", "exit_title", None,
           [button("btnOk", bottom(60, (380, 150), -210), "btn_ok", DANGER, text_color=WHITE, id="exitOk"),
            button("btnCancel", bottom(60, (380, 150), 210), "btn_cancel", SECOND, text_color=WHITE, id="exitCancel")],
           {"btnOk": ref("exitOk"), "btnCancel": ref("exitCancel")}, size=(900, 520)),
    dialog("UIDialogRateMe", "rate_us_title", "rate_us_text",
           stars() + [button("btnRateUs", bottom(60, (600, 150)), "btn_rate", GO, id="rateGo"), close_x],
           {"btnClose": ref("rateClose"), "btnRateUs": ref("rateGo"), "btns": [ref("rateStar%d" % i) for i in range(5)],
            "spriteActive": "sprites/ui/star", "spriteInactive": "sprites/ui/circle"}, size=(900, 800)),
    dialog("UIDialogRateMeFeedback", "rate_feedback_title", "rate_feedback_text",
           [button("btnOk", bottom(60, (600, 150)), "btn_ok", id="feedbackOk")], {"btnOk": ref("feedbackOk")}),
    dialog("UIDialogNoInternet", "no_internet_title", "no_internet_text",
           [button("btnTryAgain", bottom(60, (380, 150), -210), "btn_try_again", GO, id="internetRetry"),
            button("btnClose", bottom(60, (380, 150), 210), "btn_cancel", SECOND, text_color=WHITE, id="internetClose")],
           {"btnTryAgain": ref("internetRetry"), "btnClose": ref("internetClose")}),
    dialog("UIDialogUserConsent", "consent_title", "consent_text",
           [button("btnTerms", bottom(230, (380, 110), -210), "btn_terms", SECOND, "pill", text_color=WHITE, size=40,
                   id="consentTerms"),
            button("btnPrivacy", bottom(230, (380, 110), 210), "btn_privacy", SECOND, "pill", text_color=WHITE, size=40,
                   id="consentPrivacy"),
            button("btnAccept", bottom(60, (600, 150)), "btn_accept", GO, id="consentAccept")],
           {"btnAcceptMain": ref("consentAccept"), "btnPrivacyPolicy": ref("consentPrivacy"),
            "btnTermsOfUse": ref("consentTerms"), "urlPrivacyPolicy": "https://example.com/tidepin/privacy",
            "urlTermsOfUse": "https://example.com/tidepin/terms"}, size=(900, 820)),
]

# --- Tickets and waiting widgets ----------------------------------------------------------------------

tickets = O("UIPanelTickets", [{"type": "UIPanelTickets", "container": ref("ticketsContent"), "_countLabel": ref("ticketsCount")}], [
    O("Container", [img(PANEL + "D8", "pill")], [
        icon("Ticket", "ticket", R((0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(96, 60))),
        plain("Count", "0", R((0, 0), (1, 1), size=(-120, 0), pos=(54, 0)), 52, True, GOLD, id="ticketsCount", align=5),
    ], rect=R((1, 1), pivot=(1, 1), pos=(-30, -196), size=(200, 90)), id="ticketsContent", active=False)])

wait_panel = O("UIWaitPanel", [{"type": "UIWaitPanel", "container": ref("waitContent")}], [
    O("Container", [img(BACKDROP, ray=True)], [label("Label", "please_wait", centre(0, 0, (900, 100)), 64, True)],
      id="waitContent", active=False)], id="waitPanel")

wait_bonus = O("UIWaitBonusPanel", [
    {"type": "UIWaitBonusPanel", "container": ref("bonusContent"), "text": ref("bonusText"), "fill": ref("bonusFill"),
     "gift": ref("bonusGift"), "prev": ref("bonusPrev"),
     "states": [{"level": 0, "gift": "sprites/ui/coin", "percents": 66, "format": "bonus_wait_x"},
                {"level": 1, "gift": "sprites/ui/ticket", "percents": 33, "format": "bonus_wait_x"},
                {"level": 2, "gift": "sprites/ui/chest", "percents": 0, "format": "bonus_level_now"}]},
    animator("ui_wait_bonus")], [
    O("Container", [img(PANEL + "E6", "pill")], [
        O("Text", [txt("", 44, True, WHITE, 4, wordWrap=False, autoSize=True, fontSizeMin=24, fontSizeMax=44)],
          rect=top(14, (580, 60), -60), id="bonusText"),
        O("Track", [img(WALL, "bar")], rect=bottom(24, (560, 44), -40)),
        O("Fill", [{"type": "RectMask2D"}], [O("Bar", [img(GO, "bar")])], rect=bottom(24, (560, 44), -40), id="bonusFill"),
        icon("Prev", "coin", R((1, 0.5), pivot=(1, 0.5), pos=(-20, -10), size=(90, 90)), id="bonusPrev"),
        icon("Gift", "coin", R((1, 0.5), pivot=(1, 0.5), pos=(-20, -10), size=(90, 90)), id="bonusGift"),
    ], rect=top(760, (760, 150)), id="bonusContent", active=False)], id="waitBonus")
