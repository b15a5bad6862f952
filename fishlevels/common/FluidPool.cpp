/*
 * Hands out child objects for reuse and takes them back, with the active flag as the sole mark of
 * what is free. Back does not touch the list, so an object that is switched off elsewhere also
 * counts as free, wherever it is parented.
 */
#include "fishlevels/common/FluidPool.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(FluidPool);

void FluidPool::Fields(FieldReader& f) { f("prefab", prefab); }

void FluidPool::Awake() {
    for (Transform* child : GetTransform()->Children()) {
        child->GetGameObject()->SetActive(false);
        objects.emplace_back(child->GetGameObject());
    }
}

GameObject* FluidPool::GetObject() {
    for (auto& ref : objects)
        if (GameObject* go = ref.Get(); go && !go->ActiveSelf()) {
            go->SetActive(true);
            return go;
        }
    if (!prefab) {
        Log::Error("POOL: " + GetGameObject()->Name() + ": every object is in use and there is no prefab");
        return nullptr;
    }
    GameObject* copy = World::Current()->Instantiate(*prefab, GetTransform());
    if (!copy) return nullptr;
    // The copy joins the list, so a later call can find it once it is inactive again.
    objects.emplace_back(copy);
    copy->SetActive(true);
    return copy;
}

void FluidPool::Back(GameObject* go) {
    if (!go) return;
    Transform* t = go->GetTransform();
    // The parent changes first, so the pose set below is local to the pool.
    t->SetParent(GetTransform(), false);
    t->SetLocalPosition({});
    t->SetLocalRotation(0.0f);
    t->SetLocalScale({1.0f, 1.0f});
    go->SetActive(false);
}

}  // namespace tp
