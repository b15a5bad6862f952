#pragma once
/// Moves a fish through the glass-pipe maze along its corridor, cell by cell, as far as the cells
/// are correct: in from the left to the start cell (reporting the arrival), waiting in a cell while
/// the next one is not correct, cutting across corner pieces, facing its way, and reporting when
/// it has passed the last cell. The follower swims behind another fish at a distance.
///
/// Plain objects owned by the level processor, which calls Update every frame and UpdatePath
/// after every finished turn.
#include <memory>
#include <string>
#include <vector>

#include "minigames/pipes/PipeCell.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace tp {

class SkeletonAnimation;
class Transform;

class PipesNavigation {
public:
    PipesNavigation() = default;
    virtual ~PipesNavigation() = default;
    PipesNavigation(const PipesNavigation&) = delete;
    PipesNavigation& operator=(const PipesNavigation&) = delete;

    /// The fish has passed the last cell.
    Event<> OnCompletePathEvent;
    /// The fish has arrived at the first cell.
    Event<> OnReadyToStartEvent;

    /// Keeps the fish and the path, raises the speed by the path's length, puts the fish at the
    /// pre-start point and starts.
    virtual void Setup(Transform* fish, std::vector<Ref<PipeCell>> path);
    /// Not used by the level: the fish swims in with tweens (1 s, and 1 s more into a corner).
    virtual void MoveFishToStart();
    virtual Vec2 GetPreStartPosition() const;
    Vec2 GetStartPosition() const;
    virtual void Start();
    /// One frame of movement.
    virtual void Update();
    /// After a finished turn: a fish that is not on its way looks at the next cell again.
    void UpdatePath();

    float Speed() const { return m_speed; }
    bool IsActive() const { return m_active; }
    bool IsMoving() const { return m_moving; }
    int Iter() const { return m_iter; }
    Vec2 NextPosition() const { return m_nextPosition; }
    bool Waiting() const { return !m_next; }

protected:
    virtual void GetCornerEdge();
    virtual void GetNextPoint();
    virtual void SetAnimationIdle();
    virtual void SetAnimationSwim();
    void GetNextSuccess();
    void FlipFish();
    static void TurnFish(Transform* fish, Vec2 target);
    void SetClip(const char* clip);
    Transform* Fish() const { return m_fish.Get(); }

    Ref<Transform> m_fish;
    std::vector<Ref<PipeCell>> m_path;
    int m_iter = -1;
    bool m_active = false;
    float m_speed = 6.0f;
    float m_basePathLength = 6.0f;
    float m_speedPathMod = 5.0f;
    /// The cell the fish heads for; none while it waits.
    Ref<Transform> m_next;
    Vec2 m_nextPosition;
    Ref<SkeletonAnimation> m_skeleton;
    bool m_moving = false;
    bool m_reachingCornerEdge = false;
    Ref<PipeCell> m_pipeCurrent;
    /// Lets tween callbacks tell whether the navigator still exists.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class PipesNavigationGirl : public PipesNavigation {
public:
    Ref<Transform> m_hero;
    float m_distanceToTarget = 2.0f;

    void SetTarget(Transform* hero) { m_hero = hero; }
    Vec2 GetPreStartPosition() const override;
    void Update() override;

protected:
    void SetAnimationIdle() override;
    void SetAnimationSwim() override;
};

}  // namespace tp
