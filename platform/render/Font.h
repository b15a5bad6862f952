#pragma once
/// Text through SDL2_ttf: a font file opened once per pixel size, lines rendered as blended glyph runs
/// and drawn into a Raster in one colour. Works headless (only the font library is started, no video).
/// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Math.h"
#include "platform/render/Affine2.h"
#include "platform/render/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace tp {

class Raster;

/// Where the origin point sits on the text block (lines run towards +y, as rows of a picture do).
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Font {
public:
    /// Nothing is opened until the first measure or draw.
    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// DejaVu Sans from the system fonts, regular and bold.
    static Font& Default();
    static Font& DefaultBold();

    const std::string& Path() const { return m_path; }
    /// False when the file cannot be opened (logged once, then every draw does nothing).
    bool Available();

    /// Width of the widest line and height of all lines ('\n' separates lines), in pixels; {0, 0} for
    /// empty text or a missing font.
    Vec2 MeasureText(std::string_view text, int size);
    /// Distance between the tops of two lines, in pixels.
    int LineHeight(int size);
    /// Draws UTF-8 text at `size` pixels; `origin` places the anchor point given by `align`, each line is
    /// aligned on its own. Pure translations draw texel for texel, other transforms sample bilinearly.
    void DrawText(Raster& raster, std::string_view text, int size, Color color, const Affine2& origin,
                  TextAlign align = TextAlign::TopLeft);

private:
    TTF_Font* Open(int size);
    const Image* RenderLine(std::string_view line, int size, TTF_Font* font);

    std::string m_path;
    std::map<int, TTF_Font*> m_fonts;
    bool m_failed = false;
    bool m_ttfStarted = false;
    std::unordered_map<std::string, Image> m_lineCache;  // key: size + line text
};

}  // namespace tp
