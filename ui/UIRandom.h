#pragma once
/// The interface's own random stream (coin scatter and flights, the "smarter than" percentage):
/// screen effects never move the game's random sequence, so a level plays out the same whatever
/// the panels before it showed. Seedable for tests; it starts from a fixed seed.
#include <cstdint>

#include "platform/Math.h"

namespace tp::UIRandom {

void InitState(uint32_t seed);
/// Uniform in [min, max], both ends included.
float Range(float min, float max);
/// Uniform in [min, max); min when max <= min.
int Range(int min, int max);
Vec2 InsideUnitCircle();

}  // namespace tp::UIRandom
