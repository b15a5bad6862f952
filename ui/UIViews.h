#pragma once
/// The three view interfaces through which the interface manager reaches its views: refreshed
/// views, views that the game-interface switch hides and restores, and dialogs it can ask about.
#include <string>

namespace tp {

/// A view that the interface refreshes: `InitView` once when the game's data is loaded,
/// `UpdateComponents` each time the main menu (or the flappy panel) is shown.
class IUpdatableView {
public:
    virtual ~IUpdatableView() = default;
    virtual void InitView() = 0;
    virtual void UpdateComponents() = 0;
};

/// A view that `UIManager.ToggleGameUI` / `ToggleUI` switch off and back on.
class IActivatableView {
public:
    virtual ~IActivatableView() = default;
    virtual bool ActiveView() const = 0;
    virtual void ActivateView() = 0;
    virtual void DeactivateView() = 0;
};

/// A dialog the manager asks whether it is open (`UIManager.IsAnyDialogOpened`).
class IDialogPanel {
public:
    virtual ~IDialogPanel() = default;
    virtual std::string Name() const = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace tp
