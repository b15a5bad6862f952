#pragma once
/// The danger levels' way test: a ray along x, blocked by colliders of one tag or by objects whose
/// name contains "Handle".
#include <string>

#include "platform/Math.h"

namespace tp::DangerRays {

/// True when the ray from `from` along `direction` for `length` units meets nothing tagged
/// `blockTag` and nothing whose name contains "Handle".
bool Free(Vec2 from, Vec2 direction, float length, const std::string& blockTag);
/// True when the ray meets an object whose name contains "Handle".
bool MeetsHandle(Vec2 from, Vec2 direction, float length);

}  // namespace tp::DangerRays
