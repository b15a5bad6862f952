/*
 * Passes the button's click on to the scene event read from the object's data, from Awake until
 * OnDestroy.
 */
#include "ui/ButtonOnClick.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Selectable.h"

namespace tp {

TP_REGISTER_COMPONENT(ButtonOnClick);

void ButtonOnClick::Fields(FieldReader& f) { f("onClick", onClick); }

void ButtonOnClick::Awake() {
    auto* b = GetComponent<ui::Button>();
    if (!b) {
        Log::Warning("BUTTON ON CLICK: no button on '" + GetGameObject()->Name() + "'");
        return;
    }
    // The listener holds a Ref, not a bare pointer, so a click arriving after the component is
    // gone does nothing.
    m_listener = b->onClick.AddListener([self = Ref<ButtonOnClick>(this)] {
        if (ButtonOnClick* me = self.Get()) InvokeSceneEvent(me->onClick);
    });
}

void ButtonOnClick::OnDestroy() {
    if (auto* b = GetComponent<ui::Button>(); b && m_listener) b->onClick.RemoveListener(m_listener);
}

}  // namespace tp
