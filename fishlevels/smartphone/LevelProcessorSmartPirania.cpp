/*
 * Turns clicks and death events into one of two outcomes, a swim-out that completes the stage or a
 * failure. StartLevel registers for clicks and ends the prologue at once, StartMainScene sets the
 * fish up and listens for deaths, and from then on a click asks the fish whether they can move.
 * The event handlers form chains: each stops its own subscription first, then starts the next clip
 * or reports the result. m_isFail and m_swimOut are shared by these paths so that later clicks
 * cannot choose a second outcome.
 */
#include "fishlevels/smartphone/LevelProcessorSmartPirania.h"

#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/FishPiraniaSmart.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorSmartPirania);

using namespace FishLevelScript;

void LevelProcessorSmartPirania::Awake() {
    // The cast is looked up among the children once; a fish that is not found leaves its Ref
    // empty, so the later code tests each one before use.
    m_fishGirl = GetComponentInChildren<FishGirl>(true);
    m_fishHero = GetComponentInChildren<FishHero>(true);
    m_fishPirania = GetComponentInChildren<FishPiraniaSmart>(true);
}

void LevelProcessorSmartPirania::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_swimOut = false;
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorSmartPirania>(this)](int n) {
            if (self) self->OnClickHandler(n);
        });
    CompleteProlog();
}

void LevelProcessorSmartPirania::StartMainScene() {
    if (FishHero* hero = m_fishHero.Get()) {
        // Subscribed before Setup, so a death raised from that moment on already has its handler.
        m_heroDeath.Start(hero, hero->OnDeathEvent, this, &LevelProcessorSmartPirania::OnHeroDeath);
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
    } else {
        Log::Error("LEVEL PROCESSOR SMART PIRANIA: no hero fish among the processor's children");
    }
    if (FishGirl* girl = m_fishGirl.Get()) {
        girl->Setup();
        girl->SetAnimation("girl_fish_idle", true);
        girl->SetStartPosition();
    }
    if (FishPiraniaSmart* p = m_fishPirania.Get()) {
        m_piraniaDeath.Start(p, p->OnDeathEvent, this, &LevelProcessorSmartPirania::OnPiraniaDeath);
        p->Setup();
        p->SetAnimation("piranha_idle", true);
        p->SetStartPosition();
    }
    SetTutorialSettings();
}

void LevelProcessorSmartPirania::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    LevelProcessorBase::OnClickHandler(n);
    // Re-arming comes before the outcome check, so the handler waits for the user again even after
    // a click that changes nothing.
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    // Once the hero swims out or the level fails the outcome is decided: later clicks ask nobody.
    if (m_isFail || m_swimOut) return;
    FishPiraniaSmart* pirania = m_fishPirania.Get();
    FishHero* hero = m_fishHero.Get();
    if (pirania && pirania->CanMoveToNext()) {
        pirania->DisableStars();
        pirania->SetAnimation("piranha_fight", true);
        if (hero) hero->SetAnimation("fish_idle_horror", true);
        if (FishGirl* girl = m_fishGirl.Get()) girl->SetAnimation("girl_fish_horror_sweat", true);
        WaitAndFail();
    } else if (hero && hero->CanMoveToNext()) {
        DoFishesGoOut();
    }
}

void LevelProcessorSmartPirania::DoFishesGoOut() {
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    // Set before the hero moves, so clicks made during the swim return early in OnClickHandler.
    m_swimOut = true;
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    StopBubbleAnimation();
    m_heroPath.Start(hero, hero->OnCompletePathEvent, this, &LevelProcessorSmartPirania::OnHeroPathComplete);
    hero->SetAnimation(kClipSwimming, true);
    hero->Move();
}

void LevelProcessorSmartPirania::OnHeroPathComplete() {
    m_heroPath.Stop();
    CompleteStage();
}

void LevelProcessorSmartPirania::OnPiraniaDeath() {
    m_piraniaDeath.Stop();
    FishPiraniaSmart* p = m_fishPirania.Get();
    if (!p) return;
    m_piraniaClip.Start(p, p->OnCompleteAnimationEvent, this, &LevelProcessorSmartPirania::OnPiraniaDeathClipComplete);
    p->SetAnimation("piranha_death_lava", false);
    FishFx::PlaySoundMisc("shark_trap2");
}

void LevelProcessorSmartPirania::OnPiraniaDeathClipComplete() {
    m_piraniaClip.Stop();
    if (FishPiraniaSmart* p = m_fishPirania.Get())
        if (DeathFishDetector* d = p->DeathDetector()) {
            // The body stays in the physics while the death clip plays and is taken out only here,
            // at its end.
            d->DisableRigidbody();
            d->DisableColliders();
        }
}

void LevelProcessorSmartPirania::OnHeroDeath() {
    m_heroDeath.Stop();
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    hero->StopMove();
    m_heroClip.Start(hero, hero->OnCompleteAnimationEvent, this, &LevelProcessorSmartPirania::OnHeroDeathClipComplete);
    hero->SetAnimation(kClipDeathLava, false);
}

void LevelProcessorSmartPirania::OnHeroDeathClipComplete() {
    m_heroClip.Stop();
    // m_heroClip is already stopped, so the looping clip cannot bring control back into this
    // handler.
    if (FishHero* hero = m_fishHero.Get()) hero->SetAnimation(kClipDeathLavaIdle, true);
    WaitAndFail();
}

void LevelProcessorSmartPirania::WaitAndFail() {
    // Both the piranha's attack and the hero's death end here; only the first to arrive is passed
    // on to the base.
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorSmartPirania::Clear() {
    StopAllCoroutines();
    m_isFail = false;
}

}  // namespace tp
