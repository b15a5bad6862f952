/*
 * Runs the crossbow level by listening to three groups of handles. Crossbow moves count down to a
 * shot that cuts the ropes, a pit move sets a flag, and a path move sends the hero out and starts
 * a delayed check of the crab. A separate poll sends the hero out when its next stretch becomes
 * free. Both ways lead through DoFishesGoOut to ScanFreePass, which fails the level if the crab
 * lives or the hero cannot move, while OnCompletePath completes it. StartLevel must run before
 * StartMainScene, and m_isFail is the shared latch that stops late events from acting.
 */
#include "fishlevels/arbalet/LevelProcessorHomeArbalet.h"

#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorHomeArbalet);

using namespace FishLevelScript;

namespace {
// Skips references that are not set, so a scene without one of the props still plays.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}
}  // namespace

void LevelProcessorHomeArbalet::Fields(FieldReader& f) {
    f("cameraMain", cameraMain);
    f("fishHero", fishHero);
    f("crabThief", crabThief);
    f("arbaletHandlers", arbaletHandlers);
    f("pathHandlers", pathHandlers);
    f("pitHandlers", pitHandlers);
    f("lrope", lrope);
    f("rrope", rrope);
    f("ropePlane", ropePlane);
    f("lropeCut", lropeCut);
    f("rropeCut", rropeCut);
    f("arbaletLine", arbaletLine);
    f("arbaletLineStraight", arbaletLineStraight);
    f("arrow", arrow);
}

// Walks the m_heard lists and not the public ones, because OnArbaletMoved erases entries from
// arbaletHandlers and the used handles would otherwise stay subscribed. Movers that are gone are
// skipped, and the cleared lists make a second call harmless.
void LevelProcessorHomeArbalet::Unsubscribe() {
    for (auto& m : m_heardArbalet)
        if (m) m->OnCompleteMoveEvent.Remove(this, &LevelProcessorHomeArbalet::OnArbaletMoved);
    for (auto& m : m_heardPath)
        if (m) m->OnCompleteMoveEvent.Remove(this, &LevelProcessorHomeArbalet::OnPathMoved);
    for (auto& m : m_heardPit)
        if (m) m->OnCompleteMoveEvent.Remove(this, &LevelProcessorHomeArbalet::OnPitMoved);
    m_heardArbalet.clear();
    m_heardPath.clear();
    m_heardPit.clear();
}

// The m_...Heard flags tell which listeners are attached at this moment, since the crab's and the
// hero's listeners remove themselves when they fire.
void LevelProcessorHomeArbalet::OnDestroy() {
    Unsubscribe();
    if (CrabThief* crab = crabThief.Get()) {
        if (m_crabDeathHeard) crab->OnDeathEvent.Remove(this, &LevelProcessorHomeArbalet::OnCrabDeath);
        if (m_crabClipHeard) crab->OnCompleteAnimationEvent.Remove(this, &LevelProcessorHomeArbalet::OnCrabDeathClip);
    }
    if (m_pathHeard)
        if (FishHero* hero = fishHero.Get()) hero->OnCompletePathEvent.Remove(this, &LevelProcessorHomeArbalet::OnCompletePath);
}

void LevelProcessorHomeArbalet::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isPitOpened = false;
    // The callback holds a Ref and tests it, so a click that arrives after this processor is gone
    // does nothing.
    if (auto* h = m_userHandler.Get()) h->RegisterHandlers([self = Ref<LevelProcessorHomeArbalet>(this)](int n) {
        if (self) self->OnClickHandler(n);
    });
    FishHero* hero = fishHero.Get();
    CrabThief* crab = crabThief.Get();
    m_fishDeathDetector = hero ? hero->DeathDetector() : nullptr;
    m_crabDeathDetector = crab ? crab->DeathDetector() : nullptr;
    HideProgressBar();
    if (hero) {
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        // The hero is put at its start before it is told to move, so that it swims from there as
        // far as its way is free.
        hero->SetStartPosition();
        hero->MoveToFreePoint();
    } else {
        Log::Error("LEVEL PROCESSOR HOME ARBALET: no hero fish in the scene");
    }
    if (crab) {
        // The flag keeps a repeated StartLevel from attaching the death listener twice.
        if (!m_crabDeathHeard) {
            crab->OnDeathEvent.Add(this, &LevelProcessorHomeArbalet::OnCrabDeath);
            m_crabDeathHeard = true;
        }
        crab->Setup();
        crab->SetAnimation("crab_idle1", true);
        crab->SetStartPosition();
        if (auto* d = m_crabDeathDetector.Get()) d->EnableRigidbody();
    }
    if (auto* cam = cameraMain.Get()) cam->SetEnabled(true);
    // A listener may call StartMainScene from inside this call. That is harmless to the order
    // here, because the poll it starts begins with a wait.
    CompleteProlog();
    // Old subscriptions go before new ones are made. A handle heard twice would use up two entries
    // in one move, so three handles would fire the bow on the second move.
    Unsubscribe();
    for (const Ref<WaterColliderMover>& m : arbaletHandlers)
        if (WaterColliderMover* mover = m.Get()) {
            mover->OnCompleteMoveEvent.Add(this, &LevelProcessorHomeArbalet::OnArbaletMoved);
            m_heardArbalet.emplace_back(mover);
        }
    for (const Ref<WaterColliderMover>& m : pathHandlers)
        if (WaterColliderMover* mover = m.Get()) {
            mover->OnCompleteMoveEvent.Add(this, &LevelProcessorHomeArbalet::OnPathMoved);
            m_heardPath.emplace_back(mover);
        }
    for (const Ref<WaterColliderMover>& m : pitHandlers)
        if (WaterColliderMover* mover = m.Get()) {
            mover->OnCompleteMoveEvent.Add(this, &LevelProcessorHomeArbalet::OnPitMoved);
            m_heardPit.emplace_back(mover);
        }
}

void LevelProcessorHomeArbalet::StartMainScene() {
    if (auto* cam = cameraMain.Get()) cam->SetEnabled(true);
    StartCoroutine(CheckFreePass());
    SetTutorialSettings();
}

// The list serves as a countdown: each completed move drops its first entry, whichever handle
// moved, and the move that empties it fires. With three handles the sizes go 2, 1, 0. The first
// test stops later moves, which would otherwise erase from an empty vector and push the arrow
// again.
void LevelProcessorHomeArbalet::OnArbaletMoved() {
    if (arbaletHandlers.empty()) return;
    arbaletHandlers.erase(arbaletHandlers.begin());
    if (!arbaletHandlers.empty()) return;
    m_fired = true;
    SetActive(arbaletLine, false);
    SetActive(arbaletLineStraight, true);
    if (Rigidbody2D* rb = arrow.Get()) rb->AddForce({-kArrowForce, 0.0f});
    StartCoroutine(CutTheRope());
}

// Swaps the whole ropes for the cut ones shortly after the shot. The crab's detector is enabled in
// the same step, so a detector that starts out disabled is working from the moment the load is
// released.
Task LevelProcessorHomeArbalet::CutTheRope() {
    co_await WaitForSeconds(0.1);
    SetActive(ropePlane, false);
    SetActive(lrope, false);
    SetActive(rrope, false);
    SetActive(arbaletLine, false);
    SetActive(lropeCut, true);
    SetActive(rropeCut, true);
    SetActive(arbaletLineStraight, true);
    if (auto* d = m_crabDeathDetector.Get()) d->SetEnabled(true);
}

// Hears one death and detaches itself. The flag is cleared before the early return so that it
// matches the real subscription even when the level has already failed, in which case the crab
// keeps its clip.
void LevelProcessorHomeArbalet::OnCrabDeath() {
    CrabThief* crab = crabThief.Get();
    if (crab) crab->OnDeathEvent.Remove(this, &LevelProcessorHomeArbalet::OnCrabDeath);
    m_crabDeathHeard = false;
    if (m_isFail || !crab) return;
    crab->DoDeath();
    // The clip listener is attached before the death clip starts, so its end cannot be missed.
    if (!m_crabClipHeard) {
        crab->OnCompleteAnimationEvent.Add(this, &LevelProcessorHomeArbalet::OnCrabDeathClip);
        m_crabClipHeard = true;
    }
    crab->SetAnimation("crab_death", false);
    FishFx::SetCounterSpeed(1000.0f, 1.5f);
}

// Detaches itself first, so that later clip completions do not restart the idle clip.
void LevelProcessorHomeArbalet::OnCrabDeathClip() {
    CrabThief* crab = crabThief.Get();
    if (crab) crab->OnCompleteAnimationEvent.Remove(this, &LevelProcessorHomeArbalet::OnCrabDeathClip);
    m_crabClipHeard = false;
    if (crab) crab->SetAnimation("crab_death_idle", true);
}

// The flag is read when a path handle finishes moving; a pit opened after that does not lengthen a
// wait that has already begun.
void LevelProcessorHomeArbalet::OnPitMoved() { m_isPitOpened = true; }

// The hero sets off at once whatever the crab's state, and the delay decides how long the crab has
// left to die. A missing crab counts as dead.
void LevelProcessorHomeArbalet::OnPathMoved() {
    DoFishesGoOut();
    CrabThief* crab = crabThief.Get();
    if (!crab || crab->IsDead()) {
        StartCoroutine(ScanFreePass(0.25f));
    } else if (m_isPitOpened) {
        crab->SetAnimation("crab_angry", true);
        StartCoroutine(ScanFreePass(0.6f));
    } else {
        crab->SetAnimation("crab_agressive", true);
        StartCoroutine(ScanFreePass(0.25f));
    }
}

// After the delay it keeps checking every kScanPeriod, so a hero that becomes unable to move later
// on the way also fails the level. Several scans may run at once; the first to fail sets m_isFail
// and the others end at their next check.
Task LevelProcessorHomeArbalet::ScanFreePass(float delay) {
    co_await WaitForSeconds(delay);
    while (true) {
        FishHero* hero = fishHero.Get();
        CrabThief* crab = crabThief.Get();
        if (!hero || m_isFail) co_return;
        if (!hero->CanMove() || (crab && !crab->IsDead())) {
            hero->SetAnimation(kClipStuck, true);
            OnFail();
            co_return;
        }
        co_await WaitForSeconds(kScanPeriod);
    }
}

// Waits before its first look and ends on a failure or when the hero is missing or dead. A dead
// hero does not fail the level here, because OnFail is called from ScanFreePass.
Task LevelProcessorHomeArbalet::CheckFreePass() {
    while (true) {
        co_await WaitForSeconds(kPollPeriod);
        FishHero* hero = fishHero.Get();
        if (m_isFail || !hero || hero->IsDead()) co_return;
        if (hero->CanMoveToNext()) {
            co_await WaitForSeconds(kSwimOutDelay);
            DoFishesGoOut();
            // With no delay, a living crab fails the level right after the hero sets off on this
            // route.
            StartCoroutine(ScanFreePass(0.0f));
        }
    }
}

void LevelProcessorHomeArbalet::DoFishesGoOut() {
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlow);
    StopBubbleAnimation();
    // Both the path handles and the poll can lead here, so the flag keeps the path listener
    // single. It is attached before the hero moves, so even a path that ends at once is heard.
    if (!m_pathHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorHomeArbalet::OnCompletePath);
        m_pathHeard = true;
    }
    hero->SetAnimation(kClipSwimming, true);
    NavigateToExit();
}

void LevelProcessorHomeArbalet::NavigateToExit() {
    if (FishHero* hero = fishHero.Get()) hero->MoveToFreePoint();
}

void LevelProcessorHomeArbalet::OnCompletePath() {
    FishHero* hero = fishHero.Get();
    if (hero) hero->OnCompletePathEvent.Remove(this, &LevelProcessorHomeArbalet::OnCompletePath);
    m_pathHeard = false;
    // A hero that died on the way does not complete the stage.
    if (hero && !hero->IsDead()) CompleteStage();
}

void LevelProcessorHomeArbalet::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    // Returning before SetWaitUser leaves the handles unarmed once the level has failed.
    if (m_isFail) return;
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    StopBubbleAnimation();
}

void LevelProcessorHomeArbalet::OnFail() {
    Log::Info(kFailLog);
    if (FishHero* hero = fishHero.Get()) hero->StopMove();
    WaitAndFail();
}

// Passes one failure to the base class. The latch is set first, so whatever the base call triggers
// already sees a failed level.
void LevelProcessorHomeArbalet::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorHomeArbalet::Clear() {
    // Coroutines are stopped before the latch is reset; a scan left running would see m_isFail
    // false and could fail the cleared level.
    StopAllCoroutines();
    m_isFail = false;
}

}  // namespace tp
