#pragma once
/// Rich text markup as the game's labels use it, parsed into runs of one style:
///   <b>..</b>, <i>..</i>, <color=#RRGGBB[AA]> (also #RGB, #RGBA, quoted, or a colour name)..</color>,
///   <size=N> (also N%, +N, -N)..</size>, <br>, and inline sprites: <sprite=N>, <sprite name=x>,
///   <sprite index=N>, <sprite="asset" name="x">, <sprite="asset" index=N>.
/// A tag that is not understood (unknown name, bad value, no closing '>') stays in the text as written.
/// A closing tag with nothing open is dropped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace tp::ui {

struct TextStyle {
    Color color = Color::White();
    int size = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;  ///< empty for a sprite
    TextStyle style;
    bool isSprite = false;
    std::string spriteAsset;  ///< "" for the default sprite asset
    std::string spriteName;   ///< "" when chosen by index
    int spriteIndex = -1;
    bool operator==(const TextRun&) const = default;
};

/// Runs of `text` in order; neighbouring text runs of one style are merged. Without `richText` the
/// whole text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText = true);
/// The text without its markup (sprites left out).
std::string StripRichText(std::string_view text);

}  // namespace tp::ui
