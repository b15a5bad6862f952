/*
 * Reads the bindings of scene events and runs them: each action sends its method name and argument
 * to its target object. An action that fails only logs a warning, and the rest still run.
 */
#include "ui/SceneEvent.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationEvents.h"

namespace tp {

void SceneAction::Fields(FieldReader& f) {
    f("target", target);
    f("method", method);
    f("argument", argument);
}

void InvokeSceneEvent(const SceneEvent& event) {
    // A handler may rebind the list it was called from: walk a copy.
    SceneEvent copy = event;
    for (const SceneAction& a : copy) {
        GameObject* go = a.target.Get();
        if (!go) {
            Log::Warning("SCENE EVENT: the target of '" + a.method + "' is gone");
            continue;
        }
        // Zero means that no component on the object took the call.
        if (AnimationEvents::Send(go, a.method, a.argument) == 0)
            Log::Warning("SCENE EVENT: nothing on '" + go->Name() + "' handles '" + a.method + "'");
    }
}

}  // namespace tp
