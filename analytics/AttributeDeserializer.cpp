/*
 * Finds one named attribute in an ad network's install request, either by walking the objects of a
 * JSON array or by splitting a query string at "&" and then "=". Every failure ends in an empty
 * string, so callers can't tell a missing attribute from an empty one.
 */
#include "analytics/AttributeDeserializer.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace tp {
namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Keeps empty parts and returns at least one: "a&&b" gives "a", "" and "b", and an empty text
// gives one empty part.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}
}  // namespace

// Writes out only on success. A "+" is kept as it is, not turned into a space.
bool AttributeDeserializer::UrlUnescape(const std::string& text, std::string& out) {
    std::string r;
    r.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            r += text[i];
            continue;
        }
        int hi = i + 1 < text.size() ? Hex(text[i + 1]) : -1;
        int lo = i + 2 < text.size() ? Hex(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        // For "%2F" the digits are 2 and 15, so 2 * 16 + 15 = 47, the character "/".
        r += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    out = std::move(r);
    return true;
}

std::string AttributeGoogleAdwordsDeserializer::GetAttributeValue(const std::string& attribute) const {
    // The false argument turns exceptions off, so broken JSON comes back as a discarded value,
    // tested next.
    nlohmann::json doc = nlohmann::json::parse(m_request, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Warning("ATTRIBUTION: the install request is not a JSON object; no attribute is read");
        return {};
    }
    auto events = doc.find(PARAM_AD_EVENTS);
    if (events == doc.end() || !events->is_array()) return {};
    for (const auto& e : *events) {
        if (!e.is_object()) continue;
        auto v = e.find(attribute);
        // A member of that name that isn't a string is passed over and the search goes on with the
        // next object.
        if (v != e.end() && v->is_string()) return v->get<std::string>();
    }
    return {};
}

std::string AttributeVideoAdsDeserializer::GetAttributeValue(const std::string& attribute) const {
    for (const std::string& piece : Split(m_request, '&')) {
        if (piece.empty()) continue;
        std::vector<std::string> parts = Split(piece, '=');
        // A piece without "=" is skipped, but "name=" matches and ends the search with "".
        if (parts.size() < 2 || parts[0].empty() || parts[0] != attribute) continue;
        std::string value;
        // Unescaping comes after splitting, so an escaped "&" (%26) or "=" (%3D) stays part of the
        // value.
        if (!UrlUnescape(parts[1], value)) {
            Log::Warning("ATTRIBUTION: the value of \"" + attribute + "\" has a broken escape; no attribute is read");
            return {};
        }
        return value;
    }
    return {};
}

}  // namespace tp
