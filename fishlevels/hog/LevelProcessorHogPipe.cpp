/*
 * Turns the set of opened handles into the fate of a hog on a rope, a pump and the hero fish.
 * Clicks feed a rule that pushes the hog, cuts the rope or stops the pump, while a poll started
 * with the main scene sends the hero on whenever its next segment is free. The first departure
 * also starts a scan that fails a stuck hero or hands it to a running pump. Failures meet in
 * OnFail, and m_isFail lets just one of them start the base fail sequence. StartLevel has to come
 * before StartMainScene, because it fetches the death detector that StartMainScene subscribes to.
 */
#include "fishlevels/hog/LevelProcessorHogPipe.h"

#include <algorithm>

#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorHogPipe);

using namespace FishLevelScript;

void LevelProcessorHogPipe::Fields(FieldReader& f) {
    f("cameraMain", cameraMain);
    f("fishHero", fishHero);
    f("rope", rope);
    f("ropePlane", ropePlane);
    f("hog", hog);
    f("pipe", pipe);
    f("bubbles", bubbles);
    f("bubbles_spine", bubbles_spine);
}

// The two flags mirror live subscriptions, so a handler is removed only if it was added, and the
// Ref checks cover a hero or detector that is already gone.
void LevelProcessorHogPipe::OnDestroy() {
    if (m_deathHeard)
        if (auto* d = m_fishDeathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &LevelProcessorHogPipe::OnFishDeath);
    if (m_completionHeard)
        if (auto* h = fishHero.Get()) h->OnCompletePathEvent.Remove(this, &LevelProcessorHogPipe::OnCompletePath);
}

void LevelProcessorHogPipe::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_fishIsDead = false;
    m_sideFail = false;
    m_pumpActiveFail = false;
    m_pumpActive = true;
    m_swimOutStarted = false;
    // The handler is kept by the click source, so it holds a Ref and does nothing once the
    // processor is gone.
    if (auto* h = m_userHandler.Get()) h->RegisterHandlers([self = Ref<LevelProcessorHogPipe>(this)](int n) {
        if (self) self->OnClickHandler(n);
    });
    FishHero* hero = fishHero.Get();
    m_fishDeathDetector = hero ? hero->DeathDetector() : nullptr;
    HideProgressBar();
    if (hero) {
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
        hero->MoveToFreePoint();
    } else {
        Log::Error("LEVEL PROCESSOR HOG PIPE: no hero fish in the scene");
    }
    if (auto* cam = cameraMain.Get()) cam->SetEnabled(true);
    CompleteProlog();
}

void LevelProcessorHogPipe::StartMainScene() {
    if (auto* cam = cameraMain.Get()) cam->SetEnabled(true);
    // The flag keeps a second StartMainScene from adding the handler twice, which would report one
    // death two times.
    if (auto* d = m_fishDeathDetector.Get(); d && !m_deathHeard) {
        d->OnDeathCollisionEvent.Add(this, &LevelProcessorHogPipe::OnFishDeath);
        m_deathHeard = true;
    }
    StartCoroutine(CheckFreePass());
    SetTutorialSettings();
}

void LevelProcessorHogPipe::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    // Once the pump has the hero, m_isFail is still false until the pull ends, so both flags are
    // needed to shut out clicks during those two seconds.
    if (m_isFail || m_pumpActiveFail) return;
    LevelProcessorBase::OnClickHandler(n);
    ClickRule(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    StopBubbleAnimation();
}

bool LevelProcessorHogPipe::Opened(std::initializer_list<int> handles) const {
    for (int h : handles)
        if (std::find(m_openHandlers.begin(), m_openHandlers.end(), h) == m_openHandlers.end()) return false;
    return true;
}

// Judges the set of open handles, not the order of clicks. Handles 0, 1 and 3 push the hog right
// with x = 180, and 0, 1 and 2 push it left with x = -180. Handles 0, 2 and 3 stop the pump and
// cut the rope over 3 s. With 1, 2 and 3 nothing happens until the fourth handle, which stops a
// pump that still runs.
void LevelProcessorHogPipe::ClickRule(int n) {
    // A handle is stored once, so repeated clicks on it cannot raise the size that the tests below
    // rely on.
    if (std::find(m_openHandlers.begin(), m_openHandlers.end(), n) == m_openHandlers.end()) m_openHandlers.push_back(n);
    bool pushed = false;
    // The push needs exactly three open handles: each pattern names three, and the size limit
    // rules out a fourth. m_sideFail keeps a repeated click from pushing the hog again.
    if (!m_sideFail && m_openHandlers.size() <= 3) {
        float x = 0.0f;
        if (Opened({0, 1, 3}))
            x = kSidePushX;
        else if (Opened({0, 1, 2}))
            x = -kSidePushX;
        if (x != 0.0f) {
            if (auto* rb = hog.Get()) rb->AddForce({x, kSidePushY});
            m_sideFail = true;
            pushed = true;
            CutRope(1.0f);
        }
    }
    if (!pushed && m_pumpActive && (Opened({0, 2, 3}) || m_openHandlers.size() == 4)) {
        m_pumpActive = false;
        StartCoroutine(BubbleStop());
        CutRope(3.0f);
    }
}

// The support vanishes at once, so the hog is released now; the seconds only set how long the rope
// takes to shrink.
void LevelProcessorHogPipe::CutRope(float seconds) {
    if (auto* plane = ropePlane.Get()) plane->SetActive(false);
    StartCoroutine(RopeSequence(seconds));
}

Task LevelProcessorHogPipe::RopeSequence(float seconds) {
    Transform* r = rope.Get();
    if (!r || seconds <= 0.0f) co_return;
    float startY = r->LocalScale().y;
    float firstFrame = -1.0f;
    float summed = 0.0f;
    while (summed < seconds) {
        co_await NextFrame();
        r = rope.Get();
        if (!r) co_return;
        float dt = Time::DeltaTime();
        // The first frame's length fixes the shrink step for the whole run. At a steady 60 frames
        // a second, a rope of height 1.1 cut over 1 s loses 1.0 / 60 a frame and ends near 0.1,
        // then is hidden.
        if (firstFrame < 0.0f) firstFrame = dt;
        Vec2 s = r->LocalScale();
        r->SetLocalScale({s.x, s.y - (startY - 0.1f) * firstFrame / seconds});
        summed += dt;
    }
    if ((r = rope.Get())) r->GetGameObject()->SetActive(false);
}

// The bubbles outlast the pump by a second: m_pumpActive is already false when this starts, and
// the scan goes by that flag, not by what is seen.
Task LevelProcessorHogPipe::BubbleStop() {
    co_await WaitForSeconds(1.0);
    if (auto* b = bubbles.Get()) b->Stop();
    if (auto* spine = bubbles_spine.Get()) spine->SetActive(false);
}

Task LevelProcessorHogPipe::CheckFreePass() {
    while (true) {
        co_await WaitForSeconds(kPollPeriod);
        FishHero* hero = fishHero.Get();
        if (m_isFail || m_pumpActiveFail || !hero || hero->IsDead()) co_return;
        if (hero->CanMoveToNext()) {
            co_await WaitForSeconds(kSwimOutDelay);
            // Read before the call, because DoFishesGoOut sets the flag. If the pump took the hero
            // during the delay, the call returns early, the flag stays false and no scan starts.
            bool first = !m_swimOutStarted;
            DoFishesGoOut();
            // One exit scan per attempt; later cycles only send a stopped hero on again.
            if (first && m_swimOutStarted) StartCoroutine(ScanFreePass());
        }
    }
}

void LevelProcessorHogPipe::DoFishesGoOut() {
    if (m_pumpActiveFail) return;
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    if (!m_swimOutStarted) {
        // The outcome is announced once, however often the poll restarts a stopped hero.
        m_swimOutStarted = true;
        BeginFinalAnimation();
        ProgressBarAction(true);
        FishFx::PlaySoundMisc(kSoundFlow);
        StopBubbleAnimation();
    }
    // OnCompletePath drops its own subscription, so a hero sent out again needs a new one; the
    // flag prevents a double one if the last path never completed.
    if (!m_completionHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorHogPipe::OnCompletePath);
        m_completionHeard = true;
    }
    hero->SetAnimation(kClipSwimming, true);
    NavigateToExit();
}

void LevelProcessorHogPipe::NavigateToExit() {
    if (auto* hero = fishHero.Get()) hero->MoveToFreePoint();
}

Task LevelProcessorHogPipe::ScanFreePass() {
    int cycles = 0;
    while (true) {
        FishHero* hero = fishHero.Get();
        if (!hero) co_return;
        // A dead hero cannot move either: it ends the scan the same way (its look stays dead).
        if (!hero->CanMove()) {
            hero->SetAnimation(kClipStuck, true);
            OnFail();
            co_return;
        }
        // The counter of 0.1 s steps exceeds 0.6 on the seventh cycle.
        ++cycles;
        // The first look comes at 0 s and the seventh about 0.6 s later, so a pump stopped before
        // then no longer takes the hero. The scan goes on after that, looking only for a stuck
        // hero.
        if (cycles > 6 && m_pumpActive && !m_pumpActiveFail) {
            SuckIntoPipe();
            co_return;
        }
        co_await WaitForSeconds(kScanPeriod);
    }
}

// Expects a live hero, which ScanFreePass has just checked. The flag goes up first, so the poll,
// the clicks and DoFishesGoOut all stand back while the tween moves the hero.
void LevelProcessorHogPipe::SuckIntoPipe() {
    FishHero* hero = fishHero.Get();
    m_pumpActiveFail = true;
    // The pump owns the hero now: its navigator must not swim it on (or to the exit) meanwhile.
    hero->StopMove();
    hero->SetAnimation(kClipSucked, true);
    hero->TurnFish();
    Transform* t = hero->GetTransform();
    Sequence seq = Tweens::NewSequence();
    if (Transform* p = pipe.Get()) seq.Append(Tweens::Move(t, p->Position(), 2.0f));
    // The turn runs alongside the 2 s move and takes its first second. Without a pipe only the
    // turn is left, so the failure follows after 1 s.
    seq.Join(Tweens::LocalRotate(t, -45.0f, 1.0f));
    seq.OnComplete([self = Ref<LevelProcessorHogPipe>(this)] {
        if (self) self->OnFail();
    });
    seq.SetTarget(this);
}

void LevelProcessorHogPipe::OnCompletePath() {
    if (auto* hero = fishHero.Get()) hero->OnCompletePathEvent.Remove(this, &LevelProcessorHogPipe::OnCompletePath);
    m_completionHeard = false;
    FishHero* hero = fishHero.Get();
    // A level whose fail sequence has begun does not also complete.
    if (hero && !hero->IsDead() && !m_isFail) CompleteStage();
}

void LevelProcessorHogPipe::OnFishDeath(Transform* killer) {
    Log::Info(std::string(kDeathLog) + (killer ? killer->GetGameObject()->Name() : std::string()));
    // A further contact is logged but does not restart the crush clip.
    if (m_fishIsDead) return;
    m_fishIsDead = true;
    if (auto* hero = fishHero.Get()) hero->SetAnimation(kClipDeathCrush, false);
    OnFail();
}

void LevelProcessorHogPipe::OnFail() {
    Log::Info(kFailLog);
    if (auto* hero = fishHero.Get()) hero->StopMove();
    WaitAndFail();
}

// The latch matters because a crush, a stuck hero and the end of the pull can all arrive in one
// attempt.
void LevelProcessorHogPipe::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

// Stops the poll, the scan and the rope before resetting the flags they read. Event subscriptions
// stay, and so do their flags; OnDestroy removes them.
void LevelProcessorHogPipe::Clear() {
    StopAllCoroutines();
    m_isFail = false;
    m_fishIsDead = false;
    m_pumpActiveFail = false;
    m_sideFail = false;
    m_swimOutStarted = false;
}

}  // namespace tp
