#pragma once
/// Routes pointers to the objects under them, once a frame (in its Update): interface elements
/// first, topmost first (canvas sorting order, then hierarchy order), then 2D colliders of the world
/// as the main camera sees them. A canvas group with blocksRaycasts off lets pointers through its
/// subtree; a graphic with raycastTarget off is never hit; masks stop hits outside their area.
/// Exactly one event system serves at a time: the first enabled one; enabling another while one
/// serves logs a warning and the newcomer stays idle until the first goes away.
/// Sequence for a pointer: enter (when it lands on something) -> down -> [begin drag -> drag... ->
/// end drag] -> up -> click (when released on the pressed object without dragging) -> exit.
#include <functional>
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class GameObject;

class EventSystem : public Component {
public:
    /// The serving event system, or null.
    static EventSystem* Current();

    /// Pixels a pointer must travel from its press before a drag begins.
    int pixelDragThreshold = 10;

    /// Interface elements under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPosition) const;
    /// Interface hits, then the world hit, as pointers are routed.
    std::vector<RaycastResult> RaycastWithWorld(Vec2 screenPosition) const;
    /// Whether a pointer (any, with -1) is over an interface element now.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The data of a pointer that is down or hovering, or null.
    const PointerEventData* GetPointerData(int pointerId) const;
    /// The object that is pressed by any pointer, or null.
    GameObject* CurrentPressed() const;

    /// Finds the world objects under a screen point (topmost first). The default asks physics for
    /// colliders at the main camera's world point; tests and special scenes may replace it.
    using WorldRaycaster = std::function<std::vector<GameObject*>(Vec2 screenPosition)>;
    static void SetWorldRaycaster(WorldRaycaster raycaster);
    static void ResetWorldRaycaster();

    /// Handles this frame's pointers now (Update does it; tests may call it after injecting).
    void Process();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// "pixelDragThreshold".
    void Fields(FieldReader& f) override;

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> enter, press, rawPress, drag, lastClickObject;
        bool down = false;
    };
    void ProcessPointer(PointerState& s, int phase, Vec2 position, Vec2 delta);
    void UpdateHover(PointerState& s, GameObject* target);
    void Sync(PointerState& s);

    std::map<int, PointerState> m_pointers;
    int64_t m_processedFrame = -1;
};

/// Calls handlers of one kind on an object: `Execute` on that object only, `ExecuteHierarchy` on the
/// nearest object from `go` upwards that has one. Both return the object handled (null if none).
namespace ExecuteEvents {
template <class Handler>
GameObject* GetEventHandler(GameObject* go);
template <class Handler, class Fn>
bool Execute(GameObject* go, Fn&& fn);
template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn);
}  // namespace ExecuteEvents

}  // namespace tp

#include "platform/GameObject.h"

namespace tp::ExecuteEvents {

template <class Handler>
bool HasHandler(GameObject* go) {
    if (!go) return false;
    for (auto& c : go->Components())
        if (!c->IsDestroyPending() && c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->Parent())
        if (HasHandler<Handler>(g)) return g;
    return nullptr;
}

template <class Handler, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
    if (!go) return false;
    std::vector<Handler*> handlers;
    for (auto& c : go->Components())
        if (!c->IsDestroyPending() && c->IsActiveAndEnabled())
            if (auto* h = dynamic_cast<Handler*>(c.get())) handlers.push_back(h);
    std::vector<std::shared_ptr<LifeToken>> alive;
    for (Handler* h : handlers) alive.push_back(dynamic_cast<Object*>(h)->Token());
    for (size_t i = 0; i < handlers.size(); ++i)
        if (alive[i]->alive) fn(*handlers[i]);  // a handler may destroy another
    return !handlers.empty();
}

template <class Handler, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
    GameObject* target = GetEventHandler<Handler>(go);
    if (target) Execute<Handler>(target, std::forward<Fn>(fn));
    return target;
}

}  // namespace tp::ExecuteEvents
