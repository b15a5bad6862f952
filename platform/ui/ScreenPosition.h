#pragma once
/// Where a player would touch an object: the centre of an interface rectangle (through its
/// canvas's camera when it has one), else the object's position as the main camera sees it.
#include <optional>

#include "platform/Math.h"

namespace tp {

class GameObject;

/// Screen pixels, y up from the bottom; nullopt when nothing shows the object.
std::optional<Vec2> ScreenPositionOf(const GameObject* go);

}  // namespace tp
