#pragma once
/// One answer button of the level panel. This form passes a click of its button (on the same
/// object) to the level panel above it with its index; the pictures, tints and the hint come with
/// the interface.
#include "platform/Component.h"

namespace tp {

class UIPanelLevel;

class UIQuizButton : public Component {
public:
    /// The answer this button gives, from 0.
    int index = 0;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;
    /// As the button's click does.
    void Click();

private:
    uint64_t m_listener = 0;
};

}  // namespace tp
