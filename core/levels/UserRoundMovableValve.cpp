/*
 * Wires a pin found among the object's children to the rotation of `pivot`. Awake subscribes,
 * Start puts the pivot at `startAngle`, and a release runs TouchEnd, which starts the turn, raises
 * OnCompleteTouchEvent and then marks the valve open. OnCompleteMoveEvent follows when the tween
 * ends, so a locked valve or one without a pivot raises only the first event.
 */
#include "core/levels/UserRoundMovableValve.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(UserRoundMovableValve);

void UserRoundMovableValve::Fields(FieldReader& f) {
    f("startAngle", startAngle, kAngleRange);
    f("endAngle", endAngle, kAngleRange);
    f("pivot", pivot);
    f("LockSlider", LockSlider);
}

void UserRoundMovableValve::Awake() {
    m_pin.Reset(GetGameObject()->GetComponentInChildren<MovablePinValve>(true));
    if (MovablePinValve* pin = m_pin.Get()) {
        pin->OnTouchEndEvent.Add(this, &UserRoundMovableValve::TouchEnd);
        pin->OnDragEvent.Add(this, &UserRoundMovableValve::DragPin);
    }
}

void UserRoundMovableValve::OnDestroy() {
    if (MovablePinValve* pin = m_pin.Get()) {
        pin->OnTouchEndEvent.Remove(this, &UserRoundMovableValve::TouchEnd);
        pin->OnDragEvent.Remove(this, &UserRoundMovableValve::DragPin);
    }
}

void UserRoundMovableValve::Start() {
    if (Transform* p = pivot.Get()) p->SetLocalRotation(startAngle);
}

void UserRoundMovableValve::SetCanDrag(bool canDrag) {
    if (MovablePinValve* pin = m_pin.Get()) pin->SetCanDrag(canDrag);
}

float UserRoundMovableValve::NormalizedAngle(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    if (z < 0.0f) z += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360 in float; mapping it to 0 keeps
    // the result below 360.
    return z >= 360.0f ? 0.0f : z;
}

void UserRoundMovableValve::ReturnPinToCloseEnd() {
    Transform* p = pivot.Get();
    if (LockSlider || !p) return;
    // Raw angles, as the engine reports them: a start of -90 reads 270 here.
    float z = NormalizedAngle(p->Rotation());
    // The strict comparison sends ties to the start. With 0 and 90, a pivot at 60 gives 60 > 30
    // and goes to 90; at 45 both sides are 45 and it goes to 0.
    float target = std::fabs(z - startAngle) > std::fabs(endAngle - z) ? endAngle : startAngle;
    // A new release replaces a turn still under way, so two tweens never drive the pivot at once.
    m_turn.Kill();
    m_turn = Tweens::LocalRotate(p, target, 2.0f, RotateMode::Shortest);
    // The tween can outlive the component, so the callback holds a Ref and checks it instead of
    // capturing a bare `this`.
    m_turn.OnComplete([self = Ref<UserRoundMovableValve>(this)] {
        if (UserRoundMovableValve* v = self.Get()) v->OnTurned();
    });
}

void UserRoundMovableValve::OnTurned() {
    if (OnCompleteMoveEvent.HasSubscribers()) OnCompleteMoveEvent.Invoke();
}

void UserRoundMovableValve::TouchEnd() {
    ReturnPinToCloseEnd();
    if (OnCompleteTouchEvent.HasSubscribers()) OnCompleteTouchEvent.Invoke();
    // Cleared after the event, so subscribers still read the state from before this release, and a
    // value they set to closed is overwritten here.
    m_isClosed = false;
}

}  // namespace tp
