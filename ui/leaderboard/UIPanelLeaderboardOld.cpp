/*
 * Books the level's coins into the total score, shows them as a table roll, and then offers a
 * second, multiplied amount for a rewarded ad. Show stores the new total before anything moves, so
 * the roll in OnShowComplete merely displays it. OnApplyScoreComplete then clears the coins and
 * opens the offer. A claim leads through the StopThermo state to the ad, OnRewardSuccessWatched
 * and a second roll; a refusal closes with the first total. Animation events and roll callbacks
 * drive the steps, mode chooses the buttons and whether an ad is needed, and the global time scale
 * lets taps speed things up.
 */
#include "ui/leaderboard/UIPanelLeaderboardOld.h"

#include <charconv>

#include "ads/AdsManager.h"
#include "ads/UIAdsWidgets.h"
#include "ads/UIPanelNoAds.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugWidgets.h"
#include "ui/CameraFXController.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"
#include "ui/UIMoneyAnimator2.h"
#include "ui/UIMoneyFlyAnimation.h"
#include "ui/UIPanelMoneyCounter.h"
#include "ui/leaderboard/LeaderBoardUser.h"
#include "ui/leaderboard/UILeaderboardButtons.h"
#include "ui/leaderboard/UITermometer.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLeaderboardOld);
// Many of these are the ends of states started with PlayState: the state plays, and its event
// carries the flow to the next method.
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, OnShowButtonsComplete);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, OnStopThermoComplete);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, OnLoseBonusComplete);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, OnFinalComplete);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, OnClickLose);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, OnStopThermo);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, OnInterSuccessWatched);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, PlayBlinkContinue);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, UpdateNoAdsStatus);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, SetTopScore);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, SetCurrentScore);
TP_ANIMATION_EVENT(UIPanelLeaderboardOld, ClickOnDebugCompleteAll);

namespace {
void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
}
void ClearFx() {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
}
void SetShown(Component* c, bool on) {
    if (c) c->GetGameObject()->SetActive(on);
}
UserProgress* Progress() {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->UserProgress() : nullptr;
}
// Activates the display and restores its alpha before setting the text, so an amount hidden or
// faded out earlier is visible again.
void ShowAmount(UIMoneyAnimator2* m, int64_t value) {
    if (!m) return;
    m->GetGameObject()->SetActive(true);
    if (CanvasGroup* g = m->canvasGroup.Get()) g->SetAlpha(1.0f);
    if (ui::Text* t = m->txtMoney.Get()) t->SetText(UIMoneyAnimator2::MoneyToString(value));
}
}  // namespace

void UIPanelLeaderboardOld::Fields(FieldReader& f) {
    UIPanelLeaderboard::Fields(f);
    f("txtLevel", txtLevel);
    f("btnReward", btnReward);
    f("btnLose", btnLose);
    f("termometer", termometer);
    f("btnContinue", btnContinue);
    f("clickTarget", clickTarget);
    f("btnNoAds", btnNoAds);
    f("money", money);
    f("moneyBonus", moneyBonus);
    f("btnHome", btnHome);
    f("mFlyAnim", mFlyAnim);
    f("bonusTip", bonusTip);
    f("attentionIcon", attentionIcon);
    f("factorButtons", factorButtons);
    f("txtScoreBestValue", txtScoreBestValue);
    f("txtScoreValue", txtScoreValue);
}

// A tap on the thermometer is handled exactly like a tap on the claim button.
void UIPanelLeaderboardOld::Awake() {
    UIPanelLeaderboard::Awake();
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get())
        r->OnClickButtonEvent.Add(this, &UIPanelLeaderboardOld::OnClickReward);
    if (UITermometer* t = termometer.Get()) t->OnClickEvent.Add(this, &UIPanelLeaderboardOld::OnClickReward);
    if (ui::Button* b = btnLose.Get()) b->onClick.AddListener(this, &UIPanelLeaderboardOld::OnClickLoseBonus);
    if (ui::Button* b = btnContinue.Get()) b->onClick.AddListener(this, &UIPanelLeaderboardOld::OnClickContinue);
    if (ui::Button* b = clickTarget.Get()) b->onClick.AddListener(this, &UIPanelLeaderboardOld::OnClickField);
    if (ui::Button* b = btnHome.Get()) b->onClick.AddListener(this, &UIPanelLeaderboardOld::OnClickHome);
    if (UIDebugFactorButtons* d = factorButtons.Get()) d->OnModeSelect.Add(this, &UIPanelLeaderboardOld::OnFactorModeApplied);
}

void UIPanelLeaderboardOld::Start() {
    // The no-ads widget is not a button itself, so the listener goes to the button component on
    // the same object.
    if (UIButtonNoAds* n = btnNoAds.Get())
        if (ui::Button* b = n->GetComponent<ui::Button>()) b->onClick.AddListener(this, &UIPanelLeaderboardOld::OnClickNoAds);
}

void UIPanelLeaderboardOld::OnDestroy() {
    if (AdsManager* ads = AdsManager::Instance(); ads && m_listeningAds)
        ads->OnRewardAdAvailableEvent.Remove(this, &UIPanelLeaderboardOld::OnRewardAvailable);
    if (UITermometer* t = termometer.Get()) {
        t->OnClickEvent.Remove(this, &UIPanelLeaderboardOld::OnClickReward);
        if (m_listeningThermo) t->OnValueChangedEvent.Remove(this, &UIPanelLeaderboardOld::OnThermoValueChanged);
    }
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get())
        r->OnClickButtonEvent.Remove(this, &UIPanelLeaderboardOld::OnClickReward);
    if (UIDebugFactorButtons* d = factorButtons.Get()) d->OnModeSelect.Remove(this, &UIPanelLeaderboardOld::OnFactorModeApplied);
}

// --- Boost -------------------------------------------------------------------------------------------

bool UIPanelLeaderboardOld::BoostEnabled() const {
    // The click target's active state is itself the boost flag; no second variable has to be kept
    // in step with it.
    ui::Button* b = clickTarget.Get();
    return b && b->GetGameObject()->ActiveSelf();
}

// Switches tap-to-speed-up on or off and carries the player's chosen speed across the pause.
// Someone who tapped up to 3 gets 1 while the offer is open and 3 again after claiming. Show sets
// the stored speed back to 1 for each visit.
void UIPanelLeaderboardOld::EnableBoost(bool enable) {
    SetShown(clickTarget.Get(), enable);
    if (enable) {
        Time::SetTimeScale(userTimeScale);
    } else {
        // Saved before the scale is reset. A second disable in a row therefore stores 1 and
        // forgets the chosen speed, while a second enable returns to the stored speed and drops
        // taps made since.
        userTimeScale = Time::TimeScale();
        Time::SetTimeScale(1.0f);
    }
}

// While Continue is visible, a tap anywhere on the field counts as pressing it and does not change
// the speed.
void UIPanelLeaderboardOld::OnClickField() {
    ui::Button* c = btnContinue.Get();
    if (c && c->GetGameObject()->ActiveInHierarchy()) {
        OnClickContinue();
        return;
    }
    ClickSound();
    // From 1, three taps reach 4; further taps only play the sound.
    if (Time::TimeScale() < 4.0f) Time::SetTimeScale(Time::TimeScale() + 1.0f);
}

// --- Blinking ----------------------------------------------------------------------------------------

void UIPanelLeaderboardOld::StopBlink() {
    // The sequence loops without end and is shared by the claim and Continue buttons, so it must
    // be stopped by hand when the flow moves on. The empty Sequence at the end keeps later calls
    // from touching the old one.
    seqContinue.Complete(false);
    seqContinue.Kill();
    seqContinue = Sequence();
}

// Stops the previous blink even when the button is null, so at most one button blinks.
void UIPanelLeaderboardOld::Blink(ui::Button* b, float punch, float duration) {
    StopBlink();
    if (!b) return;
    Transform* t = b->GetTransform();
    seqContinue = Tweens::NewSequence();
    // Punches below 0.2 use 4 and stronger ones 10 for the fourth argument: the claim button's 0.1
    // gets 4, Continue's 0.3 gets 10.
    seqContinue.Append(Tweens::PunchScale(t, {punch, punch}, duration, punch < 0.2f ? 4 : 10, 1.0f));
    seqContinue.SetLoops(-1);
    seqContinue.SetTarget(this);
}

void UIPanelLeaderboardOld::PlayBlinkContinue() { Blink(btnContinue.Get(), 0.3f, 0.5f); }

// --- The visit ---------------------------------------------------------------------------------------

void UIPanelLeaderboardOld::Show() {
    UIPanelLeaderboard::Show();
    m_gm.Reset(GameManager::Instance());
    if (AdsManager* ads = AdsManager::Instance()) {
        // OnClickHome leaves without unsubscribing, so a handler from an earlier visit may still
        // be there; removing it first avoids a double call.
        ads->OnRewardAdAvailableEvent.Remove(this, &UIPanelLeaderboardOld::OnRewardAvailable);
        ads->OnRewardAdAvailableEvent.Add(this, &UIPanelLeaderboardOld::OnRewardAvailable);
        m_listeningAds = true;
    }
    UserProgress* up = Progress();
    m_currentLevel = up ? up->LevelCurrent() : 0;
    // Kept in a field because OnApplyScoreComplete sets the coins to 0 before the offer is
    // computed from them.
    bonusBaseValue = up ? up->Money() : 0;
    // The coins are rounded first and added to the total once, so that the stored total and the table agree.
    if (UIManager* ui = UIManager::Instance())
        if (UIPanelMoneyCounter* c = ui->MoneyCounter()) c->RoundMoney();
    // The coins stay in the progress after being added: OnShowComplete still needs their number
    // for the flying money.
    if (up) up->SetTotalScore(up->TotalScore() + up->Money());
    totalScore = up ? up->TotalScore() : 0;
    // Home first appears on level 4.
    SetShown(btnHome.Get(), m_currentLevel > 3);
    ShowAmount(money.Get(), up ? up->Money() : 0);
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) {
        r->GetGameObject()->SetActive(false);
        if (CanvasGroup* g = r->GetComponent<CanvasGroup>()) g->SetAlpha(1.0f);
    }
    SetShown(bonusTip.Get(), false);
    SetShown(btnNoAds.Get(), false);
    SetShown(btnLose.Get(), false);
    SetShown(btnContinue.Get(), false);
    SetShown(clickTarget.Get(), true);
    // Ends coroutines left from an earlier visit before the new one starts.
    StopAllCoroutines();
    if (ui::Text* t = txtLevel.Get()) t->SetText(Localizator::Get("lb_title"));
    SetShown(termometer.Get(), false);
    Log::Info("leader: play Show");
    PlayState("Show");
    if (UIDebugFactorButtons* d = factorButtons.Get()) d->SetupToggles(true);
    // Must come before EnableBoost, which applies this value; the speed of the last visit would
    // carry over otherwise.
    userTimeScale = 1.0f;
    EnableBoost(true);
}

// Sends the coins to the player's row and then rolls the table to the stored total.
// OnFactorModeSelected also calls it to replay the roll with a new formula.
void UIPanelLeaderboardOld::OnShowComplete() {
    if (FactorMode == -1) return;
    if (ui::Button* b = btnHome.Get()) b->SetInteractable(true);
    UserProgress* up = Progress();
    // The coins are in the stored total since Show; the table rolls to it.
    totalScore = up ? up->TotalScore() : totalScore;
    int64_t coins = up ? up->Money() : 0;
    // The list is filled before player is looked up below, so the money flies to a row of the
    // current list.
    PopulatePlayerList(totalScore, cScoreLinesCount);
    Ref<UIPanelLeaderboardOld> self(this);
    auto roll = [self] {
        UIPanelLeaderboardOld* me = self.Get();
        if (!me) return;
        if (CameraFXController* fx = CameraFXController::Instance()) fx->StartFireworks();
        // The offer opens one second after the roll has ended. The Ref is checked again at each
        // stage, since the panel can disappear during the flight, the roll or the pause.
        me->RollplayerList(me->totalScore, 4.0f, [self] {
            if (UIPanelLeaderboardOld* p = self.Get()) p->Invoke([self] {
                if (UIPanelLeaderboardOld* q = self.Get()) q->OnApplyScoreComplete();
            }, 1.0f);
        });
    };
    UIMoneyFlyAnimation* fly = mFlyAnim.Get();
    LeaderBoardUser* me = player.Get();
    if (fly && me) {
        fly->setTarget(me->FlyTarget.Get() ? me->FlyTarget.Get() : me->GetTransform());
        fly->StartAnimation(0, 23, coins, roll);
    } else {
        // Without the flying money or a player row the roll starts at once; the flow would
        // otherwise stop here, as the roll's end opens the offer.
        roll();
    }
}

// Prepares the claim button and computes what a claim pays. It runs again on every change of the
// thermometer while the listener is attached, so bonusValue follows the needle until OnClickReward
// removes the listener.
void UIPanelLeaderboardOld::SetupClaim() {
    UIButtonLeaderboardClaimReward* r = btnReward.Get();
    if (!r) return;
    r->GetGameObject()->SetActive(true);
    r->ShowAd(true);
    r->Setup();
    UITermometer* t = termometer.Get();
    // The fraction is dropped: 75 coins at 3.5 give 262.5, stored as 262. Without a thermometer
    // the factor is 1.
    bonusValue = static_cast<int64_t>((t ? t->Value() : 1.0f) * static_cast<float>(bonusBaseValue));
    r->SetMoney(UIMoneyAnimator2::MoneyToString(bonusValue));
    // The bonus display names what the claim would pay, or the coins it multiplies while no ad can pay it.
    if (UIMoneyAnimator2* b = moneyBonus.Get())
        if (ui::Text* t = b->txtMoney.Get()) t->SetText(UIMoneyAnimator2::MoneyToString(r->IsActive() ? bonusValue : bonusBaseValue));
}

void UIPanelLeaderboardOld::OnThermoValueChanged() { SetupClaim(); }

// Call it after SetupClaim: the button's IsActive decides whether the thermometer runs as an offer
// and whether value changes are followed.
void UIPanelLeaderboardOld::SetupThermometer() {
    UITermometer* t = termometer.Get();
    if (!t) return;
    t->GetGameObject()->SetActive(true);
    UIButtonLeaderboardClaimReward* r = btnReward.Get();
    if (r && r->IsActive()) {
        t->UpdateState(true);
        if (!m_listeningThermo) {
            t->OnValueChangedEvent.Add(this, &UIPanelLeaderboardOld::OnThermoValueChanged);
            m_listeningThermo = true;
        }
    } else {
        t->UpdateState(false);
    }
}

void UIPanelLeaderboardOld::OnRewardAvailable() {
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) r->UpdateStateButton();
}

void UIPanelLeaderboardOld::OnApplyScoreComplete() {
    // The coins can go now, because Show has already added them to the total.
    if (UserProgress* up = Progress()) up->SetMoney(0);
    SetShown(money.Get(), false);
    if (UIMoneyAnimator2* b = moneyBonus.Get())
        if (CanvasGroup* g = b->canvasGroup.Get()) g->SetAlpha(1.0f);
    ClearFx();
    // The claim button is set up before the thermometer reads its state, and its blink starts only
    // once the button is active.
    SetupClaim();
    SetupThermometer();
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) Blink(r->GetComponent<ui::Button>(), 0.1f, 0.4f);
    UpdateNoAdsStatus();
    PlayState("ShowButtons");
    // OnShowButtonsComplete branches on this when the ShowButtons state ends; Full brings the
    // refusal button and requires an ad for the claim.
    mode = Mode::Full;
}

// Opens the choice at normal speed. In the two modes where the bonus costs an ad a refusal is
// offered after a pause; in Bonus mode a tip is shown instead, as the reward there is free.
void UIPanelLeaderboardOld::OnShowButtonsComplete() {
    EnableBoost(false);
    if (UITermometer* t = termometer.Get()) t->Activate();
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) r->SetInteractable(r->IsActive());
    if (mode == Mode::BonusReward || mode == Mode::Full) {
        if (ui::Button* b = btnLose.Get()) {
            b->GetGameObject()->SetActive(true);
            b->SetInteractable(false);
            CanvasGroup* g = b->GetComponent<CanvasGroup>();
            Ref<ui::Button> rb(b);
            if (g) {
                g->SetAlpha(0.0f);
                // The button stays invisible for 3 seconds, fades in over 0.2 and accepts taps
                // only when fully visible.
                Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.2f)
                    .SetDelay(3.0f)
                    .SetTarget(g)
                    .OnComplete([rb] {
                        if (ui::Button* x = rb.Get()) x->SetInteractable(true);
                    });
            } else {
                // Without a CanvasGroup there is no fade, and the delay of 3.2 seconds matches the
                // 3 + 0.2 of the other branch.
                Invoke([rb] {
                    if (ui::Button* x = rb.Get()) x->SetInteractable(true);
                }, 3.2f);
            }
        }
    } else if (mode == Mode::Bonus) {
        if (ui::Text* tip = bonusTip.Get()) {
            tip->GetGameObject()->SetActive(true);
            if (Animator* a = tip->GetComponent<Animator>()) a->Play("BonusTipAnim", 0, 0.0f);
        }
    }
    SetShown(btnNoAds.Get(), true);
}

// Fixes the offer and plays StopThermo; the ad is not requested here but by the event that follows
// the state.
void UIPanelLeaderboardOld::OnClickReward() {
    UIButtonLeaderboardClaimReward* r = btnReward.Get();
    // Without an ad to pay it, the offer cannot be claimed (the claim button shows "---").
    if (r && !r->IsActive()) return;
    Log::Info("RewardClick. Stop Thermo");
    ClickSound();
    if (UITermometer* t = termometer.Get()) {
        t->FixPosition();
        m_x5Pending = t->Value() == 5.0f;
        // Detached after the needle is fixed, so the amount the player saw is the one
        // OnRewardSuccessWatched pays. OnRewardFail attaches the listener again.
        if (m_listeningThermo) {
            t->OnValueChangedEvent.Remove(this, &UIPanelLeaderboardOld::OnThermoValueChanged);
            m_listeningThermo = false;
        }
    }
    StopBlink();
    if (r) r->SetInteractable(false);
    SetShown(bonusTip.Get(), false);
    PlayState("StopThermo");
    EnableBoost(true);
}

// Both callbacks check a Ref, as the panel may be gone when the ad ends. Without an AdsManager the
// failure path runs, so the player gets the offer back.
void UIPanelLeaderboardOld::RequestReward() {
    Log::Info("complete Stop Thermo. Show Ads");
    Ref<UIPanelLeaderboardOld> self(this);
    auto ok = [self] {
        if (UIPanelLeaderboardOld* me = self.Get()) me->OnRewardSuccessWatched();
    };
    auto fail = [self] {
        if (UIPanelLeaderboardOld* me = self.Get()) me->OnRewardFail();
    };
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardAd("leaderboard", ok, fail);
    else
        fail();
}

void UIPanelLeaderboardOld::OnStopThermoComplete() {
    SetShown(btnLose.Get(), false);
    SetShown(btnNoAds.Get(), false);
    if (mode == Mode::BonusReward || mode == Mode::Full) {
        RequestReward();
    } else {
        Log::Info("complete Stop Thermo. Show Ads");
        // In the remaining modes the bonus needs no ad and is paid directly.
        OnRewardSuccessWatched();
    }
}

// Unlike OnStopThermoComplete, this asks for the ad whatever the mode is and leaves the no-ads
// button as it is.
void UIPanelLeaderboardOld::OnStopThermo() {
    SetShown(btnLose.Get(), false);
    RequestReward();
}

// Books the bonus first and then animates it, so an interrupted animation does not cost the player
// the score.
void UIPanelLeaderboardOld::OnRewardSuccessWatched() {
    EnableBoost(true);
    Log::Info("Reward Watched!");
    // The five is credited only now that the reward was really earned.
    if (m_x5Pending) Preferences::SetFloat("questX5Reward", Preferences::GetFloat("questX5Reward", 0.0f) + 1.0f);
    m_x5Pending = false;
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) r->SetInteractable(false);
    SetShown(btnLose.Get(), false);
    SetShown(btnNoAds.Get(), false);
    UserProgress* up = Progress();
    if (up) up->SetTotalScore(up->TotalScore() + bonusValue);
    int64_t total = up ? up->TotalScore() : totalScore + bonusValue;
    PopulatePlayerList(total, cBonusLinesCount);
    Ref<UIPanelLeaderboardOld> self(this);
    // The total is captured by value, so the roll ends at the number stored above even if the
    // progress changes in the meantime.
    Tweens::DelayedCall(1.0f, [self, total] {
        UIPanelLeaderboardOld* me = self.Get();
        if (!me) return;
        auto roll = [self, total] {
            UIPanelLeaderboardOld* p = self.Get();
            if (!p) return;
            if (CameraFXController* fx = CameraFXController::Instance()) fx->StartBigFireworks();
            p->RollplayerList(total, 3.0f, [self] {
                if (UIPanelLeaderboardOld* q = self.Get()) q->OnApplyBonusComplete();
            });
        };
        UIMoneyFlyAnimation* fly = me->mFlyAnim.Get();
        LeaderBoardUser* row = me->player.Get();
        if (fly && row) {
            fly->setTarget(row->FlyTarget.Get() ? row->FlyTarget.Get() : row->GetTransform());
            fly->StartAnimation(1, 33, me->bonusValue, roll);
        } else {
            roll();
        }
    }, true).SetTarget(this);
}

void UIPanelLeaderboardOld::OnApplyBonusComplete() {
    SetShown(moneyBonus.Get(), false);
    ClearFx();
    PlayState("Final");
}

// Leaves the final picture for one second before hiding.
void UIPanelLeaderboardOld::OnFinalComplete() {
    Invoke([self = Ref<UIPanelLeaderboardOld>(this)] {
        if (UIPanelLeaderboardOld* me = self.Get()) me->Hide();
    }, 1.0f);
}

// Reopens the offer after an ad that did not pay. The pending five is dropped, and the no-ads
// button returns only in Full mode.
void UIPanelLeaderboardOld::OnRewardFail() {
    Log::Info("Reward Fail!");
    m_x5Pending = false;
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) r->SetInteractable(true);
    SetShown(btnLose.Get(), true);
    if (mode == Mode::Full) SetShown(btnNoAds.Get(), true);
    if (UITermometer* t = termometer.Get()) t->Activate();
    // In this order again: the claim is computed first, then the thermometer reads the button's
    // state and gets its value listener back.
    SetupClaim();
    SetupThermometer();
}

// Nothing is written to the progress: the plain coins were booked in Show, and refusing only gives
// up the bonus.
void UIPanelLeaderboardOld::OnClickLoseBonus() {
    if (ui::Button* b = btnLose.Get()) b->SetInteractable(false);
    ClickSound();
    StopBlink();
    EnableBoost(false);
    PlayState("LoseBonus");
}

// Ends the visit through the base's OnHideComplete without playing the Hide state, since the
// LoseBonus state has just finished.
void UIPanelLeaderboardOld::OnLoseBonusComplete() {
    SetShown(btnReward.Get(), false);
    SetShown(btnNoAds.Get(), false);
    SetShown(btnLose.Get(), false);
    SetShown(termometer.Get(), false);
    mode = Mode::BaseInter;
    UIPanelLeaderboard::OnHideComplete();
}

void UIPanelLeaderboardOld::OnClickContinue() {
    // Cancels the automatic continue, which would otherwise call this method a second time after a
    // tap.
    StopCoroutine(m_autoContinue);
    StopBlink();
    if (ui::Button* b = btnContinue.Get()) b->SetInteractable(false);
    ClickSound();
    Hide();
}

Task UIPanelLeaderboardOld::WaitAndContinue() {
    co_await WaitForSeconds(5.0);
    OnClickContinue();
}

// Clears the offer's widgets before the Hide state plays, so they do not show during it.
void UIPanelLeaderboardOld::Hide() {
    UIPanelLeaderboard::Hide();
    SetShown(btnReward.Get(), false);
    SetShown(btnNoAds.Get(), false);
    SetShown(btnLose.Get(), false);
    SetShown(termometer.Get(), false);
    PlayState("Hide");
}

void UIPanelLeaderboardOld::Close() {
    // The time scale is global, so it has to be back at 1 before the panel goes; the game would
    // keep running at the boosted speed otherwise.
    EnableBoost(false);
    StopBlink();
    if (AdsManager* ads = AdsManager::Instance(); ads && m_listeningAds) {
        ads->OnRewardAdAvailableEvent.Remove(this, &UIPanelLeaderboardOld::OnRewardAvailable);
        m_listeningAds = false;
    }
    Log::Info("leader:Hide Complete");
    if (GameManager* gm = GameManager::Instance()) gm->HideScreenOnSceneChange.Reset(container.Get());
    ClearFx();
    UIPanelLeaderboard::Close();
}

// Leaves without going through Close, so it resets the speed, the blink and the effects itself.
// The button is disabled first to stop a second tap from loading the scene again.
void UIPanelLeaderboardOld::OnClickHome() {
    if (ui::Button* b = btnHome.Get()) b->SetInteractable(false);
    EnableBoost(false);
    StopBlink();
    Haptics::Light();
    ClickSound();
    if (GameManager* gm = GameManager::Instance()) {
        gm->HideScreenOnSceneChange.Reset(container.Get());
        gm->LoadMainScene(GameManager::ePrevScene::GameLevel);
    }
    ClearFx();
    UIAnim::SetActive(container.Get(), false);
}

// Only quiets the panel: normal speed, no blink, no camera effects. It opens nothing itself.
void UIPanelLeaderboardOld::OnClickNoAds() {
    EnableBoost(false);
    StopBlink();
    ClearFx();
}

// Stores the new formula and rebuilds the table, because the positions in the existing rows came
// from the old one. FactorMode is static, so the change applies to all leaderboard panels.
void UIPanelLeaderboardOld::OnFactorModeSelected(int factorMode) {
    FactorMode = factorMode;
    for (const Ref<LeaderBoardUser>& r : playerList)
        if (LeaderBoardUser* u = r.Get()) {
            // Detached before being destroyed, so the table no longer contains the old rows when
            // it is filled again.
            u->GetTransform()->SetParent(nullptr);
            Destroy(u->GetGameObject());
        }
    Preferences::SetInt("FactorMode", FactorMode);
    playerList.clear();
    player.Reset();
    PopulatePlayerList(totalScore, 0);
    // Replays the roll with the new formula. With mode -1 OnShowComplete returns at once, and the
    // rebuilt list stays without a roll.
    OnShowComplete();
}

// The event passes no value, so the mode is taken from the shared FactorMode.
void UIPanelLeaderboardOld::OnFactorModeApplied() { OnFactorModeSelected(FactorMode); }

// Index 1 has no key and numbers outside 0 to 4 are ignored, but the quests and the attention icon
// are refreshed in every case.
void UIPanelLeaderboardOld::ClickOnDebugCompleteAll(int number) {
    static const char* const keys[] = {"questWinWithoutFailed", nullptr, "questTotalPlaytime", "questAdsWatched",
                                       "questX5Reward"};
    if (number >= 0 && number <= 4 && keys[number]) Preferences::SetFloat(keys[number], 100000.0f);
    UIManager* ui = UIManager::Instance();
    UIPanelNoAds* quests = ui ? ui->NoAdsPanel() : nullptr;
    if (quests) quests->UpdateAllQuests();
    if (GameObject* icon = attentionIcon.Get()) icon->SetActive(quests && quests->IsNewQuestsCompleted());
}

// Accepts the text only if all of it is a number: "3" sets the fourth quest, while "3a" stops
// before the end and is refused with a warning. "-1" parses but writes no key.
void UIPanelLeaderboardOld::ClickOnDebugCompleteAll(const std::string& number) {
    int n = -1;
    auto [end, err] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (err != std::errc() || end != number.data() + number.size()) {
        Log::Warning("leader: no quest number in '" + number + "'");
        return;
    }
    ClickOnDebugCompleteAll(n);
}

void UIPanelLeaderboardOld::UpdateNoAdsStatus() {
    if (UIButtonNoAds* n = btnNoAds.Get()) n->UpdateButton();
}

void UIPanelLeaderboardOld::OnClickLose() {
    ClickSound();
    if (UITermometer* t = termometer.Get()) t->FixPosition();
    // The callback captures nothing from the panel, which may be gone when the level loads. It is
    // set before Close so that it is in place for a load that follows, and play continues through
    // ContinuePlay with or without an ad manager.
    if (GameManager* gm = GameManager::Instance())
        gm->OnLoadLevelCallback = [] {
            AdsManager* ads = AdsManager::Instance();
            auto next = [] {
                if (GameManager* g = GameManager::Instance()) g->ContinuePlay();
            };
            if (ads)
                ads->ShowInterstitialAd("leaderboard", next, false);
            else
                next();
        };
    Close();
}

void UIPanelLeaderboardOld::SetTopScore() {
    if (ui::Text* t = txtScoreBestValue.Get()) t->SetText("100000");
}

// Shows the coins and not the total, so after OnApplyScoreComplete it reads 0.
void UIPanelLeaderboardOld::SetCurrentScore() {
    UserProgress* up = Progress();
    if (ui::Text* t = txtScoreValue.Get()) t->SetText(std::to_string(up ? up->Money() : 0));
}

}  // namespace tp
