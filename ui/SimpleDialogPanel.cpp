/*
 * Reads a named dialog's fields and tells whether it is open from its container's state alone.
 */
#include "ui/SimpleDialogPanel.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace tp {

TP_REGISTER_COMPONENT(SimpleDialogPanel);

void SimpleDialogPanel::Fields(FieldReader& f) {
    f("_dialogName", _dialogName);
    f("_container", _container);
}

bool SimpleDialogPanel::IsOpen() const {
    GameObject* c = _container.Get();
    // A parent that is switched off also makes the dialog count as closed.
    return c && c->ActiveInHierarchy();
}

}  // namespace tp
