#pragma once
/// The pin of a dragged valve: takes the event system's pointer down, up and drag on its object
/// and passes them on to its valve as a release and as world positions of the finger.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class MovablePinValve : public Component, public IPointerUpHandler, public IPointerDownHandler, public IDragHandler {
public:
    /// The pointer was released.
    Event<> OnTouchEndEvent;
    /// The pointer was dragged: the world position under it.
    Event<Vec2> OnDragEvent;

    /// The pin reacts to the pointer at all (true at creation).
    bool CanDrag() const { return m_canDrag; }
    void SetCanDrag(bool canDrag) { m_canDrag = canDrag; }

    void OnPointerUp(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    /// The world point under a pointer: the main camera's view of its screen position (the
    /// finger may have left every collider), else the raycast's own point.
    static Vec2 PointerWorldPosition(const PointerEventData& e);

private:
    bool m_canDrag = true;
};

}  // namespace tp
