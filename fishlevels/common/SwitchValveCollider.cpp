/*
 * Turns one of two colliders on and the other off in the same call; each reference is checked by
 * itself, so a missing one does not keep the other from being switched.
 */
#include "fishlevels/common/SwitchValveCollider.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/physics/Collider2D.h"

namespace tp {

TP_REGISTER_COMPONENT(SwitchValveCollider);

void SwitchValveCollider::Fields(FieldReader& f) {
    f("collFirst", collFirst);
    f("collSecond", collSecond);
}

void SwitchValveCollider::EnableFirst() {
    if (auto* a = collFirst.Get()) a->SetEnabled(true);
    if (auto* b = collSecond.Get()) b->SetEnabled(false);
}

void SwitchValveCollider::EnableSecond() {
    if (auto* a = collFirst.Get()) a->SetEnabled(false);
    if (auto* b = collSecond.Get()) b->SetEnabled(true);
}

}  // namespace tp
