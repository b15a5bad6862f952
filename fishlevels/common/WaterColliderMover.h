#pragma once
/// A sliding gate that holds the fluid back until the player opens it. This form keeps the
/// contract the handlers rely on (Move, the move-complete event, DoShake, ResetValve, IsClosed);
/// the slide, the sound and the shake's punch come with the fish levels.
#include "core/levels/UserValveBase.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tp {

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

    /// Opens the gate (nothing when already open); the event follows after `moveDuration`.
    void Move();
    /// A refused move.
    void DoShake();
    /// Closed again, back in place.
    void ResetValve();

private:
    void CompleteMove();
    bool m_isClosed = true;
    Vec2 m_startPos;
    CoroutineHandle m_move;
};

}  // namespace tp
