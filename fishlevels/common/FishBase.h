#pragma once
/// Every moving character of the fish levels (the hero, the girl, sharks, the hog, piranhas, the
/// crab thief): ties together its skeletal animation (among its children), the DeathFishDetector
/// on its object and the waypoint navigator chosen in the scene. Level processors drive
/// characters only through this: clips, start position, moves, "is the way free", and the death,
/// path-end and clip-end events.
#include <string>
#include <vector>

#include "fishlevels/common/NavigationBase.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class DeathFishDetector;
class SkeletonAnimation;

class FishBase : public Component {
public:
    /// The death detector reported a deadly contact.
    Event<> OnDeathEvent;
    /// The navigator reported the end of its path.
    Event<> OnCompletePathEvent;
    /// The last non-looping clip set through SetAnimation completed.
    Event<> OnCompleteAnimationEvent;

    /// The navigator in use (may be empty).
    Ref<NavigationBase> navigation;
    /// Alternatives, selectable with SetCustomNavigation.
    std::vector<Ref<NavigationBase>> customNavigation;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsDead() const { return m_isDead; }
    void SetIsDead(bool dead) { m_isDead = dead; }
    DeathFishDetector* DeathDetector() const { return m_deathDetector.Get(); }
    SkeletonAnimation* Skeleton() const { return m_skeleton.Get(); }
    /// The clip set last.
    const std::string& AnimationCurrent() const { return m_animationCurrent; }

    /// Alive, path-end relay subscribed, body stopped.
    virtual void Setup();
    /// The navigator places the character at its path start.
    virtual void SetStartPosition();
    /// Sets the clip on track 0; a clip that does not loop reports its end by OnCompleteAnimationEvent.
    virtual void SetAnimation(const std::string& clip, bool loop);
    /// The detector's death report: dead, then OnDeathEvent.
    virtual void OnDeathCollision(Transform* killer);
    virtual void Move();
    virtual void MoveToFreePoint();
    virtual void StopMove();
    virtual bool IsMoving() const;
    /// False for a dead character or one without a navigator.
    virtual bool CanMoveToNext();
    virtual bool CheckIfExitFree();
    /// A processor's kill: dead, stopped, the detector dead without an event.
    virtual void DoDeath();
    bool CanMove();

    /// Turns about (negates the x scale).
    void TurnFish();
    /// Turns about when `target` lies behind the facing direction.
    void TurnFish(Vec2 target);
    /// Selects customNavigation[index]; an index beyond the list keeps the current navigator.
    void SetCustomNavigation(int index);

protected:
    void OnCompletePath();
    void OnAnimationComplete(const std::string& clip);

    /// Dims the drawn character while it is dead, whatever clip plays (a clip may be set after death).
    void ShowDead(bool dead);

    Ref<SkeletonAnimation> m_skeleton;
    Ref<DeathFishDetector> m_deathDetector;
    std::string m_animationCurrent;
    bool m_animationLoop = false;
    bool m_isDead = false;

private:
    Ref<NavigationBase> m_pathRelayOn;  // the navigator the path-end relay listens to
    bool m_clipRelayOn = false;
    bool m_shownDead = false;
    Color m_aliveColor = Color::White();
};

}  // namespace tp
