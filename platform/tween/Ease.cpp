/*
 * Turns progress into eased progress through tweeny's easing functions, and turns ease names into
 * Ease values and back. EaseValue settles the two ends itself and hands what lies between to one
 * tweeny curve. Names are matched through Key, which is applied both to the table and to the name
 * asked for, so the table can keep its display spelling. There is no shared mutable state.
 */
#include "platform/tween/Ease.h"

// tweeny's headers expect the fixed-width integer types to be declared already.
#include <cstdint>
#include <tweeny/easing.h>

#include <array>
#include <string>

#include "platform/Log.h"

namespace tp {
namespace {

// Indexed by the value of Ease, so the order must be that of the enum; a curve added there needs
// its name at the same place here, or the later names shift.
constexpr std::array<const char*, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Lower case without separators, so that every spelling of a name meets the same key.
std::string Key(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    // "In-Out_Sine" becomes "inoutsine". Only ASCII letters are lowered, so the result does not
    // depend on the locale.
    for (char c : name) {
        if (c == '-' || c == '_' || c == ' ' || c == '.') continue;
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return out;
}

// A template because each tweeny curve is a type of its own; running from 0 to 1 makes the result
// the eased progress itself.
template <class E>
float Run(const E& e, float t) {
    return e.run(t, 0.0f, 1.0f);
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are exact for every curve (the exponential ones only approach them).
    if (!(t > 0.0f)) return 0.0f;
    // The negated test above has also turned NaN into 0, so past this line t lies strictly between
    // 0 and 1.
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return Run(E::sinusoidalIn, t);
        case Ease::OutSine: return Run(E::sinusoidalOut, t);
        case Ease::InOutSine: return Run(E::sinusoidalInOut, t);
        case Ease::InQuad: return Run(E::quadraticIn, t);
        case Ease::OutQuad: return Run(E::quadraticOut, t);
        case Ease::InOutQuad: return Run(E::quadraticInOut, t);
        case Ease::InCubic: return Run(E::cubicIn, t);
        case Ease::OutCubic: return Run(E::cubicOut, t);
        case Ease::InOutCubic: return Run(E::cubicInOut, t);
        case Ease::InQuart: return Run(E::quarticIn, t);
        case Ease::OutQuart: return Run(E::quarticOut, t);
        case Ease::InOutQuart: return Run(E::quarticInOut, t);
        case Ease::InQuint: return Run(E::quinticIn, t);
        case Ease::OutQuint: return Run(E::quinticOut, t);
        case Ease::InOutQuint: return Run(E::quinticInOut, t);
        case Ease::InExpo: return Run(E::exponentialIn, t);
        case Ease::OutExpo: return Run(E::exponentialOut, t);
        case Ease::InOutExpo: return Run(E::exponentialInOut, t);
        case Ease::InCirc: return Run(E::circularIn, t);
        case Ease::OutCirc: return Run(E::circularOut, t);
        case Ease::InOutCirc: return Run(E::circularInOut, t);
        case Ease::InBack: return Run(E::backIn, t);
        case Ease::OutBack: return Run(E::backOut, t);
        case Ease::InOutBack: return Run(E::backInOut, t);
        case Ease::InElastic: return Run(E::elasticIn, t);
        case Ease::OutElastic: return Run(E::elasticOut, t);
        case Ease::InOutElastic: return Run(E::elasticInOut, t);
        case Ease::InBounce: return Run(E::bounceIn, t);
        case Ease::OutBounce: return Run(E::bounceOut, t);
        case Ease::InOutBounce: return Run(E::bounceInOut, t);
    }
    // Reached only by a value outside the enum, such as a cast integer; it behaves as Linear,
    // matching EaseName.
    return t;
}

std::optional<Ease> ParseEase(std::string_view name) {
    const std::string key = Key(name);
    // A name of separators alone, such as "--", is treated like an empty one.
    if (key.empty()) return std::nullopt;
    for (int i = 0; i < kEaseCount; ++i)
        if (Key(kNames[static_cast<size_t>(i)]) == key) return static_cast<Ease>(i);
    return std::nullopt;
}

Ease EaseFromName(std::string_view name, Ease fallback) {
    if (auto e = ParseEase(name)) return *e;
    Log::Warning("TWEEN: unknown ease \"" + std::string(name) + "\", using " + EaseName(fallback));
    return fallback;
}

const char* EaseName(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : "Linear";
}

}  // namespace tp
