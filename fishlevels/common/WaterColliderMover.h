#pragma once
/// A sliding gate that holds the fluid back until the player opens it: it slides by `endValue`
/// against its right direction in `moveDuration` seconds, then its colliders go off and its
/// sprites hide. The touch handlers open it and wait for OnCompleteMoveEvent.
#include <vector>

#include "core/levels/UserValveBase.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace tp {

class Collider2D;
class SpriteRenderer;

class WaterColliderMover : public UserValveBase {
public:
    /// The gate has finished opening.
    Event<> OnCompleteMoveEvent;
    /// How far the gate slides, and in how many seconds.
    float endValue = 6.0f;
    float moveDuration = 0.2f;

    void Fields(FieldReader& f) override;
    void Awake() override;

    bool IsClosed() const override { return m_isClosed; }
    void SetIsClosed(bool closed) override { m_isClosed = closed; }

    /// Opens the gate (only the log line when it is already open).
    void Move();
    /// A refused move: a haptic failure and a short punch.
    void DoShake();
    /// Closed again, back in place, colliders on, sprites shown.
    void ResetValve();

private:
    void Collect();
    void CompleteMove();

    bool m_isClosed = true;
    bool m_collected = false;
    Vec2 m_startPos;
    std::vector<Ref<Collider2D>> m_colls;
    std::vector<Ref<SpriteRenderer>> m_sprites;
    Tween m_slide;
};

}  // namespace tp
