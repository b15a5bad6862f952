/*
 * Drives three reward buttons from tap to result. Two of them pass a tap on through their click
 * event and redraw themselves from ad readiness or from the player's money; the third runs the
 * whole exchange itself: start event, rewarded ad, completion event, then a coin flight that ends
 * in the payment. The managers are looked up at each use and may be absent, and m_subscribed
 * remembers whether a handler was added so that it is removed again.
 */
#include "ui/UIRewardButtons.h"

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/render/Sprite.h"
#include "platform/GameObject.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/CameraFXController.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(UIButtonClaimReward);
TP_REGISTER_COMPONENT(UIButtonContinueForMoney);
TP_REGISTER_COMPONENT(UIButtonMoneyForReward);

// --- UIButtonClaimReward ---------------------------------------------------------------------------

void UIButtonClaimReward::Fields(FieldReader& f) {
    f("spriteActive", spriteActive);
    f("spriteInactive", spriteInactive);
}

// Fills just the references that are still empty, so UpdateStateButton can call it each time and
// does not depend on Awake having run.
void UIButtonClaimReward::LookUp() {
    if (!m_btn) m_btn.Reset(GetComponent<ui::Button>());
    if (!m_img) m_img.Reset(GetComponent<ui::Image>());
}

void UIButtonClaimReward::Awake() {
    LookUp();
    if (ui::Button* b = m_btn.Get())
        b->onClick.AddListener([self = Ref<UIButtonClaimReward>(this)] {
            if (UIButtonClaimReward* me = self.Get(); me && me->OnClickButtonEvent.HasSubscribers()) me->OnClickButtonEvent.Invoke();
        });
}

void UIButtonClaimReward::OnEnable() {
    // Readiness may have changed while the button was disabled and not subscribed, so the look is
    // refreshed before listening again.
    UpdateStateButton();
    if (AdsManager* ads = AdsManager::Instance(); ads && !m_subscribed) {
        ads->OnRewardAdAvailableEvent.Add(this, &UIButtonClaimReward::UpdateStateButton);
        // Set only once the handler is added: without a manager the next OnEnable tries again.
        m_subscribed = true;
    }
}

void UIButtonClaimReward::OnDisable() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (AdsManager* ads = AdsManager::Instance()) ads->OnRewardAdAvailableEvent.Remove(this, &UIButtonClaimReward::UpdateStateButton);
}

void UIButtonClaimReward::UpdateStateButton() {
    LookUp();
    AdsManager* ads = AdsManager::Instance();
    bool ready = ads && (ads->IsRewardAdsReady() || ads->IsNoAdsBuild);
    if (ui::Image* img = m_img.Get()) img->SetSprite(ready ? spriteActive : spriteInactive);
    if (ui::Button* b = m_btn.Get()) b->SetInteractable(ready);
}

// --- UIButtonContinueForMoney ----------------------------------------------------------------------

void UIButtonContinueForMoney::Fields(FieldReader& f) {
    f("spriteActive", spriteActive);
    f("spriteInactive", spriteInactive);
    f("txtCost", txtCost);
}

void UIButtonContinueForMoney::Awake() {
    m_btn.Reset(GetComponent<ui::Button>());
    m_imgBtn.Reset(GetComponent<ui::Image>());
    if (ui::Button* b = m_btn.Get())
        b->onClick.AddListener([self = Ref<UIButtonContinueForMoney>(this)] {
            if (UIButtonContinueForMoney* me = self.Get(); me && me->OnClickButtonEvent.HasSubscribers())
                me->OnClickButtonEvent.Invoke();
        });
    // The subscription lasts until OnDestroy, not OnDisable, so a change of money also redraws a
    // button that is hidden.
    if (GameManager* gm = GameManager::Instance()) {
        gm->UserProgress().OnChangedMoneyEvent.Add(this, &UIButtonContinueForMoney::OnMoneyChanged);
        m_subscribed = true;
    }
}

void UIButtonContinueForMoney::OnDestroy() {
    if (!m_subscribed) return;
    if (GameManager* gm = GameManager::Instance())
        gm->UserProgress().OnChangedMoneyEvent.Remove(this, &UIButtonContinueForMoney::OnMoneyChanged);
}

void UIButtonContinueForMoney::OnEnable() { UpdateStateButton(); }

void UIButtonContinueForMoney::UpdateStateButton() {
    GameSettings* gs = GameSettings::Instance();
    // Without GameSettings the price reads 0; without a GameManager the inactive sprite is shown.
    if (ui::Text* t = txtCost.Get()) t->SetText(std::to_string(gs ? gs->MoneyToContinueLevel : 0));
    GameManager* gm = GameManager::Instance();
    bool canPay = gm && gm->IsCanPlayNextLevelForMoney();
    if (ui::Image* img = m_imgBtn.Get()) img->SetSprite(canPay ? spriteActive : spriteInactive);
}

// --- UIButtonMoneyForReward ------------------------------------------------------------------------

void UIButtonMoneyForReward::Fields(FieldReader& f) {
    f("targetMoneyGlobal", targetMoneyGlobal);
    f("btnMain", btnMain);
}

void UIButtonMoneyForReward::Awake() {
    if (!btnMain) btnMain.Reset(GetComponent<ui::Button>());
    if (ui::Button* b = btnMain.Get()) b->onClick.AddListener(this, &UIButtonMoneyForReward::OnClickButton);
}

void UIButtonMoneyForReward::OnClickButton() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
    // Listeners hear the start before either result, even when there is no AdsManager and failed()
    // runs within this same call.
    if (OnStartRewardEvent.HasSubscribers()) OnStartRewardEvent.Invoke();
    Ref<UIButtonMoneyForReward> self(this);
    auto failed = [self] {
        if (UIButtonMoneyForReward* me = self.Get(); me && me->OnCompleteRewardEvent.HasSubscribers())
            me->OnCompleteRewardEvent.Invoke(false);
    };
    auto success = [self] {
        if (UIButtonMoneyForReward* me = self.Get()) me->OnRewarded();
    };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardAd("main_menu", success, failed);
    else
        failed();
}

void UIButtonMoneyForReward::OnRewarded() {
    // Success is announced before the coins are added, so a listener that reads the balance here
    // does not yet find the reward in it.
    if (OnCompleteRewardEvent.HasSubscribers()) OnCompleteRewardEvent.Invoke(true);
    UIManager* ui = UIManager::Instance();
    if (ui) ui->ShowBlocker();
    GameSettings* gs = GameSettings::Instance();
    int reward = gs ? gs->MoneyForReward : 0;
    // The balance is read when the coins land, not when the flight starts: with a reward of 100, a
    // balance that went from 500 to 450 meanwhile becomes 550. Nothing of this component is
    // captured, so the payment does not need it alive. Running this is also what lifts the blocker
    // raised above, so each path below must call it or hand it on.
    auto pay = [reward] {
        if (GameManager* gm = GameManager::Instance()) gm->UserProgress().SetMoney(gm->UserProgress().Money() + reward);
        if (UIManager* u = UIManager::Instance()) u->HideBlocker();
    };
    Transform* target = targetMoneyGlobal.Get();
    CameraFXController* fx = CameraFXController::Instance();
    if (!fx || !target) {
        // Nothing to fly the coins with: they are paid at once, and the input comes back.
        pay();
        return;
    }
    fx->MoveCurrencyTo(target->Position(), reward, pay);
}

}  // namespace tp
