/*
 * Drives the bar's widgets from the user progress and two separate clocks. Show writes the chapter
 * of the current level back into the progress, hands it to the strip and puts the widgets in their
 * starting state. The hint waits in a coroutine, the only one started here, so stopping all
 * coroutines cancels a pending hint. The ad-break notice runs on m_adBreakTimer, which ShowAdBreak
 * sets, Update counts down and SetElementsOnStart reads to decide whether the notice belongs on
 * screen.
 */
#include "ui/UIPanelLevelProgress.h"

#include "ads/UIAdsWidgets.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/Localizator.h"
#include "core/MDebug.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"
#include "ui/UIGenericButtons.h"
#include "ui/UILevelProgress.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelLevelProgress);
TP_ANIMATION_EVENT(UIPanelLevelProgress, OnHideComplete);
TP_ANIMATION_EVENT(UIPanelLevelProgress, OnClickHome);

void UIPanelLevelProgress::Fields(FieldReader& f) {
    f("container", container);
    f("progress", progress);
    f("btnHint", btnHint);
    f("btnHome", btnHome);
    f("animator", animator);
    f("btnNoAds", btnNoAds);
    f("adBreak", adBreak);
}

void UIPanelLevelProgress::Awake() {
    if (UIButtonHome* h = btnHome.Get()) h->GetGameObject()->SetActive(false);
    GameSettings* gs = GameSettings::Instance();
    // Without a positive delay the notice is never needed, so its object is destroyed and the
    // reference cleared; ShowAdBreak then returns at once and the timer stays at 0.
    if (GameObject* notice = adBreak.Get()) {
        if (!gs || gs->ShowInterAfterStartLevelDelay <= 0.0f) {
            Destroy(notice);
            adBreak.Reset();
        } else {
            notice->SetActive(false);
        }
    }
}

void UIPanelLevelProgress::Show() {
    GameManager* gm = GameManager::Instance();
    if (gm) {
        tp::UserProgress& up = gm->UserProgress();
        // With no level info set, the chapter already stored is used again.
        int chapter = gm->CurrentLevelInfo ? gm->CurrentLevelInfo->ChapterNumber : up.ChapterCurrent();
        up.SetChapterCurrent(chapter);
        if (UILevelProgressBase* strip = progress.Get()) strip->SetLevel(chapter, up.LevelCurrent());
    }
    SetElementsOnStart();
}

void UIPanelLevelProgress::SetElementsOnStart() {
    Log::Info("UI PANEL LEVEL: Set Element On Start!");
    UIAnim::SetActive(container.Get(), true);
    if (UILevelProgressBase* strip = progress.Get()) strip->Show();
    HideHint();
    if (UIButtonNoAds* b = btnNoAds.Get()) b->UpdateButton();
    if (UIButtonHome* h = btnHome.Get(); h && h->IsActive()) h->GetGameObject()->SetActive(true);
    if (UIAdsBubble* bubble = GetGameObject()->GetComponentInChildren<UIAdsBubble>(true)) bubble->Init();
    if (GameObject* notice = adBreak.Get()) {
        // Hide does not clear the timer, so a Show during the countdown brings the notice back.
        if (m_adBreakTimer > 0.0f) {
            notice->SetActive(true);
            UIAnim::Play(animator.Get(), "ShowAdBreak");
        } else {
            notice->SetActive(false);
        }
    }
}

void UIPanelLevelProgress::HideHint() {
    if (UIButtonHint* h = btnHint.Get()) h->Hide();
}

void UIPanelLevelProgress::Hide() {
    UIAnim::SetActive(container.Get(), false);
    UIAnim::SetActive(adBreak.Get(), false);
}

void UIPanelLevelProgress::OnHideComplete() { UIAnim::SetActive(container.Get(), false); }

void UIPanelLevelProgress::ShowButtons() {
    HideHint();
    // Without this, a second call would leave two waits running and the older one could show the
    // hint too early.
    StopAllCoroutines();
    StartCoroutine(WaitAndShowHint());
}

Task UIPanelLevelProgress::WaitAndShowHint() {
    GameManager* gm = GameManager::Instance();
    // A restarted level shows the hint at once; any other start waits three seconds first.
    if (!gm || !gm->IsRestartLevel) co_await WaitForSeconds(3.0);
    if (UIButtonHint* h = btnHint.Get()) h->Show();
}

void UIPanelLevelProgress::HideButtons() {
    StopAllCoroutines();
    HideHint();
}

void UIPanelLevelProgress::ShowLevelProgress() {
    if (UILevelProgressBase* strip = progress.Get()) strip->Show();
}

void UIPanelLevelProgress::HideLevelProgress() {
    // This also cancels a hint that is still waiting; a hint already on screen stays.
    StopAllCoroutines();
    if (UILevelProgressBase* strip = progress.Get()) strip->Hide();
}

void UIPanelLevelProgress::ShowAdBreak() {
    GameObject* notice = adBreak.Get();
    if (!notice) return;
    notice->SetActive(true);
    GameSettings* gs = GameSettings::Instance();
    m_adBreakTimer = gs ? gs->ShowInterAfterStartLevelDelay : 0.0f;
    m_adBreakText.Reset(notice->GetComponentInChildren<ui::Text>(true));
}

void UIPanelLevelProgress::Update() {
    if (m_adBreakTimer <= 0.0f) return;
    m_adBreakTimer -= Time::DeltaTime();
    // Adding 1 before the cut to int rounds a part second up: 2.4 seconds left reads 3 and 0.3
    // reads 1. When the timer drops below 0 the text may become 0, but the notice is hidden in the
    // same call.
    if (ui::Text* t = m_adBreakText.Get())
        t->SetText(MDebug::Format(Localizator::Get("ads_break_x"), {std::to_string(static_cast<int>(m_adBreakTimer + 1.0f))}));
    if (m_adBreakTimer <= 0.0f) UIAnim::SetActive(adBreak.Get(), false);
}

void UIPanelLevelProgress::HideButtonsBySpecialEvent() {
    UIManager* ui = UIManager::Instance();
    // While a dialog is open the home button is left as it is.
    if (ui && ui->IsAnyDialogOpened()) return;
    if (UIButtonHome* h = btnHome.Get()) h->GetGameObject()->SetActive(false);
}

void UIPanelLevelProgress::OnClickHome() {
    if (GameManager* gm = GameManager::Instance()) gm->LoadMainScene(GameManager::ePrevScene::GameLevel);
}

}  // namespace tp
