#pragma once
/// The dialogs of the interface. This form keeps what the interface manager and the level flow
/// rely on: each shows and hides by its animator ("show", "hide", "idle"), closes on the back key,
/// and a dialog given a callback calls it once when it closes. Their own buttons' work (rating,
/// feedback, consent choices) comes with the dialogs' own work.
#include <functional>

#include "ui/UIMenuBase.h"

namespace tp {

namespace ui {
class Button;
}

/// A dialog of this form: `btnClose` (and the back key) hides it and calls its callback once.
class UIDialogLeastForm : public UIMenuBase {
public:
    Ref<ui::Button> btnClose;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnBackButtonPressed() override { Close(); }
    void Hide(bool immediate);

protected:
    void Open(std::function<void()> callback);
    virtual void Close();
    std::function<void()> m_callback;
};

class UIDialogExit : public UIDialogLeastForm {
public:
    /// Leaves the game.
    Ref<ui::Button> btnExit;
    void Fields(FieldReader& f) override;
    void Awake() override;
    void Show() { Open(nullptr); }
};

class UIDialogRateMe : public UIDialogLeastForm {
public:
    void Show(std::function<void()> callback);
};

class UIDialogRateMeFeedback : public UIDialogLeastForm {
public:
    void Show(std::function<void()> callback) { Open(std::move(callback)); }
};

class UIDialogNoInternet : public UIDialogLeastForm {
public:
    void Show(std::function<void()> callback) { Open(std::move(callback)); }
};

class UIDialogUserConsent : public UIDialogLeastForm {
public:
    void Show() { Open(nullptr); }
};

}  // namespace tp
