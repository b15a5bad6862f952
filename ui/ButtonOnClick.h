#pragma once
/// Binds the click of the button on its object to handlers named in the scene data (the
/// control bindings of the interface's scenes). The button raises clicks only while interactable.
#include "platform/Component.h"
#include "ui/SceneEvent.h"

namespace tp {

class ButtonOnClick : public Component {
public:
    SceneEvent onClick;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    uint64_t m_listener = 0;
};

}  // namespace tp
