/*
 * Runs a level where the hero moves in two ways: a poll sends it along free stretches without any
 * announcement, and a click made while the exit is free announces the win and sends it out. The
 * end of the path completes the stage only after such a click, since that is what attaches the
 * listener. A death of the hero picks a clip by the killer's tag, and the end of that clip starts
 * the fail. The hog's death only melts the hog and the lava.
 */
#include "fishlevels/hog/LevelProcessorHogLava.h"

#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorHogLava);

using namespace FishLevelScript;

void LevelProcessorHogLava::Fields(FieldReader& f) {
    f("m_hogDeathDetector", m_hogDeathDetector);
    f("m_fishHeroDeathDetector", m_fishHeroDeathDetector);
    f("m_fishHero", m_fishHero);
    f("m_lava", m_lava);
}

// Each flag tells whether its listener is still attached, and a detector or hero that no longer
// exists is skipped.
void LevelProcessorHogLava::OnDestroy() {
    if (m_heroDeathHeard)
        if (auto* d = m_fishHeroDeathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &LevelProcessorHogLava::OnHeroDeath);
    if (m_hogDeathHeard)
        if (auto* d = m_hogDeathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &LevelProcessorHogLava::OnHogDeath);
    if (auto* hero = m_fishHero.Get()) {
        if (m_completionHeard) hero->OnCompletePathEvent.Remove(this, &LevelProcessorHogLava::OnCompletePath);
        if (m_deathClipHeard) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorHogLava::OnHeroDeathClipComplete);
    }
}

void LevelProcessorHogLava::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isFailAnimation = false;
    if (auto* h = m_userHandler.Get()) {
        if (ls && ls->LevelType == LevelSettings::eLevelType::CirclesOver)
            h->UnRegisterHandlers();
        else
            h->RegisterHandlers([self = Ref<LevelProcessorHogLava>(this)](int n) {
                // The Ref turns a click that arrives after the component is gone into nothing,
                // where a bare pointer would dangle.
                if (self) self->OnClickHandler(n);
            });
    }
    CompleteProlog();
}

void LevelProcessorHogLava::StartMainScene() {
    // The flag keeps a second call from adding the listener again, which would handle one death
    // twice.
    if (auto* d = m_fishHeroDeathDetector.Get(); d && !m_heroDeathHeard) {
        d->OnDeathCollisionEvent.Add(this, &LevelProcessorHogLava::OnHeroDeath);
        m_heroDeathHeard = true;
    }
    if (FishHero* hero = m_fishHero.Get()) {
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
        StartCoroutine(CheckFreePath());
    } else {
        // Without a hero there is no poll, but the hog's death is still listened for.
        Log::Error("LEVEL PROCESSOR HOG LAVA: no hero fish in the scene");
    }
    if (auto* d = m_hogDeathDetector.Get(); d && !m_hogDeathHeard) {
        d->OnDeathCollisionEvent.Add(this, &LevelProcessorHogLava::OnHogDeath);
        m_hogDeathHeard = true;
    }
    SetTutorialSettings();
}

// Unlike a one-shot poll it goes on after a move, so a hero that stopped before a shut stretch is
// sent on when that one opens. It ends when the hero is dead or gone, or when Clear stops it.
Task LevelProcessorHogLava::CheckFreePath() {
    while (true) {
        co_await WaitForSeconds(kPollPeriod);
        FishHero* hero = m_fishHero.Get();
        if (!hero || hero->IsDead()) co_return;
        if (hero->CanMoveToNext()) {
            StopBubbleAnimation();
            hero->SetAnimation(kClipSwimming, true);
            hero->MoveToFreePoint();
        }
    }
}

void LevelProcessorHogLava::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    LevelProcessorBase::OnClickHandler(n);
    // Re-armed before the exit is looked at, so a click that comes too early does not cost the
    // player the next one.
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    FishHero* hero = m_fishHero.Get();
    if (hero && hero->CheckIfExitFree()) DoFishesGoOut();
}

void LevelProcessorHogLava::DoFishesGoOut() {
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    // Attached before the move starts. The flag keeps a second click during the swim from
    // attaching it again, so the end of the path completes the stage once.
    if (!m_completionHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorHogLava::OnCompletePath);
        m_completionHeard = true;
    }
    hero->SetAnimation(kClipSwimming, true);
    hero->Move();
}

void LevelProcessorHogLava::OnCompletePath() {
    if (auto* hero = m_fishHero.Get()) hero->OnCompletePathEvent.Remove(this, &LevelProcessorHogLava::OnCompletePath);
    m_completionHeard = false;
    CompleteStage();
}

// Does not touch the fail flag, so the level goes on after the hog's death. With no killer given,
// the lava's own object is passed on, which is none of its drops.
void LevelProcessorHogLava::OnHogDeath(Transform* killer) {
    if (auto* d = m_hogDeathDetector.Get())
        if (auto* hog = d->GetGameObject()->GetComponent<FishHog>()) hog->DoLavaDeath();
    // The melt-down starts from the lava drop that touched the hog (the spawner falls back to
    // its first drop for anything that is not one of its drops).
    if (auto* lava = m_lava.Get()) lava->MeltDownLava(killer ? killer->GetGameObject() : lava->GetGameObject());
}

void LevelProcessorHogLava::OnHeroDeath(Transform* killer) {
    // As the other fish levels name their killers: the log is the only record of what killed the hero.
    Log::Info(std::string(kDeathLog) + (killer ? killer->GetGameObject()->Name() : std::string()));
    // Stops listening at the first report, so further drops touching the dead hero neither log
    // again nor restart the clip. The lowered flag lets a later StartMainScene attach the listener
    // anew.
    if (auto* d = m_fishHeroDeathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &LevelProcessorHogLava::OnHeroDeath);
    m_heroDeathHeard = false;
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    hero->StopMove();
    if (!m_deathClipHeard) {
        hero->OnCompleteAnimationEvent.Add(this, &LevelProcessorHogLava::OnHeroDeathClipComplete);
        m_deathClipHeard = true;
    }
    // Kept in a member because the handler for the end of the clip is not told the killer. The tag
    // "lava" gives the lava clips; any other, such as "big_stone" or the empty one of an unknown
    // killer, gives the crush clips.
    failTag = killer ? killer->GetGameObject()->Tag() : std::string();
    hero->SetAnimation(failTag == "lava" ? kClipDeathLava : kClipDeathCrush, false);
}

void LevelProcessorHogLava::OnHeroDeathClipComplete() {
    FishHero* hero = m_fishHero.Get();
    // Removed before the idle clip begins, so that clip cannot set off the fail again.
    if (hero) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorHogLava::OnHeroDeathClipComplete);
    m_deathClipHeard = false;
    if (hero) hero->SetAnimation(failTag == "lava" ? kClipDeathLavaIdle : kClipDeathCrushIdle, true);
    WaitAndFail();
}

// Guards the base's fail sequence, so it runs once until StartLevel or Clear lowers the flag.
void LevelProcessorHogLava::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

// Stops the poll but keeps the listeners and their flags, so the next StartMainScene adds only
// those that are not attached.
void LevelProcessorHogLava::Clear() {
    StopAllCoroutines();
    m_isFail = false;
    m_isFailAnimation = false;
}

}  // namespace tp
