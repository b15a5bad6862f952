/*
 * Drives the panel shown after a won level. Show resets buttons, texts, ad area and level map,
 * then starts the entrance, whose fish part follows 0.3 s later in a coroutine and goes over to a
 * looping idle when its clip ends. The three buttons lead to the next level, a restart or the main
 * scene through the GameManager. m_listeningFish records whether the panel listens to the
 * skeleton, so the handler is added once and removed once.
 */
#include "ui/UIPanelCompleteLevel.h"

#include "ads/AdsManager.h"
#include "ads/UIAdsWidgets.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/Haptics.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/CameraFXController.h"
#include "ui/LevelCounters.h"
#include "ui/UIAnim.h"
#include "ui/UIMoneyAnimator.h"
#include "ui/UIWidgets.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelCompleteLevel);

namespace {
void Click() {
    Haptics::Light();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickButton();
}
void HideMRec() {
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRec();
}
// Accepts an unset button, so callers need no check of their own.
void SetInteractable(const Ref<ui::Button>& b, bool on) {
    if (ui::Button* button = b.Get()) button->SetInteractable(on);
}
}  // namespace

void UIPanelCompleteLevel::Fields(FieldReader& f) {
    f("btnNext", btnNext);
    f("btnRestart", btnRestart);
    f("btnHome", btnHome);
    f("moneyAnimator", moneyAnimator);
    f("txtMoneyForLevel", txtMoneyForLevel);
    f("txtMoneyGlobal", txtMoneyGlobal);
    f("smartCounter", smartCounter);
    f("container", container);
    f("skeleton", skeleton);
    f("levelMap", levelMap);
    f("btnNoAds", btnNoAds);
    f("AdFitter", AdFitter);
}

// Keeps the manager after the first lookup and asks again while the reference is empty. The result
// can still be null, so callers test it.
GameManager* UIPanelCompleteLevel::Gm() {
    if (!m_gm) m_gm.Reset(GameManager::Instance());
    return m_gm.Get();
}

void UIPanelCompleteLevel::Awake() {
    m_anim.Reset(GetComponent<Animator>());
    if (ui::Button* b = btnNext.Get()) b->onClick.AddListener(this, &UIPanelCompleteLevel::OnClickNext);
    if (ui::Button* b = btnRestart.Get()) b->onClick.AddListener(this, &UIPanelCompleteLevel::OnClickRestart);
    if (ui::Button* b = btnHome.Get()) b->onClick.AddListener(this, &UIPanelCompleteLevel::OnClickHome);
}

// Needed when the panel goes before the fish clip has ended; after that the handler has removed
// itself.
void UIPanelCompleteLevel::OnDestroy() {
    if (SkeletonAnimation* s = skeleton.Get(); s && m_listeningFish)
        s->OnComplete.Remove(this, &UIPanelCompleteLevel::OnFishClipComplete);
}

// Can run again on the same panel: it undoes what the last clicks disabled and stops a coroutine
// still waiting. Without a manager it shows 0 coins and level 0.
void UIPanelCompleteLevel::Show() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayWin();
    Haptics::Success();
    if (VerticalSplitter* split = GetGameObject()->GetComponentInChildren<VerticalSplitter>(true)) split->SetLayoutVertical();
    UIAnim::SetActive(container.Get(), true);
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsMRecAdsReady())
        ads->ShowMRec();
    else if (RectTransform* fit = AdFitter.Get())
        fit->SetAnchorMin({0.0f, 0.0f});
    // The click handlers each disable their button, so without this a panel shown again would have
    // a dead one.
    SetInteractable(btnNext, true);
    SetInteractable(btnRestart, true);
    SetInteractable(btnHome, true);
    UpdateNoAdsButton();
    GameManager* gm = Gm();
    int64_t money = gm ? gm->UserProgress().Money() : 0;
    if (ui::Text* t = txtMoneyGlobal.Get()) t->SetText(std::to_string(money));
    if (UIMoneyAnimator* m = moneyAnimator.Get()) m->UpdateComponents();
    if (SkeletonAnimation* s = skeleton.Get()) s->SetAnimation("level_end_idle_noFish", true);
    // A wait left from an earlier Show would start the fish clip and the counter a second time.
    StopAllCoroutines();
    if (ui::Text* t = txtMoneyForLevel.Get()) t->SetText("+50");
    m_currentLevel = gm ? gm->UserProgress().LevelCurrent() : 0;
    if (LevelMapCounter* map = levelMap.Get()) {
        // The map is hidden while it gets its level; ShowFireworks brings it back.
        map->Hide();
        map->SetLevel(m_currentLevel);
    }
    ShowFireworks();
}

void UIPanelCompleteLevel::ShowFireworks() {
    if (LevelMapCounter* map = levelMap.Get()) map->Show();
    UIAnim::Play(m_anim.Get(), "show");
    StartCoroutine(WaitAndShowFireworks());
}

// The wait lets the panel's "show" state start first. Until then the skeleton loops the idle
// without the fish that Show has set.
Task UIPanelCompleteLevel::WaitAndShowFireworks() {
    co_await WaitForSeconds(0.3);
    if (SkeletonAnimation* s = skeleton.Get()) {
        // If Show runs again before the clip has ended, the handler is still attached, and a
        // second one would handle the same end twice.
        if (!m_listeningFish) {
            s->OnComplete.Add(this, &UIPanelCompleteLevel::OnFishClipComplete);
            m_listeningFish = true;
        }
        s->SetAnimation("level_end_appear", false);
    }
    if (YouAreSmarterCounter* c = smartCounter.Get()) c->StartCounter();
}

// Other clips are ignored, since the listener hears whatever the skeleton finishes. It leaves
// before the looping idle starts, so the loop's ends do not come here.
void UIPanelCompleteLevel::OnFishClipComplete(const std::string& clip) {
    Log::Info("Complete Level: " + clip);
    if (clip != "level_end_appear") return;
    if (SkeletonAnimation* s = skeleton.Get()) {
        s->OnComplete.Remove(this, &UIPanelCompleteLevel::OnFishClipComplete);
        m_listeningFish = false;
        s->SetAnimation("level_end_idle", true);
    }
}

void UIPanelCompleteLevel::UpdateNoAdsButton() {
    if (UIButtonNoAds* b = btnNoAds.Get()) b->UpdateButton();
}

void UIPanelCompleteLevel::StopFireworks() {
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
}

// The button is disabled first, so a second tap cannot load twice. The callback has to be in place
// before LoadLevel; it holds a Ref because it runs later, when the manager may be gone.
void UIPanelCompleteLevel::OnClickNext() {
    SetInteractable(btnNext, false);
    HideMRec();
    Click();
    GameManager* gm = Gm();
    if (!gm) return;
    gm->IsNextButtonNotClickedYet = false;
    gm->OnLoadLevelCallback = [ref = Ref<GameManager>(gm)] {
        if (GameManager* g = ref.Get()) g->ShowInterLevelAdsOrRate();
    };
    gm->LoadLevel(GameManager::ePrevScene::GameLevel);
}

void UIPanelCompleteLevel::OnClickRestart() {
    SetInteractable(btnRestart, false);
    HideMRec();
    Click();
    GameManager* gm = Gm();
    if (!gm) return;
    tp::UserProgress& up = gm->UserProgress();
    // The restart begins one level back, so the level is set before RestartChapter: 7 becomes 6,
    // and 0 stays 0.
    up.SetLevelCurrent(std::max(0, up.LevelCurrent() - 1));
    gm->RestartChapter();
}

// Leaves the current level as it is, unlike the restart.
void UIPanelCompleteLevel::OnClickHome() {
    SetInteractable(btnHome, false);
    HideMRec();
    Click();
    if (GameManager* gm = Gm()) gm->LoadMainScene(GameManager::ePrevScene::GameLevel);
}

// Takes down the ad, the counter and the camera effects along with the container, as these are
// separate from it. The "idle" state replaces "show", so the next Show plays its entrance again.
void UIPanelCompleteLevel::Hide() {
    HideMRec();
    UIAnim::SetActive(container.Get(), false);
    if (YouAreSmarterCounter* c = smartCounter.Get()) c->Clear();
    if (CameraFXController* fx = CameraFXController::Instance()) fx->Clear();
    UIAnim::Play(m_anim.Get(), "idle");
}

}  // namespace tp
