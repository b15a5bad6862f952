#pragma once
/// The four kinds of waypoint navigator.
#include "fishlevels/common/NavigationBase.h"

namespace tp {

/// Runs the whole path once started; the way is judged segment by segment.
class ExitPathNavigation : public NavigationBase {
public:
    void SetStartPosition(Transform* fish) override;
    void Move() override;
    void MoveToFreePoint() override {}
    void StopMove() override { m_active = false; }
    bool CanMoveToNext() override;
    bool CanMove() override { return false; }
    bool IsExitFree() override { return IsWholeWayFree(); }

    /// The waypoint the fish is at or swimming to.
    int Iter() const { return m_iter; }

protected:
    void OnStepped() override;

private:
    void NextPoint();
    int m_iter = 0;
};

/// Advances point by point while the next segment is free, and waits before a blocked one.
class FreePointPathNavigation : public NavigationBase {
public:
    void SetStartPosition(Transform* fish) override;
    void Move() override {}
    void MoveToFreePoint() override;
    void StopMove() override { m_active = false; }
    bool CanMoveToNext() override;
    /// The stretch the fish still has to swim, from where it is to its current waypoint.
    bool CanMove() override;
    bool IsExitFree() override { return IsWholeWayFree(); }

    int Iter() const { return m_iter; }

protected:
    void OnStepped() override;

private:
    void NextFreePoint();
    int m_iter = 0;
};

/// Swims to one target point (optionally only up or down) and turns to face left on the way.
class ToTargetPathNavigation : public NavigationBase {
public:
    Ref<Transform> target;
    /// Arrival distance.
    float distanceToTarget = 0.1f;
    bool verticalMoving = false;

    void Fields(FieldReader& f) override;
    void SetStartPosition(Transform* fish) override;
    void Move() override;
    void MoveToFreePoint() override {}
    void StopMove() override { m_active = false; }
    bool CanMoveToNext() override;
    bool CanMove() override { return false; }
    bool IsExitFree() override { return false; }

protected:
    Vec2 StepDirection(Vec2 toTarget) const override;
    void OnStepped() override;
};

/// Swims from its first waypoint to its second, once per start.
class TwoPointPathNavigation : public NavigationBase {
public:
    void SetStartPosition(Transform* fish) override;
    void Move() override;
    void MoveToFreePoint() override {}
    void StopMove() override { m_active = false; }
    bool CanMoveToNext() override;
    bool CanMove() override { return false; }
    bool IsExitFree() override { return false; }

    bool IsComplete() const { return m_isComplete; }

protected:
    void OnStepped() override;

private:
    bool m_isComplete = false;
};

}  // namespace tp
