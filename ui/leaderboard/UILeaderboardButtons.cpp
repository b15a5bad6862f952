/*
 * Drives two leaderboard buttons that pass clicks on through their own OnClickButtonEvent. The
 * claim button recomputes its sprite, text and clickability in UpdateStateButton, which runs from
 * Setup and whenever the ads manager reports a rewarded ad. The lose-bonus button stays
 * unclickable until its fade-in has finished. Both find their sibling components in Awake, so
 * calls made before that have no button to act on.
 */
#include "ui/leaderboard/UILeaderboardButtons.h"

#include "ads/AdsManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(UIButtonLeaderboardClaimReward);
TP_REGISTER_COMPONENT(UIButtonLeaderboardLoseBonus);

void UIButtonLeaderboardClaimReward::Fields(FieldReader& f) {
    f("spriteActive", spriteActive);
    f("spriteInactive", spriteInactive);
    f("txtMoneyValue", txtMoneyValue);
    f("normalState", normalState);
    f("videoSign", videoSign);
    f("noRewardAds", noRewardAds);
}

void UIButtonLeaderboardClaimReward::Awake() {
    m_btn.Reset(GetComponent<ui::Button>());
    m_img.Reset(GetComponent<ui::Image>());
    if (ui::Button* b = m_btn.Get())
        b->onClick.AddListener([self = Ref<UIButtonLeaderboardClaimReward>(this)] {
            if (auto* me = self.Get()) me->OnClickButtonEvent.Invoke();
        });
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->OnRewardAdAvailableEvent.Add(this, &UIButtonLeaderboardClaimReward::OnRewardAvailable);
        m_subscribed = true;
    }
}

void UIButtonLeaderboardClaimReward::Unsubscribe() {
    // Callable more than once: the flag makes a second call, such as the one from OnDestroy after
    // an explicit one, return at once.
    if (!m_subscribed) return;
    m_subscribed = false;
    if (AdsManager* ads = AdsManager::Instance())
        ads->OnRewardAdAvailableEvent.Remove(this, &UIButtonLeaderboardClaimReward::OnRewardAvailable);
}

void UIButtonLeaderboardClaimReward::UpdateStateButton() {
    AdsManager* ads = AdsManager::Instance();
    // Any one of three conditions is enough: the button needs no ad, an ad is ready, or the build
    // has no ads. Without an ads manager noRewardAds alone decides.
    bool ready = noRewardAds || (ads && (ads->IsRewardAdsReady() || ads->IsNoAdsBuild));
    if (ui::Image* i = m_img.Get()) i->SetSprite(ready ? spriteActive : spriteInactive);
    if (ui::Button* b = m_btn.Get()) b->SetInteractable(ready);
    if (!ready)
        if (ui::Text* t = txtMoneyValue.Get()) t->SetText("---");
    m_isActive = ready;
}

void UIButtonLeaderboardClaimReward::Setup() {
    UpdateStateButton();
    if (GameObject* n = normalState.Get()) n->SetActive(true);
}

void UIButtonLeaderboardClaimReward::SetMoney(const std::string& text) {
    // Keeps the "---" of an inactive button. m_isActive starts false, so Setup or
    // UpdateStateButton has to run before an amount is accepted, and the amount must be set again
    // after the button returns to active.
    if (!m_isActive) return;
    if (ui::Text* t = txtMoneyValue.Get()) t->SetText(text);
}

void UIButtonLeaderboardClaimReward::SetInteractable(bool on) {
    if (ui::Button* b = m_btn.Get()) b->SetInteractable(on);
}

void UIButtonLeaderboardClaimReward::ShowAd(bool show) {
    if (GameObject* v = videoSign.Get()) v->SetActive(show);
    // Changes the condition but not the look; the sprite and clickability follow at the next
    // UpdateStateButton.
    noRewardAds = !show;
}

void UIButtonLeaderboardLoseBonus::Fields(FieldReader& f) { f("txtDescr", txtDescr); }

void UIButtonLeaderboardLoseBonus::Awake() {
    m_btn.Reset(GetComponent<ui::Button>());
    m_canvasGroup.Reset(GetComponent<CanvasGroup>());
    if (ui::Button* b = m_btn.Get())
        b->onClick.AddListener([self = Ref<UIButtonLeaderboardLoseBonus>(this)] {
            if (auto* me = self.Get()) me->OnClickButtonEvent.Invoke();
        });
}

void UIButtonLeaderboardLoseBonus::Show(float delay) {
    SetInteractable(false);
    CanvasGroup* g = m_canvasGroup.Get();
    if (!g) {
        // With nothing to fade, the button is usable at once and `delay` is ignored.
        SetInteractable(true);
        return;
    }
    g->SetAlpha(0.0f);
    m_fade.Kill();
    Ref<UIButtonLeaderboardLoseBonus> self(this);
    m_fade = Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.2f)
                 .SetDelay(delay)
                 .OnComplete([self] {
                     if (auto* me = self.Get()) me->SetInteractable(true);
                 });
}

void UIButtonLeaderboardLoseBonus::Hide() {
    // The fade goes first: left running, it would raise the alpha again and make the button
    // clickable at its end.
    m_fade.Kill();
    if (CanvasGroup* g = m_canvasGroup.Get()) g->SetAlpha(0.0f);
    SetInteractable(false);
}

void UIButtonLeaderboardLoseBonus::SetDescription(const std::string& text) {
    if (ui::Text* t = txtDescr.Get()) t->SetText(text);
}

void UIButtonLeaderboardLoseBonus::SetInteractable(bool on) {
    if (ui::Button* b = m_btn.Get()) b->SetInteractable(on);
}

}  // namespace tp
