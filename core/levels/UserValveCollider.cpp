/*
 * Derives the closed state from a collider at each query and stores no flag, so removing or
 * deactivating the gate opens the valve.
 */
#include "core/levels/UserValveCollider.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace tp {

TP_REGISTER_COMPONENT(UserValveCollider);

void UserValveCollider::Fields(FieldReader& f) { f("_collider", _collider); }

bool UserValveCollider::IsClosed() const {
    Collider2D* c = _collider.Get();
    // A collider queued for destruction already counts as gone. The active check is on the
    // collider's own object, which need not be the valve's.
    return c && !c->IsDestroyPending() && c->GetGameObject()->ActiveInHierarchy();
}

}  // namespace tp
