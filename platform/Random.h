#pragma once
/// The game's one random source. Seedable, so headless runs and tests repeat exactly.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace tp {

class Random {
public:
    /// The seed a run starts from when none is given.
    static constexpr uint32_t kDefaultSeed = 12345u;
    static void InitState(uint32_t seed);
    /// Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    /// Uniform in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    /// Uniform in [0, 1].
    static float Value();
    static Vec2 InsideUnitCircle();
    template <class T>
    static void Shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(Range(0, static_cast<int>(i)));
            std::swap(v[i - 1], v[j]);
        }
    }
    static std::mt19937& Engine();
};

}  // namespace tp
