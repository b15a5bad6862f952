#pragma once
/// Moves one fish along points placed in the scene, at a fixed speed, one frame step at a time,
/// and answers whether the fish may go on: "free" is decided by 2D rays cast along the path
/// against handles, sharks, closed doors and (for some navigators) hogs, crabs and live piranhas.
/// The character's FishBase holds the navigator in use and forwards to it.
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Transform.h"

namespace tp {

class Collider2D;

class NavigationBase : public Component {
public:
    /// The fish reached the end of its path.
    Event<> OnCompletePathEvent;
    /// The path, start first.
    std::vector<Ref<Transform>> waypoints;

    void Fields(FieldReader& f) override;
    void Update() override;

    /// The fish is being moved.
    bool IsActive() const { return m_active; }

    virtual void SetStartPosition(Transform* fish) = 0;
    virtual void Move() = 0;
    virtual void MoveToFreePoint() = 0;
    virtual void StopMove() = 0;
    virtual bool CanMoveToNext() = 0;
    virtual bool CanMove() = 0;
    virtual bool IsExitFree() = 0;

    /// Units per second.
    float Speed() const { return m_speed; }
    Transform* Fish() const { return m_fish.Get(); }
    Transform* Target() const { return m_next.Get(); }

    /// Which hits of a ray block the way.
    enum class BlockRule {
        Exit,       ///< name starts with "Handle", tag "shark" or "closedDoor", or a live piranha
        FreePoint,  ///< as Exit, and the tags "hog" and "crab_thief"
        WholeWay,   ///< name starts with "Handle", tag "shark" or "closedDoor"
        AnyHandle,  ///< name contains "Handle" anywhere
    };
    /// Whether a hit blocks under `rule`.
    static bool Blocks(const Collider2D* hit, BlockRule rule);
    /// One ray from `a` toward `b`, as long as their distance, collecting every hit (a point
    /// query when they coincide); free when no hit blocks. Colliders of `self` (the fish that
    /// asks, with its children) never block its own way.
    static bool SegmentFree(Vec2 a, Vec2 b, BlockRule rule, const Transform* self = nullptr);

protected:
    /// Called after each frame step with the distance left to the target.
    virtual void OnStepped() = 0;
    /// Whether this frame moves the fish (both the fish and a target are needed).
    virtual bool CanStep() const { return m_fish && m_next; }
    /// The unit direction of this frame's step (none when the target is reached).
    virtual Vec2 StepDirection(Vec2 toTarget) const;
    void RaiseCompletePath();
    Vec2 WaypointPosition(int index) const;
    int WaypointCount() const { return static_cast<int>(waypoints.size()); }
    bool IsWholeWayFree() const;

    float m_speed = 5.0f;
    Ref<Transform> m_fish;
    Ref<Transform> m_next;
    bool m_active = false;
};

}  // namespace tp
