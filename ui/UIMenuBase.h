#pragma once
/// Base of the menus and dialogs: its first child is the container of everything it shows, and
/// the hardware back key reaches every menu whose container is active. Menus show and hide by
/// playing the animator states "show", "hide" and "idle" on their own object; the clips switch
/// the container, the code never does.
#include "platform/Component.h"

namespace tp {

class UIMenuBase : public Component {
public:
    /// The first child of the menu's object, taken at creation.
    Ref<GameObject> Container;

    /// The container's own active flag (not whether it is visible in the scene).
    bool IsActive() const;

    /// Takes the container; subclasses run it first in their own.
    void Awake() override;
    /// The back-key check.
    void Update() override;
    /// The back key went down while the container is active; nothing in the base.
    virtual void OnBackButtonPressed() {}
    /// The end of each show, hide and idle clip (called by the clips); nothing in the base.
    virtual void OnCompleteAnimation() {}
};

}  // namespace tp
