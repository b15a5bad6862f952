/*
 * Draws its numbers from one Mersenne Twister created on first use, so a run repeats only with the
 * same seed and the same order of calls.
 */
#include "platform/Random.h"

#include <cmath>

namespace tp {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(kDefaultSeed);
    return engine;
}

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

float Random::Value() {
    // 24 bits so that 1.0 is reachable and every value is exact in float.
    uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

Vec2 Random::InsideUnitCircle() {
    // The square root spreads points evenly over the area; without it they would crowd near the
    // centre.
    float r = std::sqrt(Value());
    float a = Value() * 2.0f * Mathf::PI;
    Vec2 v{r * std::cos(a), r * std::sin(a)};
    return v.SqrLength() > 1.0f ? v.Normalized() : v;
}

}  // namespace tp
