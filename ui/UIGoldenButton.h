#pragma once
/// The golden skip button of the quiz levels: when started it tries its actions one after the
/// other in the scene's order (watch a rewarded video, spend a level-skip ticket) until one
/// succeeds, then raises its success event, or its fail event when all have failed. Its settings
/// asset switches it on; a connector reports a ticket spent to analytics.
#include <memory>
#include <vector>

#include "core/GameSettings.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"
#include "ui/SceneEvent.h"

namespace tp {

class Sprite;
class UIQuizButton;
namespace ui {
class Image;
}

/// Switches the quiz's skip button on (any value but `None`).
class AdditionalSettingsQuizGoldenButton : public AdditionalGameSettings {
public:
    enum class Actions { None = 0, Ads = 1, Tickets = 2 };
    Actions ActiveActions() const { return _activeActions; }
    int TicketsActionCost() const { return _ticketActionsCost; }
    void Fields(FieldReader& f) override;

    Actions _activeActions = Actions::None;
    int _ticketActionsCost = 1;
};

/// One way of paying for the skip. Reports its end through `OnComplete` (true on success).
class UIGoldenButtonAction : public Component {
public:
    Event<UIGoldenButtonAction*, bool> OnComplete;

    virtual bool IsReady() const = 0;
    virtual std::shared_ptr<Sprite> Image() const = 0;
    virtual void Execute() = 0;
    virtual void OnCompleteSuccess() { Raise(true); }
    virtual void OnCompleteFailed() { Raise(false); }
    /// Drops every subscriber of `OnComplete`.
    void Clear() { OnComplete.Clear(); }

protected:
    void Raise(bool success) {
        if (OnComplete.HasSubscribers()) OnComplete.Invoke(this, success);
    }
};

/// A rewarded video with the placement "game_level".
class UIGoldenButtonAds : public UIGoldenButtonAction {
public:
    std::shared_ptr<Sprite> _image;
    bool IsReady() const override { return true; }
    std::shared_ptr<Sprite> Image() const override { return _image; }
    void Execute() override;
    void OnCompleteSuccess() override;
    void Fields(FieldReader& f) override;
};

/// `_cost` level-skip tickets from the inventory.
class UIGoldenButtonTicket : public UIGoldenButtonAction {
public:
    int _cost = 1;
    std::shared_ptr<Sprite> _image;
    bool IsReady() const override;
    std::shared_ptr<Sprite> Image() const override { return _image; }
    void Execute() override;
    void OnCompleteSuccess() override;
    void OnCompleteFailed() override;
    void Fields(FieldReader& f) override;
};

class UIGoldenButton : public Component {
public:
    Ref<UIQuizButton> _quizBtn;
    Ref<ui::Image> _icon;
    std::vector<Ref<UIGoldenButtonAction>> _actions;
    SceneEvent OnCompleteSuccess;
    SceneEvent OnCompleteFail;
    /// The same for code.
    Event<bool> OnCompleteEvent;

    /// Applies the settings, then shows the first ready action's picture (bound in the scene).
    void Initialize();
    /// Starts trying the actions (bound in the scene).
    void StartActions();
    bool IsRunning() const { return m_sequence.IsRunning(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDisable() override;

private:
    void StopActions();
    Task ExecuteActions();
    CoroutineHandle m_sequence;
};

/// Sends "skip_button_was_pressed_with_ticket" each time its ticket action succeeds.
class UIGBTicketAnalyticsConnector : public Component {
public:
    Ref<UIGoldenButtonTicket> _gbProvider;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnTicketSpent(UIGoldenButtonAction* action, bool success);
    bool m_subscribed = false;
};

}  // namespace tp
