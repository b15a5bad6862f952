#pragma once
/// The key-and-arc level: the hero must fetch a key from a shelf and carry it to the lock of a
/// door. The player works two valves, a round pin dragged along an arc and a sliding handle; once
/// both stand open the key must reach the hero within 3 s. The hero then carries it, the key turns
/// in the lock for 1 s, the door opens and the hero swims out. The hero fails when the key comes
/// too late, when it is swept onto the balcony, or when it dies.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class Camera;
class CollisionTrigger;
class FishHero;
class FishHeroDetector;
class KeyTrigger;
class UserRoundMovableValve;
class WaterColliderMover;

class LevelProcessorKeyArc : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<Camera> cameraMain;
    Ref<FishHero> fishHero;
    Ref<UserRoundMovableValve> movableValve;
    Ref<WaterColliderMover> movableValve2;
    Ref<FishHeroDetector> keyOnShelf;
    Ref<KeyTrigger> keyInHands;
    Ref<CollisionTrigger> balcony;
    Ref<GameObject> doorLock;
    Ref<GameObject> doorClosed;
    Ref<GameObject> doorOpened;

    /// Seconds the key has, once both valves stand open, to reach the hero.
    static constexpr float kKeyWait = 3.0f;
    /// Seconds the key turns in the lock.
    static constexpr float kTurnTime = 1.0f;

    /// The key's angle (degrees about x) `t` seconds into its turn: 90° one way, back, and 90° again.
    static float LockAngle(float t);
    /// Whether the round pin's pivot rests at its open angle.
    static bool RoundValveOpen(const UserRoundMovableValve& valve);

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;
    void Deactivate() override;

    bool IsFail() const { return m_isFail; }
    bool KeyMetFish() const { return m_keyMetFish; }
    int ValveCounter() const { return m_valveCounter; }
    /// The carried key's rotation about x, as last set by the turn in the lock.
    float KeyAngle() const { return m_keyAngle; }

protected:
    void OnClickHandler(int handler) override;

private:
    void OnPinTouchComplete();
    void OnValveMoved();
    Task WaitKeyMeetFish();
    void OnKeyPickUp();
    void OnKeyInLock();
    void OnBalcony();
    void OnHeroDeath();
    Task OpenDoor();
    void FailHero();
    Task CheckFreePass();
    void DoFishesGoOut();
    void OnCompletePath();
    void WaitAndFail();
    void Subscribe(bool on);

    bool m_isFail = false;
    bool m_keyMetFish = false;
    int m_valveCounter = 0;
    float m_keyAngle = 0.0f;
    bool m_deathHeard = false;
    bool m_pathHeard = false;
    bool m_subscribed = false;
    bool m_touchHeard = false;
};

}  // namespace tp
