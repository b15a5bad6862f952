/*
 * Runs the level as a chain of events. A click decides only whose way is open, while deaths arrive
 * separately through the fishes' own events. A death handler starts a clip and leaves the next
 * step to that clip's completion event. Each subscription to a fish's event has its own bool,
 * which keeps it from being added twice and tells OnDestroy what to remove. Awake has to run
 * before StartMainScene, because it finds the fish that the later methods use.
 */
#include "fishlevels/mask/LevelProcessorPiraniaWaterLava.h"

#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorPiraniaWaterLava);

using namespace FishLevelScript;

// Finds the fish among the processor's children, so they must already be parented here. A missing
// hero is logged in StartMainScene; a missing girl or piranha is simply passed over.
void LevelProcessorPiraniaWaterLava::Awake() {
    m_fishHero = GetComponentInChildren<FishHero>(true);
    m_fishPirania = GetComponentInChildren<FishPirania>(true);
    m_fishGirl = GetComponentInChildren<FishGirl>(true);
}

// Removes just the subscriptions whose flags are set. A fish that is already gone gives null and
// needs no removal.
void LevelProcessorPiraniaWaterLava::OnDestroy() {
    if (FishHero* hero = m_fishHero.Get()) {
        if (m_heroDeathHeard) hero->OnDeathEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnHeroDeath);
        if (m_pathHeard) hero->OnCompletePathEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnCompletePath);
        if (m_heroClipHeard) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnHeroDeathClip);
    }
    if (FishPirania* p = m_fishPirania.Get()) {
        if (m_piraniaDeathHeard) p->OnDeathEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnPiraniaDeath);
        if (m_piraniaClipHeard) p->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnPiraniaDeathClip);
    }
}

void LevelProcessorPiraniaWaterLava::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isFailAnimation = false;
    // The callback holds a Ref instead of a bare this and tests it first, so a click that arrives
    // after the processor is gone does nothing.
    if (auto* h = m_userHandler.Get()) h->RegisterHandlers([self = Ref<LevelProcessorPiraniaWaterLava>(this)](int n) {
        if (self) self->OnClickHandler(n);
    });
    CompleteProlog();
}

void LevelProcessorPiraniaWaterLava::StartMainScene() {
    if (FishHero* hero = m_fishHero.Get()) {
        // The flag lets this method run again without a second subscription. OnHeroDeath clears
        // it, so a later run subscribes afresh.
        if (!m_heroDeathHeard) {
            hero->OnDeathEvent.Add(this, &LevelProcessorPiraniaWaterLava::OnHeroDeath);
            m_heroDeathHeard = true;
        }
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
    } else {
        Log::Error("LEVEL PROCESSOR PIRANIA WATER LAVA: no hero fish among the processor's children");
    }
    if (FishGirl* girl = m_fishGirl.Get()) {
        girl->Setup();
        girl->SetAnimation("girl_fish_idle", true);
        girl->SetStartPosition();
    }
    if (FishPirania* pirania = m_fishPirania.Get()) {
        if (!m_piraniaDeathHeard) {
            pirania->OnDeathEvent.Add(this, &LevelProcessorPiraniaWaterLava::OnPiraniaDeath);
            m_piraniaDeathHeard = true;
        }
        pirania->Setup();
        pirania->SetAnimation("piranha_idle", true);
        pirania->SetStartPosition();
    }
    SetTutorialSettings();
}

void LevelProcessorPiraniaWaterLava::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    // A click dropped here reaches neither the base handler nor SetWaitUser.
    if (m_isFail || m_isFailAnimation) return;
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    FishPirania* pirania = m_fishPirania.Get();
    FishHero* hero = m_fishHero.Get();
    // The piranha is asked before the hero, so a click that opens both ways at once loses the
    // level. If neither can move, the level just waits for the next click.
    if (pirania && pirania->CanMoveToNext()) {
        // Set only for the bite; a hero killed by lava fails the level through m_isFail alone.
        m_isFailAnimation = true;
        pirania->SetAnimation("piranha_fight", true);
        if (hero) hero->SetAnimation("fish_idle_horror", true);
        if (FishGirl* girl = m_fishGirl.Get()) girl->SetAnimation("girl_fish_horror_sweat", true);
        WaitAndFail();
    } else if (hero && hero->CanMoveToNext()) {
        DoFishesGoOut();
    }
}

void LevelProcessorPiraniaWaterLava::DoFishesGoOut() {
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    StopBubbleAnimation();
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    // Listening starts before Move(), so the end of the path cannot be missed.
    if (!m_pathHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorPiraniaWaterLava::OnCompletePath);
        m_pathHeard = true;
    }
    hero->SetAnimation(kClipSwimming, true);
    hero->Move();
}

void LevelProcessorPiraniaWaterLava::OnCompletePath() {
    if (FishHero* hero = m_fishHero.Get()) hero->OnCompletePathEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnCompletePath);
    m_pathHeard = false;
    CompleteStage();
}

// Swaps the death subscription for one on the clip's end. The level itself goes on: with the
// piranha dead, a later click can still send the hero out.
void LevelProcessorPiraniaWaterLava::OnPiraniaDeath() {
    FishPirania* pirania = m_fishPirania.Get();
    if (!pirania) return;
    pirania->OnDeathEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnPiraniaDeath);
    m_piraniaDeathHeard = false;
    if (!m_piraniaClipHeard) {
        pirania->OnCompleteAnimationEvent.Add(this, &LevelProcessorPiraniaWaterLava::OnPiraniaDeathClip);
        m_piraniaClipHeard = true;
    }
    pirania->SetAnimation("piranha_death_lava", false);
    FishFx::PlaySoundMisc("shark_trap2");
}

// The body and colliders stay in play until the death clip has ended, and are switched off only
// here.
void LevelProcessorPiraniaWaterLava::OnPiraniaDeathClip() {
    FishPirania* pirania = m_fishPirania.Get();
    if (pirania) pirania->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnPiraniaDeathClip);
    m_piraniaClipHeard = false;
    if (DeathFishDetector* d = pirania ? pirania->DeathDetector() : nullptr) {
        d->DisableRigidbody();
        d->DisableColliders();
    }
}

void LevelProcessorPiraniaWaterLava::OnHeroDeath() {
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    hero->OnDeathEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnHeroDeath);
    m_heroDeathHeard = false;
    // The hero may be killed on its way out, so it is halted before the death clip starts.
    hero->StopMove();
    if (!m_heroClipHeard) {
        hero->OnCompleteAnimationEvent.Add(this, &LevelProcessorPiraniaWaterLava::OnHeroDeathClip);
        m_heroClipHeard = true;
    }
    hero->SetAnimation(kClipDeathLava, false);
}

// The failure starts only after the death clip has played; the looping idle clip then holds the
// dead pose.
void LevelProcessorPiraniaWaterLava::OnHeroDeathClip() {
    FishHero* hero = m_fishHero.Get();
    if (hero) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPiraniaWaterLava::OnHeroDeathClip);
    m_heroClipHeard = false;
    if (hero) hero->SetAnimation(kClipDeathLavaIdle, true);
    WaitAndFail();
}

// Both the bite and the hero's lava death lead here; the flag lets the base sequence start once.
void LevelProcessorPiraniaWaterLava::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

// Event subscriptions and their flags are left as they are, which is why StartMainScene checks the
// flags before it subscribes.
void LevelProcessorPiraniaWaterLava::Clear() {
    StopAllCoroutines();
    m_isFail = false;
    m_isFailAnimation = false;
}

}  // namespace tp
