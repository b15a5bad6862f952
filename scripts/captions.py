"""The captions the players read inside the levels, each with its key in
data/resources/languages.csv, where its English and Russian texts live.

The generators pass every object they write through `localise`: a text label or a sprite label that
shows one of these captions gets a UILocale with its key, so a Russian run shows it in Russian. The
English stays in the scene as the label's first text. A caption missing here stops the generator, so
a new one cannot ship in English only. A look that changes a sprite's label (SkeletonClipLooks)
names the key itself: KEYS["EXIT"]."""

KEYS = {
    # Scissors
    "Cut out the paper pictures!": "scissors_rule",
    "Hold anywhere: the scissors cut along the line": "scissors_hold_hint",
    "Tap and hold to cut": "scissors_tap_to_cut",
    "Both cut out!": "scissors_done",
    "A fish!": "scissors_model_fish",
    "A star!": "scissors_model_star",
    # Painter
    "Paint the white shape!": "painter_rule",
    "Drag your finger to spray the white shape": "painter_drag_hint",
    "Easels": "painter_easels",
    # Glass pipes
    "Open the way for the fish": "pipes_rule",
    "Tap a pipe to turn it. Water shows the open way.": "pipes_hint",
    # Colour flow
    "Join the dots of each colour": "flow_rule",
    "Drag from a dot to its twin. Paths may not cross.": "flow_hint",
    # Step fish
    "Eat bubbles and fish with fewer points": "stepfish_rule",
    "Bigger or equal fish eat you!": "stepfish_warning",
    # Chat
    "Mia is typing": "chat_mia_typing",
    "Mia": "chat_mia_NPC_name",
    # Fish scenes: what each level is about
    "The hero sets out...": "story_intro",
    "Which way? Tap the cave or the sea": "choice_hint",
    "Drag gate 1 up": "slidervalve_hint",
    "Tap a pipe: the fish swims into it": "ninepipes_hint",
    "A shark! The fish hide in a room of lava...": "dangershark_intro",
    "Cool the lava so both fish can swim out": "dangershark_hint",
    "Free both fish. Careful: the jet sucks them in!": "dangerfugu_hint",
    "Get the fish past the piranha's den": "piraniacross_hint",
    "The crab guards the way home: deal with it first": "arbalet_hint",
    "Bring the key down to the fish: turn the arm first": "keyarc_hint",
    "Drop the stone before the fish swims out": "librabubble_hint",
    "A piranha guards the way. Scare it!": "mask_hint",
    "Put the mask on the fish, then let the piranha out": "maskold_hint",
    "Gate 2 lets the fish out, and the piranha in...": "piraniawaterlava_hint",
    "Where is my phone?": "smartphone_where",
    "Selfie time!": "smartphone_selfie",
    "Together again!": "fieldcross_together",
    # Signs and names on the placeholder art
    "EXIT": "sign_exit",
    "HOME": "sign_home",
    "STOP": "sign_stop",
    "SAFE": "sign_safe",
    "CAVE": "sign_cave",
    "SEA": "sign_sea",
    "PUMP": "sign_pump",
    "HERO": "name_hero",
    "GIRL": "name_girl",
    "HOG": "name_hog",
    "SHARK": "name_shark",
    # The tutorial hands
    "tap": "hand_tap",
    "TAP": "hand_tap_sign",
    "drag": "hand_drag",
    "drag up": "hand_drag_up",
    "hold": "hand_hold",
}

# Labels that are no caption: the eyes drawn on the characters, and texts the code fills in.
NOT_CAPTIONS = {"x", "o o", "Row 1 of 4"}


def _caption(component):
    field = {"Text": "text", "SpriteRenderer": "label"}.get(component.get("type"))
    value = component.get(field) if field else None
    if not isinstance(value, str) or not any(ch.isalpha() for ch in value) or value in NOT_CAPTIONS:
        return None
    if value not in KEYS:
        raise SystemExit("captions.py: no language key for the caption %r" % value)
    return value


def localise(node):
    """Adds the UILocale of its caption to every object under `node` that shows one (in place)."""
    if isinstance(node, list):
        for item in node:
            localise(item)
        return node
    if not isinstance(node, dict):
        return node
    comps = node.get("components")
    if isinstance(comps, list) and not any(isinstance(c, dict) and c.get("type") == "UILocale" for c in comps):
        shown = {_caption(c) for c in comps if isinstance(c, dict)} - {None}
        if len(shown) > 1:
            raise SystemExit("captions.py: one object shows two captions: %s" % sorted(shown))
        if shown:
            comps.append({"type": "UILocale", "key": KEYS[shown.pop()]})
    for value in node.values():
        localise(value)
    return node
