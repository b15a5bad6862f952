/*
 * Judges each opened handle at the moment of the click and ends the level in one of two ways. An
 * accepted click is recorded, then either starts the piranha's attack and the fail sequence, or
 * sends the hero along its path, whose end completes the stage. The hero's death is a second way
 * to fail, with its own clips, and both fail routes meet in WaitAndFail. Three result flags lock
 * out further clicks, and three heard flags track the listeners held on the hero.
 */
#include "fishlevels/piraniacross/LevelProcessorCityPiraniaCross.h"

#include <algorithm>

#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorCityPiraniaCross);

using namespace FishLevelScript;

// Both fish must already be below the processor when this runs, since they are looked up only
// here.
void LevelProcessorCityPiraniaCross::Awake() {
    m_fishHero = GetComponentInChildren<FishHero>(true);
    m_fishPirania = GetComponentInChildren<FishPirania>(true);
}

void LevelProcessorCityPiraniaCross::OnDestroy() {
    // Each heard flag is true exactly while its listener is attached, so only listeners really
    // held are removed.
    if (FishHero* hero = m_fishHero.Get()) {
        if (m_deathHeard) hero->OnDeathEvent.Remove(this, &LevelProcessorCityPiraniaCross::OnHeroDeath);
        if (m_pathHeard) hero->OnCompletePathEvent.Remove(this, &LevelProcessorCityPiraniaCross::OnCompletePath);
        if (m_clipHeard) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCityPiraniaCross::OnHeroDeathClip);
    }
}

void LevelProcessorCityPiraniaCross::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isFailAnimation = false;
    m_isWinAnimation = false;
    m_openedHandlers.clear();
    if (auto* h = m_userHandler.Get()) {
        // A CirclesOver level takes no handle clicks; a null ls counts as an ordinary level and
        // registers the callback.
        if (ls && ls->LevelType == LevelSettings::eLevelType::CirclesOver)
            h->UnRegisterHandlers();
        else
            h->RegisterHandlers([self = Ref<LevelProcessorCityPiraniaCross>(this)](int n) {
                // The callback tests a Ref instead of relying on a bare this, so a click that
                // finds the Ref empty is dropped.
                if (self) self->OnClickHandler(n);
            });
    }
    CompleteProlog();
}

void LevelProcessorCityPiraniaCross::StartMainScene() {
    if (FishHero* hero = m_fishHero.Get()) {
        // The flag keeps a repeated start of the main scene from adding the death listener twice.
        if (!m_deathHeard) {
            hero->OnDeathEvent.Add(this, &LevelProcessorCityPiraniaCross::OnHeroDeath);
            m_deathHeard = true;
        }
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
    } else {
        Log::Error("LEVEL PROCESSOR PIRANIA CROSS: no hero fish among the processor's children");
    }
    if (FishPirania* pirania = m_fishPirania.Get()) {
        pirania->Setup();
        pirania->SetAnimation("piranha_idle", true);
        pirania->SetStartPosition();
    }
    SetTutorialSettings();
}

bool LevelProcessorCityPiraniaCross::Opened(int n) const {
    return std::find(m_openedHandlers.begin(), m_openedHandlers.end(), n) != m_openedHandlers.end();
}

void LevelProcessorCityPiraniaCross::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    // Once an outcome is decided, a click is neither recorded nor re-arms the handler. With clicks
    // 0, 3, 2, 1 the third completes the pair 0 and 2, so 1 is ignored and the list stays 0, 3, 2.
    if (m_isFail || m_isFailAnimation || m_isWinAnimation) return;
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    m_openedHandlers.push_back(n);
    // The pairs are checked before the hero's way, so an attack wins when one click does both.
    // After 3, opening 1 frees the hero but also completes the pair 1 and 3, and path 1 is
    // attacked; opening 1 first lets the hero out at once.
    if (Opened(0) && Opened(2)) {
        Attack(0);
    } else if (Opened(1) && Opened(3)) {
        Attack(1);
    } else if (FishHero* hero = m_fishHero.Get(); hero && hero->CanMoveToNext()) {
        m_isWinAnimation = true;
        DoFishesGoOut();
    }
}

void LevelProcessorCityPiraniaCross::Attack(int path) {
    // Raised first so that later clicks are ignored. The fail sequence below starts in this same
    // call and does not wait for the piranha to arrive.
    m_isFailAnimation = true;
    if (FishPirania* pirania = m_fishPirania.Get()) {
        pirania->SetAnimation("piranha_fight", true);
        pirania->SetCustomNavigation(path);
        pirania->SetStartPosition();
        pirania->MoveToFreePoint();
    }
    if (FishHero* hero = m_fishHero.Get()) {
        hero->SetAnimation("fish_idle_horror", true);
        hero->StopMove();
    }
    WaitAndFail();
}

void LevelProcessorCityPiraniaCross::DoFishesGoOut() {
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    StopBubbleAnimation();
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    // Listening starts before the hero moves, so the end of the path cannot be missed.
    if (!m_pathHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorCityPiraniaCross::OnCompletePath);
        m_pathHeard = true;
    }
    hero->SetAnimation(kClipSwimming, true);
    hero->MoveToFreePoint();
}

void LevelProcessorCityPiraniaCross::OnCompletePath() {
    // The listener serves one arrival, so a later path end cannot complete the stage again.
    if (FishHero* hero = m_fishHero.Get()) hero->OnCompletePathEvent.Remove(this, &LevelProcessorCityPiraniaCross::OnCompletePath);
    m_pathHeard = false;
    CompleteStage();
}

void LevelProcessorCityPiraniaCross::OnHeroDeath() {
    FishHero* hero = m_fishHero.Get();
    if (!hero) return;
    hero->OnDeathEvent.Remove(this, &LevelProcessorCityPiraniaCross::OnHeroDeath);
    m_deathHeard = false;
    hero->StopMove();
    // The listener is in place before the death clip is set; the end of that clip then leads to
    // the idle clip and the fail.
    if (!m_clipHeard) {
        hero->OnCompleteAnimationEvent.Add(this, &LevelProcessorCityPiraniaCross::OnHeroDeathClip);
        m_clipHeard = true;
    }
    hero->SetAnimation(kClipDeathLava, false);
}

void LevelProcessorCityPiraniaCross::OnHeroDeathClip() {
    FishHero* hero = m_fishHero.Get();
    if (hero) hero->OnCompleteAnimationEvent.Remove(this, &LevelProcessorCityPiraniaCross::OnHeroDeathClip);
    m_clipHeard = false;
    if (hero) hero->SetAnimation(kClipDeathLavaIdle, true);
    WaitAndFail();
}

// Lets one failure through per level. When an attack has already failed the level and the hero
// then dies, the second call stops at m_isFail. The qualified call below is needed because this
// method hides the base one and would otherwise call itself.
void LevelProcessorCityPiraniaCross::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

// The heard flags stay as they are because the listeners are still attached; the opened handles
// are kept until StartLevel empties them.
void LevelProcessorCityPiraniaCross::Clear() {
    StopAllCoroutines();
    m_isFail = false;
    m_isFailAnimation = false;
    m_isWinAnimation = false;
}

}  // namespace tp
