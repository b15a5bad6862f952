/*
 * Draws from one shared engine, so each draw shifts those after it and InitState restarts the
 * sequence.
 */
#include "ui/UIRandom.h"

#include <cmath>
#include <random>

namespace tp::UIRandom {
namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(0x5EEDu);
    return engine;
}
}  // namespace

void InitState(uint32_t seed) { Engine().seed(seed); }

float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.0f))(Engine());
}

int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

Vec2 InsideUnitCircle() {
    // The square root spreads points evenly by area: a draw of 0.25 gives r = 0.5, which encloses
    // a quarter of the disc.
    float r = std::sqrt(Range(0.0f, 1.0f));
    float a = Range(0.0f, 1.0f) * 2.0f * Mathf::PI;
    Vec2 v{r * std::cos(a), r * std::sin(a)};
    return v.SqrLength() > 1.0f ? v.Normalized() : v;
}

}  // namespace tp::UIRandom
