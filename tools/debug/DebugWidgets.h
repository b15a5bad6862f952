#pragma once
/// Small debug widgets of the game's scenes: objects shown only in debug builds, the level-list
/// button of development builds, the leaderboard's factor-mode toggles and a message dialog that
/// freezes the game until it is closed.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace tp {

namespace ui {
class Text;
}

/// Activates its objects in debug builds; release builds leave them as the data has them.
class DebugObjectsActivator : public Component {
public:
    /// Entries may be empty.
    std::vector<Ref<GameObject>> GO;

    void Fields(FieldReader& f) override;
    void Start() override;
};

/// A button that opens the level list; it stays only in development builds.
class UIDebugLevelsList : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    void OnClickLevelList();
};

/// Four toggles that pick the leaderboard's factor mode and a button that applies it.
class UIDebugFactorButtons : public Component {
public:
    Ref<ui::Toggle> NormalMode;
    Ref<ui::Toggle> Form2Mode;
    Ref<ui::Toggle> ExpMode;
    Ref<ui::Toggle> LinearMode;
    Ref<ui::Button> Apply;
    /// Raised after a mode was applied (the leaderboard stores it and rebuilds its list).
    Event<> OnModeSelect;
    int FactorMode = -1;

    /// With `init` the toggles take the leaderboard's mode first; the toggles show exactly one
    /// mode or none, without raising their change events.
    void SetupToggles(bool init);
    void OnToggleChanged(bool value);
    void OnApply();

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;
};

/// A modal message with a caption; the game's time stands still until Continue.
class UIDbgMsgDialog : public Component {
public:
    Ref<GameObject> container;
    Ref<ui::Text> text;
    Ref<ui::Text> caption;
    Ref<ui::Button> btnContinue;
    std::function<void()> callback;

    void Show(const std::string& body, const std::string& title);
    void Show(const std::string& body, const std::string& title, std::function<void()> onContinue);
    void OnContinue();

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tp
