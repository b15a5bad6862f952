#pragma once
/// The two button widgets of the leaderboard flow: the claim button, whose look follows whether a
/// rewarded ad can be shown, and a fading give-up button.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/tween/Tween.h"

namespace tp {

class CanvasGroup;
class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UIButtonLeaderboardClaimReward : public Component {
public:
    Event<> OnClickButtonEvent;
    std::shared_ptr<Sprite> spriteActive;
    std::shared_ptr<Sprite> spriteInactive;
    Ref<ui::Text> txtMoneyValue;
    Ref<GameObject> normalState;
    Ref<GameObject> videoSign;
    /// The button works without an ad.
    bool noRewardAds = false;

    bool IsActive() const { return m_isActive; }
    void Setup();
    void UpdateStateButton();
    void SetMoney(const std::string& text);
    void SetMoneyMultiplayer(const std::string&) {}
    void SetInteractable(bool on);
    void ShowAd(bool show);
    void OnRewardAvailable() { UpdateStateButton(); }
    void Unsubscribe();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    Ref<ui::Button> m_btn;
    Ref<ui::Image> m_img;
    bool m_isActive = false;
    bool m_subscribed = false;
};

class UIButtonLeaderboardLoseBonus : public Component {
public:
    Event<> OnClickButtonEvent;
    Ref<ui::Text> txtDescr;

    void Show(float delay);
    void Hide();
    void SetDescription(const std::string& text);
    void SetInteractable(bool on);
    void Setup() {}

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDisable() override { m_fade.Kill(); }

private:
    Ref<CanvasGroup> m_canvasGroup;
    Ref<ui::Button> m_btn;
    Tween m_fade;
};

}  // namespace tp
