#pragma once
/// How the event system finds world objects under a pointer (colliders seen by the main camera).
#include <functional>
#include <vector>

#include "platform/Math.h"

namespace tp {

class GameObject;

/// The default world hit test of the event system.
std::function<std::vector<GameObject*>(Vec2 screenPosition)> DefaultWorldRaycaster();

}  // namespace tp
