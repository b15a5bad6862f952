#pragma once
/// A hidden touch area that fires once when it is held for longer than `duration` seconds of game
/// time (so never while the game is frozen). Releasing or sliding off it ends the press.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class LongPressEventTrigger : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerExitHandler {
public:
    float duration = 1.0f;
    Event<> OnLongPressEvent;

    bool isPointerDown = false;
    bool longPressTriggered = false;
    /// Game time of the press.
    double timePressStarted = 0.0;

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
};

/// Raises `OnPressDownEvent` on a press and `OnPressUpEvent` on release or when the pointer leaves.
class PressEventTrigger : public Component,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerExitHandler {
public:
    Event<> OnPressUpEvent;
    Event<> OnPressDownEvent;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
};

}  // namespace tp
