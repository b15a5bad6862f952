/*
 * Takes the player from an offer of multiplied coins to the conversion of coins into leaderboard
 * score. Show copies coins and total from the progress and sets up the claim button and
 * thermometer; a watched ad stores the multiplied amount as coins, a refusal keeps the plain ones.
 * Either choice plays an animator state, and the flow goes on when an animation event calls
 * FinalStep2. With showLeader set that leads to the table roll and RollComplete, otherwise to
 * Hide. The steps are chained through WaitAndDo, which holds one pending step, so a new step
 * replaces one still waiting.
 */
#include "ui/leaderboard/UIPanelLeaderboardNew.h"

#include "ads/AdsManager.h"
#include "ads/UIAdsWidgets.h"
#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/CameraFXController.h"
#include "ui/UIAnim.h"
#include "ui/UIMoneyAnimator2.h"
#include "ui/UIMoneyFlyAnimation.h"
#include "ui/leaderboard/LeaderBoardUser.h"
#include "ui/leaderboard/UILeaderboardButtons.h"
#include "ui/leaderboard/UITermometer.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLeaderboardNew);
// The class has no caller of its own for these three methods: they are entered from the animator's
// states, so the flow waits at a state until its event arrives.
TP_ANIMATION_EVENT(UIPanelLeaderboardNew, ActivateThermo);
TP_ANIMATION_EVENT(UIPanelLeaderboardNew, FinalStep2);
TP_ANIMATION_EVENT(UIPanelLeaderboardNew, MoneyStartAnim);

namespace {
void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
}
void SetButton(const Ref<ui::Button>& b, bool shown, bool interactable) {
    if (ui::Button* button = b.Get()) {
        button->GetGameObject()->SetActive(shown);
        button->SetInteractable(interactable);
    }
}
void ClearFx() {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
}
// Null while there is no GameManager; callers then read zeros and skip their writes.
UserProgress* Progress() {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->UserProgress() : nullptr;
}
}  // namespace

void UIPanelLeaderboardNew::Fields(FieldReader& f) {
    UIPanelLeaderboard::Fields(f);
    f("btnHome", btnHome);
    f("btnReward", btnReward);
    f("btnNoAds", btnNoAds);
    f("btnLoseBonus", btnLoseBonus);
    f("btnSkip", btnSkip);
    f("groupThermo", groupThermo);
    f("groupLeader", groupLeader);
    f("moneyText", moneyText);
    f("leaderMoney", leaderMoney);
    f("thermometer", thermometer);
    f("scores", scores);
    f("chest", chest);
    f("mFlyAnim", mFlyAnim);
    f("scoreFrom", scoreFrom);
    f("scoreTo", scoreTo);
}

// The claim button and the thermometer share one handler, so a tap on either counts as a claim.
void UIPanelLeaderboardNew::Awake() {
    UIPanelLeaderboard::Awake();
    if (ui::Button* b = btnHome.Get()) b->onClick.AddListener(this, &UIPanelLeaderboardNew::OnClickHome);
    if (ui::Button* b = btnLoseBonus.Get()) b->onClick.AddListener(this, &UIPanelLeaderboardNew::OnClickLoseBonus);
    if (ui::Button* b = btnSkip.Get()) b->onClick.AddListener(this, &UIPanelLeaderboardNew::OnClickSkip);
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get())
        r->OnClickButtonEvent.Add(this, &UIPanelLeaderboardNew::OnClickReward);
    if (UITermometer* t = thermometer.Get()) t->OnClickEvent.Add(this, &UIPanelLeaderboardNew::OnClickReward);
}

void UIPanelLeaderboardNew::OnDestroy() {
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get())
        r->OnClickButtonEvent.Remove(this, &UIPanelLeaderboardNew::OnClickReward);
    if (UITermometer* t = thermometer.Get()) {
        t->OnClickEvent.Remove(this, &UIPanelLeaderboardNew::OnClickReward);
        // The value listener comes and goes with the offer, so the flag tells whether there is one
        // to take off.
        if (m_listeningThermo) t->OnValueChangedEvent.Remove(this, &UIPanelLeaderboardNew::OnThermoValueChanged);
    }
    if (AdsManager* ads = AdsManager::Instance(); ads && m_listeningAds)
        ads->OnRewardAdAvailableEvent.Remove(this, &UIPanelLeaderboardNew::OnRewardAvailable);
}

bool UIPanelLeaderboardNew::IsShown() const {
    GameObject* c = container.Get();
    return c && c->ActiveSelf();
}

// The object is activated and its alpha restored first, since a text set on a hidden or faded
// display would not be seen.
void UIPanelLeaderboardNew::ShowAmount(int64_t value) {
    UIMoneyAnimator2* s = scores.Get();
    if (!s) return;
    s->GetGameObject()->SetActive(true);
    if (CanvasGroup* g = s->canvasGroup.Get()) g->SetAlpha(1.0f);
    if (ui::Text* t = s->txtMoney.Get()) t->SetText(UIMoneyAnimator2::MoneyToString(value));
}

void UIPanelLeaderboardNew::Show() {
    UIPanelLeaderboard::Show();
    if (AdsManager* ads = AdsManager::Instance()) {
        // Removing before adding keeps a single subscription when Show runs again without a Hide
        // in between, as after OnClickHome, which leaves the listener in place.
        ads->OnRewardAdAvailableEvent.Remove(this, &UIPanelLeaderboardNew::OnRewardAvailable);
        ads->OnRewardAdAvailableEvent.Add(this, &UIPanelLeaderboardNew::OnRewardAvailable);
        m_listeningAds = true;
    }
    GameManager* gm = GameManager::Instance();
    GameSettings* gs = GameSettings::Instance();
    UserProgress* up = Progress();
    // The table step needs a known level that closes its chapter and a current level of at least
    // BonusOnLevel. Without settings the threshold is 0, so the chapter condition alone decides.
    showLeader = gm && gm->CurrentLevelInfo && gm->CurrentLevelInfo->IsLastLevelInChapter() && up &&
                 up->LevelCurrent() >= (gs ? gs->BonusOnLevel : 0);
    // These are copies for the whole visit. Later steps compute from them, and the progress itself
    // is written in OnRewardSuccessWatched and RollComplete.
    totalScore = up ? up->TotalScore() : 0;
    earnedScore = up ? up->EarnedScore() : 0;
    levelScore = up ? up->Money() : 0;
    bonusScore = levelScore;
    m_x5Pending = false;
    ShowAmount(levelScore);
    if (ui::Text* t = moneyText.Get()) t->SetText("0");
    UIAnim::SetActive(chest.Get(), false);
    UIAnim::SetActive(groupLeader.Get(), false);
    UIAnim::SetActive(groupThermo.Get(), true);
    SetButton(btnHome, true, true);
    SetButton(btnLoseBonus, false, false);
    // The button goes first, because SetupThermometer asks its IsActive, which is read after the
    // button's Setup has run.
    SetupRewardButton();
    SetupThermometer();
    SetButton(btnSkip, false, false);
    PlayState("Step1");
    AdsManager* ads = AdsManager::Instance();
    bool mrec = ads && ads->IsMRecAdsReady();
    if (mrec) ads->ShowMRec();
    // The no-ads button and the MRec exclude each other: the button is shown when no MRec is
    // ready.
    if (UIButtonNoAds* n = btnNoAds.Get()) n->GetGameObject()->SetActive(!mrec);
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendAnalyticsShowTermo();
}

// Multiplies the coins by the thermometer's value and drops the fraction: 101 coins at 2.5 give
// 252.5, kept as 252. Without a thermometer the factor is 1. bonusScore is updated even while the
// offer is inactive; only the display falls back to the coins.
void UIPanelLeaderboardNew::RecomputeBonus() {
    UITermometer* t = thermometer.Get();
    float v = t ? t->Value() : 1.0f;
    bonusScore = static_cast<int64_t>(v * static_cast<float>(levelScore));
    UIButtonLeaderboardClaimReward* r = btnReward.Get();
    bool offered = r && r->IsActive();
    if (offered) r->SetMoney(UIMoneyAnimator2::MoneyToString(bonusScore));
    // Without an ad to pay it the multiplied amount is not on offer: the display keeps the coins.
    ShowAmount(offered ? bonusScore : levelScore);
}

void UIPanelLeaderboardNew::SetupRewardButton() {
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) {
        r->GetGameObject()->SetActive(true);
        r->ShowAd(true);
        r->Setup();
        r->SetInteractable(r->IsActive());
    }
    RecomputeBonus();
}

// Lets the thermometer run as an offer only while the claim button is active. The flag keeps a
// second call from adding the value listener twice, which would run RecomputeBonus twice for one
// change.
void UIPanelLeaderboardNew::SetupThermometer() {
    UITermometer* t = thermometer.Get();
    if (!t) return;
    UIButtonLeaderboardClaimReward* r = btnReward.Get();
    if (r && r->IsActive()) {
        t->UpdateState(true);
        if (!m_listeningThermo) {
            t->OnValueChangedEvent.Add(this, &UIPanelLeaderboardNew::OnThermoValueChanged);
            m_listeningThermo = true;
        }
    } else {
        t->UpdateState(false);
    }
}

void UIPanelLeaderboardNew::OnRewardAvailable() {
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) r->UpdateStateButton();
}

void UIPanelLeaderboardNew::ActivateThermo() {
    SetButton(btnSkip, false, false);
    if (UITermometer* t = thermometer.Get()) t->Activate();
    // The refusal appears a second after the thermometer starts. A claim within that second
    // replaces this pending step, so the button then stays hidden.
    WaitAndDo(1.0f, [this] { SetButton(btnLoseBonus, true, true); });
}

void UIPanelLeaderboardNew::OnClickReward() {
    ClickSound();
    UITermometer* t = thermometer.Get();
    UIButtonLeaderboardClaimReward* r = btnReward.Get();
    // A claim while no ad can pay it (the inactive look) changes nothing.
    if (r && !r->IsActive()) return;
    // The five is credited once the ad has really paid out (see OnRewardSuccessWatched).
    m_x5Pending = t && t->Value() == 5.0f;
    // The listener is taken off after FixPosition, so a change of value raised by the stop would
    // still reach RecomputeBonus. From here on bonusScore stays as it is until the ad's outcome is
    // known.
    if (t) {
        t->FixPosition();
        Tweens::PunchScale(t->GetTransform(), {0.2f, 0.2f}, 0.3f, 10, 1.0f);
        if (m_listeningThermo) {
            t->OnValueChangedEvent.Remove(this, &UIPanelLeaderboardNew::OnThermoValueChanged);
            m_listeningThermo = false;
        }
    }
    if (UIMoneyAnimator2* s = scores.Get()) Tweens::PunchScale(s->GetTransform(), {0.2f, 0.2f}, 0.3f, 10, 1.0f);
    if (r) r->SetInteractable(false);
    // The 0.7 seconds leave the 0.3 second punches time to finish before the ad covers the screen.
    WaitAndDo(0.7f, [this] {
        if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendAnalyticsShowReward();
        // The ad's callbacks may come when the panel is gone, so they hold a Ref and check it
        // instead of using the plain pointer. A missing AdsManager is treated like a failed ad,
        // which brings the offer back.
        Ref<UIPanelLeaderboardNew> self(this);
        auto success = [self] {
            if (UIPanelLeaderboardNew* me = self.Get()) me->OnRewardSuccessWatched();
        };
        auto fail = [self] {
            if (UIPanelLeaderboardNew* me = self.Get()) me->OnRewardFail();
        };
        if (AdsManager* ads = AdsManager::Instance())
            ads->ShowRewardAd("leaderboard", success, fail);
        else
            fail();
    });
}

// Closes the offer and books the reward. The count under kRewardCountKey grows by one for each
// paid claim and is what GetBonusScore uses to reduce the converted amount.
void UIPanelLeaderboardNew::OnRewardSuccessWatched() {
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) {
        r->SetInteractable(false);
        r->GetGameObject()->SetActive(false);
    }
    UIAnim::SetActive(groupThermo.Get(), false);
    if (UITermometer* t = thermometer.Get()) t->GetGameObject()->SetActive(false);
    SetButton(btnLoseBonus, false, false);
    if (m_x5Pending) Preferences::SetFloat(kX5RewardKey, Preferences::GetFloat(kX5RewardKey, 0.0f) + 1.0f);
    m_x5Pending = false;
    // The coins are replaced and not added to, because bonusScore already contains them: 100 coins
    // at 3 become 300, not 400. They stay in the progress, so if no table step follows, the next
    // visit multiplies these 300.
    if (UserProgress* up = Progress()) up->SetMoney(bonusScore);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayWin();
    if (UIMoneyAnimator2* s = scores.Get())
        Tweens::PunchScale(s->GetTransform(), {1.1f, 1.1f}, 0.3f, 10, 1.0f).SetDelay(0.2f);
    Preferences::SetInt(kRewardCountKey, Preferences::GetInt(kRewardCountKey, 0) + 1);
    showInterOnComplete = false;
    // The punch above ends after 0.2 + 0.3 seconds, so the next state starts with the display at
    // rest.
    WaitAndDo(1.0f, [this] { FinalStep(); });
}

// Returns to the open offer: the thermometer swings again, the refusal is available and the
// pending five is dropped.
void UIPanelLeaderboardNew::OnRewardFail() {
    Log::Info("Reward Fail!");
    m_x5Pending = false;
    if (UIButtonLeaderboardClaimReward* r = btnReward.Get()) r->SetInteractable(true);
    SetButton(btnLoseBonus, true, true);
    if (UITermometer* t = thermometer.Get()) t->Activate();
    // SetupRewardButton settles the button's interactable state by IsActive, overriding the value
    // set above, and SetupThermometer puts back the listener that the claim removed.
    SetupRewardButton();
    SetupThermometer();
}

void UIPanelLeaderboardNew::FinalStep() {
    Log::Info("PLay Hide Home");
    PlayState("HideHome");
}

// The refusal writes nothing to the progress, since the coins there were not changed by the offer.
void UIPanelLeaderboardNew::OnClickLoseBonus() {
    SetButton(btnLoseBonus, false, false);
    ClickSound();
    if (UITermometer* t = thermometer.Get()) t->FixPosition();
    ShowAmount(levelScore);
    UIAnim::SetActive(chest.Get(), true);
    Log::Info("PLay Lose BOnus");
    PlayState("LoseBonus");
    showInterOnComplete = true;
    // Set after FixPosition, so that a last recomputation cannot leave the multiplied amount here.
    // GetBonusScore starts from this field when the coins are converted.
    bonusScore = levelScore;
}

// Moves and scales the amount together over 0.25 seconds; if either the display or the target is
// not set, nothing happens.
void UIPanelLeaderboardNew::MoveAmount(RectTransform* to, float scale) {
    UIMoneyAnimator2* s = scores.Get();
    if (!s || !to) return;
    Transform* st = s->GetTransform();
    Tweens::Move(st, to->Position(), 0.25f).SetEase(Ease::InOutCubic);
    Tweens::Scale(st, {scale, scale}, 0.25f).SetEase(Ease::InOutCubic);
}

void UIPanelLeaderboardNew::FinalStep2() {
    SetButton(btnSkip, true, true);
    MoveAmount(scoreFrom.Get(), 1.0f);
    // 0.3 seconds let the 0.25 second move finish. The inner WaitAndDo may replace the outer step
    // because that one has already come due.
    WaitAndDo(0.3f, [this] {
        if (showLeader)
            LeaderStep();
        else
            WaitAndDo(0.2f, [this] { Hide(); });
    });
}

void UIPanelLeaderboardNew::MoneyStartAnim() { MoveAmount(scoreTo.Get(), 2.0f); }

void UIPanelLeaderboardNew::LeaderStep() {
    Log::Info("PLay Show leader");
    PlayState("ShowLeader");
    UIAnim::SetActive(groupLeader.Get(), true);
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendAnalyticsShowLider();
    WaitAndDo(1.0f, [this] {
        UIAnim::SetActive(groupThermo.Get(), false);
        UIAnim::SetActive(groupLeader.Get(), true);
        // One value feeds both the roll's target and RollComplete, so the table and the stored
        // total agree. With totalScore 5000, bonusScore 1000 and a claim count of 3, s is 550 and
        // the table rolls to 5550.
        int64_t s = GetBonusScore();
        UIMoneyFlyAnimation* fly = mFlyAnim.Get();
        LeaderBoardUser* me = player.Get();
        Ref<UIPanelLeaderboardNew> self(this);
        auto roll = [self, s] {
            UIPanelLeaderboardNew* p = self.Get();
            if (!p) return;
            if (CameraFXController* fx = CameraFXController::Instance()) fx->StartFireworks();
            p->BaseRollLeader(p->totalScore + s, 150, [self, s] {
                UIPanelLeaderboardNew* q = self.Get();
                if (!q) return;
                // Skip is withdrawn before the conversion, as a later tap would run RollComplete
                // again and add the amount a second time.
                SetButton(q->btnSkip, false, false);
                q->RollComplete(s);
            });
        };
        if (fly && me) {
            fly->GetGameObject()->SetActive(true);
            fly->setTarget(me->FlyTarget.Get() ? me->FlyTarget.Get() : me->GetTransform());
            fly->StartAnimation(0, 23, bonusScore, roll);
        } else {
            roll();
        }
    });
}

// Repeated claims before a conversion multiply already multiplied coins, and this dampens them. Up
// to one claim converts the full amount, two convert 85 percent and three or more 55 percent: 1000
// becomes 1000, 850 or 550, with fractions dropped.
int64_t UIPanelLeaderboardNew::GetBonusScore() const {
    int c = Preferences::GetInt(kRewardCountKey, 0);
    if (c < 2) return bonusScore;
    float f = c == 2 ? 0.85f : 0.55f;
    return static_cast<int64_t>(static_cast<float>(bonusScore) * f);
}

// Turns the coins into score and starts the next round from zero. The amount comes in as an
// argument because the claim count is cleared here; GetBonusScore called afterwards would return
// the undamped value.
void UIPanelLeaderboardNew::RollComplete(int64_t bonus) {
    if (UserProgress* up = Progress()) {
        up->SetTotalScore(up->TotalScore() + bonus);
        up->SetEarnedScore(0);
        up->SetMoney(0);
    }
    Preferences::SetInt(kRewardCountKey, 0);
    if (ui::Text* t = leaderMoney.Get()) t->SetText("0");
    WaitAndDo(0.2f, [this] { Hide(); });
}

void UIPanelLeaderboardNew::OnClickSkip() {
    SetButton(btnSkip, false, false);
    ClickSound();
    ClearFx();
    if (UIMoneyFlyAnimation* fly = mFlyAnim.Get()) fly->Clear();
    // Read before RollComplete clears the count. RollComplete's own WaitAndDo also cancels a
    // LeaderStep still waiting, so a skip during that second does not start the roll afterwards.
    int64_t s = GetBonusScore();
    PlaceLeaderboardOnPositionImmediate(totalScore + s);
    RollComplete(s);
}

// Goes directly to the base's OnHideComplete, not through the base's Hide.
void UIPanelLeaderboardNew::Hide() {
    UIPanelLeaderboard::OnHideComplete();
    if (AdsManager* ads = AdsManager::Instance()) {
        if (m_listeningAds) ads->OnRewardAdAvailableEvent.Remove(this, &UIPanelLeaderboardNew::OnRewardAvailable);
        m_listeningAds = false;
        ads->HideMRec();
    }
}

void UIPanelLeaderboardNew::StopAnimator() {
    if (Animator* a = m_anim.Get()) a->Stop();
}

void UIPanelLeaderboardNew::OnClickHome() {
    if (ui::Button* b = btnHome.Get()) b->SetInteractable(false);
    // Drops the pending step, which could otherwise start an ad or the table roll while the main
    // scene loads.
    StopAllCoroutines();
    StopAnimator();
    Haptics::Light();
    ClickSound();
    if (GameManager* gm = GameManager::Instance()) {
        gm->HideScreenOnSceneChange.Reset(container.Get());
        gm->LoadMainScene(GameManager::ePrevScene::GameLevel);
    }
    ClearFx();
    UIAnim::SetActive(container.Get(), false);
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRec();
}

void UIPanelLeaderboardNew::TryChangeFocus(bool focused) {
    // Without this check a change of focus would bring up the MRec while the panel is closed.
    if (!IsShown()) return;
    AdsManager* ads = AdsManager::Instance();
    if (focused) {
        if (ads) ads->ShowMRec();
        return;
    }
    StopAllCoroutines();
    StopAnimator();
    if (ads) ads->HideMRec();
}

// Runs the callback after the delay and cancels whatever coroutine the component still has
// waiting. Two steps can therefore not wait side by side; a second one must be nested in the first
// one's callback.
void UIPanelLeaderboardNew::WaitAndDo(float delay, std::function<void()> callback) {
    StopAllCoroutines();
    StartCoroutine(WaitAndDoTask(delay, std::move(callback)));
}

// The callback is taken by value so that the coroutine keeps its own copy across the wait; a
// reference would outlive the caller's object.
Task UIPanelLeaderboardNew::WaitAndDoTask(float delay, std::function<void()> callback) {
    co_await WaitForSeconds(delay);
    if (callback) callback();
}

}  // namespace tp
