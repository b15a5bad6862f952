/*
 * Runs a level in which two opened valves must bring a key to the hero, who carries it to a locked
 * door. Each finished valve move recounts the open valves, and two open ones start a timed wait
 * that fails the hero unless the key is picked up. The key reaching the lock starts the turn,
 * which opens the door and sends the hero out; a poll can also send it once the exit is free. The
 * balcony, a death and an expired wait share FailHero, where m_isFail lets one fail sequence
 * start. StartLevel resets the outcome flags and StartMainScene then connects the valves and the
 * key.
 */
#include "fishlevels/keyarc/LevelProcessorKeyArc.h"

#include <cmath>

#include "core/levels/UserRoundMovableValve.h"
#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/WaterColliderMover.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorKeyArc);

using namespace FishLevelScript;

// Three legs of a third of a second at 270 degrees a second: up to 90, back to 0 and up to 90
// again. At t = 0.5 the middle leg gives 90 - 270 * (1/6) = 45. The argument is meant to run from
// 0 to 1; beyond that the last leg keeps rising.
float LevelProcessorKeyArc::LockAngle(float t) {
    constexpr float third = 1.0f / 3.0f;
    if (t < third) return 270.0f * t;
    if (t < 2.0f * third) return 90.0f - 270.0f * (t - third);
    return 270.0f * (t - 2.0f * third);
}

// Open means that the pivot rests within half a degree of endAngle. Without a pivot there is no
// angle to measure, so the valve's own closed state decides.
bool LevelProcessorKeyArc::RoundValveOpen(const UserRoundMovableValve& valve) {
    Transform* pivot = valve.pivot.Get();
    if (!pivot) return !valve.IsClosed();
    float now = UserRoundMovableValve::NormalizedAngle(pivot->LocalRotation());
    float open = UserRoundMovableValve::NormalizedAngle(valve.endAngle);
    float d = std::fabs(now - open);
    // Takes the shorter way round the circle: with the open end at 0 and the pivot at 359.8, d is
    // 359.8 but the distance is 0.2, so the valve counts as open.
    return std::fmin(d, 360.0f - d) < 0.5f;
}

void LevelProcessorKeyArc::Fields(FieldReader& f) {
    f("cameraMain", cameraMain);
    f("fishHero", fishHero);
    f("movableValve", movableValve);
    f("movableValve2", movableValve2);
    f("keyOnShelf", keyOnShelf);
    f("keyInHands", keyInHands);
    f("balcony", balcony);
    f("doorLock", doorLock);
    f("doorClosed", doorClosed);
    f("doorOpened", doorOpened);
}

// Adds or removes the valve, key and balcony handlers as one group. The flag makes a repeated call
// with the same value do nothing, so a restarted main scene does not get each event twice.
void LevelProcessorKeyArc::Subscribe(bool on) {
    if (on == m_subscribed) return;
    m_subscribed = on;
    UserRoundMovableValve* pin = movableValve.Get();
    WaterColliderMover* gate = movableValve2.Get();
    FishHeroDetector* shelf = keyOnShelf.Get();
    KeyTrigger* key = keyInHands.Get();
    CollisionTrigger* ledge = balcony.Get();
    if (on) {
        if (pin) pin->OnCompleteMoveEvent.Add(this, &LevelProcessorKeyArc::OnValveMoved);
        if (gate) gate->OnCompleteMoveEvent.Add(this, &LevelProcessorKeyArc::OnValveMoved);
        if (key) key->OnKeyTriggerLockEvent.Add(this, &LevelProcessorKeyArc::OnKeyInLock);
        if (shelf) shelf->OnHeroDetectorEvent.Add(this, &LevelProcessorKeyArc::OnKeyPickUp);
        if (ledge) ledge->OnTriggerEvent.Add(this, &LevelProcessorKeyArc::OnBalcony);
    } else {
        if (pin) pin->OnCompleteMoveEvent.Remove(this, &LevelProcessorKeyArc::OnValveMoved);
        if (gate) gate->OnCompleteMoveEvent.Remove(this, &LevelProcessorKeyArc::OnValveMoved);
        if (key) key->OnKeyTriggerLockEvent.Remove(this, &LevelProcessorKeyArc::OnKeyInLock);
        if (shelf) shelf->OnHeroDetectorEvent.Remove(this, &LevelProcessorKeyArc::OnKeyPickUp);
        if (ledge) ledge->OnTriggerEvent.Remove(this, &LevelProcessorKeyArc::OnBalcony);
    }
}

void LevelProcessorKeyArc::OnDestroy() {
    Subscribe(false);
    // The touch, death and path handlers come and go at other times than the group, so each has
    // its own flag.
    if (m_touchHeard)
        if (auto* pin = movableValve.Get()) pin->OnCompleteTouchEvent.Remove(this, &LevelProcessorKeyArc::OnPinTouchComplete);
    if (FishHero* hero = fishHero.Get()) {
        if (m_deathHeard) hero->OnDeathEvent.Remove(this, &LevelProcessorKeyArc::OnHeroDeath);
        if (m_pathHeard) hero->OnCompletePathEvent.Remove(this, &LevelProcessorKeyArc::OnCompletePath);
    }
}

void LevelProcessorKeyArc::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_keyMetFish = false;
    if (auto* h = m_userHandler.Get()) {
        // Levels of this type drop the click handlers; other types, and a start without settings,
        // register them.
        if (ls && ls->LevelType == LevelSettings::eLevelType::CirclesOver)
            h->UnRegisterHandlers();
        else
            h->RegisterHandlers([self = Ref<LevelProcessorKeyArc>(this)](int n) {
                if (self) self->OnClickHandler(n);
            });
    }
    HideProgressBar();
    if (FishHero* hero = fishHero.Get()) {
        // A replay calls StartLevel again on the same hero, so the flag keeps one death from being
        // handled twice.
        if (!m_deathHeard) {
            hero->OnDeathEvent.Add(this, &LevelProcessorKeyArc::OnHeroDeath);
            m_deathHeard = true;
        }
        hero->Setup();
        hero->SetAnimation(kClipWaiting, true);
        hero->SetStartPosition();
    } else {
        Log::Error("LEVEL PROCESSOR KEY ARC: no hero fish in the scene");
    }
    CompleteProlog();
}

void LevelProcessorKeyArc::StartMainScene() {
    if (auto* cam = cameraMain.Get()) cam->SetEnabled(true);
    StartCoroutine(CheckFreePass());
    if (auto* pin = movableValve.Get(); pin && !m_touchHeard) {
        pin->OnCompleteTouchEvent.Add(this, &LevelProcessorKeyArc::OnPinTouchComplete);
        m_touchHeard = true;
    }
    // Zeroed before the handlers are connected, so a count from an earlier run is not carried
    // over.
    m_valveCounter = 0;
    Subscribe(true);
    if (FishHero* hero = fishHero.Get())
        if (DeathFishDetector* d = hero->DeathDetector()) d->SetIsKinematicDeath(true);
    SetTutorialSettings();
}

// One-shot: it drops its own subscription, and clearing the flag lets a later StartMainScene add
// it again.
void LevelProcessorKeyArc::OnPinTouchComplete() {
    if (auto* pin = movableValve.Get()) pin->OnCompleteTouchEvent.Remove(this, &LevelProcessorKeyArc::OnPinTouchComplete);
    m_touchHeard = false;
}

void LevelProcessorKeyArc::OnValveMoved() {
    // Only valves that stand open count: a pin that turned back to its closed end has finished a
    // move too, and must not start the key's wait while the key is still held.
    int open = 0;
    if (UserRoundMovableValve* pin = movableValve.Get(); pin && RoundValveOpen(*pin)) ++open;
    if (WaterColliderMover* gate = movableValve2.Get(); gate && !gate->IsClosed()) ++open;
    // The count is taken afresh, not added to, so one valve finishing two moves cannot pass for
    // two open valves.
    m_valveCounter = open;
    // Each completed move with both valves open starts another wait. They may overlap: the key
    // ends them all, and the first to expire sets m_isFail, so a later one starts no second fail
    // sequence.
    if (m_valveCounter >= 2) StartCoroutine(WaitKeyMeetFish());
}

Task LevelProcessorKeyArc::WaitKeyMeetFish() {
    float waited = 0.0f;
    while (true) {
        co_await NextFrame();
        // The key is checked before time is added, so a pick-up wins even on the frame that would
        // have crossed the limit.
        if (m_keyMetFish) co_return;
        waited += Time::DeltaTime();
        if (waited > kKeyWait) {
            Log::Info("LEVEL PROCESSOR KEY ARC: Key not met Fish!");
            FailHero();
            co_return;
        }
    }
}

void LevelProcessorKeyArc::OnKeyPickUp() {
    Log::Info("Key triggered hero");
    // Set first, since this flag is what the running waits look at on their next frame.
    m_keyMetFish = true;
    FishHero* hero = fishHero.Get();
    if (hero) hero->MoveToFreePoint();
    // The shelf key is hidden and the carried one shown in the same call, so the key seems to pass
    // from one to the other.
    if (auto* shelf = keyOnShelf.Get()) shelf->GetGameObject()->SetActive(false);
    if (auto* key = keyInHands.Get()) key->GetGameObject()->SetActive(true);
    if (hero) hero->SetAnimation("fish_swimming_item_hands", true);  // swims holding the key
}

void LevelProcessorKeyArc::OnKeyInLock() {
    Log::Info("Key triggered lock");
    StartCoroutine(OpenDoor());
}

Task LevelProcessorKeyArc::OpenDoor() {
    float t = 0.0f;
    // Time is added after each frame, so the first pose is drawn at angle 0. LockAngle takes plain
    // seconds, which ties its curve to the length of this loop.
    while (t < kTurnTime) {
        m_keyAngle = LockAngle(t);
        // Fetched again on each pass, because the key may be destroyed while the coroutine is
        // suspended.
        if (auto* key = keyInHands.Get()) {
            // A turn about x, as the front view shows it: the key's height follows the cosine.
            Transform* kt = key->GetTransform();
            float c = std::cos(m_keyAngle * Mathf::Deg2Rad);
            // At 45 degrees the height is about 0.71. Near 90 degrees the cosine falls to 0, and
            // the floor of 0.05 leaves a thin edge instead of a zero scale.
            kt->SetLocalScale({kt->LocalScale().x, std::fabs(c) < 0.05f ? 0.05f : std::fabs(c)});
        }
        co_await NextFrame();
        t += Time::DeltaTime();
    }
    if (auto* go = doorLock.Get()) go->SetActive(false);
    // The closed door goes before DoFishesGoOut below, so it no longer bars the way when the hero
    // is told to move.
    if (auto* go = doorClosed.Get()) go->SetActive(false);
    if (auto* go = doorOpened.Get()) go->SetActive(true);
    if (auto* key = keyInHands.Get()) key->GetGameObject()->SetActive(false);
    if (FishHero* hero = fishHero.Get()) hero->SetAnimation(kClipWaiting, true);
    DoFishesGoOut();
}

void LevelProcessorKeyArc::OnBalcony() {
    Log::Info("Key triggered balcony");
    FailHero();
}

void LevelProcessorKeyArc::OnHeroDeath() {
    Log::Info("Death!");
    FailHero();
}

// Can run more than once in an attempt, for instance for the balcony and then a death. The clip
// and the stop are simply repeated, while WaitAndFail ignores the later calls.
void LevelProcessorKeyArc::FailHero() {
    if (FishHero* hero = fishHero.Get()) {
        hero->SetAnimation(kClipStuck, true);
        hero->StopMove();
    }
    WaitAndFail();
}

// Looks once a second and stops for good after sending the hero out, or as soon as the level has
// failed or the hero is dead or gone.
Task LevelProcessorKeyArc::CheckFreePass() {
    while (true) {
        co_await WaitForSeconds(1.0);
        FishHero* hero = fishHero.Get();
        if (m_isFail || !hero || hero->IsDead()) co_return;
        if (hero->CheckIfExitFree()) {
            DoFishesGoOut();
            co_return;
        }
    }
}

void LevelProcessorKeyArc::DoFishesGoOut() {
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    BeginFinalAnimation();
    ProgressBarAction(true);
    StopBubbleAnimation();
    // Both the poll and OpenDoor lead here, so the flag keeps the stage from being completed twice
    // by one finished path. The handler is added before the move starts, so the end of the path
    // cannot be missed.
    if (!m_pathHeard) {
        hero->OnCompletePathEvent.Add(this, &LevelProcessorKeyArc::OnCompletePath);
        m_pathHeard = true;
    }
    hero->SetAnimation(kClipSwimming, true);
    hero->MoveToFreePoint();
}

void LevelProcessorKeyArc::OnCompletePath() {
    FishHero* hero = fishHero.Get();
    if (hero) hero->OnCompletePathEvent.Remove(this, &LevelProcessorKeyArc::OnCompletePath);
    m_pathHeard = false;
    // A path that ends with a dead hero does not complete the stage.
    if (hero && !hero->IsDead()) CompleteStage();
}

void LevelProcessorKeyArc::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    // After a failure the click is logged but the handler is not set waiting again, so the
    // player's input is not renewed.
    if (m_isFail) return;
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
}

// Only the round pin loses its drag here; the sliding gate is left as it is.
void LevelProcessorKeyArc::Deactivate() {
    if (auto* pin = movableValve.Get()) pin->SetCanDrag(false);
}

void LevelProcessorKeyArc::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

// Ends the poll, the waits and a running door turn. The key flag is reset by the next StartLevel
// and the valve count by StartMainScene, while event subscriptions last until OnDestroy.
void LevelProcessorKeyArc::Clear() {
    StopAllCoroutines();
    m_isFail = false;
}

}  // namespace tp
