/*
 * Drives the skip-level button and the wiggle of rewarded-ad buttons, both fed by AdsManager's
 * events. For the skip button, Show checks the level, then UpdateState either plays the show clip
 * or subscribes and waits for an ad; OnRewardAvailable leads back to UpdateState. A click leads to
 * ShowRewardVideo, whose callbacks complete the level or return to UpdateState. The wiggle
 * subscribes in OnEnable, unsubscribes in OnDisable, and uses `m_isAnimating` to keep its two
 * animations apart.
 */
#include "ads/UIButtonHint.h"

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(UIButtonHint);
TP_REGISTER_COMPONENT(UIButtonAdsAttraction);
// The show clip calls this by event; until then the button stays non-interactable, as UpdateState
// left it.
TP_ANIMATION_EVENT(UIButtonHint, OnShowComplete);

namespace {
// A missing UIManager counts as a visible interface.
bool GameUIHidden() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->IsGameUIHidden();
}
}  // namespace

void UIButtonHint::Fields(FieldReader& f) {
    f("root", root);
    f("animator", animator);
    f("btnMain", btnMain);
}

void UIButtonHint::FindButton() {
    if (!btnMain) btnMain.Reset(GetGameObject()->GetComponentInChildren<ui::Button>(true));
}

void UIButtonHint::Awake() {
    FindButton();
    if (ui::Button* b = btnMain.Get()) b->onClick.AddListener(this, &UIButtonHint::OnClickButton);
    // The resting place is recorded before any clip has run here; HideButton puts the root back to
    // it.
    if (Transform* r = root.Get()) startPosition = r->Position();
    if (!animator) animator.Reset(GetComponent<Animator>());
}

void UIButtonHint::OnDestroy() { Subscribe(false); }

// Repeated calls with the same value do nothing, so the handler is attached at most once. With no
// AdsManager the flag stays unchanged and a later call can try again.
void UIButtonHint::Subscribe(bool on) {
    if (on == m_subscribed) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    m_subscribed = on;
    if (on) ads->OnRewardAdAvailableEvent.Add(this, &UIButtonHint::OnRewardAvailable);
    else ads->OnRewardAdAvailableEvent.Remove(this, &UIButtonHint::OnRewardAvailable);
}

void UIButtonHint::Show() {
    Log::Info("UI BUTTON HINT: Show!");
    GameManager* gm = GameManager::Instance();
    if (!m_activeView || GameUIHidden() || m_shown || !gm || gm->IsLastLevel()) return;
    // Levels up to 4 are refused, so level 5 is the first to offer the button.
    if (gm->UserProgress().LevelCurrent() <= 4) return;
    UpdateState();
}

void UIButtonHint::UpdateState() {
    Log::Info("UI BUTTON HINT: Update State!");
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsRewardAdsReady()) {
        // The view conditions are tested again because this is also reached from the ad event and
        // from a failed ad, without passing through Show.
        if (m_shown || !m_activeView || GameUIHidden() || HideByLogic) return;
        m_shown = true;
        if (ui::Button* b = btnMain.Get()) b->SetInteractable(false);
        UIAnim::Play(animator.Get(), "btnHintShow");
        return;
    }
    Log::Info("UI BUTTON HINT: Hide!");
    // No ad is ready: wait for the next one and take the button away meanwhile. HideButton does
    // nothing if it wasn't shown.
    Subscribe(true);
    HideButton();
}

void UIButtonHint::OnRewardAvailable() {
    // Must come before UpdateState, which subscribes again if the ad is no longer ready; in the
    // reverse order that new subscription would be lost.
    Subscribe(false);
    UpdateState();
}

void UIButtonHint::HideButton() {
    if (!m_shown) return;
    m_shown = false;
    UIAnim::Play(animator.Get(), "btnHintHide");
    if (Transform* r = root.Get()) r->SetPosition(startPosition);
}

void UIButtonHint::Hide() {
    Log::Info("UI BUTTON HINT: Hide!");
    // Without this, an ad arriving later would bring the hidden button back.
    Subscribe(false);
    HideButton();
}

void UIButtonHint::OnShowComplete() {
    if (ui::Button* b = btnMain.Get()) b->SetInteractable(true);
}

void UIButtonHint::OnClickButton() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
    ShowRewardVideo();
}

void UIButtonHint::ShowRewardVideo() {
    if (AnalyticsController* ac = AnalyticsController::Instance()) {
        ac->SendAnalyticsShowReward();
        ac->SendEvent("skip_level_for_ads");
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        OnRewardCompleteFailed();
        return;
    }
    // Set before the ad starts and cleared on failure. After a success it stays set, marking that
    // the level was skipped by an ad.
    ads->AfterRewardBySkipButton = true;
    // The button may be destroyed while the ad runs. Both callbacks then find null and act through
    // the managers, so the player still gets the completed level, or the flag is still cleared.
    Ref<UIButtonHint> self(this);
    ads->ShowRewardAd(
        "game_level",
        [self] {
            if (UIButtonHint* me = self.Get()) me->OnRewardCompleteSuccess();
            else if (GameManager* gm = GameManager::Instance()) gm->CompleteLevelForced();
        },
        [self] {
            if (UIButtonHint* me = self.Get()) me->OnRewardCompleteFailed();
            else if (AdsManager* a = AdsManager::Instance()) a->AfterRewardBySkipButton = false;
        });
}

void UIButtonHint::OnRewardCompleteSuccess() { CompleteLevel(); }

void UIButtonHint::OnRewardCompleteFailed() {
    // The level was not skipped: the next between-levels ad is not one to drop.
    if (AdsManager* ads = AdsManager::Instance()) ads->AfterRewardBySkipButton = false;
    // If another ad is ready and the button is still shown, this changes nothing; if none is
    // ready, it hides the button and waits for one.
    UpdateState();
}

void UIButtonHint::CompleteLevel() {
    if (GameManager* gm = GameManager::Instance()) gm->CompleteLevelForced();
}

// Remembers whether the button was active so that ActivateView can restore exactly that. Calls
// should alternate: a second one in a row would record the already hidden button as inactive.
void UIButtonHint::DeactivateView() {
    FindButton();
    m_activeView = false;
    ui::Button* b = btnMain.Get();
    wasActive = b && b->GetGameObject()->ActiveSelf();
    if (b) b->GetGameObject()->SetActive(false);
}

void UIButtonHint::ActivateView() {
    FindButton();
    m_activeView = true;
    if (ui::Button* b = btnMain.Get()) b->GetGameObject()->SetActive(wasActive);
}

// --- Attraction ----------------------------------------------------------------------------------------

void UIButtonAdsAttraction::OnEnable() {
    m_rectTransform.Reset(GetTransform());
    m_nextTime = 0.0;
    m_isAnimating = false;
    AdsManager* ads = AdsManager::Instance();
    if (ads && !m_subscribed) {
        m_subscribed = true;
        ads->OnRewardAdAvailableEvent.Add(this, &UIButtonAdsAttraction::OnRewardAvailable);
        ads->OnRewardWatchedEvent.Add(this, &UIButtonAdsAttraction::OnRewardWatched);
    }
    // Readiness is sampled here and again after each watched ad; Update itself doesn't query
    // AdsManager.
    m_available = ads && ads->IsRewardAdsReady();
}

void UIButtonAdsAttraction::OnDisable() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->OnRewardAdAvailableEvent.Remove(this, &UIButtonAdsAttraction::OnRewardAvailable);
        ads->OnRewardWatchedEvent.Remove(this, &UIButtonAdsAttraction::OnRewardWatched);
    }
}

// One wiggle is a 1 s scale punch together with a 2 s rotation punch. Only the longer one reports
// completion, so the 0.2 to 0.3 s pause starts when both are over and a wiggle begins about every
// 2.2 to 2.3 s.
void UIButtonAdsAttraction::Update() {
    Transform* t = m_rectTransform.Get();
    if (!t || !m_available || m_isAnimating || Time::GameTime() < m_nextTime) return;
    m_isAnimating = true;
    Tweens::KillAll(t);
    float s = Random::Range(0.1f, 0.3f);
    Tweens::PunchScale(t, {s, s}, 1.0f, 3, 1.0f);
    // The callback holds a Ref instead of `this`, since the widget may be gone when the tween
    // ends.
    Tweens::PunchRotation(t, Random::Range(-15.0f, 15.0f), 2.0f, 2, 1.0f).OnComplete([self = Ref<UIButtonAdsAttraction>(this)] {
        UIButtonAdsAttraction* me = self.Get();
        if (!me) return;
        me->m_isAnimating = false;
        me->m_gap = Random::Range(0.2f, 0.3f);
        me->m_nextTime = Time::GameTime() + me->m_gap;
    });
}

// Slides the button's x to -5 in 0.2 s at the y it had at the start. It is skipped during a
// wiggle, and Update holds back while it runs, because both use `m_isAnimating`.
void UIButtonAdsAttraction::OnRewardAvailable() {
    if (m_isAnimating) return;
    auto* rt = dynamic_cast<RectTransform*>(m_rectTransform.Get());
    if (!rt) return;
    m_isAnimating = true;
    Tweens::KillAll(rt);
    Vec2 start = rt->AnchoredPosition();
    Tweens::To(rt, [rt] { return rt->AnchoredPosition().x; }, [rt, start](float x) { rt->SetAnchoredPosition({x, start.y}); },
                      -5.0f, 0.2f)
        .OnComplete([self = Ref<UIButtonAdsAttraction>(this)] {
            if (UIButtonAdsAttraction* me = self.Get()) me->m_isAnimating = false;
        });
}

// The argument is ignored: what counts is whether another ad is ready after this one.
void UIButtonAdsAttraction::OnRewardWatched(bool) {
    AdsManager* ads = AdsManager::Instance();
    m_available = ads && ads->IsRewardAdsReady();
}

}  // namespace tp
