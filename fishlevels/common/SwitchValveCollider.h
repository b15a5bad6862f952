#pragma once
/// Two colliders of one handle of which one at a time is on (the saw level's bottom valve).
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace tp {

class SwitchValveCollider : public Component {
public:
    /// The colliders' objects.
    Ref<GameObject> collFirst;
    Ref<GameObject> collSecond;

    void Fields(FieldReader& f) override;
    void EnableFirst();
    void EnableSecond();
};

}  // namespace tp
