#pragma once
/// Easing curves for tweens, by their standard names. A curve maps progress t in [0, 1] to eased
/// progress: 0 at t = 0 and 1 at t = 1; Back and Elastic overshoot in between.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tp {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

/// The ease a tween gets when none is set.
constexpr Ease kDefaultEase = Ease::OutQuad;
/// Number of curves in Ease, for tables.
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// Eased progress for t (clamped to [0, 1]); exactly 0 and 1 at the ends.
float EaseValue(Ease ease, float t);

/// Reads "OutCubic", "outCubic", "out-cubic", "out_cubic" or "OUT CUBIC"; nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);
/// As ParseEase, but an unknown name logs a warning and gives `fallback`.
Ease EaseFromName(std::string_view name, Ease fallback = kDefaultEase);
/// The UpperCamel name ("InOutSine").
const char* EaseName(Ease ease);

}  // namespace tp
