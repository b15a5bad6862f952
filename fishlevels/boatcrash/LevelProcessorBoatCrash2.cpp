/*
 * Runs a level whose outcome hangs on two polls rather than on clicks. StartLevel resets the
 * state, subscribes to both deaths and poses the actors, and StartMainScene starts the polls.
 * CheckFreePass frightens the hero and later sends it out, and the end of its path completes the
 * stage; CheckCrabVsSlider locks the valve and then ends. Failure comes through the hero's death:
 * its event plays a clip, and the end of that clip calls WaitAndFail. m_isFail is shared by the
 * click handler, the free-way poll and the death handlers.
 */
#include "fishlevels/boatcrash/LevelProcessorBoatCrash2.h"

#include <cmath>

#include "core/levels/MovablePinValve.h"
#include "core/levels/UserMovableValve.h"
#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishLevelScript.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorBoatCrash2);

using namespace FishLevelScript;

void LevelProcessorBoatCrash2::Fields(FieldReader& f) {
    f("fishHero", fishHero);
    f("crabThief", crabThief);
    f("cameraMain", cameraMain);
    f("movableValve", movableValve);
}

void LevelProcessorBoatCrash2::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    // Cleared before the handlers are registered, since a flag left set would make OnClickHandler
    // ignore every click of the new run.
    m_isFail = false;
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorBoatCrash2>(this)](int n) {
            // The Ref is tested on each call, so a handler that outlives this component does
            // nothing.
            if (self) self->OnClickHandler(n);
        });
    HideProgressBar();
    if (FishHero* hero = fishHero.Get()) {
        // Subscribed before Setup so that no later death is missed. The subscription is kept as a
        // member because OnHeroDeath is the way into this level's failure.
        m_heroDeath.Start(hero, hero->OnDeathEvent, this, &LevelProcessorBoatCrash2::OnHeroDeath);
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
        hero->MoveToFreePoint();
    } else {
        Log::Error("LEVEL PROCESSOR BOAT CRASH 2: no hero fish in the scene");
    }
    if (CrabThief* crab = crabThief.Get()) {
        m_crabDeath.Start(crab, crab->OnDeathEvent, this, &LevelProcessorBoatCrash2::OnCrabDeath);
        crab->Setup();
        crab->SetAnimation("crab_idle1", true);
        crab->SetStartPosition();
    }
    // Reported like every other level, so that the level flow starts the main scene with its
    // start-of-play report, the progress bar and the top buttons.
    CompleteProlog();
}

void LevelProcessorBoatCrash2::StartMainScene() {
    if (Camera* cam = cameraMain.Get()) cam->SetEnabled(true);
    // Both polls start together and run independently: locking the slider does not end the search
    // for a free way, nor the other way round.
    StartCoroutine(CheckFreePass());
    StartCoroutine(CheckCrabVsSlider());
    // Must be set before a death happens, because the detector reads the flag at that moment to
    // decide whether the body turns dynamic. It replaces whatever value the scene data gave.
    if (FishHero* hero = fishHero.Get())
        if (DeathFishDetector* d = hero->DeathDetector()) d->SetIsKinematicDeath(true);
    SetTutorialSettings();
}

void LevelProcessorBoatCrash2::Deactivate() {
    if (UserMovableValve* v = movableValve.Get()) v->SetCanDrag(false);
}

Task LevelProcessorBoatCrash2::CheckFreePass() {
    co_await WaitForSeconds(1.0);
    while (true) {
        FishHero* hero = fishHero.Get();
        // Tested before the way is looked at, so a hero that died or a level that failed since the
        // last pass cannot start the exit.
        if (m_isFail || !hero || hero->IsDead()) co_return;
        // A free next point does not end the poll here: the clip is set again on each pass until
        // the exit itself is free. When both are free in one pass, DoFishesGoOut replaces this
        // clip with the swimming one straight away.
        if (hero->CanMoveToNext()) hero->SetAnimation("fish_idle_horror", true);
        if (hero->CheckIfExitFree()) {
            DoFishesGoOut();
            co_return;
        }
        co_await WaitForSeconds(1.0);
    }
}

// The loop has no test for failure or death: it runs until the slider locks or Clear stops the
// coroutines.
Task LevelProcessorBoatCrash2::CheckCrabVsSlider() {
    co_await WaitForSeconds(1.0);
    while (true) {
        // Valve and crab are looked up on each pass; while either is missing the loop keeps
        // waiting instead of ending.
        UserMovableValve* valve = movableValve.Get();
        CrabThief* crab = crabThief.Get();
        // The valve's slider, else its pin, is what moves along the track.
        Transform* slider = nullptr;
        if (valve) {
            if (valve->slider)
                slider = valve->slider.Get();
            else if (MovablePinValve* pin = valve->Pin())
                slider = pin->GetTransform();
        }
        if (slider && crab) {
            Vec2 s = slider->Position();
            Vec2 c = crab->GetTransform()->Position();
            // With the crab at (10, 2), a slider at (8, 6) locks: 8 < 10 and the height differs by
            // 4. At (8, 7) the difference is exactly 5 and it stays free. The horizontal distance
            // has no limit.
            if (s.x < c.x && std::fabs(s.y - c.y) < kLockDistance) {
                // One lock is enough, so the poll ends; nothing in this class unlocks the slider
                // again.
                valve->LockSlider = true;
                co_return;
            }
        }
        co_await WaitForSeconds(1.0);
    }
}

void LevelProcessorBoatCrash2::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    // After a failure the handles are not re-armed, so the return must come before SetWaitUser.
    if (m_isFail) return;
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
}

void LevelProcessorBoatCrash2::DoFishesGoOut() {
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    BeginFinalAnimation();
    ProgressBarAction(true);
    StopBubbleAnimation();
    // Subscribed at the start of the exit and not in StartLevel, so the end of the opening move to
    // the free point is not taken for a win.
    m_heroPath.Start(hero, hero->OnCompletePathEvent, this, &LevelProcessorBoatCrash2::OnCompletePath);
    hero->SetAnimation(kClipSwimming, true);
    hero->Move();
    StopTutorial();
}

void LevelProcessorBoatCrash2::OnCompletePath() {
    m_heroPath.Stop();
    FishHero* hero = fishHero.Get();
    // Reaching the end of the path counts as a win just for a hero that is still there and alive.
    if (hero && !hero->IsDead()) CompleteStage();
}

void LevelProcessorBoatCrash2::OnCrabDeath() {
    m_crabDeath.Stop();
    // Once the level has failed, the crab's death is neither played nor passed on to DoDeath.
    if (m_isFail) return;
    CrabThief* crab = crabThief.Get();
    if (!crab) return;
    crab->DoDeath();
    // Listening starts before the clip does, so that its end brings the crab to the looped death
    // pose.
    m_crabClip.Start(crab, crab->OnCompleteAnimationEvent, this, &LevelProcessorBoatCrash2::OnCrabDeathClipComplete);
    crab->SetAnimation("crab_death", false);
}

void LevelProcessorBoatCrash2::OnCrabDeathClipComplete() {
    m_crabClip.Stop();
    if (CrabThief* crab = crabThief.Get()) crab->SetAnimation("crab_death_idle", true);
}

void LevelProcessorBoatCrash2::OnHeroDeath() {
    Log::Info("Death!");
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    // The end of the crush clip carries the sequence on: OnHeroDeathClipComplete sets the looped
    // pose and then fails the level.
    m_heroClip.Start(hero, hero->OnCompleteAnimationEvent, this, &LevelProcessorBoatCrash2::OnHeroDeathClipComplete);
    hero->SetAnimation(kClipDeathCrush, false);
    // Stops the movement so that the hero does not swim on along its path while the death clip
    // plays.
    hero->StopMove();
}

void LevelProcessorBoatCrash2::OnHeroDeathClipComplete() {
    m_heroClip.Stop();
    if (FishHero* hero = fishHero.Get()) hero->SetAnimation(kClipDeathCrushIdle, true);
    WaitAndFail();
}

void LevelProcessorBoatCrash2::WaitAndFail() {
    // A repeated call returns here, so the base class starts its failure sequence once per run.
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorBoatCrash2::Clear() {
    // Both polls must stop before the flag is cleared, or CheckFreePass could take the cleared
    // level for a running one.
    StopAllCoroutines();
    m_isFail = false;
}

}  // namespace tp
