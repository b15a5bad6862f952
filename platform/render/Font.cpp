/*
 * Measures text and draws it line by line from cached pictures. Measuring and drawing both go
 * through Open, which starts the font library on first need, keeps one handle per pixel size and
 * returns null once the font has failed. DrawText splits the text, places the block by its anchor,
 * fetches a white picture of each line from RenderLine and lets the raster tint and transform it.
 */
#include "platform/render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/Log.h"
#include "platform/render/Raster.h"

namespace tp {
namespace {
constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDefaultBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr size_t kLineCacheLimit = 256;
constexpr int kMaxSize = 1000;

// Returns views into the caller's text, at least one even for empty text. A trailing newline adds
// an empty last line, so "a\n" gives two lines and measures two lines high.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
}

int LineWidth(TTF_Font* font, std::string_view line) {
    if (line.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a view into the middle of a text is not.
    std::string s(line);
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

/// Share of the block's width and height that lies before the anchor point.
void AnchorShares(TextAlign align, int& h2, int& v2) {
    // Relies on the order of TextAlign, three columns to a row: Right is 5, giving h2 = 2 (right)
    // and v2 = 1 (middle).
    int i = static_cast<int>(align);
    h2 = i % 3;  // 0 left, 1 centre, 2 right: in halves
    v2 = i / 3;  // 0 top, 1 middle, 2 bottom
}
}  // namespace

Font::Font(std::string path) : m_path(std::move(path)) {}

Font::~Font() {
    // Handles must be closed while the library still runs, hence before TTF_Quit. The library
    // counts its starts, so each Font balances only its own.
    for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
    m_fonts.clear();
    if (m_ttfStarted) TTF_Quit();
}

Font& Font::Default() {
    static Font font(kDefaultPath);
    return font;
}

Font& Font::DefaultBold() {
    static Font font(kDefaultBoldPath);
    return font;
}

bool Font::Available() { return Open(16) != nullptr; }

TTF_Font* Font::Open(int size) {
    // A size out of range fails for this call alone. m_failed is tested before the lookup, so
    // after a failed open even sizes opened earlier return null.
    if (m_failed || size <= 0 || size > kMaxSize) return nullptr;
    auto it = m_fonts.find(size);
    if (it != m_fonts.end()) return it->second;
    if (!m_ttfStarted) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("FONT: cannot start the font library: ") + TTF_GetError());
            m_failed = true;
            return nullptr;
        }
        m_ttfStarted = true;
    }
    TTF_Font* font = TTF_OpenFont(m_path.c_str(), size);
    if (!font) {
        Log::Error("FONT: cannot open " + m_path + ": " + TTF_GetError());
        m_failed = true;  // said once; every later draw quietly does nothing
        return nullptr;
    }
    m_fonts.emplace(size, font);
    return font;
}

int Font::LineHeight(int size) {
    TTF_Font* font = Open(size);
    return font ? TTF_FontLineSkip(font) : 0;
}

Vec2 Font::MeasureText(std::string_view text, int size) {
    if (text.empty()) return {};
    TTF_Font* font = Open(size);
    if (!font) return {};
    std::vector<std::string_view> lines = SplitLines(text);
    int width = 0;
    for (std::string_view line : lines) width = std::max(width, LineWidth(font, line));
    return {static_cast<float>(width), static_cast<float>(lines.size() * TTF_FontLineSkip(font))};
}

// The result points into the cache, and a later call may clear it, so a caller has to finish with
// one line's picture before asking for the next, as DrawText does. Null means the line could not
// be rendered.
const Image* Font::RenderLine(std::string_view line, int size, TTF_Font* font) {
    std::string key = std::to_string(size);
    // A line never contains a newline, so the separator keeps size and text apart: size 1 with "2"
    // cannot be mistaken for size 12.
    key += '\n';
    key += line;
    auto it = m_lineCache.find(key);
    if (it != m_lineCache.end()) return &it->second;

    std::string text(line);
    // Rendered in white so that one cached picture serves every colour through the tint.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        Log::Warning("FONT: cannot render \"" + text + "\": " + TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    Image img(rgba->w, rgba->h);
    if (SDL_LockSurface(rgba) == 0) {
        // Copied row by row because a surface's pitch may be larger than width times 4.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(img.Row(y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                        static_cast<size_t>(rgba->w) * 4);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    // Labels change rarely; a bounded cache keeps per-frame text cheap without growing with counters.
    if (m_lineCache.size() >= kLineCacheLimit) m_lineCache.clear();
    return &m_lineCache.emplace(std::move(key), std::move(img)).first->second;
}

void Font::DrawText(Raster& raster, std::string_view text, int size, Color color, const Affine2& origin,
                    TextAlign align) {
    // Written as a negation so that a NaN alpha is skipped too.
    if (text.empty() || !(color.a > 0)) return;
    TTF_Font* font = Open(size);
    if (!font) return;
    std::vector<std::string_view> lines = SplitLines(text);
    int lineSkip = TTF_FontLineSkip(font);
    int h2, v2;
    AnchorShares(align, h2, v2);
    int blockHeight = static_cast<int>(lines.size()) * lineSkip;
    // Three lines of 20 pixels anchored at Center give 60 * 1 / 2, so the block starts at -30.
    // Integer maths keeps the offset on whole pixels.
    int top = -(blockHeight * v2) / 2;
    bool translationOnly = origin.a == 1 && origin.b == 0 && origin.c == 0 && origin.d == 1;

    for (size_t i = 0; i < lines.size(); ++i) {
        // Nothing to draw, but i still advances, so an empty line leaves its blank row.
        if (lines[i].empty()) continue;
        const Image* run = RenderLine(lines[i], size, font);
        if (!run || run->Empty()) continue;
        ImageDraw draw;
        int left = -(run->Width() * h2) / 2;
        draw.dest = Rect(static_cast<float>(left), static_cast<float>(top + static_cast<int>(i) * lineSkip),
                         static_cast<float>(run->Width()), static_cast<float>(run->Height()));
        draw.tint = color;
        draw.sampling = translationOnly ? Sampling::Nearest : Sampling::Bilinear;
        raster.DrawImage(*run, draw, origin);
    }
}

}  // namespace tp
