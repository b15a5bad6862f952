/*
 * Keeps a valve's pin on a straight track: Awake finds the pin and subscribes to it, Start
 * measures the track once, a drag projects the finger onto it, and release tweens the pin to the
 * nearer end. Whether the valve is closed is not stored but worked out from positions when asked.
 * Dragging does nothing until Start has measured the track.
 */
#include "core/levels/UserMovableValve.h"

#include <cmath>

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(UserMovableValve);

void UserMovableValve::Fields(FieldReader& f) {
    f("startPoint", startPoint);
    f("endPoint", endPoint);
    f("slider", slider);
    f("LockSlider", LockSlider);
}

void UserMovableValve::Awake() {
    m_pin.Reset(GetGameObject()->GetComponentInChildren<MovablePinValve>(true));
    if (MovablePinValve* pin = m_pin.Get()) {
        pin->OnTouchEndEvent.Add(this, &UserMovableValve::TouchEnd);
        pin->OnDragEvent.Add(this, &UserMovableValve::DragPin);
    }
}

void UserMovableValve::OnDestroy() {
    if (MovablePinValve* pin = m_pin.Get()) {
        pin->OnTouchEndEvent.Remove(this, &UserMovableValve::TouchEnd);
        pin->OnDragEvent.Remove(this, &UserMovableValve::DragPin);
    }
}

void UserMovableValve::Start() {
    if (!startPoint || !endPoint) return;
    m_distV = endPoint->Position() - startPoint->Position();
    m_magnitude = m_distV.Length();
    m_distVnorm = m_magnitude > 0.00001f ? m_distV / m_magnitude : Vec2{};
}

bool UserMovableValve::IsClosed() const {
    Transform* s = slider.Get();
    if (!s && m_pin) s = m_pin->GetTransform();
    if (!s || !endPoint) return true;
    return (s->Position() - endPoint->Position()).Length() > OPEN_DIST;
}

void UserMovableValve::SetCanDrag(bool canDrag) {
    if (MovablePinValve* pin = m_pin.Get()) pin->SetCanDrag(canDrag);
}

void UserMovableValve::DragPin(Vec2 p) {
    MovablePinValve* pin = m_pin.Get();
    // A track of no length has no direction to follow.
    if (!pin || !startPoint || m_magnitude <= 0.00001f) return;
    Vec2 start = startPoint->Position();
    Vec2 d = p - start;
    // Dot product with the full track vector, so dividing by the length gives the distance along
    // the track. For a track of (4, 0) and a finger at (2, 1) from the start, b is 8 and the pin
    // lands 8 / 4 = 2 along.
    float b = m_distV.x * d.x + m_distV.y * d.y;
    if (b < 0.0f) return;
    float r = std::sqrt(d.x * d.x + d.y * d.y);
    // Measured from the start to the finger itself, not to its projection; past the track's length
    // the pin stays where it was.
    if (r > m_magnitude) return;
    // On a track of length 4, a locked pin turns back once the finger is more than 0.8 from the
    // start.
    if (LockSlider && r > 0.2f * m_magnitude) {
        ReturnPinToCloseEnd();
        return;
    }
    // The finger takes the pin over from a spring-back still running.
    m_return.Kill();
    pin->GetTransform()->SetPosition(start + m_distVnorm * (b / m_magnitude));
    LevelUi::SpeedUpMoneyCounter(1000.0f, 0.5f);
}

void UserMovableValve::ReturnPinToCloseEnd() {
    MovablePinValve* pin = m_pin.Get();
    if (!pin || !startPoint || !endPoint) return;
    Transform* t = pin->GetTransform();
    Vec2 pos = t->Position();
    float toStart = (pos - startPoint->Position()).Length();
    float toEnd = (pos - endPoint->Position()).Length();
    Vec2 target = toStart > toEnd ? endPoint->Position() : startPoint->Position();
    m_return.Kill();
    m_return = Tweens::Move(t, target, 0.3f);
}

void UserMovableValve::TouchEnd() {
    ReturnPinToCloseEnd();
    if (OnCompleteTouchEvent.HasSubscribers()) OnCompleteTouchEvent.Invoke();
}

}  // namespace tp
