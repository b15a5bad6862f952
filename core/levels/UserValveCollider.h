#pragma once
/// A valve that is closed while its collider exists and its object is active.
#include "core/levels/UserValveBase.h"
#include "platform/physics/Collider2D.h"

namespace tp {

class UserValveCollider : public UserValveBase {
public:
    Ref<Collider2D> _collider;

    bool IsClosed() const override;
    /// Writing does nothing.
    void SetIsClosed(bool) override {}
    void Fields(FieldReader& f) override;
};

}  // namespace tp
