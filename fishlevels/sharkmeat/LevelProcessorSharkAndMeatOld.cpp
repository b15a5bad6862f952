/*
 * Drives a shark level with a second fish, the girl, who only watches. StartLevel reports the
 * prologue directly, and StartMainScene places the three fish, subscribes to the detectors and
 * starts polling the exit. After that a click can release the shark's dash, dropped meat can lure
 * it away, and a free exit sends the hero out. The flags m_isFail, m_isFailAnimation and m_swimOut
 * keep these outcomes apart. The test for an open way down is borrowed from
 * LevelProcessorSharkAndMeat.
 */
#include "fishlevels/sharkmeat/LevelProcessorSharkAndMeatOld.h"

#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/sharkmeat/LevelProcessorSharkAndMeat.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorSharkAndMeatOld);

using namespace FishLevelScript;

void LevelProcessorSharkAndMeatOld::Fields(FieldReader& f) {
    f("meatDetector", meatDetector);
    f("heroDetector", heroDetector);
    f("meat", meat);
    f("bottomSharkPosition", bottomSharkPosition);
}

void LevelProcessorSharkAndMeatOld::Awake() {
    m_fishHero = GetComponentInChildren<FishHero>(true);
    m_fishShark = GetComponentInChildren<FishShark>(true);
    m_fishGirl = GetComponentInChildren<FishGirl>(true);
    if (GameObject* m = meat.Get()) m_meatLavaDetector = m->GetComponent<LavaDetector>();
}

void LevelProcessorSharkAndMeatOld::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isFailAnimation = false;
    m_swimOut = false;
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorSharkAndMeatOld>(this)](int n) {
            // Does nothing once the processor has been destroyed, because the Ref is then empty.
            if (self) self->OnClickHandler(n);
        });
    // Comes last because a listener may start the main scene straight from this report; flags and
    // click handler have to be ready by then.
    CompleteProlog();
}

void LevelProcessorSharkAndMeatOld::StartMainScene() {
    if (FishHero* hero = m_fishHero.Get()) {
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
        // Polling makes sense only with a hero. Without one the error is logged and the rest of
        // the scene is still set up.
        StartCoroutine(CheckFreePass());
    } else {
        Log::Error("LEVEL PROCESSOR SHARK AND MEAT OLD: no hero fish among the processor's children");
    }
    // The girl is given a start position but no path subscription, and nothing here calls Move on
    // her, so she stays where she is placed.
    if (FishGirl* girl = m_fishGirl.Get()) {
        girl->Setup();
        girl->SetAnimation("girl_fish_idle", true);
        girl->SetStartPosition();
    }
    if (FishShark* shark = m_fishShark.Get()) {
        m_sharkInStartPosition = true;
        shark->Setup();
        shark->SetAnimation("shark_idle", true);
        m_sharkDeath.Start(shark, shark->OnDeathEvent, this, &LevelProcessorSharkAndMeatOld::OnDeathShark);
        shark->SetStartPosition();
    }
    if (MeatDetector* d = meatDetector.Get())
        m_meatEnter.Start(d, d->OnMeatEnterEvent, this, &LevelProcessorSharkAndMeatOld::OnMeatDropped);
    if (LavaDetector* d = m_meatLavaDetector.Get())
        m_meatDeath.Start(d, d->OnDeathEvent, this, &LevelProcessorSharkAndMeatOld::OnMeatDeath);
    if (FishHeroDetector* d = heroDetector.Get())
        m_heroSeen.Start(d, d->OnHeroDetectorEvent, this, &LevelProcessorSharkAndMeatOld::OnHeroDetected);
}

// Checks the exit at about 1 s, 2 s, 3 s and so on after the main scene starts, so an opened exit
// is noticed up to a second late.
Task LevelProcessorSharkAndMeatOld::CheckFreePass() {
    co_await WaitForSeconds(1.0);
    while (true) {
        // Tested before the exit, so when a loss and a free exit fall into the same round the loss
        // stands.
        if (m_isFail) co_return;
        FishHero* hero = m_fishHero.Get();
        if (hero && hero->CheckIfExitFree()) {
            DoFishesGoOut();
            co_return;
        }
        co_await WaitForSeconds(1.0);
    }
}

void LevelProcessorSharkAndMeatOld::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    // Also skips SetWaitUser, so no further click is requested once the level is being lost.
    if (m_isFail || m_isFailAnimation) return;
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    FishShark* shark = m_fishShark.Get();
    Transform* bottom = bottomSharkPosition.Get();
    // The null checks must stand before the ray, which reads both positions. The ray is cast only
    // on a click, so a way that opens between clicks has no effect until the next one.
    if (!m_swimOut && shark && bottom && !shark->IsDead() && m_sharkInStartPosition &&
        LevelProcessorSharkAndMeat::WayDownOpen(shark->GetTransform()->Position(), bottom->Position()))
        GoSharkToBottomAndFail();
}

void LevelProcessorSharkAndMeatOld::OnMeatDropped() {
    m_meatEnter.Stop();
    if (m_isFailAnimation) return;
    // From here on an open way down no longer triggers a dash, even if the shark has barely moved.
    m_sharkInStartPosition = false;
    if (FishShark* shark = m_fishShark.Get()) {
        shark->SetAnimation("shark_swimming_ugly", true);
        // The subscription has to exist before Move, or a path that ends immediately would go
        // unnoticed.
        m_sharkPath.Start(shark, shark->OnCompletePathEvent, this, &LevelProcessorSharkAndMeatOld::OnSharkAtMeat);
        shark->Move();
    }
}

// Eating does not harm the shark in this level. It stays alive, so a hero who swims into its reach
// is still caught by OnHeroDetected.
void LevelProcessorSharkAndMeatOld::OnSharkAtMeat() {
    m_sharkPath.Stop();
    FishShark* shark = m_fishShark.Get();
    if (!shark || shark->IsDead()) return;
    // The shark has its meat, so losing the meat to lava no longer counts as a failure.
    m_meatDeath.Stop();
    shark->SetAnimation("shark_eat_meat", true);
}

void LevelProcessorSharkAndMeatOld::OnMeatDeath() {
    m_meatDeath.Stop();
    // While a dash runs, its own end reports the loss, and the burnt meat is ignored.
    if (!m_isFailAnimation) WaitAndFail();
}

void LevelProcessorSharkAndMeatOld::OnHeroDetected() {
    m_heroSeen.Stop();
    FishShark* shark = m_fishShark.Get();
    // A dead shark lets the hero pass. The subscription is already stopped at this point, so the
    // detector is not heard again in this run.
    if (!shark || shark->IsDead()) return;
    if (FishHero* hero = m_fishHero.Get()) {
        // The hero is usually on its way out when this happens; stopping it prevents the path's
        // end from completing the stage.
        hero->StopMove();
        hero->TurnFish();
        hero->SetAnimation("fish_idle_horror", true);
    }
    if (FishGirl* girl = m_fishGirl.Get()) {
        girl->TurnFish();
        girl->SetAnimation("girl_fish_horror_sweat", true);
    }
    shark->TurnFish();
    shark->SetAnimation("shark_hungry_twitch", true);
    WaitAndFail();
}

// Sets the flag and stops the polling first, so neither a click nor a free exit can interfere
// during the 0.5 s dash. The loss itself waits for the tween to end.
void LevelProcessorSharkAndMeatOld::GoSharkToBottomAndFail() {
    m_isFailAnimation = true;
    StopAllCoroutines();
    FishShark* shark = m_fishShark.Get();
    Transform* bottom = bottomSharkPosition.Get();
    if (!shark || !bottom) return;
    // Listening starts before the one-shot clip does, so its end is caught and the idle loop can
    // follow.
    m_sharkClip.Start(shark, shark->OnCompleteAnimationEvent, this, &LevelProcessorSharkAndMeatOld::OnDashClipComplete);
    shark->SetAnimation("shark_swimming_to_eat", false);
    Tweens::Move(shark->GetTransform(), bottom->Position(), kDashTime)
        .OnComplete([self = Ref<LevelProcessorSharkAndMeatOld>(this)] {
            if (self) self->OnDashArrived();
        });
}

void LevelProcessorSharkAndMeatOld::OnDashClipComplete() {
    m_sharkClip.Stop();
    if (FishShark* shark = m_fishShark.Get()) shark->SetAnimation("shark_eat_idle", true);
}

// Both fish take fright only when the shark arrives, not when it sets off.
void LevelProcessorSharkAndMeatOld::OnDashArrived() {
    if (FishGirl* girl = m_fishGirl.Get()) girl->SetAnimation("girl_fish_horror_sweat", true);
    if (FishHero* hero = m_fishHero.Get()) hero->SetAnimation("fish_idle_horror", true);
    WaitAndFail();
}

// Leaves the flags and the polling alone, so the hero can still win after the shark's death.
void LevelProcessorSharkAndMeatOld::OnDeathShark() {
    m_sharkDeath.Stop();
    if (FishShark* shark = m_fishShark.Get()) shark->SetAnimation("shark_death_lava", false);
}

void LevelProcessorSharkAndMeatOld::DoFishesGoOut() {
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    // Set before the hero moves, so a click during the swim-out cannot release the shark.
    m_swimOut = true;
    BeginFinalAnimation();
    ProgressBarAction(true);
    StopBubbleAnimation();
    hero->SetAnimation(kClipSwimming, true);
    // OnHeroPathComplete finishes the stage, so this must be listening before the hero starts to
    // move.
    m_heroPath.Start(hero, hero->OnCompletePathEvent, this, &LevelProcessorSharkAndMeatOld::OnHeroPathComplete);
    hero->Move();
}

void LevelProcessorSharkAndMeatOld::OnHeroPathComplete() {
    m_heroPath.Stop();
    CompleteStage();
}

// Lets one loss through however many causes arise, and m_isFail also ends CheckFreePass at its
// next round. The newer level calls the base without an argument; with false here, the tests
// expect the tutorial not to be stopped.
void LevelProcessorSharkAndMeatOld::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail(false);
}

void LevelProcessorSharkAndMeatOld::Clear() {
    // Keeps a pending exit check from acting on a cleared level.
    StopAllCoroutines();
    m_isFail = false;
    m_isFailAnimation = false;
}

}  // namespace tp
