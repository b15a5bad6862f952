#pragma once
/// Handlers bound in scene data: each entry names an object and a method that the object's
/// components declared for animator events (TP_ANIMATION_EVENT), with an optional text argument.
///   "OnAnimationComplete": [ { "target": {"ref": "panel"}, "method": "OnClickNext" } ]
/// Invoking calls them in order; a target that is gone, or a method nobody on it declared, is logged.
#include <string>
#include <vector>

#include "platform/Object.h"

namespace tp {

class FieldReader;
class GameObject;

struct SceneAction {
    Ref<GameObject> target;
    std::string method;
    std::string argument;
    void Fields(FieldReader& f);
};

using SceneEvent = std::vector<SceneAction>;

/// Calls every action of the event, in order.
void InvokeSceneEvent(const SceneEvent& event);

}  // namespace tp
