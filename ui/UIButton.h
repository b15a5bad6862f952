#pragma once
/// A button that the game-interface switch hides and restores. It starts unseen by the switch
/// (`ActiveView` false) until the interface manager's first frame activates every such view; an
/// object enabled while its view is off, or while the game interface is hidden, switches itself
/// off at once.
#include "platform/ui/Selectable.h"
#include "ui/UIViews.h"

namespace tp {

class UIButton : public ui::Button, public IActivatableView {
public:
    bool ActiveView() const override { return m_activeView; }
    /// Puts back the active flag recorded by the last `DeactivateView` (nothing when none was).
    void ActivateView() override;
    /// Records the object's own active flag and switches it off.
    void DeactivateView() override;
    /// 1 or 0 as recorded by the last `DeactivateView`; -1 before any.
    int WasActive() const { return m_wasActive; }

    void OnEnable() override;

private:
    bool m_activeView = false;
    int m_wasActive = -1;
};

}  // namespace tp
