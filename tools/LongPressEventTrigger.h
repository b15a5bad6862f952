#pragma once
/// A hidden area that reports a long press (the debug menu's door). A pointer held on it for
/// `holdSeconds` raises `OnLongPressEvent` once per press.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class LongPressEventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    float holdSeconds = 2.0f;
    Event<> OnLongPressEvent;

    void Fields(FieldReader& f) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void Update() override;

private:
    bool m_held = false;
    bool m_raised = false;
    double m_downAt = 0.0;
};

}  // namespace tp
