/*
 * Drives the level from start to win or fail by polling the hero's way. StartLevel sends the hero
 * toward its first obstacle and hooks up clicks and the stone. StartMainScene then starts
 * CheckFreePass, which waits for a free way, sends the hero out and starts ScanFreePass to watch
 * for a block. The end of the path leads to CompleteStage, a block to OnFail. m_isFail, set in
 * WaitAndFail, ends both coroutines and shuts out clicks until StartLevel or Clear resets it.
 */
#include "fishlevels/librabubble/LevelProcessorLibraBubble.h"

#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishBaloonAnimator.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorLibraBubble);

using namespace FishLevelScript;

void LevelProcessorLibraBubble::Fields(FieldReader& f) {
    f("cameraMain", cameraMain);
    f("fishHero", fishHero);
    f("baloonAnimator", baloonAnimator);
    f("stoneHandler", stoneHandler);
}

// The two flags mirror the live subscriptions, so a listener is removed just where one was added.
void LevelProcessorLibraBubble::OnDestroy() {
    if (m_stoneHeard)
        if (auto* s = stoneHandler.Get()) s->OnCompleteMoveEvent.Remove(this, &LevelProcessorLibraBubble::OnStoneMoved);
    if (m_pathHeard)
        if (FishHero* hero = fishHero.Get()) hero->OnCompletePathEvent.Remove(this, &LevelProcessorLibraBubble::OnCompletePath);
}

void LevelProcessorLibraBubble::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    if (auto* h = m_userHandler.Get()) {
        // A null ls counts as an ordinary level and gets click handlers. The callback tests its
        // Ref at the click, so an emptied one makes the click do nothing.
        if (ls && ls->LevelType == LevelSettings::eLevelType::CirclesOver)
            h->UnRegisterHandlers();
        else
            h->RegisterHandlers([self = Ref<LevelProcessorLibraBubble>(this)](int n) {
                if (self) self->OnClickHandler(n);
            });
    }
    HideProgressBar();
    if (FishHero* hero = fishHero.Get()) {
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
        hero->MoveToFreePoint();
    } else {
        Log::Error("LEVEL PROCESSOR LIBRA BUBBLE: no hero fish in the scene");
    }
    if (auto* cam = cameraMain.Get()) cam->SetEnabled(true);
    // Clear leaves this listener in place, so the flag keeps a restarted level from adding it
    // twice and doubling the sound.
    if (auto* s = stoneHandler.Get(); s && !m_stoneHeard) {
        s->OnCompleteMoveEvent.Add(this, &LevelProcessorLibraBubble::OnStoneMoved);
        m_stoneHeard = true;
    }
    CompleteProlog();
}

void LevelProcessorLibraBubble::OnStoneMoved() { FishFx::PlaySoundMisc("stone_roll"); }

void LevelProcessorLibraBubble::StartMainScene() {
    if (auto* cam = cameraMain.Get()) cam->SetEnabled(true);
    StartCoroutine(CheckFreePass());
    SetTutorialSettings();
}

Task LevelProcessorLibraBubble::CheckFreePass() {
    while (true) {
        co_await WaitForSeconds(kPollPeriod);
        FishHero* hero = fishHero.Get();
        if (m_isFail || !hero || hero->IsDead()) co_return;
        if (hero->CanMoveToNext()) {
            co_await WaitForSeconds(kSwimOutDelay);
            DoFishesGoOut();
            StartCoroutine(ScanFreePass());
        }
    }
}

void LevelProcessorLibraBubble::DoFishesGoOut() {
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlow);
    StopBubbleAnimation();
    // The listener goes on before NavigateToExit moves the hero, so the end of the path is not
    // missed.
    if (!m_pathHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorLibraBubble::OnCompletePath);
        m_pathHeard = true;
    }
    hero->SetAnimation(kClipSwimming, true);
    NavigateToExit();
    StopTutorial();
}

void LevelProcessorLibraBubble::NavigateToExit() {
    if (FishHero* hero = fishHero.Get()) hero->MoveToFreePoint();
}

// The listener takes itself off first, so one subscription handles one path end. A dead hero does
// not win.
void LevelProcessorLibraBubble::OnCompletePath() {
    FishHero* hero = fishHero.Get();
    if (hero) hero->OnCompletePathEvent.Remove(this, &LevelProcessorLibraBubble::OnCompletePath);
    m_pathHeard = false;
    if (hero && !hero->IsDead()) CompleteStage();
}

// The first look comes at once, before any wait, so a way already blocked fails the level without
// a scan period's delay.
Task LevelProcessorLibraBubble::ScanFreePass() {
    while (true) {
        FishHero* hero = fishHero.Get();
        if (!hero || m_isFail) co_return;
        if (!hero->CanMove()) {
            if (FishBaloonAnimator* b = baloonAnimator.Get()) {
                b->SetSkin(kStopSkin);
                b->StartAnimation(true);
            }
            hero->SetAnimation(kClipStuck, true);
            OnFail();
            co_return;
        }
        co_await WaitForSeconds(kScanPeriod);
    }
}

void LevelProcessorLibraBubble::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    if (m_isFail) return;
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    StopBubbleAnimation();
}

void LevelProcessorLibraBubble::OnFail() {
    Log::Info(kFailLog);
    // Stopping comes first: OnCompletePath tests for death and not for m_isFail, so a hero left
    // swimming could still complete a failed stage.
    if (FishHero* hero = fishHero.Get()) hero->StopMove();
    WaitAndFail();
}

void LevelProcessorLibraBubble::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorLibraBubble::Clear() {
    StopAllCoroutines();
    m_isFail = false;
}

}  // namespace tp
