/*
 * Runs a level whose outcome comes from two sources: a poll of the hero's way and the hero's death
 * event. StartLevel registers the clicks, places both fishes and completes the prolog;
 * StartMainScene then starts the poll. A free way leads through DoFishesGoOut to the end of the
 * hero's path and the win, while a death leads through the hero's death clip to the fail. The dead
 * and fail flags close the winning branch, and a flag for each subscription keeps a listener from
 * being added twice.
 */
#include "fishlevels/fluidtutor/LevelProcessorFluidTutor.h"

#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorFluidTutor);

using namespace FishLevelScript;

void LevelProcessorFluidTutor::Fields(FieldReader& f) {
    f("fishHero", fishHero);
    f("fishGirl", fishGirl);
}

// Removes just those listeners whose flag says they are still attached. A fish that no longer
// exists gives null from its reference and is skipped.
void LevelProcessorFluidTutor::OnDestroy() {
    if (FishHero* hero = fishHero.Get()) {
        if (m_deathHeard) hero->OnDeathEvent.Remove(this, &LevelProcessorFluidTutor::OnHeroDeath);
        if (m_completionHeard) hero->OnCompletePathEvent.Remove(this, &LevelProcessorFluidTutor::OnCompletePath);
        if (m_heroClipHeard) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorFluidTutor::OnHeroDeathClipComplete);
    }
    if (m_girlClipHeard)
        if (FishGirl* girl = fishGirl.Get()) girl->OnCompleteAnimationEvent.Remove(this, &LevelProcessorFluidTutor::OnGirlDeathClipComplete);
}

void LevelProcessorFluidTutor::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info("LEVEL PROCESSOR FLUID TUTOR: Start Level!");
    m_isFail = false;
    if (auto* h = m_userHandler.Get()) {
        // Without settings the level counts as an ordinary one and takes clicks.
        if (ls && ls->LevelType == LevelSettings::eLevelType::CirclesOver)
            h->UnRegisterHandlers();
        else
            h->RegisterHandlers([self = Ref<LevelProcessorFluidTutor>(this)](int n) {
                // The callback holds a Ref instead of a bare pointer, so a click that arrives
                // after this component is gone does nothing.
                if (self) self->OnClickHandler(n);
            });
    }
    SetupFishes();
    CompleteProlog();
}

// Each fish is set up and put at its start before it is told to move. A missing hero is logged as
// an error, whereas a level without the girl runs on silently.
void LevelProcessorFluidTutor::SetupFishes() {
    if (FishHero* hero = fishHero.Get()) {
        if (!m_deathHeard) {
            hero->OnDeathEvent.Add(this, &LevelProcessorFluidTutor::OnHeroDeath);
            m_deathHeard = true;
        }
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
        hero->MoveToFreePoint();
    } else {
        Log::Error("LEVEL PROCESSOR FLUID TUTOR: no hero fish in the scene");
    }
    if (FishGirl* girl = fishGirl.Get()) {
        girl->Setup();
        girl->SetAnimation("girl_fish_idle", true);
        girl->SetStartPosition();
        girl->MoveToFreePoint();
    }
}

void LevelProcessorFluidTutor::StartMainScene() {
    StartCoroutine(CheckFreePass());
    SetTutorialSettings();
}

Task LevelProcessorFluidTutor::CheckFreePass() {
    co_await WaitForSeconds(1.0);
    while (true) {
        // Checked after each wait, because the hero may have died during that second; without it a
        // way freed too late would still send out a dead hero.
        if (m_isFail || m_fishIsDead) co_return;
        FishHero* hero = fishHero.Get();
        if (!hero) co_return;
        if (hero->CanMoveToNext()) {
            DoFishesGoOut();
            // Ends the poll for good, so the swim-out is announced once.
            co_return;
        }
        co_await WaitForSeconds(1.0);
    }
}

void LevelProcessorFluidTutor::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    LevelProcessorBase::OnClickHandler(n);
    // Re-arms the handler, so the next click is reported too.
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
}

void LevelProcessorFluidTutor::DoFishesGoOut() {
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    StopBubbleAnimation();
    if (FishHero* hero = fishHero.Get()) {
        // Subscribed before the move starts, so the end of the path cannot pass unheard.
        if (!m_completionHeard) {
            hero->OnCompletePathEvent.Add(this, &LevelProcessorFluidTutor::OnCompletePath);
            m_completionHeard = true;
        }
        hero->SetAnimation(kClipSwimming, true);
        hero->MoveToFreePoint();
    }
    // Nobody listens for the end of the girl's path, so she may lag behind without holding up the
    // win.
    if (FishGirl* girl = fishGirl.Get()) {
        girl->SetAnimation("girl_fish_swiming", true);
        girl->MoveToFreePoint();
    }
}

void LevelProcessorFluidTutor::OnCompletePath() {
    if (FishHero* hero = fishHero.Get()) hero->OnCompletePathEvent.Remove(this, &LevelProcessorFluidTutor::OnCompletePath);
    m_completionHeard = false;
    // A hero that died on the way out does not win the stage.
    if (m_fishIsDead || m_isFail) return;
    CompleteStage();
}

void LevelProcessorFluidTutor::OnHeroDeath() {
    Log::Info("Death!");
    // Later reports are logged above but stop here, so the clips do not start again and the fail
    // is not set off twice.
    if (m_fishIsDead) return;
    m_fishIsDead = true;
    FishHero* hero = fishHero.Get();
    FishGirl* girl = fishGirl.Get();
    // Both stop where they die: a dead hero swimming on could still reach the exit.
    if (hero) hero->StopMove();
    if (girl) girl->StopMove();
    if (hero) {
        // The listener goes on before the clip starts, since the end of this clip is what leads to
        // the fail.
        if (!m_heroClipHeard) {
            hero->OnCompleteAnimationEvent.Add(this, &LevelProcessorFluidTutor::OnHeroDeathClipComplete);
            m_heroClipHeard = true;
        }
        hero->SetAnimation(kClipDeathLava, false);
    }
    if (girl) {
        if (!m_girlClipHeard) {
            girl->OnCompleteAnimationEvent.Add(this, &LevelProcessorFluidTutor::OnGirlDeathClipComplete);
            m_girlClipHeard = true;
        }
        girl->SetAnimation("girl_fish_death_lava", false);
    }
}

// Stops listening before the idle clip begins, so that clip cannot lead back here. The fail
// follows even if the hero is gone by now.
void LevelProcessorFluidTutor::OnHeroDeathClipComplete() {
    FishHero* hero = fishHero.Get();
    if (hero) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorFluidTutor::OnHeroDeathClipComplete);
    m_heroClipHeard = false;
    if (hero) hero->SetAnimation(kClipDeathLavaIdle, true);
    WaitAndFail();
}

// Changes the girl's clip and nothing more; the fail hangs on the hero's clip alone.
void LevelProcessorFluidTutor::OnGirlDeathClipComplete() {
    FishGirl* girl = fishGirl.Get();
    if (girl) girl->OnCompleteAnimationEvent.Remove(this, &LevelProcessorFluidTutor::OnGirlDeathClipComplete);
    m_girlClipHeard = false;
    if (girl) girl->SetAnimation("girl_fish_death_lava_idle", true);
}

// Lets the base's fail sequence start once until Clear or StartLevel lowers the flag. The raised
// flag also ends the poll and blocks a late win.
void LevelProcessorFluidTutor::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

// Leaves the listeners and their flags as they are, so a following StartLevel does not add the
// death listener a second time.
void LevelProcessorFluidTutor::Clear() {
    StopAllCoroutines();
    m_fishIsDead = false;
    m_isFail = false;
}

}  // namespace tp
