#pragma once
/// Two colliders of one handle of which one at a time is on (the saw level's bottom valve).
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace tp {

class Collider2D;

class SwitchValveCollider : public Component {
public:
    /// The two colliders; only their enabled flags change, never their objects.
    Ref<Collider2D> collFirst;
    Ref<Collider2D> collSecond;

    void Fields(FieldReader& f) override;
    void EnableFirst();
    void EnableSecond();
};

}  // namespace tp
