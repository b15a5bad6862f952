#include "fishlevels/common/SwitchValveCollider.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"

namespace tp {

TP_REGISTER_COMPONENT(SwitchValveCollider);

void SwitchValveCollider::Fields(FieldReader& f) {
    f("collFirst", collFirst);
    f("collSecond", collSecond);
}

void SwitchValveCollider::EnableFirst() {
    if (auto* a = collFirst.Get()) a->SetActive(true);
    if (auto* b = collSecond.Get()) b->SetActive(false);
}

void SwitchValveCollider::EnableSecond() {
    if (auto* a = collFirst.Get()) a->SetActive(false);
    if (auto* b = collSecond.Get()) b->SetActive(true);
}

}  // namespace tp
