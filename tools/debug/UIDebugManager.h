#pragma once
/// The hidden developer panel. A long press on the interface manager's hidden trigger opens and
/// closes it; from it a developer switches the language, steps through the A/B groups, flips the
/// ads manager's no-ads flag (in memory only), opens the early levels and hides the game's
/// interface. It exists only in debug and development builds: anywhere else it removes itself and
/// its panel cannot be opened.
#include "platform/Component.h"
#include "platform/ui/Selectable.h"

namespace tp {

class UIDebugManager : public Component {
public:
    /// The panel's root.
    Ref<GameObject> panelButtons;
    Ref<ui::Button> btnLanguage;
    Ref<ui::Button> btnABTest;
    Ref<ui::Button> btnNoAds;
    Ref<ui::Button> btnOpenLevels;
    Ref<ui::Button> btnHide;
    Ref<ui::Button> btnToggleUI;
    /// The group holding the interface toggle, shown when the settings offer it.
    Ref<GameObject> panelToggleUI;

    /// Opens or closes the panel (refused outside debug builds).
    void OnSwitchMenu();
    void UpdateButtons();
    void SwitchLanguage();
    void SwitchABTest();
    void SwitchNoAds();
    void OpenLevels();
    void OnToggleUI();

    bool IsMenuShown() const;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Task StartSequence();
    bool m_subscribed = false;
};

}  // namespace tp
