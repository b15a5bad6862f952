/*
 * Tracks the no-ads quests and the buttons and marks that lead to them. Progress lives in
 * Preferences: counters, a completion status and a news flag per quest, and one overall state.
 * UpdateAllQuests turns counters into bars, texts and statuses; Show displays the panel and clears
 * the news flags; Hide has the menu buttons refreshed. The buttons and attention marks look the
 * panel up through UIManager and ask IsNewQuestsCompleted, which itself runs a full update.
 */
#include "ads/UIPanelNoAds.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/Localizator.h"
#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/CameraFXController.h"
#include "ui/UIAnim.h"
#include "ui/UIManager.h"
#include "ui/UIPanelCompleteLevel.h"
#include "ui/UIPanelMainMenu.h"
#include "ui/leaderboard/UIPanelLeaderboard.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelNoAds);
TP_REGISTER_COMPONENT(UIButtonNoAds);
TP_REGISTER_COMPONENT(UIAdsAttention);
TP_REGISTER_COMPONENT(UIButtonNoAdsAnimator);
// Hide and the button's OnClickButton can also be called by animation clips, so neither may assume
// it was reached from a tap.
TP_ANIMATION_EVENT(UIPanelNoAds, Hide);
TP_ANIMATION_EVENT(UIButtonNoAds, OnClickButton);

namespace {

// Overall state under this key: 0 while quests remain, 1 once all are complete, 2 after Show has
// celebrated it. From 2 on, the panel no longer opens and the button stays hidden when the quest
// collection is on.
constexpr const char* kState = "questsCompletedAll";
// Stands in for every counter once all quests are done, so that bars and texts read as full while
// the targets lie below it.
constexpr float kAllDone = 1000000.0f;
// The quests' counters by quest index; quest 1 reads the player's level instead.
const char* const kCounter[5] = {"questWinWithoutFailed", nullptr, "questTotalPlaytime", "questAdsWatched", "questX5Reward"};
// Same order as the quests. The third is in seconds: 600 is shown as 10 minutes.
const float kDebugTargets[5] = {10, 30, 600, 15, 2};

// Shortest decimal form of a float (7, 2.5).
std::string Short(float v) {
    // Enough room for the shortest form of any float. `to_chars` writes no terminator and ignores
    // the locale, so the string is built from the end pointer and always uses a point.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void SetActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.Get()) g->SetActive(on);
}

// Gives null when there is no UIManager or no panel under it; callers take that as nothing new to
// show.
UIPanelNoAds* QuestPanel() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return nullptr;
    return ui->GetGameObject()->GetComponentInChildren<UIPanelNoAds>(true);
}

}  // namespace

void UIPanelNoAds::Quest::Fields(FieldReader& f) {
    f("questNumber", questNumber);
    f("progressBar", progressBar);
    f("progressText", progressText);
    f("progressObject", progressObject);
    f("completeIcon", completeIcon);
    f("myParticles", myParticles);
    f("captiontext", captiontext);
    f("targetValue", targetValue);
}

void UIPanelNoAds::Fields(FieldReader& f) {
    f("container", container);
    f("questsPanel", questsPanel);
    f("txtAllCompleted", txtAllCompleted);
    f("downPanelForHideAfterComplete", downPanelForHideAfterComplete);
    f("allQuests", allQuests);
}

int UIPanelNoAds::CompletedState() { return Preferences::GetInt(kState, 0); }

void UIPanelNoAds::Awake() {
    SetActive(container, false);
    if (allQuests.size() != 5)
        Log::Error("UI PANEL NOADS: the panel holds " + std::to_string(allQuests.size()) + " quests, not 5; the missing ones never complete");
    for (size_t i = 0; i < allQuests.size(); ++i)
        if (allQuests[i].questNumber != static_cast<int>(i)) {
            Log::Error("UI PANEL NOADS: quest " + std::to_string(i) + " carries the number " +
                       std::to_string(allQuests[i].questNumber) + "; it is numbered " + std::to_string(i));
            // Preferences keys are built from the index in some places and from `questNumber` in
            // others, for example in Show, which reads a flag by one and clears it by the other.
            // The two must agree.
            allQuests[i].questNumber = static_cast<int>(i);
        }
}

void UIPanelNoAds::Start() {
    GameSettings* gs = GameSettings::Instance();
    // Debug builds replace the targets from the scene with smaller or fixed ones; this has to
    // precede SetCaptions, which prints them.
    if (gs && gs->IsDebugBuild)
        for (size_t i = 0; i < allQuests.size() && i < 5; ++i) allQuests[i].targetValue = kDebugTargets[i];
    // Written as a negation so that NaN is caught as well as zero and negatives. The target is a
    // divisor in UpdateAllQuests.
    for (Quest& q : allQuests)
        if (!(q.targetValue > 0)) {
            Log::Error("UI PANEL NOADS: quest " + std::to_string(q.questNumber) + " has no positive target; it takes 1");
            q.targetValue = 1;
        }
    SetCaptions();
    timeFromLastSync = 0.0;
    if (!m_gm) m_gm.Reset(GameManager::Instance());
}

// Localization keys count from 1 while quests count from 0. The third caption is then written
// again in whole minutes, as its target is stored in seconds: 600 becomes 10.
void UIPanelNoAds::SetCaptions() {
    for (size_t i = 0; i < allQuests.size(); ++i)
        if (ui::Text* t = allQuests[i].captiontext.Get())
            t->SetText(MDebug::Format(Localizator::Get("no_ads_quest_" + std::to_string(i + 1)), {Short(allQuests[i].targetValue)}));
    if (allQuests.size() > 2)
        if (ui::Text* t = allQuests[2].captiontext.Get())
            t->SetText(MDebug::Format(Localizator::Get("no_ads_quest_3"),
                                      {std::to_string(static_cast<int>(allQuests[2].targetValue / 60.0f))}));
}

// Adds the real time passed since the last sync to the saved total, then moves the sync point so
// that no stretch is counted twice. With a sync at 100 s and a call at 160 s, 60 s are added.
void UIPanelNoAds::UpdateTime() {
    double now = Time::RealtimeSinceStartup();
    float total = Preferences::GetFloat("questTotalPlaytime", 0.0f) + static_cast<float>(now - timeFromLastSync);
    Preferences::SetFloat("questTotalPlaytime", total);
    timeFromLastSync = now;
}

// Works in two passes: the first reads each quest's value and draws its progress, the second
// decides which are complete and records new completions. It writes to Preferences, so calling it
// is more than a redraw.
void UIPanelNoAds::UpdateAllQuests() {
    int all = CompletedState();
    for (size_t i = 0; i < allQuests.size(); ++i) {
        Quest& q = allQuests[i];
        // Playtime is kept in seconds but shown in minutes. With 150 s of 600, 2.5 minutes round
        // to the even 2 in the default rounding mode, giving "2 / 10". The completion check below
        // compares the raw seconds.
        if (i == 2) {
            UpdateTime();
            q.currentValue = all != 0 ? kAllDone : Preferences::GetFloat("questTotalPlaytime", 0.0f);
            if (ui::Image* bar = q.progressBar.Get()) bar->SetFillAmount(q.currentValue / q.targetValue);
            float targetMinutes = q.targetValue / 60.0f;
            float minutes = std::nearbyint(q.currentValue / 60.0f);
            if (ui::Text* t = q.progressText.Get())
                t->SetText(Short(std::clamp(minutes, 0.0f, targetMinutes)) + " / " + Short(targetMinutes));
            continue;
        }
        if (i == 1) {
            GameManager* gm = m_gm ? m_gm.Get() : GameManager::Instance();
            q.currentValue = gm ? static_cast<float>(gm->UserProgress().LevelCurrent()) : 0.0f;
        } else {
            // The bound protects `kCounter`, which has five entries; a quest beyond them stays at
            // 0.
            q.currentValue = i < 5 ? Preferences::GetFloat(kCounter[i], 0.0f) : 0.0f;
        }
        // Comes after the counters are read so that a finished collection overrides whatever they
        // hold now.
        if (all != 0) q.currentValue = kAllDone;
        if (ui::Image* bar = q.progressBar.Get()) bar->SetFillAmount(q.currentValue / q.targetValue);
        // The text is clamped to the target, so a counter of 12 against 10 reads "10 / 10".
        if (ui::Text* t = q.progressText.Get())
            t->SetText(Short(std::clamp(q.currentValue, 0.0f, q.targetValue)) + " / " + Short(q.targetValue));
    }
    int count = 0;
    for (Quest& q : allQuests) {
        std::string n = std::to_string(q.questNumber);
        int status = Preferences::GetInt("questStatus_" + n, 0);
        // A stored status is enough on its own: a quest once completed stays complete even if its
        // counter drops later.
        if (q.currentValue >= q.targetValue || status != 0) {
            SetActive(q.completeIcon, true);
            SetActive(q.progressObject, false);
            ++count;
            // Runs once per quest, on its first completion. Saving the status stops the analytics
            // event and the news flag from being raised again at the next update.
            if (status != 1) {
                Preferences::SetInt("questStatus_" + n, 1);
                // Despite the key's name, 1 means completed and not yet seen by the player; Show
                // sets it back to 0.
                Preferences::SetInt("questIsViewed_" + n, 1);
                if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent("noads_quest_" + n);
                Log::Info("New Quest!");
            }
        } else {
            SetActive(q.completeIcon, false);
        }
    }
    if (count == 5) SetAllQuestsCompleted();
}

void UIPanelNoAds::SetAllQuestsCompleted() {
    Log::Info("AllQuestsCompleted - 1");
    // State 2 must not fall back to 1, or Show would open the panel and celebrate again.
    if (CompletedState() == 2) return;
    Preferences::SetInt(kState, 1);
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent("noads_allquests");
}

bool UIPanelNoAds::IsNewQuestsCompleted() {
    // The update goes first because it raises the flags read below; a quest whose target was
    // reached a moment ago is thus reported at once.
    UpdateAllQuests();
    for (int i = 0; i < 5; ++i)
        if (Preferences::GetInt("questIsViewed_" + std::to_string(i), 0) == 1) return true;
    return false;
}

void UIPanelNoAds::Show() {
    UIManager* ui = UIManager::Instance();
    if (ui)
        if (UIPanelLeaderboard* lb = ui->m_panelLeaderboard.Get()) lb->TryChangeFocus(false);
    // Read before the update at the end, so if the last quest completes during that update, the
    // celebration waits for the next Show.
    int state = CompletedState();
    if (state != 2) {
        if (state == 1) {
            // Saved as the celebration starts, which makes this the last time the panel opens.
            Preferences::SetInt(kState, 2);
            if (CameraFXController* fx = CameraFXController::Instance()) fx->StartBigFireworks();
            SetActive(txtAllCompleted, true);
            SetActive(questsPanel, false);
            SetActive(downPanelForHideAfterComplete, false);
        }
        Log::Info("noAds: Play Show");
        UIAnim::Play(this, "show");
        SetActive(container, true);
        for (size_t i = 0; i < allQuests.size(); ++i) {
            // The particles depend on the news flag, so it is read before the next line clears it.
            SetActive(allQuests[i].myParticles, Preferences::GetInt("questIsViewed_" + std::to_string(i), 0) == 1);
            Preferences::SetInt("questIsViewed_" + std::to_string(allQuests[i].questNumber), 0);
        }
        // The banner is taken away while the panel is open; Hide asks for it again.
        if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
    }
    // Runs after the flags were cleared, so a quest completed right here raises its flag anew and
    // counts as news next time.
    UpdateAllQuests();
}

void UIPanelNoAds::Hide() {
    UIManager* ui = UIManager::Instance();
    if (ui) {
        if (UIPanelLeaderboard* lb = ui->m_panelLeaderboard.Get()) lb->TryChangeFocus(true);
        // Show may have cleared the news flags or moved the state to 2, so both panels' buttons
        // need to recompute their mark and visibility.
        if (UIPanelMainMenu* m = ui->MainMenu()) m->UpdateNoAdsButton();
        if (UIPanelCompleteLevel* c = ui->CompleteLevel()) c->UpdateNoAdsButton();
    }
    Log::Info("noAds: Hide Complete");
    UIAnim::Play(this, "idle");
    SetActive(container, false);
    if (GameManager* gm = GameManager::Instance()) gm->HideScreenOnSceneChange.Reset(container.Get());
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

// --- The no-ads button -----------------------------------------------------------------------------

void UIButtonNoAds::Fields(FieldReader& f) {
    f("btnMain", btnMain);
    f("attentionIcon", attentionIcon);
}

void UIButtonNoAds::FindButton() {
    if (!btnMain) btnMain.Reset(GetGameObject()->GetComponentInChildren<ui::Button>(true));
}

void UIButtonNoAds::Awake() {
    FindButton();
    m_activeView = true;
    // `m_hooked` keeps the click handler from being added more than once, which would make one tap
    // act several times.
    if (ui::Button* b = btnMain.Get(); b && !m_hooked) {
        m_hooked = true;
        b->onClick.AddListener(this, &UIButtonNoAds::OnClickButton);
    }
}

void UIButtonNoAds::OnEnable() {
    if (ui::Button* b = btnMain.Get()) b->SetInteractable(true);
}

// Switches the object off first and on again only at the end, so each early return leaves the
// button hidden.
void UIButtonNoAds::UpdateButton() {
    GameObject* go = GetGameObject();
    go->SetActive(false);
    GameSettings* gs = GameSettings::Instance();
    UIManager* ui = UIManager::Instance();
    if (!m_activeView || (gs && gs->IsCreatorsBuild && ui && ui->IsGameUIHidden())) {
        Log::Info("UI BUTTON NOADS: GameUI Hidden!");
        return;
    }
    // The quest state matters only with the collection on. The attention mark is refreshed before
    // the state is tested, which also brings the quests up to date.
    if (gs && gs->NoAdsCollection) {
        UpdateAttentionStatus();
        if (UIPanelNoAds::CompletedState() == 2) {
            Log::Info("UI BUTTON NOADS: conditions complete!");
            return;
        }
    }
    go->SetActive(true);
}

void UIButtonNoAds::UpdateAttentionStatus() {
    UIPanelNoAds* panel = QuestPanel();
    bool lit = panel && panel->IsNewQuestsCompleted();
    SetActive(attentionIcon, lit);
}

// A finished collection ignores the click without sound or vibration. With the collection off, the
// click gives its feedback but opens nothing.
void UIButtonNoAds::OnClickButton() {
    GameSettings* gs = GameSettings::Instance();
    bool collection = gs && gs->NoAdsCollection;
    if (collection && UIPanelNoAds::CompletedState() == 2) return;
    Log::Info("UI Button NoAds: On Click!");
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
    if (collection)
        if (GameManager* gm = GameManager::Instance()) gm->ShowNoAds();
}

void UIButtonNoAds::Hide() {
    Log::Info("UI BUTTON NOADS: Hide!");
    GetGameObject()->SetActive(false);
    // Works although the object is now inactive, and still updates the quests through the panel.
    UpdateAttentionStatus();
}

// Stores the button's own active flag for ActivateView to restore. Like its counterpart there, it
// looks the button up itself, so it doesn't depend on Awake having run.
void UIButtonNoAds::DeactivateView() {
    FindButton();
    m_activeView = false;
    ui::Button* b = btnMain.Get();
    wasActive = b && b->GetGameObject()->ActiveSelf();
    if (b) b->GetGameObject()->SetActive(false);
}

void UIButtonNoAds::ActivateView() {
    FindButton();
    m_activeView = true;
    if (ui::Button* b = btnMain.Get()) b->GetGameObject()->SetActive(wasActive);
}

// --- Attention mark and wiggle -----------------------------------------------------------------------

void UIAdsAttention::Fields(FieldReader& f) { f("myImage", myImage); }

// Also runs a full quest update through the panel, so it is better called on events than every
// frame.
void UIAdsAttention::UpdateMe() {
    UIPanelNoAds* panel = QuestPanel();
    SetActive(myImage, panel && panel->IsNewQuestsCompleted());
}

void UIButtonNoAdsAnimator::Start() {
    m_rectTransform.Reset(GetTransform());
    // Zero lets the first wiggle start on the first Update.
    m_nextTime = 0.0;
    m_isAnimating = false;
}

// A wiggle grows the button to 1.05 and back within 1 s while a rotation punch runs for 2 s. The
// pause of 3 to 7 s is counted from the end of the rotation, so wiggles start about 5 to 9 s
// apart.
void UIButtonNoAdsAnimator::Update() {
    Transform* t = m_rectTransform.Get();
    if (!t || m_isAnimating || Time::GameTime() < m_nextTime) return;
    m_isAnimating = true;
    Tweens::KillAll(t);
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(t, 1.05f, 0.5f)).Append(Tweens::Scale(t, 1.0f, 0.5f));
    // The Ref gives null if the button was destroyed before the tween ended, and the callback then
    // does nothing.
    Tweens::PunchRotation(t, Random::Range(-25.0f, 25.0f), 2.0f, 3, 1.0f).OnComplete([self = Ref<UIButtonNoAdsAnimator>(this)] {
        UIButtonNoAdsAnimator* me = self.Get();
        if (!me) return;
        me->m_isAnimating = false;
        me->m_gap = Random::Range(3.0f, 7.0f);
        me->m_nextTime = Time::GameTime() + me->m_gap;
    });
}

}  // namespace tp
