/*
 * Runs two levels in which a piranha threatens the hero and a caught mask decides the outcome. In
 * the first class two coroutines share m_inAnimation: CheckFreePass steps the hero along, while
 * PiraniaCheckHero casts a ray at it and settles the level at first sight. The second class does
 * not poll; a click settles it once the piranha can move. In both, the mask kills the piranha and
 * the hero swims out to CompleteStage, while a missing mask or the hero's death leads to
 * WaitAndFail. StartLevel resets the flags and comes before StartMainScene.
 */
#include "fishlevels/mask/LevelProcessorPiraniaAndScaryMask.h"

#include "core/levels/LevelUi.h"
#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/FishRays.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorPiraniaAndScaryMask);
TP_REGISTER_COMPONENT(LevelProcessorPiraniaAndScaryMaskOld);

using namespace FishLevelScript;

namespace {
constexpr const char* kPiraniaIdle = "piranha_idle";
constexpr const char* kPiraniaFunk = "piranha_funk";
constexpr const char* kPiraniaFight = "piranha_fight";
constexpr const char* kPiraniaCrush = "piranha_death_crush";
constexpr const char* kHeroHorror = "fish_idle_horror";

// False for a missing hero, a hero without a detector and a detector that has caught nothing.
bool HoldsMask(FishHero* hero) {
    MaskDetector* mask = hero ? hero->GetMaskDetector() : nullptr;
    return mask && mask->CatchedMask();
}
}  // namespace

// --- The stepping mask level ---------------------------------------------------------------------

void LevelProcessorPiraniaAndScaryMask::Fields(FieldReader& f) {
    f("fishHero", fishHero);
    f("fishPirania", fishPirania);
}

// The flags mirror the live subscriptions, so a listener that has already taken itself off is not
// removed again.
void LevelProcessorPiraniaAndScaryMask::OnDestroy() {
    if (FishHero* hero = fishHero.Get()) {
        if (m_deathHeard) hero->OnDeathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMask::OnHeroDeath);
        if (m_pathHeard) hero->OnCompletePathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMask::OnCompletePath);
        if (m_clipHeard) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPiraniaAndScaryMask::OnHeroDeathClip);
    }
}

void LevelProcessorPiraniaAndScaryMask::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_inAnimation = false;
    if (auto* h = m_userHandler.Get()) h->RegisterHandlers([self = Ref<LevelProcessorPiraniaAndScaryMask>(this)](int n) {
        if (self) self->OnClickHandler(n);
    });
    CompleteProlog();
}

void LevelProcessorPiraniaAndScaryMask::StartMainScene() {
    if (FishHero* hero = fishHero.Get()) {
        hero->Setup();
        // OnHeroDeath takes this listener off and Clear leaves it on, so the flag decides whether
        // a restarted level has to add it.
        if (!m_deathHeard) {
            hero->OnDeathEvent.Add(this, &LevelProcessorPiraniaAndScaryMask::OnHeroDeath);
            m_deathHeard = true;
        }
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
    } else {
        Log::Error("LEVEL PROCESSOR PIRANIA MASK: no hero fish in the scene");
    }
    if (FishPirania* pirania = fishPirania.Get()) {
        pirania->Setup();
        pirania->SetAnimation(kPiraniaIdle, true);
        pirania->SetStartPosition();
    }
    // The hero first moves after 1 s and the piranha first looks after 0.3 s, so a hero in sight
    // from the start is caught before it stirs.
    StartCoroutine(CheckFreePass());
    StartCoroutine(PiraniaCheckHero());
    SetTutorialSettings();
}

Task LevelProcessorPiraniaAndScaryMask::CheckFreePass() {
    co_await WaitForSeconds(1.0);
    while (true) {
        FishHero* hero = fishHero.Get();
        if (!hero || hero->IsDead()) co_return;
        // The loop waits here instead of returning, because DoFishesGoOut lowers m_inAnimation on
        // a win and this loop must then carry the hero to the exit. From sight to that moment
        // takes 1.0 + 0.5 = 1.5 s.
        if (m_inAnimation) {
            co_await NextFrame();
            continue;
        }
        hero->MoveToFreePoint();
        co_await WaitForSeconds(1.0);
    }
}

// The ray points at the hero but is kWatchDistance long, so a hero farther off is not seen. A hit
// tagged as the hero counts wherever it stands in the list.
bool LevelProcessorPiraniaAndScaryMask::SeesHero(Vec2 from, Vec2 to) {
    Vec2 d = to - from;
    float len = d.Length();
    // Two fish at the same spot give a zero direction instead of a division by zero.
    Vec2 dir = len < 0.00001f ? Vec2{} : d / len;
    for (Collider2D* c : FishRays::RaycastAll(from, dir, kWatchDistance))
        if (c && c->Tag() == "hero") return true;
    return false;
}

Task LevelProcessorPiraniaAndScaryMask::PiraniaCheckHero() {
    co_await WaitForSeconds(0.3);
    while (true) {
        FishHero* hero = fishHero.Get();
        FishPirania* pirania = fishPirania.Get();
        if (!hero || !pirania || hero->IsDead() || pirania->IsDead()) co_return;
        if (SeesHero(pirania->GetTransform()->Position(), hero->GetTransform()->Position())) {
            // Without the flag CheckFreePass would send the stopped hero on again within a second.
            // It also shuts out clicks.
            m_inAnimation = true;
            hero->StopMove();
            // The mask is judged once, at the moment of sight: the coroutine ends either way, so
            // catching the mask later changes nothing.
            if (HoldsMask(hero)) {
                pirania->SetAnimation(kPiraniaFunk, true);
                StartCoroutine(WaitPiraniaDeath());
                FishFx::SetCounterSpeed(1000.0f, 1.5f);
            } else {
                hero->SetAnimation(kHeroHorror, true);
                pirania->SetAnimation(kPiraniaFight, true);
                WaitAndFail();
            }
            co_return;
        }
        co_await WaitForSeconds(0.3);
    }
}

// Looks the piranha up again after each wait, as it may be gone by then; the hero swims out in
// either case. The crush clip gets 0.5 s before DoFadeIn.
Task LevelProcessorPiraniaAndScaryMask::WaitPiraniaDeath() {
    co_await WaitForSeconds(1.0);
    if (FishPirania* pirania = fishPirania.Get()) {
        pirania->DoDeath();
        pirania->SetAnimation(kPiraniaCrush, false);
    }
    co_await WaitForSeconds(0.5);
    if (FishPirania* pirania = fishPirania.Get()) pirania->DoFadeIn();
    DoFishesGoOut();
}

void LevelProcessorPiraniaAndScaryMask::DoFishesGoOut() {
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlow);
    StopBubbleAnimation();
    // This sets the hero going: CheckFreePass sees the flag down and calls MoveToFreePoint again,
    // so no move is started here.
    m_inAnimation = false;
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    hero->SetAnimation(kClipSwimming, true);
    if (!m_pathHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorPiraniaAndScaryMask::OnCompletePath);
        m_pathHeard = true;
    }
}

void LevelProcessorPiraniaAndScaryMask::OnCompletePath() {
    FishHero* hero = fishHero.Get();
    if (hero) hero->OnCompletePathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMask::OnCompletePath);
    m_pathHeard = false;
    // A hero that died on its way out has lost the level.
    if (!hero || hero->IsDead() || m_isFail) return;
    CompleteStage();
}

void LevelProcessorPiraniaAndScaryMask::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    if (m_isFail || m_inAnimation) return;
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
}

// First link of the death chain: the death clip plays once, its end calls OnHeroDeathClip, and
// that fails the level. m_inAnimation goes up because m_isFail is still false while the clip runs,
// and clicks must already stop.
void LevelProcessorPiraniaAndScaryMask::OnHeroDeath() {
    m_inAnimation = true;
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    hero->OnDeathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMask::OnHeroDeath);
    m_deathHeard = false;
    // The dead hero stops where it died: its navigator would otherwise carry it to the exit.
    hero->StopMove();
    if (!m_clipHeard) {
        hero->OnCompleteAnimationEvent.Add(this, &LevelProcessorPiraniaAndScaryMask::OnHeroDeathClip);
        m_clipHeard = true;
    }
    hero->SetAnimation(kClipDeathLava, false);
}

// The listener comes off before the looping idle clip starts, so that clip cannot bring control
// back here.
void LevelProcessorPiraniaAndScaryMask::OnHeroDeathClip() {
    FishHero* hero = fishHero.Get();
    if (hero) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPiraniaAndScaryMask::OnHeroDeathClip);
    m_clipHeard = false;
    if (hero) hero->SetAnimation(kClipDeathLavaIdle, true);
    WaitAndFail();
}

// Being seen without a mask and dying can both lead here; the flag lets the first through and
// drops the second.
void LevelProcessorPiraniaAndScaryMask::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

// Leaves the event listeners on; their flags keep a restarted level from adding them twice.
void LevelProcessorPiraniaAndScaryMask::Clear() {
    StopAllCoroutines();
    m_isFail = false;
    m_inAnimation = false;
}

// --- The older mask level ------------------------------------------------------------------------

void LevelProcessorPiraniaAndScaryMaskOld::Fields(FieldReader& f) {
    f("fishHero", fishHero);
    f("fishPirania", fishPirania);
}

void LevelProcessorPiraniaAndScaryMaskOld::OnDestroy() {
    if (FishHero* hero = fishHero.Get()) {
        if (m_deathHeard) hero->OnDeathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMaskOld::OnHeroDeath);
        if (m_pathHeard) hero->OnCompletePathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMaskOld::OnCompletePath);
        if (m_clipHeard) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPiraniaAndScaryMaskOld::OnHeroDeathClip);
    }
    // This listener sits on the piranha, so it is removed even when the hero is already gone.
    if (m_piraniaPathHeard)
        if (FishPirania* p = fishPirania.Get()) p->OnCompletePathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMaskOld::OnPiraniaArrived);
}

void LevelProcessorPiraniaAndScaryMaskOld::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isFailAnimation = false;
    m_isWinAnimation = false;
    if (auto* h = m_userHandler.Get()) h->RegisterHandlers([self = Ref<LevelProcessorPiraniaAndScaryMaskOld>(this)](int n) {
        if (self) self->OnClickHandler(n);
    });
    CompleteProlog();
}

// Starts no coroutine: from here on the level waits for a click or for the hero's death.
void LevelProcessorPiraniaAndScaryMaskOld::StartMainScene() {
    if (FishHero* hero = fishHero.Get()) {
        hero->Setup();
        if (!m_deathHeard) {
            hero->OnDeathEvent.Add(this, &LevelProcessorPiraniaAndScaryMaskOld::OnHeroDeath);
            m_deathHeard = true;
        }
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
    } else {
        Log::Error("LEVEL PROCESSOR PIRANIA MASK: no hero fish in the scene");
    }
    if (FishPirania* pirania = fishPirania.Get()) {
        pirania->Setup();
        pirania->SetAnimation(kPiraniaIdle, true);
        pirania->SetStartPosition();
    }
}

// While the piranha's way is blocked, a click is an ordinary move. Once it is free, a caught mask
// raises m_isWinAnimation and dooms the piranha; without one, m_isFailAnimation goes up and the
// piranha swims off to attack. Either flag shuts out further clicks, so the outcome is chosen
// once.
void LevelProcessorPiraniaAndScaryMaskOld::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    if (m_isFail || m_isFailAnimation || m_isWinAnimation) return;
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    FishPirania* pirania = fishPirania.Get();
    if (!pirania || !pirania->CanMoveToNext()) return;
    if (HoldsMask(fishHero.Get())) {
        m_isWinAnimation = true;
        pirania->SetAnimation(kPiraniaFunk, true);
        StartCoroutine(PiraniaDeath());
        return;
    }
    m_isFailAnimation = true;
    pirania->SetAnimation("piranha_swimming", true);
    if (!m_piraniaPathHeard) {
        pirania->OnCompletePathEvent.Add(this, &LevelProcessorPiraniaAndScaryMaskOld::OnPiraniaArrived);
        m_piraniaPathHeard = true;
    }
    pirania->Move();
}

// The fail waits for the piranha's arrival, not for the click, so its swim is seen before the
// fight.
void LevelProcessorPiraniaAndScaryMaskOld::OnPiraniaArrived() {
    FishPirania* pirania = fishPirania.Get();
    if (pirania) pirania->OnCompletePathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMaskOld::OnPiraniaArrived);
    m_piraniaPathHeard = false;
    if (pirania) pirania->SetAnimation(kPiraniaFight, true);
    if (FishHero* hero = fishHero.Get()) hero->SetAnimation(kHeroHorror, true);
    WaitAndFail();
}

// The piranha dies 1 s after the deciding click and the hero leaves at once, with no DoFadeIn in
// between.
Task LevelProcessorPiraniaAndScaryMaskOld::PiraniaDeath() {
    co_await WaitForSeconds(1.0);
    if (FishPirania* pirania = fishPirania.Get()) {
        pirania->DoDeath();
        pirania->SetAnimation(kPiraniaCrush, false);
    }
    DoFishesGoOut();
}

void LevelProcessorPiraniaAndScaryMaskOld::DoFishesGoOut() {
    BeginFinalAnimation();
    ProgressBarAction(true);
    StopBubbleAnimation();
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    hero->SetAnimation(kClipSwimming, true);
    if (!m_pathHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorPiraniaAndScaryMaskOld::OnCompletePath);
        m_pathHeard = true;
    }
    // No coroutine steps the hero in this level, so it has to be sent off directly.
    hero->Move();
}

void LevelProcessorPiraniaAndScaryMaskOld::OnCompletePath() {
    FishHero* hero = fishHero.Get();
    if (hero) hero->OnCompletePathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMaskOld::OnCompletePath);
    m_pathHeard = false;
    // A hero that died on its way out has lost the level.
    if (!hero || hero->IsDead() || m_isFail) return;
    CompleteStage();
}

// Follows the same chain as the stepping level: death clip, OnHeroDeathClip, fail. Here
// m_isFailAnimation keeps clicks out until m_isFail is set.
void LevelProcessorPiraniaAndScaryMaskOld::OnHeroDeath() {
    m_isFailAnimation = true;
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    hero->OnDeathEvent.Remove(this, &LevelProcessorPiraniaAndScaryMaskOld::OnHeroDeath);
    m_deathHeard = false;
    hero->StopMove();
    if (!m_clipHeard) {
        hero->OnCompleteAnimationEvent.Add(this, &LevelProcessorPiraniaAndScaryMaskOld::OnHeroDeathClip);
        m_clipHeard = true;
    }
    hero->SetAnimation(kClipDeathLava, false);
}

void LevelProcessorPiraniaAndScaryMaskOld::OnHeroDeathClip() {
    FishHero* hero = fishHero.Get();
    if (hero) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorPiraniaAndScaryMaskOld::OnHeroDeathClip);
    m_clipHeard = false;
    if (hero) hero->SetAnimation(kClipDeathLavaIdle, true);
    WaitAndFail();
}

void LevelProcessorPiraniaAndScaryMaskOld::WaitAndFail() {
    // The older level's fail sequence leaves the tutorial alone.
    if (m_isFail) return;
    m_isFail = true;
    BeginFinalAnimation();
    ProgressBarAction(false);
    StartCoroutine(FailSequence());
}

// The result shows 1 s after the fail and FailStage follows at 2 s. Clear stops the coroutine, so
// a level cleared in between does not reach FailStage.
Task LevelProcessorPiraniaAndScaryMaskOld::FailSequence() {
    co_await WaitForSeconds(1.0);
    LevelUi::ShowFailResult();
    co_await WaitForSeconds(1.0);
    FailStage();
}

// Both animation flags are lowered too, since either one left up would make OnClickHandler ignore
// clicks.
void LevelProcessorPiraniaAndScaryMaskOld::Clear() {
    StopAllCoroutines();
    m_isFail = false;
    m_isFailAnimation = false;
    m_isWinAnimation = false;
}

}  // namespace tp
