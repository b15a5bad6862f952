/*
 * Runs a level in which the hero moves by itself: clicks are logged, passed to the base and
 * re-armed, while a polling coroutine sends the hero on when its way is free. Control passes from
 * prologue to polling, phone, dance, door, swim and epilogue, each step starting the next through
 * a subscription or a timed wait. m_withSmartphone changes what a free way means: swim on before
 * the pickup, dance and leave after it. A missing story controller or door does not stop the
 * chain, since its step is then skipped.
 */
#include "fishlevels/smartphone/LevelProcessorSmartphone.h"

#include "core/levels/LevelStoryInSceneController.h"
#include "core/levels/LevelUi.h"
#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorSmartphone);

using namespace FishLevelScript;

void LevelProcessorSmartphone::Fields(FieldReader& f) {
    f("fish", fish);
    f("smartphone", smartphone);
    f("skeletonDoor", skeletonDoor);
}

void LevelProcessorSmartphone::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorSmartphone>(this)](int n) {
            if (self) self->OnClickHandler(n);
        });
    // Kept in a member because the epilogue needs the same controller when the hero's path ends.
    m_storyController = GetComponent<LevelStoryInSceneController>();
    LevelStoryInSceneController* story = m_storyController.Get();
    // Coming from the painter game the prologue has been seen already.
    if (IsPrevLevelPainter() || !story) {
        OnPrologDone();
        return;
    }
    m_prolog.Start(story, story->OnCompleteAnimationEvent, this, &LevelProcessorSmartphone::OnPrologDone);
    story->StartProlog();
}

void LevelProcessorSmartphone::OnPrologDone() {
    m_prolog.Stop();
    LevelUi::ShowFlash();
    CompleteProlog();
}

void LevelProcessorSmartphone::StartMainScene() {
    if (SkeletonAnimation* door = skeletonDoor.Get()) door->SetAnimation("idle_close", true);
    if (FishHero* hero = fish.Get()) {
        hero->Setup();
        hero->SetStartPosition();
        if (DeathFishDetector* d = hero->DeathDetector())
            m_trigger.Start(d, d->OnTriggerCollisionEvent, this, &LevelProcessorSmartphone::OnFishTrigger);
        hero->SetAnimation(kClipWaiting, true);
        // Polling starts only when there is a hero, after it has been set up and placed.
        StartCoroutine(CheckFreePath());
    } else {
        Log::Error("LEVEL PROCESSOR SMARTPHONE: no hero fish in the scene");
    }
    SetTutorialSettings();
}

Task LevelProcessorSmartphone::CheckFreePath() {
    while (true) {
        // The wait comes first, so the hero moves no sooner than one kPollPeriod after the scene
        // starts. A blocked or missing hero just leads to the next wait.
        co_await WaitForSeconds(kPollPeriod);
        FishHero* hero = fish.Get();
        if (!hero || !hero->CanMoveToNext()) continue;
        if (m_withSmartphone) {
            // DoDanceAndGoOut stops all coroutines and takes over the hero, so the polling must
            // end here.
            DoDanceAndGoOut();
            co_return;
        }
        hero->SetAnimation(kClipSwimming, true);
        // The hero may stop short of its goal. In the test its points lie at x = -4, -2, 0, 2 and
        // 5 with a gate at -1, so it halts at -2 until the gate opens.
        hero->MoveToFreePoint();
    }
}

void LevelProcessorSmartphone::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
}

void LevelProcessorSmartphone::OnFishTrigger(const std::string& tag) {
    Log::Info("Collision: " + tag);
    if (tag != "smartphone") return;
    // Stopped at the first phone contact, so the pickup cannot run twice.
    m_trigger.Stop();
    m_withSmartphone = true;
    if (GameObject* phone = smartphone.Get()) phone->SetActive(false);
    StopBubbleAnimation();
    FishFx::PlaySoundMisc("take_phone");
    FishHero* hero = fish.Get();
    if (!hero) return;
    // With the way free the dance starts now. Otherwise the hero waits, and the polling coroutine,
    // still running, starts the dance once the way opens.
    if (hero->CanMoveToNext()) {
        DoDanceAndGoOut();
    } else {
        hero->StopMove();
        hero->SetAnimation("fish_idle_with_smartphone", true);
    }
}

void LevelProcessorSmartphone::DoDanceAndGoOut() {
    // This must come before StartCoroutine below, or it would stop the door's wait as well as the
    // polling.
    StopAllCoroutines();
    BeginFinalAnimation();
    StopBubbleAnimation();
    FishFx::PlaySoundMisc("fish_happy");
    if (FishHero* hero = fish.Get()) {
        hero->StopMove();
        hero->SetAnimation("fish_winner_with_smartphone", true);
    }
    StartCoroutine(WaitAndOpenDoor());
}

Task LevelProcessorSmartphone::WaitAndOpenDoor() {
    co_await WaitForSeconds(kDanceTime);
    if (FishHero* hero = fish.Get()) hero->SetAnimation("fish_idle_with_smartphone", true);
    OpenDoor();
}

void LevelProcessorSmartphone::OpenDoor() {
    ProgressBarAction(true);
    FishFx::PlaySoundMisc("door_open");
    SkeletonAnimation* door = skeletonDoor.Get();
    if (!door) {
        // Without a door the handler is called directly with the clip name it expects, so the hero
        // still leaves.
        OnDoorClip("opening");
        return;
    }
    m_doorClip.Start(door, door->OnComplete, this, &LevelProcessorSmartphone::OnDoorClip);
    door->SetAnimation("opening", false);
}

void LevelProcessorSmartphone::OnDoorClip(const std::string& clip) {
    // The end of another clip, such as "idle_close", must not count as the door being open.
    if (clip != "opening") return;
    m_doorClip.Stop();
    if (SkeletonAnimation* door = skeletonDoor.Get()) {
        // The collider is switched off before MoveToFreePoint, so the door no longer stands in the
        // hero's way when it sets off.
        if (Collider2D* c = door->GetGameObject()->GetComponent<Collider2D>()) c->SetEnabled(false);
        door->SetAnimation("idle_open", true);
    }
    FishHero* hero = fish.Get();
    if (!hero) return;
    m_heroPath.Start(hero, hero->OnCompletePathEvent, this, &LevelProcessorSmartphone::OnHeroPathComplete);
    hero->SetAnimation("fish_swimming_with_smartphone", true);
    hero->MoveToFreePoint();
}

void LevelProcessorSmartphone::OnHeroPathComplete() {
    m_heroPath.Stop();
    LevelStoryInSceneController* story = m_storyController.Get();
    // With no epilogue to wait for, the stage completes directly.
    if (!story) {
        CompleteStage();
        return;
    }
    m_epilog.Start(story, story->OnCompleteAnimationEvent, this, &LevelProcessorSmartphone::OnEpilogDone);
    story->StartEpilog();
}

void LevelProcessorSmartphone::OnEpilogDone() {
    m_epilog.Stop();
    CompleteStage();
}

void LevelProcessorSmartphone::Clear() { StopAllCoroutines(); }

}  // namespace tp
