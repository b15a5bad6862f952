#pragma once
/// An interface label: plain or rich text (see RichText.h) laid out in its rectangle, wrapped at word
/// breaks, aligned by one of nine anchors, drawn with the platform fonts. Sizes are canvas units;
/// drawing renders glyphs at the screen's pixel size, so text stays sharp on scaled canvases.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace tp {

class Font;
class Sprite;

namespace ui {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8
};

class Text : public Graphic {
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    bool RichText() const { return m_richText; }
    void SetRichText(bool v);
    bool Bold() const { return m_bold; }
    void SetBold(bool v);
    /// Long lines break at spaces to fit the rectangle's width.
    bool WordWrap() const { return m_wrap; }
    void SetWordWrap(bool v);
    /// With auto sizing the largest size in [min, max] that fits the rectangle is used.
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool v);
    int FontSizeMin() const { return m_fontSizeMin; }
    int FontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeRange(int min, int max);
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float v);
    /// A font resource path ("fonts/name", a .ttf or .otf); empty for the default font.
    void SetFontPath(const std::string& path);

    /// The runs of the current text.
    std::vector<TextRun> Runs() const;
    /// The size used when drawing: the font size, or the fitted one with auto sizing.
    int EffectiveFontSize() const;
    /// Width and height of the laid-out text in canvas units (wrapped at the rectangle's width).
    Vec2 TextSize() const;
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    uint8_t NaturalSizeFollows() const override { return (m_wrap || m_autoSize ? 1 : 0) | (m_autoSize ? 2 : 0); }
    void Draw(const DrawContext& ctx) override;

    /// Finds the picture of an inline sprite tag. The default loads "spriteassets/<asset>/<name>"
    /// (or "<index>"), with "default" for the asset when the tag names none.
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(const TextRun& run)>;
    static void SetSpriteLookup(SpriteLookup lookup);

    /// Graphic fields plus "text", "fontSize", "alignment", "richText", "bold", "wordWrap",
    /// "autoSize", "fontSizeMin", "fontSizeMax", "lineSpacing", "font".
    void Fields(FieldReader& f) override;

    struct Piece;
    struct Line;

private:
    Font& FontFor(bool bold) const;
    /// Lays the runs out at `scale` pixels per canvas unit, font size `size`, lines no wider than `maxWidth` pixels (<= 0: unlimited).
    std::vector<Line> Layout(float scale, int size, float maxWidth) const;

    std::string m_text;
    int m_fontSize = 36;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_richText = true;
    bool m_bold = false;
    bool m_wrap = true;
    bool m_autoSize = false;
    int m_fontSizeMin = 10;
    int m_fontSizeMax = 72;
    float m_lineSpacing = 1.0f;
    std::string m_fontPath;
};

}  // namespace ui
}  // namespace tp
