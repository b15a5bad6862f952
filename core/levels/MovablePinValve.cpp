/*
 * Turns pointer events on the pin into a release event and a stream of world positions, and
 * ignores them while dragging is switched off.
 */
#include "core/levels/MovablePinValve.h"

#include "core/levels/LevelUi.h"
#include "platform/ComponentRegistry.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(MovablePinValve);

Vec2 MovablePinValve::PointerWorldPosition(const PointerEventData& e) {
    if (Camera* cam = Camera::Main()) return cam->ScreenToWorldPoint(e.position);
    return e.pointerCurrentRaycast.worldPosition;
}

void MovablePinValve::OnPointerDown(PointerEventData& e) {
    // A press whose raycast hit a different object does not speed up the counter.
    if (!m_canDrag || e.pointerCurrentRaycast.gameObject != GetGameObject()) return;
    LevelUi::SpeedUpMoneyCounter(1000.0f, -1.0f);
}

void MovablePinValve::OnPointerUp(PointerEventData&) {
    // If dragging is switched off in mid-gesture, listeners get no release event.
    if (!m_canDrag) return;
    LevelUi::SpeedUpMoneyCounter(1000.0f, 0.5f);
    OnTouchEndEvent.Invoke();
}

void MovablePinValve::OnDrag(PointerEventData& e) {
    if (!m_canDrag) return;
    OnDragEvent.Invoke(PointerWorldPosition(e));
}

}  // namespace tp
