/*
 * Offers a way to continue after a loss while a countdown runs, and restarts the level if nobody
 * takes it. Show starts the count; Update drains it and reveals the "no thanks" button near the
 * end. Each way out ends in a restart or in the main menu, passing through a rewarded ad, a
 * payment or an interstitial. m_isTiming is the shared switch: it gates Update and the ticking
 * coroutine, and exits that wait for an ad clear it first so the countdown cannot fire a second
 * exit meanwhile.
 */
#include "ui/UIPanelGameover.h"

#include "ads/AdsManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/Localizator.h"
#include "core/levels/LevelControllerBase.h"
#include "minigames/flappy/FlappyStateContainer.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/LevelCounters.h"
#include "ui/UIAnim.h"
#include "ui/UIMoneyAnimator.h"
#include "ui/UIRewardButtons.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelGameover);

namespace {
void Click() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
}
void ResetFlappyState() {
    if (GameManager* gm = GameManager::Instance())
        if (FlappyStateContainer* s = gm->FlappyState()) s->Reset();
}
}  // namespace

void UIPanelGameover::Fields(FieldReader& f) {
    f("btnHome", btnHome);
    f("btnNoThanks", btnNoThanks);
    f("btnContinueForMoney", btnContinueForMoney);
    f("btnContinueForReward", btnContinueForReward);
    f("moneyAnimator", moneyAnimator);
    f("imgTimer", imgTimer);
    f("txtTimer", txtTimer);
    f("txtNoThanks", txtNoThanks);
    f("smartCounter", smartCounter);
}

// The components found here are cached for later calls. The search for the money-for-reward button
// is given true so that, as elsewhere in the panels, a child that is not active can be found too.
void UIPanelGameover::Awake() {
    if (ui::Button* b = btnNoThanks.Get()) m_groupNoThanks.Reset(b->GetComponent<CanvasGroup>());
    m_anim.Reset(GetComponent<Animator>());
    m_moneyForReward.Reset(GetGameObject()->GetComponentInChildren<UIButtonMoneyForReward>(true));
    if (UIButtonMoneyForReward* m = m_moneyForReward.Get()) {
        m->OnStartRewardEvent.Add(this, &UIPanelGameover::OnStartReward);
        m->OnCompleteRewardEvent.Add(this, &UIPanelGameover::OnCompleteReward);
    }
    if (ui::Button* b = btnHome.Get()) b->onClick.AddListener(this, &UIPanelGameover::OnClickHome);
    if (ui::Button* b = btnNoThanks.Get()) b->onClick.AddListener(this, &UIPanelGameover::OnClickNoThanks);
    if (UIButtonContinueForMoney* b = btnContinueForMoney.Get())
        b->OnClickButtonEvent.Add(this, &UIPanelGameover::OnClickContinueForMoney);
    if (UIButtonClaimReward* b = btnContinueForReward.Get())
        b->OnClickButtonEvent.Add(this, &UIPanelGameover::OnClickContinueForReward);
}

void UIPanelGameover::OnDestroy() {
    if (UIButtonMoneyForReward* m = m_moneyForReward.Get()) {
        m->OnStartRewardEvent.Remove(this, &UIPanelGameover::OnStartReward);
        m->OnCompleteRewardEvent.Remove(this, &UIPanelGameover::OnCompleteReward);
    }
}

// Gives a full new countdown after a rewarded video. OnStartReward has already stopped the
// coroutines, so only one ticking coroutine runs.
void UIPanelGameover::StartCountdown() {
    if (ui::Image* fill = imgTimer.Get()) fill->SetFillAmount(0.0f);
    if (ui::Text* t = txtTimer.Get()) t->SetText("");
    m_timeCurrent = m_timeCurrentMAX = TIME_MAX;
    m_isTiming = true;
    StartCoroutine(TapticTimer());
}

void UIPanelGameover::Show() {
    // Drops a ticking coroutine left from an earlier showing; without this, two would sound at
    // once.
    StopAllCoroutines();
    if (ui::Button* b = btnNoThanks.Get()) b->GetGameObject()->SetActive(false);
    if (ui::Image* fill = imgTimer.Get()) fill->SetFillAmount(0.0f);
    if (ui::Text* t = txtTimer.Get()) t->SetText("");
    UpdateTextNoThanks();
    if (YouAreSmarterCounter* c = smartCounter.Get()) c->StartCounter();
    m_timeCurrent = m_timeCurrentMAX = TIME_MAX;
    m_isTiming = true;
    StartCoroutine(TapticTimer());
    if (UIMoneyAnimator* m = moneyAnimator.Get()) m->UpdateComponents();
    UIAnim::Play(m_anim.Get(), "show");
}

// Chooses between two wordings by whether progress is at stake. A stage of 0 or a parameter
// containing "final" gives "btn_no_thanks", while stage 2 without it gives "btn_lose_it". With no
// game manager the stage counts as 0, so the first wording is used.
void UIPanelGameover::UpdateTextNoThanks() {
    GameManager* gm = GameManager::Instance();
    std::string parameter = gm && gm->CurrentLevelInfo ? gm->CurrentLevelInfo->StageParameter() : std::string();
    int stage = gm && gm->LevelController ? gm->LevelController->StageCurrent() : 0;
    bool final = parameter.find("final") != std::string::npos || stage <= 0;
    if (ui::Text* t = txtNoThanks.Get()) t->SetText(Localizator::Get(final ? "btn_no_thanks" : "btn_lose_it"));
}

// Ticks once on start and then every second. The flag is read only between waits, so a stop
// through m_isTiming takes effect after the wait in progress, while StopAllCoroutines ends it
// directly.
Task UIPanelGameover::TapticTimer() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundMisc("timer");
    while (m_isTiming) {
        co_await WaitForSeconds(1.0);
        Haptics::Light();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundMisc("timer");
    }
}

void UIPanelGameover::Update() {
    if (!m_isTiming) return;
    m_timeCurrent -= Time::DeltaTime();
    // Returns before the label is written, so no negative time is displayed.
    if (m_timeCurrent <= 0.0f) {
        StopTimerAndRestartLevel();
        return;
    }
    if (m_timeCurrent <= 3.0f) ShowNoThanks();
    // The cast drops the fraction: 4.5 s left shows 4, and the last second shows 0. The ring fills
    // as time goes, so 4.5 of 6 s left gives 0.25.
    if (ui::Text* t = txtTimer.Get()) t->SetText(std::to_string(static_cast<int>(m_timeCurrent)));
    if (ui::Image* fill = imgTimer.Get()) fill->SetFillAmount(1.0f - m_timeCurrent / m_timeCurrentMAX);
}

// Reveals the button but keeps it untappable until its 0.3 s fade has finished. Without a
// CanvasGroup there is nothing to fade, so it becomes tappable at once.
void UIPanelGameover::ShowNoThanks() {
    ui::Button* b = btnNoThanks.Get();
    // Asked every frame of the last 3 s: only the first call shows (and tells) anything.
    if (!b || b->GetGameObject()->ActiveSelf()) return;
    Log::Info("UI PANEL GAME OVER: Show No Thanks!");
    b->GetGameObject()->SetActive(true);
    b->SetInteractable(false);
    CanvasGroup* g = m_groupNoThanks.Get();
    // The tween's completion holds a Ref and looks the button up again, because the button may be
    // gone by the time the fade ends.
    Ref<ui::Button> ref(b);
    auto interactive = [ref] {
        if (ui::Button* bb = ref.Get()) bb->SetInteractable(true);
    };
    if (!g) {
        interactive();
        return;
    }
    UIAnim::FadeGroup(g, 0.0f, 0.0f);
    Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.3f).OnComplete(interactive);
}

// Names the ad spot. The last level always reports "flappy"; otherwise true stands for the
// rewarded continue and for "no thanks", false for the countdown's end and for home.
std::string UIPanelGameover::Placement(bool continueOrNoThanks) const {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->IsLastLevel()) return "flappy";
    return continueOrNoThanks ? "game_over_continue" : "game_over_counter_end";
}

// Runs `then` once the ad reports closed, or straight away without an ads manager, so the player
// is not left stuck. The Ref guards against the panel being destroyed while the ad is open.
void UIPanelGameover::Interstitial(const std::string& placement, void (UIPanelGameover::*then)()) {
    Ref<UIPanelGameover> self(this);
    auto closed = [self, then] {
        if (UIPanelGameover* me = self.Get()) (me->*then)();
    };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowInterstitialAd(placement, closed, false);
    else
        closed();
}

void UIPanelGameover::StopTimerAndRestartLevel() {
    // Must come before the ad request: Update would otherwise find the time used up again on the
    // next frame and request another.
    m_isTiming = false;
    Interstitial(Placement(false), &UIPanelGameover::RestartWithoutAds);
}

void UIPanelGameover::RestartLevel(bool noads) {
    Hide();
    ResetFlappyState();
    if (GameManager* gm = GameManager::Instance()) gm->RestartLevel(noads);
}

// Unlike RestartLevel, this neither resets the flappy state nor hides the panel, so the paid and
// rewarded continues keep that state and call Hide themselves.
void UIPanelGameover::RestartStage() {
    if (GameManager* gm = GameManager::Instance()) gm->RestartLevel(true);
}

// A completed ad continues the stage. A failed one, or no ads manager, is treated like the
// countdown running out, which leads to the full restart.
void UIPanelGameover::OnClickContinueForReward() {
    m_isTiming = false;
    Click();
    Ref<UIPanelGameover> self(this);
    auto success = [self] {
        if (UIPanelGameover* me = self.Get()) {
            me->RestartStage();
            me->Hide();
        }
    };
    auto failed = [self] {
        if (UIPanelGameover* me = self.Get()) me->StopTimerAndRestartLevel();
    };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardAd(Placement(true), success, failed);
    else
        failed();
}

// The price is taken only after the game manager confirms it can be paid. Hide stops the countdown
// on that path; when the money is lacking, the timer keeps running and the player can still choose
// another way.
void UIPanelGameover::OnClickContinueForMoney() {
    GameManager* gm = GameManager::Instance();
    GameSettings* gs = GameSettings::Instance();
    if (gm && gs && gm->IsCanPlayNextLevelForMoney()) {
        Click();
        tp::UserProgress& up = gm->UserProgress();
        up.SetMoney(up.Money() - gs->MoneyToContinueLevel);
        Hide();
        RestartStage();
        return;
    }
    Haptics::Failure();
    if (UIMoneyAnimator* m = moneyAnimator.Get()) m->DontHaveMoney();
}

void UIPanelGameover::OnClickHome() {
    Click();
    m_isTiming = false;
    Interstitial(Placement(false), &UIPanelGameover::GoToHome);
}

void UIPanelGameover::GoToHome() {
    ResetFlappyState();
    if (GameManager* gm = GameManager::Instance()) gm->LoadMainScene(GameManager::ePrevScene::GameLevelFromLevelList);
    Hide();
}

void UIPanelGameover::OnClickNoThanks() {
    Click();
    m_isTiming = false;
    Interstitial(Placement(true), &UIPanelGameover::RestartWithoutAds);
}

// Holds the countdown while the rewarded video plays, so the level does not restart behind it.
void UIPanelGameover::OnStartReward() {
    m_isTiming = false;
    StopAllCoroutines();
}

// An earned reward starts a fresh 6 s, leaving time to spend the coins. Otherwise the count goes
// on from the time that was left.
void UIPanelGameover::OnCompleteReward(bool result) {
    if (result) {
        StartCountdown();
        return;
    }
    m_isTiming = true;
}

void UIPanelGameover::EnableTimer() {
    m_timeCurrent = m_timeCurrentMAX = TIME_MAX;
    m_isTiming = true;
    StartCoroutine(TapticTimer());
}

// Stops the countdown and the ticking before the panel goes to its idle animation.
void UIPanelGameover::Hide() {
    m_isTiming = false;
    StopAllCoroutines();
    if (YouAreSmarterCounter* c = smartCounter.Get()) c->Clear();
    UIAnim::Play(m_anim.Get(), "idle");
}

}  // namespace tp
