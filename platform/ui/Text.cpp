/*
 * Lays out and draws styled text with inline sprites. ParseRichText yields runs of one style,
 * SplitWords cuts them into pieces, and Layout packs the pieces into lines. The measuring methods
 * call Layout at scale 1, while Draw calls it at the target's pixel scale, so glyphs are made at
 * their final size. Nothing is cached between calls: each layout parses the text again. Setters
 * call NaturalSizeChanged only when a value really changed.
 */
#include "platform/ui/Text.h"

#include <cmath>
#include <map>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/Font.h"
#include "platform/render/Raster.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace tp::ui {

static ComponentRegistration<Text> g_textRegistration("Text");

// The part of a run that stays on one line. Sizes are in scaled pixels and x counts from the start
// of the line.
struct Text::Piece {
    TextRun run;
    int pixelSize = 0;
    float x = 0, width = 0, height = 0;
};

struct Text::Line {
    std::vector<Piece> pieces;
    float width = 0, height = 0;
};

namespace {

// Holds the one lookup shared by all texts, created on first use and returned by reference so that
// SetSpriteLookup can replace it. By default a run with no asset, no name and index 3 loads
// "spriteassets/default/3".
Text::SpriteLookup& Lookup() {
    static Text::SpriteLookup lookup = [](const TextRun& run) -> std::shared_ptr<Sprite> {
        std::string asset = run.spriteAsset.empty() ? "default" : run.spriteAsset;
        std::string name = run.spriteName.empty() ? std::to_string(run.spriteIndex) : run.spriteName;
        return Resources::Load<Sprite>("spriteassets/" + asset + "/" + name);
    };
    return lookup;
}

// Fonts stay in the map once loaded, so the returned pointer remains valid. A missing file is
// stored as null, which limits the error to one message per path.
Font* CustomFont(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Font>> fonts;
    auto it = fonts.find(path);
    if (it != fonts.end()) return it->second.get();
    std::string file = Resources::FindFile(path, {".ttf", ".otf"});
    std::unique_ptr<Font> font;
    if (file.empty())
        Log::Error("TEXT: font '" + path + "' not found; using the default font");
    else
        font = std::make_unique<Font>(file);
    Font* raw = font.get();
    fonts[path] = std::move(font);
    return raw;
}

/// Splits a run into pieces that may break after their spaces, and lone line breaks.
void SplitWords(const TextRun& run, std::vector<TextRun>& out) {
    if (run.isSprite) {
        out.push_back(run);
        return;
    }
    size_t i = 0;
    const std::string& t = run.text;
    while (i < t.size()) {
        if (t[i] == '\n') {
            TextRun br = run;
            br.text = "\n";
            out.push_back(br);
            ++i;
            continue;
        }
        // Spaces stay with the word before them: "ab  cd\ne" becomes "ab  ", "cd", "\n" and "e".
        // Each pass takes at least one character, so the loop ends.
        size_t end = i;
        while (end < t.size() && t[end] != ' ' && t[end] != '\n') ++end;
        while (end < t.size() && t[end] == ' ') ++end;
        TextRun w = run;
        w.text = t.substr(i, end - i);
        out.push_back(w);
        i = end;
    }
}

}  // namespace

// An empty function is accepted; Draw then leaves sprites out.
void Text::SetSpriteLookup(SpriteLookup lookup) { Lookup() = std::move(lookup); }

namespace {
// Stores the value and tells whether it differed, so callers can skip a needless size update.
template <class T>
bool Assign(T& field, T v) {
    if (field == v) return false;
    field = std::move(v);
    return true;
}
}  // namespace

void Text::SetText(std::string text) {
    if (Assign(m_text, std::move(text))) NaturalSizeChanged();
}
void Text::SetFontSize(int size) {
    if (Assign(m_fontSize, size > 0 ? size : 1)) NaturalSizeChanged();
}
void Text::SetRichText(bool v) {
    if (Assign(m_richText, v)) NaturalSizeChanged();
}
void Text::SetBold(bool v) {
    if (Assign(m_bold, v)) NaturalSizeChanged();
}
void Text::SetWordWrap(bool v) {
    if (Assign(m_wrap, v)) NaturalSizeChanged();
}
void Text::SetAutoSize(bool v) {
    if (Assign(m_autoSize, v)) NaturalSizeChanged();
}
void Text::SetLineSpacing(float v) {
    if (Assign(m_lineSpacing, v)) NaturalSizeChanged();
}

void Text::SetFontSizeRange(int min, int max) {
    int oldMin = m_fontSizeMin, oldMax = m_fontSizeMax;
    // Keeps 1 <= min <= max: a call with 20 and 10 stores 20 and 20.
    m_fontSizeMin = std::max(1, min);
    m_fontSizeMax = std::max(m_fontSizeMin, max);
    if (m_fontSizeMin != oldMin || m_fontSizeMax != oldMax) NaturalSizeChanged();
}

void Text::SetFontPath(const std::string& path) {
    if (Assign(m_fontPath, path)) NaturalSizeChanged();
}

// A custom font serves bold and regular text alike; the bold flag only chooses between the default
// fonts. A custom font that failed to load falls back to them.
Font& Text::FontFor(bool bold) const {
    if (!m_fontPath.empty())
        if (Font* f = CustomFont(m_fontPath)) return *f;
    return bold ? Font::DefaultBold() : Font::Default();
}

std::vector<TextRun> Text::Runs() const {
    TextStyle base;
    base.color = m_color;
    // Uses the set font size, even when auto-sizing would lay the text out at another.
    base.size = m_fontSize;
    base.bold = m_bold;
    return ParseRichText(m_text, base, m_richText);
}

// Results are in scaled pixels: size 20 at scale 2 is measured at 40. `maxWidth` is in the same
// unit, and 0 or less turns wrapping off. Empty text still gives one line of the base font's
// height.
std::vector<Text::Line> Text::Layout(float scale, int size, float maxWidth) const {
    TextStyle base;
    base.color = m_color;
    base.size = size;
    base.bold = m_bold;
    std::vector<TextRun> words;
    for (const TextRun& r : ParseRichText(m_text, base, m_richText)) SplitWords(r, words);

    std::vector<Line> lines(1);
    auto finishLine = [&]() {
        Line& l = lines.back();
        // A line without pieces takes the base font's height, so blank lines keep their room.
        if (l.height <= 0) l.height = static_cast<float>(FontFor(m_bold).LineHeight(std::max(1, static_cast<int>(std::lround(size * scale)))));
        lines.emplace_back();
    };
    for (const TextRun& w : words) {
        if (!w.isSprite && w.text == "\n") {
            finishLine();
            continue;
        }
        Piece p;
        p.run = w;
        p.pixelSize = std::max(1, static_cast<int>(std::lround(w.style.size * scale)));
        if (w.isSprite) {
            p.width = p.height = static_cast<float>(p.pixelSize);
        } else {
            Font& font = FontFor(w.style.bold);
            p.width = font.MeasureText(w.text, p.pixelSize).x;
            p.height = static_cast<float>(font.LineHeight(p.pixelSize));
        }
        Line* l = &lines.back();
        // A first piece is placed whatever its width, so a word wider than the limit overflows on
        // its own line and is not split.
        if (maxWidth > 0 && !l->pieces.empty() && l->width + p.width > maxWidth) {
            // Trailing spaces do not count against the width they would wrap.
            std::string trimmed = p.run.text;
            while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
            // With a limit of 100 and 80 used, a word of 24 that is 20 without its space still
            // fits. The line's width then becomes 104.
            float tw = p.run.isSprite ? p.width : FontFor(p.run.style.bold).MeasureText(trimmed, p.pixelSize).x;
            if (l->width + tw > maxWidth) {
                finishLine();
                // finishLine grows the vector, which may move the lines, so the old pointer must
                // not be used.
                l = &lines.back();
            }
        }
        p.x = l->width;
        l->width += p.width;
        l->height = std::max(l->height, p.height);
        l->pieces.push_back(std::move(p));
    }
    Line& last = lines.back();
    if (last.height <= 0)
        last.height = static_cast<float>(FontFor(m_bold).LineHeight(std::max(1, static_cast<int>(std::lround(size * scale)))));
    if (last.pieces.empty() && lines.size() > 1 && m_text.empty()) lines.pop_back();
    return lines;
}

// Lays the text out at each size from the largest down until one fits, which is costly for a wide
// range of sizes. The smallest size is returned without a test, so the text may still overflow
// there.
int Text::EffectiveFontSize() const {
    if (!m_autoSize) return m_fontSize;
    RectTransform* rt = GetRectTransform();
    if (!rt) return m_fontSize;
    Rect r = rt->GetRect();
    for (int s = m_fontSizeMax; s > m_fontSizeMin; --s) {
        auto lines = Layout(1.0f, s, m_wrap ? r.width : 0.0f);
        float w = 0, h = 0;
        for (auto& l : lines) {
            w = std::max(w, l.width);
            h += l.height * m_lineSpacing;
        }
        // The width test matters with wrapping too, since a single long word can exceed the
        // rectangle.
        if (w <= r.width + 0.5f && h <= r.height + 0.5f) return s;
    }
    return m_fontSizeMin;
}

Vec2 Text::TextSize() const {
    RectTransform* rt = GetRectTransform();
    float maxWidth = (m_wrap && rt) ? rt->GetRect().width : 0.0f;
    auto lines = Layout(1.0f, EffectiveFontSize(), maxWidth);
    Vec2 s;
    for (auto& l : lines) {
        s.x = std::max(s.x, l.width);
        s.y += l.height * m_lineSpacing;
    }
    return s;
}

// Measured without wrapping, so this is the longest line as broken by the text's own line breaks.
float Text::PreferredWidth() const {
    auto lines = Layout(1.0f, EffectiveFontSize(), 0.0f);
    float w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    return w;
}

// Depends on the rectangle's current width when wrapping, so the width has to be settled first.
float Text::PreferredHeight() const { return TextSize().y; }

void Text::Draw(const DrawContext& ctx) {
    RectTransform* rt = GetRectTransform();
    if (!rt || m_text.empty()) return;
    Rect r = rt->GetRect();
    float groupAlpha = ctx.alpha * m_tint.a;
    // Rich text goes on even with a transparent base colour, because its runs carry their own;
    // each piece is tested again below.
    if (m_color.a * groupAlpha <= 0.0f && !m_richText) return;
    // Text space: y down from the rectangle's top-left, one unit per target pixel.
    const Affine2& m = ctx.localToPixel;
    float scale = std::sqrt(m.a * m.a + m.b * m.b);
    // Written as a negated test so that NaN is rejected too; zero would break the division by
    // scale.
    if (!(scale > 0.0f) || !std::isfinite(scale)) return;
    // The 1 / scale undoes the enlarged layout size, and the minus sign turns y downwards.
    Affine2 textToPixel = m * Affine2::Translate({r.x, r.yMax()}) * Affine2::Scale({1.0f / scale, -1.0f / scale});
    float width = r.width * scale, height = r.height * scale;
    // Rounding pixel sizes can make text slightly wider than at scale 1; the extra half pixel
    // keeps that from wrapping a line that should fit.
    auto lines = Layout(scale, EffectiveFontSize(), m_wrap ? width + 0.5f : 0.0f);
    float total = 0;
    for (auto& l : lines) total += l.height * m_lineSpacing;
    // Alignment counts along the rows of a 3 by 3 grid: 5 gives column 2 and row 1, which is right
    // and middle.
    int col = static_cast<int>(m_alignment) % 3, row = static_cast<int>(m_alignment) / 3;
    float y = row == 0 ? 0.0f : row == 1 ? (height - total) * 0.5f : height - total;
    for (auto& l : lines) {
        float x = col == 0 ? 0.0f : col == 1 ? (width - l.width) * 0.5f : width - l.width;
        for (auto& p : l.pieces) {
            float py = y + (l.height - p.height);  // pieces of one line share their bottom
            // Whole-pixel positions keep glyph edges sharp.
            Affine2 at = textToPixel * Affine2::Translate({std::round(x + p.x), std::round(py)});
            if (p.run.isSprite) {
                std::shared_ptr<Sprite> s = Lookup() ? Lookup()(p.run) : nullptr;
                // A missing sprite leaves its gap, as the positions were fixed by Layout.
                if (!s) continue;
                ImageDraw d;
                d.dest = {0, 0, p.width, p.height};
                d.source = s->SourcePixels();
                // Sprites take only the transparency, not the text colour or the tint's hue.
                d.tint = Color::White().WithAlpha(groupAlpha);
                d.sampling = Sampling::Bilinear;
                ctx.raster.DrawImage(s->Texture(), d, at);
                continue;
            }
            Color c = p.run.style.color;
            c = {c.r * m_tint.r, c.g * m_tint.g, c.b * m_tint.b, c.a * groupAlpha};
            if (c.a <= 0.0f) continue;
            FontFor(p.run.style.bold).DrawText(ctx.raster, p.run.text, p.pixelSize, c, at, TextAlign::TopLeft);
        }
        y += l.height * m_lineSpacing;
    }
}

void Text::Fields(FieldReader& f) {
    Graphic::Fields(f);
    f("text", m_text);
    f("fontSize", m_fontSize, Range{1, 2000});
    if (m_fontSize <= 0) m_fontSize = 1;
    f("alignment", m_alignment);
    f("richText", m_richText);
    f("bold", m_bold);
    f("wordWrap", m_wrap);
    f("autoSize", m_autoSize);
    f("fontSizeMin", m_fontSizeMin, Range{1, 2000});
    f("fontSizeMax", m_fontSizeMax, Range{1, 2000});
    // Run once both limits are read, to put them in order if the data has them reversed.
    SetFontSizeRange(m_fontSizeMin, m_fontSizeMax);
    f("lineSpacing", m_lineSpacing, Range{-100.0f, 100.0f});
    f("font", m_fontPath);
    // The fields above are written without their setters, so the size change is announced here.
    NaturalSizeChanged();
}

}  // namespace tp::ui
