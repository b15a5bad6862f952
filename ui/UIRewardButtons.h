#pragma once
/// The buttons of the game-over panel: continue for a rewarded ad, continue for coins, and coins
/// for an ad (the coins fly to the counter before they are added).
#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// Looks ready (and takes taps) while a rewarded ad is ready, or always in a no-ads build.
class UIButtonClaimReward : public Component {
public:
    std::shared_ptr<Sprite> spriteActive;
    std::shared_ptr<Sprite> spriteInactive;
    Event<> OnClickButtonEvent;

    void UpdateStateButton();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LookUp();
    Ref<ui::Button> m_btn;
    Ref<ui::Image> m_img;
    bool m_subscribed = false;
};

/// Shows the price of a continue; looks ready while the player can pay, and always takes taps.
class UIButtonContinueForMoney : public Component {
public:
    std::shared_ptr<Sprite> spriteActive;
    std::shared_ptr<Sprite> spriteInactive;
    Ref<ui::Text> txtCost;
    Event<> OnClickButtonEvent;

    void UpdateStateButton();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnMoneyChanged(int64_t) { UpdateStateButton(); }
    Ref<ui::Button> m_btn;
    Ref<ui::Image> m_imgBtn;
    bool m_subscribed = false;
};

/// Coins for a rewarded ad: on success the input is blocked while the coins fly to
/// `targetMoneyGlobal`, and they are added when they land.
class UIButtonMoneyForReward : public Component {
public:
    Ref<Transform> targetMoneyGlobal;
    Ref<ui::Button> btnMain;
    Event<> OnStartRewardEvent;
    /// True when the ad was watched.
    Event<bool> OnCompleteRewardEvent;

    void OnClickButton();

    void Fields(FieldReader& f) override;
    void Awake() override;

private:
    void OnRewarded();
};

}  // namespace tp
