/*
 * Turns marked-up text into a list of styled runs and inline sprites. ParseRichText goes from left
 * to right, handing plain stretches to Parser::AddText and bracketed pieces to Parser::Tag. Tag
 * updates the open colours, sizes and bold or italic depths, and AddText stamps the style they
 * yield onto the text. A piece that Tag refuses must leave that state unchanged, because the
 * caller then adds it as plain text. StripRichText runs the same parser and keeps only the text.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace tp::ui {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters because tolower is undefined for negative values, which non-ASCII bytes
    // have where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // Removes one matching pair of quotes; the length test keeps a lone quote mark from counting
    // as both ends.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return s;
}

std::optional<Color> ParseColor(std::string_view raw) {
    // Lowercasing lets hex digits and names match in any case, so names in the table below must be
    // lowercase.
    std::string v = Lower(Unquote(raw));
    if (!v.empty() && v[0] == '#') {
        std::string hex = v.substr(1);
        for (char c : hex)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        if (hex.size() == 3 || hex.size() == 4) {
            std::string wide;
            // Doubles each digit: "f80" becomes "ff8800", and four digits become eight with the
            // alpha.
            for (char c : hex) wide += std::string(2, c);
            hex = wide;
        }
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        Color c;
        std::string text = "#" + hex;
        if (!Color::FromHex(text.c_str(), c)) return std::nullopt;
        return c;
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},       {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.13f, 0.94f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& n : kNames)
        if (v == n.name) return n.color;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view s) {
    s = Unquote(s);
    if (s.empty()) return std::nullopt;
    std::string t(s);
    char* end = nullptr;
    long v = std::strtol(t.c_str(), &end, 10);
    // The number must fill the whole string: "3x" is refused, as is text without digits.
    if (end == t.c_str() || *end != '\0') return std::nullopt;
    return static_cast<int>(v);
}

std::optional<float> ParseFloat(std::string_view s) {
    // strtof needs a terminating zero, which a string_view does not promise, hence the copy.
    std::string t(Trim(s));
    if (t.empty()) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(t.c_str(), &end);
    // Refuses trailing characters and also "inf" and "nan", which strtof itself accepts.
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

/// "N", "Npx", "N%", "+N", "-N" against the size in force.
std::optional<int> ParseSize(std::string_view raw, int current, int base) {
    std::string v = Lower(Unquote(raw));
    if (v.empty()) return std::nullopt;
    // A sign makes a plain number relative to the size in force: "+4" at 20 gives 24. A percentage
    // is taken of the base size instead, whatever tags are open: "150%" of base 14 gives 21.
    bool relative = v[0] == '+' || v[0] == '-';
    // A bare "px" is left as it is and then fails as a number.
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.resize(v.size() - 2);
    if (!v.empty() && v.back() == '%') {
        auto p = ParseFloat(std::string_view(v).substr(0, v.size() - 1));
        if (!p || *p < 0) return std::nullopt;
        return static_cast<int>(std::lround(base * *p / 100.0f));
    }
    auto n = ParseFloat(v);
    if (!n) return std::nullopt;
    int size = static_cast<int>(std::lround(relative ? current + *n : *n));
    // A relative step can fall below one: "-20" at size 14 gives -6 and is refused.
    if (size <= 0) return std::nullopt;
    return size;
}

/// Splits `key=value key2="value 2"` into pairs; the first may have no key (`="asset"` after the tag name).
bool ParseAttributes(std::string_view s, std::vector<std::pair<std::string, std::string>>& out) {
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        size_t k = i;
        while (i < s.size() && s[i] != '=' && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::string key = Lower(s.substr(k, i - k));
        // The '=' must follow the key directly, though the key may be empty. On false, `out` may
        // already hold earlier pairs.
        if (i >= s.size() || s[i] != '=') return false;
        ++i;
        std::string value;
        // Quotes let a value contain spaces; an unquoted one ends at the first space. A missing
        // end quote fails the whole list.
        if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
            char q = s[i++];
            size_t e = s.find(q, i);
            if (e == std::string_view::npos) return false;
            value = std::string(s.substr(i, e - i));
            i = e + 1;
        } else {
            size_t v = i;
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
            value = std::string(s.substr(v, i - v));
        }
        out.emplace_back(key, value);
    }
    return true;
}

// State of one parse. Colours and sizes are stacks because a closing tag must bring back the
// previous value; bold and italic need only a count. In "<b><b>x</b>y</b>" the depth is still 1 at
// y, so y is bold. The four are independent, so tags of different kinds may close in any order.
struct Parser {
    TextStyle base;
    std::vector<TextRun> runs;
    std::vector<Color> colors;
    std::vector<int> sizes;
    int boldDepth = 0, italicDepth = 0;

    TextStyle Current() const {
        TextStyle s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        // Bold or italic in the base style holds throughout; closing tags cannot remove it.
        s.bold = base.bold || boldDepth > 0;
        s.italic = base.italic || italicDepth > 0;
        return s;
    }

    void AddText(std::string_view t) {
        if (t.empty()) return;
        TextStyle s = Current();
        // Comparing styles rather than tags joins text across tags that cancel out: "a<b></b>c"
        // yields one run, "ac". A sprite in between prevents the merge.
        if (!runs.empty() && !runs.back().isSprite && runs.back().style == s) {
            runs.back().text += t;
            return;
        }
        TextRun r;
        r.text = std::string(t);
        r.style = s;
        runs.push_back(std::move(r));
    }

    /// Applies one tag (the text between '<' and '>'); false when it is not understood.
    bool Tag(std::string_view body) {
        body = Trim(body);
        if (body.empty()) return false;
        if (body[0] == '/') {
            std::string name = Lower(Trim(body.substr(1)));
            if (name == "b") {
                // The depth never drops below zero, so a stray closing tag is accepted without
                // cancelling a later opening one.
                if (boldDepth > 0) --boldDepth;
            } else if (name == "i") {
                if (italicDepth > 0) --italicDepth;
            } else if (name == "color") {
                if (!colors.empty()) colors.pop_back();
            } else if (name == "size") {
                if (!sizes.empty()) sizes.pop_back();
            } else {
                return false;
            }
            return true;
        }
        size_t nameEnd = 0;
        while (nameEnd < body.size() && body[nameEnd] != '=' && !std::isspace(static_cast<unsigned char>(body[nameEnd])))
            ++nameEnd;
        std::string name = Lower(body.substr(0, nameEnd));
        std::string_view rest = body.substr(nameEnd);
        if (name == "b" || name == "i" || name == "br") {
            if (!Trim(rest).empty()) return false;
            if (name == "b") ++boldDepth;
            else if (name == "i") ++italicDepth;
            else AddText("\n");
            return true;
        }
        if (name == "color" || name == "size") {
            if (rest.empty() || rest[0] != '=') return false;
            std::string_view value = rest.substr(1);
            if (name == "color") {
                auto c = ParseColor(value);
                if (!c) return false;
                colors.push_back(*c);
            } else {
                // Relative sizes build on the innermost open size, so nested "+2" tags add up.
                auto s = ParseSize(value, Current().size, base.size);
                if (!s) return false;
                sizes.push_back(*s);
            }
            return true;
        }
        if (name == "sprite") {
            std::vector<std::pair<std::string, std::string>> attrs;
            std::string_view a = rest;
            // The run is built aside and appended last, so a refusal along the way leaves `runs`
            // untouched.
            TextRun r;
            r.isSprite = true;
            r.style = Current();
            if (!a.empty() && a[0] == '=') {
                // <sprite=N> picks by index; <sprite="asset" ...> names the asset.
                std::string_view v = a.substr(1);
                size_t end = 0;
                if (!v.empty() && (v[0] == '"' || v[0] == '\'')) {
                    end = v.find(v[0], 1);
                    if (end == std::string_view::npos) return false;
                    r.spriteAsset = std::string(v.substr(1, end - 1));
                    ++end;
                } else {
                    while (end < v.size() && !std::isspace(static_cast<unsigned char>(v[end]))) ++end;
                    auto idx = ParseInt(v.substr(0, end));
                    if (!idx || *idx < 0) return false;
                    r.spriteIndex = *idx;
                }
                a = v.substr(end);
            }
            if (!ParseAttributes(a, attrs)) return false;
            // Attributes apply in order, so the last one wins on repeats, and an index here
            // replaces one given right after the tag name.
            for (auto& [k, v] : attrs) {
                if (k == "name") {
                    r.spriteName = v;
                } else if (k == "index") {
                    auto idx = ParseInt(v);
                    if (!idx || *idx < 0) return false;
                    r.spriteIndex = *idx;
                }
                // Other attributes (tint, color) do not change which picture is shown.
            }
            // An asset alone picks no picture; a name or an index is needed, and -1 means no index
            // was given.
            if (r.spriteName.empty() && r.spriteIndex < 0) return false;
            runs.push_back(std::move(r));
            return true;
        }
        return false;
    }
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool richText) {
    Parser p;
    p.base = base;
    // Markup stays in the text as written, and empty text yields no runs.
    if (!richText) {
        p.AddText(text);
        return p.runs;
    }
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            p.AddText(text.substr(i));
            break;
        }
        p.AddText(text.substr(i, open - i));
        size_t close = text.find('>', open + 1);
        size_t nextOpen = text.find('<', open + 1);
        // In "1 < 2 <b>x</b>" another '<' comes before the first '>', so the first '<' is text.
        // Resuming right behind it lets the real tag be found.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
            // Not a tag: keep the '<' and go on after it.
            p.AddText(text.substr(open, 1));
            i = open + 1;
            continue;
        }
        // The refused piece goes back with both brackets, in the style already in force.
        if (!p.Tag(text.substr(open + 1, close - open - 1))) p.AddText(text.substr(open, close - open + 1));
        i = close + 1;
    }
    return p.runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // The default style serves because only text is kept; "<br>" leaves a newline, and refused
    // tags remain.
    for (const TextRun& r : ParseRichText(text, TextStyle{}, true))
        if (!r.isSprite) out += r.text;
    return out;
}

}  // namespace tp::ui
