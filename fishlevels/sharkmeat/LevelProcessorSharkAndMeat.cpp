/*
 * Drives a level in which a shark either follows a dropped piece of meat or dashes at the hero.
 * StartLevel clears the outcome flags and registers the click handler; StartMainScene then places
 * the fish and subscribes to the detectors. From there clicks, detector and path events, and a
 * coroutine polling the exit compete to decide the level. m_isFailAnimation marks a dash under way
 * and m_isFail a lost level, and both keep later events from starting a rival outcome. Subscribed
 * handlers stop their own subscription first, so each reacts once per start.
 */
#include "fishlevels/sharkmeat/LevelProcessorSharkAndMeat.h"

#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/FishRays.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorSharkAndMeat);

using namespace FishLevelScript;

void LevelProcessorSharkAndMeat::Fields(FieldReader& f) {
    f("redButton", redButton);
    f("lavaLuk", lavaLuk);
    f("meatDetector", meatDetector);
    f("heroDetector", heroDetector);
    f("meat", meat);
    f("bottomSharkPosition", bottomSharkPosition);
}

void LevelProcessorSharkAndMeat::Awake() {
    m_fishHero = GetComponentInChildren<FishHero>(true);
    m_fishShark = GetComponentInChildren<FishShark>(true);
    // The detector is taken from the meat object itself. Without meat or detector m_meatDeath is
    // not started in StartMainScene, and burning meat then has no effect on the level.
    if (GameObject* m = meat.Get()) m_meatLavaDetector = m->GetComponent<LavaDetector>();
}

void LevelProcessorSharkAndMeat::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isFailAnimation = false;
    m_swimOut = false;
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorSharkAndMeat>(this)](int n) {
            // The Ref is tested because a click can arrive after the processor has been destroyed;
            // a raw this would dangle here.
            if (self) self->OnClickHandler(n);
        });
    // Set directly, without a tween, so a restarted level begins shut even if the last run left
    // the hatch at kHatchAngle.
    if (Transform* hatch = lavaLuk.Get()) hatch->SetLocalRotation(0.0f);
    // The prologue ends 0.01 s later and not inside this call, so the caller has returned from
    // StartLevel before it is reported.
    Tweens::DelayedCall(
        0.01f,
        [self = Ref<LevelProcessorSharkAndMeat>(this)] {
            if (self) self->CompleteProlog();
        },
        true);
}

void LevelProcessorSharkAndMeat::StartMainScene() {
    if (FishHero* hero = m_fishHero.Get()) {
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
        StartCoroutine(CheckFreePass());
    } else {
        Log::Error("LEVEL PROCESSOR SHARK AND MEAT: no hero fish among the processor's children");
    }
    if (FishShark* shark = m_fishShark.Get()) {
        // One of the conditions for a dash in OnClickHandler; OnMeatDropped clears it.
        m_sharkInStartPosition = true;
        shark->Setup();
        shark->SetAnimation("shark_idle", true);
        m_sharkDeath.Start(shark, shark->OnDeathEvent, this, &LevelProcessorSharkAndMeat::OnDeathShark);
        shark->SetStartPosition();
    }
    if (MeatDetector* d = meatDetector.Get())
        m_meatEnter.Start(d, d->OnMeatEnterEvent, this, &LevelProcessorSharkAndMeat::OnMeatDropped);
    if (LavaDetector* d = m_meatLavaDetector.Get())
        m_meatDeath.Start(d, d->OnDeathEvent, this, &LevelProcessorSharkAndMeat::OnMeatDeath);
    if (FishHeroDetector* d = heroDetector.Get())
        m_heroSeen.Start(d, d->OnHeroDetectorEvent, this, &LevelProcessorSharkAndMeat::OnHeroDetected);
    if (RedButton* b = redButton.Get()) b->Setup();
    FishFx::PlaySoundMisc("shark_growl");
    SetTutorialSettings();
}

// Looks at the exit one second after the main scene starts and then once a second: an exit opened
// at 1.2 s is noticed at about 2 s. It ends itself on a loss or after starting the swim-out, and a
// dash ends it through StopAllCoroutines.
Task LevelProcessorSharkAndMeat::CheckFreePass() {
    co_await WaitForSeconds(1.0);
    while (true) {
        // A level that is already failing is not won on the side.
        if (m_isFail) co_return;
        // Fetched again in each round, since the hero may have been destroyed during the wait.
        FishHero* hero = m_fishHero.Get();
        if (hero && hero->CheckIfExitFree()) {
            DoFishesGoOut();
            co_return;
        }
        co_await WaitForSeconds(1.0);
    }
}

// From (3, 3) to (3, -3) the ray points along (0, -1) and is 6 long: a handle at (3, 0) shuts the
// way, one at (3, -4) lies past its end. The older level calls this too, so a change here affects
// both.
bool LevelProcessorSharkAndMeat::WayDownOpen(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    float length = d.Length();
    // Two points closer than 1e-5 get a zero direction, which avoids dividing by almost nothing.
    Vec2 dir = length > 1e-5f ? d / length : Vec2{};
    for (Collider2D* hit : FishRays::RaycastAll(from, dir, length))
        if (hit->GetGameObject()->Name().find("Handle") != std::string::npos) return false;
    return true;
}

void LevelProcessorSharkAndMeat::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    if (m_isFail || m_isFailAnimation) return;
    LevelProcessorBase::OnClickHandler(n);
    // Asks for the next click. The early return above skips this, so input is not re-armed once a
    // dash or a loss has begun.
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    FishShark* shark = m_fishShark.Get();
    Transform* bottom = bottomSharkPosition.Get();
    // Once the hero is on its way out the shark no longer dashes.
    if (!m_swimOut && shark && bottom && !shark->IsDead() && m_sharkInStartPosition &&
        WayDownOpen(shark->GetTransform()->Position(), bottom->Position()))
        GoSharkToBottomAndFail();
}

void LevelProcessorSharkAndMeat::OnMeatDropped() {
    m_meatEnter.Stop();
    // A running dash already moves the shark by a tween; sending it along its path as well would
    // have two movers on one transform.
    if (m_isFailAnimation) return;
    m_sharkInStartPosition = false;
    FishFx::PlaySoundMisc("shark_trap");
    if (FishShark* shark = m_fishShark.Get()) {
        shark->SetAnimation("shark_swimming_ugly", true);
        // Subscribed before Move, so the end of the path is caught even if it comes at once.
        m_sharkPath.Start(shark, shark->OnCompletePathEvent, this, &LevelProcessorSharkAndMeat::OnSharkAtMeat);
        shark->Move();
    }
    FishFx::SetCounterSpeed(1000.0f, 1.5f);
}

void LevelProcessorSharkAndMeat::OnSharkAtMeat() {
    m_sharkPath.Stop();
    FishShark* shark = m_fishShark.Get();
    // A shark that died on the way neither eats nor presses the button, so the hatch stays shut.
    if (!shark || shark->IsDead()) return;
    // From now on the meat may fall into lava harmlessly.
    m_meatDeath.Stop();
    shark->SetAnimation("shark_eat_meat", true);
    if (RedButton* b = redButton.Get()) b->PushButton();
    if (Transform* hatch = lavaLuk.Get()) Tweens::LocalRotate(hatch, kHatchAngle, kHatchTime);
    FishFx::SetCounterSpeed(1000.0f, -1.0f);
}

void LevelProcessorSharkAndMeat::OnMeatDeath() {
    m_meatDeath.Stop();
    // During a dash OnDashArrived will report the loss; burning meat must not report it before the
    // shark arrives.
    if (!m_isFailAnimation) WaitAndFail();
}

void LevelProcessorSharkAndMeat::OnHeroDetected() {
    m_heroSeen.Stop();
    FishShark* shark = m_fishShark.Get();
    if (!shark || shark->IsDead()) return;
    if (FishHero* hero = m_fishHero.Get()) {
        // Halting the swim here keeps the hero from reaching the end of its path, where
        // OnHeroPathComplete would win the level.
        hero->StopMove();
        hero->TurnFish();
        hero->SetAnimation("fish_idle_horror", true);
    }
    shark->TurnFish();
    shark->SetAnimation("shark_hungry_twitch", true);
    WaitAndFail();
}

void LevelProcessorSharkAndMeat::GoSharkToBottomAndFail() {
    // Set before anything else, so clicks and meat events are turned away while the shark moves.
    // Stopping the coroutines ends CheckFreePass, which could otherwise start the swim-out in
    // mid-dash.
    m_isFailAnimation = true;
    StopAllCoroutines();
    FishFx::PlaySoundMisc("shark_growl");
    FishShark* shark = m_fishShark.Get();
    Transform* bottom = bottomSharkPosition.Get();
    if (!shark || !bottom) return;
    // The clip and the tween end independently: the clip's end only switches to the idle loop,
    // while the tween's end leads to the loss.
    m_sharkClip.Start(shark, shark->OnCompleteAnimationEvent, this, &LevelProcessorSharkAndMeat::OnDashClipComplete);
    shark->SetAnimation("shark_swimming_to_eat", false);
    Tweens::Move(shark->GetTransform(), bottom->Position(), kDashTime)
        .OnComplete([self = Ref<LevelProcessorSharkAndMeat>(this)] {
            if (self) self->OnDashArrived();
        });
}

void LevelProcessorSharkAndMeat::OnDashClipComplete() {
    m_sharkClip.Stop();
    if (FishShark* shark = m_fishShark.Get()) shark->SetAnimation("shark_eat_idle", true);
}

void LevelProcessorSharkAndMeat::OnDashArrived() {
    if (FishHero* hero = m_fishHero.Get()) hero->SetAnimation("fish_idle_horror", true);
    WaitAndFail();
}

// Does not end the level: the polling goes on, and the IsDead checks in the other handlers make
// the shark harmless.
void LevelProcessorSharkAndMeat::OnDeathShark() {
    m_sharkDeath.Stop();
    if (FishShark* shark = m_fishShark.Get()) shark->SetAnimation("shark_death_lava", false);
    FishFx::SetCounterSpeed(1000.0f, 0.0f);
}

void LevelProcessorSharkAndMeat::DoFishesGoOut() {
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    // Blocks a dash from OnClickHandler while the hero swims out.
    m_swimOut = true;
    BeginFinalAnimation();
    ProgressBarAction(true);
    StopBubbleAnimation();
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    hero->SetAnimation(kClipSwimming, true);
    m_heroPath.Start(hero, hero->OnCompletePathEvent, this, &LevelProcessorSharkAndMeat::OnHeroPathComplete);
    hero->Move();
}

void LevelProcessorSharkAndMeat::OnHeroPathComplete() {
    m_heroPath.Stop();
    CompleteStage();
}

// Burnt meat, a detected hero and a finished dash all lead here; the guard lets only the first
// reach the base class. The qualified call is needed, as this method hides the base one.
void LevelProcessorSharkAndMeat::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorSharkAndMeat::Clear() {
    // Ends the exit polling, which could otherwise begin a swim-out after the level was cleared.
    StopAllCoroutines();
    m_isFail = false;
    m_isFailAnimation = false;
}

}  // namespace tp
