/*
 * Runs the level as a chain of events. StartLevel clears the fail flags and routes the player's
 * clicks here; StartMainScene then places the fish, subscribes to path ends and detector meetings,
 * and starts the poll that sends the hero on. A click releases the piranhas whose way is open, and
 * OnMeetEnemies turns a touch into a catch or a fight. Once a catch has set the fail flags, later
 * clicks and meetings are ignored.
 */
#include "fishlevels/twopirania/LevelProcessorTwoPiraniaAndNoMask.h"

#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/FishRays.h"
#include "fishlevels/twopirania/PiraniaFight.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorTwoPiraniaAndNoMask);

using namespace FishLevelScript;

void LevelProcessorTwoPiraniaAndNoMask::Fields(FieldReader& f) {
    f("piraniaTop", piraniaTop);
    f("piraniaBottom", piraniaBottom);
}

void LevelProcessorTwoPiraniaAndNoMask::Awake() {
    LevelProcessorBase::Awake();
    fishHero = GetComponentInChildren<FishHero>(true);
}

void LevelProcessorTwoPiraniaAndNoMask::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isFailAnimation = false;
    // The lambda holds a Ref and tests it on each click, so a click that comes after the processor
    // is gone does nothing.
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorTwoPiraniaAndNoMask>(this)](int n) {
            if (self) self->OnClickHandler(n);
        });
    CompleteProlog();
}

void LevelProcessorTwoPiraniaAndNoMask::StartMainScene() {
    if (FishHero* hero = fishHero.Get()) {
        hero->Setup();
        hero->SetStartPosition();
        hero->SetAnimation(kClipWaiting, true);
        m_heroPath.Start(hero, hero->OnCompletePathEvent, this, &LevelProcessorTwoPiraniaAndNoMask::OnHeroPathComplete);
        heroEnemyDetector = hero->GetComponentInChildren<EnemyDetector>(true);
        if (EnemyDetector* d = heroEnemyDetector.Get())
            m_heroMeet.Start(d, d->OnMeetEnemyEvent, this, &LevelProcessorTwoPiraniaAndNoMask::OnMeetEnemies);
        StartCoroutine(CheckFreePath());
    } else {
        Log::Error("LEVEL PROCESSOR TWO PIRANIA AND NO MASK: no hero fish among the processor's children");
    }
    auto setup = [this](FishPirania* p, Ref<EnemyDetector>& detector, Subscription<Transform*, Transform*>& meet) {
        if (!p) return;
        p->Setup();
        p->SetStartPosition();
        p->SetAnimation("piranha_idle", true);
        detector = p->GetComponentInChildren<EnemyDetector>(true);
        if (EnemyDetector* d = detector.Get())
            meet.Start(d, d->OnMeetEnemyEvent, this, &LevelProcessorTwoPiraniaAndNoMask::OnMeetEnemies);
    };
    setup(piraniaTop.Get(), piraniaTopEnemyDetector, m_topMeet);
    setup(piraniaBottom.Get(), piraniaBottomEnemyDetector, m_bottomMeet);
    SetTutorialSettings();
}

// Polls the hero's way. The hero is fetched again after each wait because it may be gone by then,
// and a missing or dead hero ends the loop. A catch ends it from outside, through
// StopAllCoroutines.
Task LevelProcessorTwoPiraniaAndNoMask::CheckFreePath() {
    while (true) {
        co_await WaitForSeconds(kPollPeriod);
        FishHero* hero = fishHero.Get();
        if (!hero || hero->IsDead()) co_return;
        if (hero->CanMoveToNext()) {
            StopBubbleAnimation();
            hero->SetAnimation(kClipSwimming, true);
            hero->MoveToFreePoint();
        }
    }
}

// A piranha that is gone or cannot move on is left as it is. The subscription comes before Move,
// so a path end raised during Move is still heard.
void LevelProcessorTwoPiraniaAndNoMask::Release(FishPirania* p, Subscription<>& path,
                                                void (LevelProcessorTwoPiraniaAndNoMask::*onEnd)()) {
    if (!p || !p->CanMoveToNext()) return;
    path.Start(p, p->OnCompletePathEvent, this, onEnd);
    p->Move();
    p->SetAnimation("piranha_swimming", true);
}

// The handle number does not pick a piranha: both are tried on each click, and CanMoveToNext
// decides which one goes. Once the hero is caught, the click stops before the base class and the
// user handler hear of it.
void LevelProcessorTwoPiraniaAndNoMask::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    if (m_isFail || m_isFailAnimation) return;
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    Release(piraniaTop.Get(), m_topPath, &LevelProcessorTwoPiraniaAndNoMask::OnTopPathComplete);
    Release(piraniaBottom.Get(), m_bottomPath, &LevelProcessorTwoPiraniaAndNoMask::OnBottomPathComplete);
}

// Reaching the end is no outcome in this level: the piranha idles there, and its detector goes on
// reporting.
void LevelProcessorTwoPiraniaAndNoMask::OnTopPathComplete() {
    m_topPath.Stop();
    if (FishPirania* p = piraniaTop.Get()) p->SetAnimation("piranha_idle", true);
}

void LevelProcessorTwoPiraniaAndNoMask::OnBottomPathComplete() {
    m_bottomPath.Stop();
    if (FishPirania* p = piraniaBottom.Get()) p->SetAnimation("piranha_idle", true);
}

bool LevelProcessorTwoPiraniaAndNoMask::WayBetweenFree(Vec2 hero, Vec2 pirania) {
    Vec2 d = pirania - hero;
    float length = d.Length();
    // Two fish at the same spot would mean a division by zero; a zero direction stands in.
    Vec2 dir = length > 1e-5f ? d / length : Vec2{};
    // rfind at position 0 matches only a prefix: HandleGlass blocks, GlassHandle does not. With
    // the hero at (1.2, 0) and the piranha at (2, 0) the ray is 0.8 long, so a wall at x = 1.6
    // lies on it.
    for (Collider2D* hit : FishRays::RaycastAll(hero, dir, length))
        if (hit->GetGameObject()->Name().rfind("Handle", 0) == 0) return false;
    return true;
}

// Receives the meetings of all three detectors, with hero and piranha in either order.
void LevelProcessorTwoPiraniaAndNoMask::OnMeetEnemies(Transform* a, Transform* b) {
    if (!a || !b) return;
    Log::Info("LEVEL PROCESSOR: On Meet fishes: fish1: " + a->GetGameObject()->Name() +
              ", fish2: " + b->GetGameObject()->Name());
    if (m_isFail || m_isFailAnimation) return;
    const std::string& ta = a->GetGameObject()->Tag();
    const std::string& tb = b->GetGameObject()->Tag();
    if ((ta == "hero" && tb == "pirania") || (ta == "pirania" && tb == "hero")) {
        FishHero* hero = GetFish<FishHero>(a, b);
        FishPirania* pirania = GetFish<FishPirania>(a, b);
        if (!hero || !pirania || hero->IsDead() || pirania->IsDead()) return;
        Vec2 hp = hero->GetTransform()->Position();
        if (!WayBetweenFree(hp, pirania->GetTransform()->Position())) return;
        m_isFailAnimation = true;
        // Ends CheckFreePath, which could otherwise send the hero swimming again after the catch.
        // It precedes WaitAndFail, so whatever that starts is not cut off.
        StopAllCoroutines();
        pirania->TurnFish(hp);
        pirania->StopMove();
        pirania->SetAnimation("piranha_fight", true);
        hero->StopMove();
        hero->SetAnimation("fish_idle_horror", true);
        WaitAndFail();
    } else if (ta == "pirania" && tb == "pirania") {
        FishPirania* pa = a->GetGameObject()->GetComponentInParent<FishPirania>(true);
        FishPirania* pb = b->GetGameObject()->GetComponentInParent<FishPirania>(true);
        // A detector that touches its own piranha's body is no meeting of two.
        if (!pa || !pb || pa == pb) return;
        // Both piranhas' detectors may report the same meeting; the fighters' own InFight flags
        // turn the second report away.
        if (pa->IsDead() || pb->IsDead() || pa->InFight() || pb->InFight()) return;
        StartFight();
    }
}

// Acts on the two piranha fields rather than on the pair that was reported, and needs both. The
// fish are stopped before SpawnSmoke reads their positions, so the smoke sits where they fight.
void LevelProcessorTwoPiraniaAndNoMask::StartFight() {
    Log::Info("LEVEL PROCESSOR: Start Fight!");
    if (m_inFight) return;
    FishPirania* top = piraniaTop.Get();
    FishPirania* bottom = piraniaBottom.Get();
    if (!top || !bottom) return;
    m_inFight = true;
    top->SetInFight(true);
    bottom->SetInFight(true);
    bottom->TurnFish(top->GetTransform()->Position());
    bottom->StopMove();
    bottom->SetAnimation("piranha_fight", true);
    top->TurnFish(bottom->GetTransform()->Position());
    top->StopMove();
    top->SetAnimation("piranha_fight", true);
    PiraniaFight::SpawnSmoke(top, bottom);
    StartCoroutine(WaitFighting());
}

Task LevelProcessorTwoPiraniaAndNoMask::WaitFighting() {
    co_await WaitForSeconds(PiraniaFight::kFightTime);
    m_topMeet.Stop();
    m_bottomMeet.Stop();
    // Either fighter may have gone meanwhile: each is looked up again.
    FishPirania* top = piraniaTop.Get();
    FishPirania* bottom = piraniaBottom.Get();
    // Subscribed before the clip is set, so its end cannot be missed.
    if (top) m_topClip.Start(top, top->OnCompleteAnimationEvent, this, &LevelProcessorTwoPiraniaAndNoMask::OnTopDeathClip);
    if (top) top->SetAnimation("piranha_death_crush", false);
    if (bottom) bottom->SetAnimation("piranha_death_crush", false);
    if (top) top->DoDeath();
    if (bottom) bottom->DoDeath();
    m_inFight = false;
}

void LevelProcessorTwoPiraniaAndNoMask::OnTopDeathClip() {
    m_topClip.Stop();
    if (FishPirania* top = piraniaTop.Get()) top->DoFadeIn();
    if (FishPirania* bottom = piraniaBottom.Get()) bottom->DoFadeIn();
}

void LevelProcessorTwoPiraniaAndNoMask::OnHeroPathComplete() {
    m_heroPath.Stop();
    BeginFinalAnimation();
    CompleteStage();
}

// Shares its name with the base method, hence the qualified call: an unqualified one would come
// back here and return at the m_isFail test. That flag lets the base run once until StartLevel or
// Clear resets it.
void LevelProcessorTwoPiraniaAndNoMask::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorTwoPiraniaAndNoMask::Clear() {
    StopAllCoroutines();
    m_isFail = false;
    m_isFailAnimation = false;
}

}  // namespace tp
