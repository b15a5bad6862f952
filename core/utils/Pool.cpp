/*
 * Hands out inactive objects and takes them back, using each object's own active flag as the only
 * mark of being in use. Awake collects and deactivates the children, GetObject activates the first
 * free one or builds another, and Back returns it to a neutral state. An object deactivated by
 * other code therefore counts as free too.
 */
#include "core/utils/Pool.h"

#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(Pool);

void Pool::Fields(FieldReader& f) { f("prefab", prefab); }

void Pool::Awake() {
    std::vector<Transform*> children = GetTransform()->Children();
    for (Transform* child : children) {
        child->GetGameObject()->SetActive(false);
        objects.emplace_back(child->GetGameObject());
    }
    if (objects.empty() && !prefab) Log::Warning("POOL: " + MDebug::GetHierarchyPath(this) + " has nothing to pool");
}

GameObject* Pool::GetObject() {
    GameObject* found = nullptr;
    // Entries whose object no longer resolves are skipped. ActiveSelf ignores the parents, so an
    // object in use under an inactive parent is not handed out twice.
    for (const Ref<GameObject>& r : objects)
        if (GameObject* go = r.Get(); go && !go->ActiveSelf()) {
            found = go;
            break;
        }
    if (!found) {
        if (!prefab) {
            Log::Error("POOL: " + MDebug::GetHierarchyPath(this) + ": every object is in use and no template is set");
            return nullptr;
        }
        found = World::Current()->Instantiate(*prefab, GetTransform());
        if (!found) return nullptr;
        objects.emplace_back(found);
    }
    found->SetActive(true);
    return found;
}

void Pool::Back(GameObject* go) {
    if (!go) return;
    Transform* t = go->GetTransform();
    // Reparented first, so the neutral pose set next is relative to the pool and not to the
    // previous parent.
    t->SetParent(GetTransform(), false);
    t->SetLocalPosition({0.0f, 0.0f});
    t->SetLocalRotation(0.0f);
    t->SetLocalScale({1.0f, 1.0f});
    go->SetActive(false);
}

}  // namespace tp
