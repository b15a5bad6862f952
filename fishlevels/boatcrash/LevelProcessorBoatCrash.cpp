/*
 * Runs one level in which a fish hero must swim past a crab. StartLevel resets the flags,
 * subscribes to the deaths and poses both actors; StartMainScene then starts a poll that looks for
 * a free way. Clicks arrive in OnClickHandler and can fail the level, while the poll can send the
 * hero out through DoFishesGoOut, whose path event completes the stage. Both sides share m_isFail
 * and m_swimOut: the first stops clicks and the poll, the second stops clicks from testing the
 * crab.
 */
#include "fishlevels/boatcrash/LevelProcessorBoatCrash.h"

#include "core/levels/UserMovableValve.h"
#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorBoatCrash);

using namespace FishLevelScript;

void LevelProcessorBoatCrash::Fields(FieldReader& f) {
    f("fishHero", fishHero);
    f("crabThief", crabThief);
    f("cameraMain", cameraMain);
    f("movableValve", movableValve);
    f("stoneHandler", stoneHandler);
}

void LevelProcessorBoatCrash::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    // The flags are reset before the handlers are registered, so no click is judged by the state
    // of an earlier run.
    m_isFail = false;
    m_swimOut = false;
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorBoatCrash>(this)](int n) {
            // The callback holds a Ref and tests it on each click, so a click that arrives after
            // this component is gone does nothing.
            if (self) self->OnClickHandler(n);
        });
    HideProgressBar();
    if (FishHero* hero = fishHero.Get()) {
        // Subscribed before Setup, so a death raised from here on reaches OnHeroDeath.
        m_heroDeath.Start(hero, hero->OnDeathEvent, this, &LevelProcessorBoatCrash::OnHeroDeath);
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
        hero->MoveToFreePoint();
    } else {
        Log::Error("LEVEL PROCESSOR BOAT CRASH: no hero fish in the scene");
    }
    if (CrabThief* crab = crabThief.Get()) {
        m_crabDeath.Start(crab, crab->OnDeathEvent, this, &LevelProcessorBoatCrash::OnCrabDeath);
        crab->Setup();
        crab->SetAnimation("crab_idle1", true);
        crab->SetStartPosition();
    }
    // Reached even when the hero or the crab is missing, so the level still leaves its prolog.
    CompleteProlog();
    if (WaterColliderMover* gate = stoneHandler.Get())
        m_stoneMoved.Start(gate, gate->OnCompleteMoveEvent, this, &LevelProcessorBoatCrash::OnStoneMoved);
}

void LevelProcessorBoatCrash::OnStoneMoved() { FishFx::PlaySoundMisc("stone_roll"); }

void LevelProcessorBoatCrash::StartMainScene() {
    if (Camera* cam = cameraMain.Get()) cam->SetEnabled(true);
    StartCoroutine(CheckFreePass());
    SetTutorialSettings();
}

Task LevelProcessorBoatCrash::CheckFreePass() {
    // The checks fall on whole seconds after the main scene starts: a way that opens at 2.3 s is
    // noticed at about 3 s.
    co_await WaitForSeconds(1.0);
    while (true) {
        // Fetched again on each pass, because the hero may have gone while the coroutine was
        // suspended.
        FishHero* hero = fishHero.Get();
        if (m_isFail || !hero || hero->IsDead()) co_return;
        if (hero->CanMoveToNext()) {
            // Nothing may kill the hero on its way out.
            if (DeathFishDetector* d = hero->DeathDetector()) d->DisableColliders();
            // The poll ends right after this call, so the exit sequence is started once per poll.
            DoFishesGoOut();
            co_return;
        }
        co_await WaitForSeconds(1.0);
    }
}

void LevelProcessorBoatCrash::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    if (m_isFail) return;
    // The handles are re-armed before the swim-out test, so they keep answering while the hero
    // leaves; after a failure the return above leaves them as they are.
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    // Once the hero is on its way out the level is decided: the crab is no longer asked.
    if (m_swimOut) return;
    CrabThief* crab = crabThief.Get();
    if (crab && crab->CanMoveToNext()) {
        crab->SetAnimation("crab_angry", true);
        if (FishHero* hero = fishHero.Get()) hero->SetAnimation("fish_idle_horror", true);
        // This sets m_isFail at once, so later clicks stop at the test above and CheckFreePass
        // ends at its next pass.
        WaitAndFail();
    }
}

void LevelProcessorBoatCrash::DoFishesGoOut() {
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    // Set before the final sequence begins, so a click from now on can no longer make the crab
    // fail the level.
    m_swimOut = true;
    BeginFinalAnimation();
    ProgressBarAction(true);
    StopBubbleAnimation();
    FishFx::PlaySoundMisc(kSoundFlow);
    // Subscribed here and not in StartLevel, where the hero also calls MoveToFreePoint: the end of
    // that first move must not count as reaching the exit.
    m_heroPath.Start(hero, hero->OnCompletePathEvent, this, &LevelProcessorBoatCrash::OnCompletePath);
    hero->SetAnimation(kClipSwimming, true);
    NavigateToExit();
}

// A separate virtual step, so that a derived level can choose another way out and keep the rest of
// DoFishesGoOut.
void LevelProcessorBoatCrash::NavigateToExit() {
    if (FishHero* hero = fishHero.Get()) hero->MoveToFreePoint();
}

void LevelProcessorBoatCrash::OnCompletePath() {
    // Dropped first, so a later path end cannot complete the stage a second time.
    m_heroPath.Stop();
    FishHero* hero = fishHero.Get();
    if (hero && !hero->IsDead()) CompleteStage();
}

void LevelProcessorBoatCrash::OnCrabDeath() {
    m_crabDeath.Stop();
    // After a failure the crab keeps its current clip, for example the angry one set by
    // OnClickHandler.
    if (m_isFail) return;
    CrabThief* crab = crabThief.Get();
    if (!crab) return;
    crab->DoDeath();
    // The subscription comes before the clip starts, so its end cannot be missed;
    // OnCrabDeathClipComplete then switches to the looped pose.
    m_crabClip.Start(crab, crab->OnCompleteAnimationEvent, this, &LevelProcessorBoatCrash::OnCrabDeathClipComplete);
    crab->SetAnimation("crab_death", false);
    FishFx::SetCounterSpeed(1000.0f, 1.5f);
}

void LevelProcessorBoatCrash::OnCrabDeathClipComplete() {
    m_crabClip.Stop();
    if (CrabThief* crab = crabThief.Get()) crab->SetAnimation("crab_death_idle", true);
}

void LevelProcessorBoatCrash::OnHeroDeath() {
    Log::Info("Death!");
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    // The failure is not reported here but in OnHeroDeathClipComplete, so the player sees the
    // whole death clip first.
    m_heroClip.Start(hero, hero->OnCompleteAnimationEvent, this, &LevelProcessorBoatCrash::OnHeroDeathClipComplete);
    hero->SetAnimation(kClipDeathCrush, false);
    hero->StopMove();
}

void LevelProcessorBoatCrash::OnHeroDeathClipComplete() {
    m_heroClip.Stop();
    if (FishHero* hero = fishHero.Get()) hero->SetAnimation(kClipDeathCrushIdle, true);
    WaitAndFail();
}

void LevelProcessorBoatCrash::WaitAndFail() {
    // The crab's anger and the end of the hero's death clip both lead here. Whichever comes first
    // sets the flag, and the base class is asked to fail just once.
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorBoatCrash::Clear() {
    // Stops the CheckFreePass poll, which would otherwise go on and could start the exit after the
    // level was cleared.
    StopAllCoroutines();
    m_isFail = false;
}

}  // namespace tp
