/*
 * Cleans, shortens, formats and parses short texts for the analytics code, with no state between
 * calls. The two parsers share Trim and report failure by returning false, leaving the caller's
 * value untouched.
 */
#include "analytics/AnalyticsText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tp::AnalyticsText {
namespace {
// The result is a view into the caller's characters, so it is valid only as long as they are.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}
}  // namespace

// Works byte by byte and keeps the length: "Ad Failed: 3" becomes "ad_failed__3", and a two-byte
// UTF-8 letter becomes "__".
std::string EventNamePart(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') out += static_cast<char>(c);
        else out += '_';
    }
    return out;
}

std::string ShortId(std::string_view id) {
    if (id.empty()) return {};
    // Seven characters is the shortest id partly shown: "abcdefg" gives "abcd...", "abcdef" gives
    // "***".
    if (id.size() <= 6) return "***";
    return std::string(id.substr(0, 4)) + "...";
}

std::string Number(double value) {
    // Negative zero also equals 0.0, so it prints as "0" and not "-0".
    if (value == 0.0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", value);
    return buf;
}

bool ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    // from_chars takes a leading "-" but no "+", so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses leftovers such as "1.5x"; isfinite refuses "inf" and "nan", which
    // from_chars accepts.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseInt(std::string_view text, int& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // "1.5" fails because parsing stops at the point, and "99999999999" because it overflows an
    // int.
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

}  // namespace tp::AnalyticsText
