#pragma once
/// Pieces of the water test scene: a key that slides to its place once, and a reset button.
#include "platform/Component.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class Transform;

/// The first release of a press that began on it moves it to `targetPosition` in 0.5 s.
class PipeKey : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Ref<Transform> targetPosition;
    void Fields(FieldReader& f) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    bool Used() const { return m_used; }

private:
    bool m_pressed = false;
    bool m_used = false;
};

/// A button that loads the scene "watertest" when clicked.
class ResetLevel : public Component {
public:
    void Awake() override;
    void OnClick();
};

}  // namespace tp
