/*
 * Moves a fish along waypoints or to a target, in four variants on one base. SetStartPosition
 * binds the fish, then Move or MoveToFreePoint picks m_next and sets m_active. OnStepped compares
 * the distance to m_next with an arrival radius, then either picks the next waypoint or clears
 * m_active and raises the completion event. SetStartPosition has to come first, because OnStepped
 * uses the fish without a null test.
 */
#include "fishlevels/common/PathNavigations.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"

namespace tp {

TP_REGISTER_COMPONENT(ExitPathNavigation);
TP_REGISTER_COMPONENT(FreePointPathNavigation);
TP_REGISTER_COMPONENT(ToTargetPathNavigation);
TP_REGISTER_COMPONENT(TwoPointPathNavigation);

namespace {
float DistanceToTarget(const Transform* fish, const Transform* target) {
    return Vec2::Distance(fish->Position(), target->Position());
}
}  // namespace

// --- ExitPathNavigation ------------------------------------------------------------------------

void ExitPathNavigation::SetStartPosition(Transform* fish) {
    m_fish = fish;
    if (fish && WaypointCount() > 0) fish->SetPosition(WaypointPosition(0));
}

void ExitPathNavigation::Move() {
    m_active = true;
    // NextPoint increments before it reads, so the first goal is waypoint 1; waypoint 0 is where
    // SetStartPosition put the fish. With fewer than two waypoints the path completes inside this
    // call.
    m_iter = 0;
    NextPoint();
}

void ExitPathNavigation::NextPoint() {
    ++m_iter;
    if (m_iter < WaypointCount()) {
        m_next = waypoints[static_cast<size_t>(m_iter)];
        return;
    }
    // Cleared before the event, so a handler that calls Move again is not switched off on return.
    m_active = false;
    RaiseCompletePath();
}

bool ExitPathNavigation::CanMoveToNext() {
    if (m_iter + 1 >= WaypointCount()) return false;
    return SegmentFree(WaypointPosition(m_iter), WaypointPosition(m_iter + 1), BlockRule::Exit, m_fish.Get());
}

void ExitPathNavigation::OnStepped() {
    // The fish is not snapped to the waypoint: within 0.5 it heads for the next one from where it
    // is.
    if (DistanceToTarget(m_fish.Get(), m_next.Get()) < 0.5f) NextPoint();
}

// --- FreePointPathNavigation ---------------------------------------------------------------------

void FreePointPathNavigation::SetStartPosition(Transform* fish) {
    m_iter = 0;
    m_fish = fish;
    if (fish && WaypointCount() > 0) fish->SetPosition(WaypointPosition(0));
}

void FreePointPathNavigation::MoveToFreePoint() {
    // A call during a swim is ignored; otherwise it would pick the next waypoint before the
    // current one is reached.
    if (m_active) return;
    m_active = true;
    NextFreePoint();
}

void FreePointPathNavigation::NextFreePoint() {
    // m_iter advances only over a free segment. If the way from waypoint 1 to 2 is blocked, m_iter
    // stays 1 and m_active drops, so the next MoveToFreePoint tests that same segment again.
    if (m_iter + 1 < WaypointCount()) {
        m_next.Reset();
        if (CanMoveToNext()) {
            ++m_iter;
            m_next = waypoints[static_cast<size_t>(m_iter)];
        } else {
            m_active = false;
        }
        return;
    }
    m_active = false;
    RaiseCompletePath();
}

bool FreePointPathNavigation::CanMoveToNext() {
    if (m_iter + 1 >= WaypointCount()) return false;
    return SegmentFree(WaypointPosition(m_iter), WaypointPosition(m_iter + 1), BlockRule::FreePoint, m_fish.Get());
}

bool FreePointPathNavigation::CanMove() {
    Transform* fish = m_fish.Get();
    if (!fish || m_iter >= WaypointCount()) return false;
    // Measured from the fish itself, while CanMoveToNext tests the segment between two waypoints.
    return SegmentFree(fish->Position(), WaypointPosition(m_iter), BlockRule::FreePoint, m_fish.Get());
}

void FreePointPathNavigation::OnStepped() {
    if (DistanceToTarget(m_fish.Get(), m_next.Get()) < 0.5f) NextFreePoint();
}

// --- ToTargetPathNavigation ----------------------------------------------------------------------

void ToTargetPathNavigation::Fields(FieldReader& f) {
    NavigationBase::Fields(f);
    f("target", target);
    f("distanceToTarget", distanceToTarget, kSizeRange);
    f("verticalMoving", verticalMoving);
}

void ToTargetPathNavigation::SetStartPosition(Transform* fish) {
    m_fish = fish;
    m_next = target;
}

void ToTargetPathNavigation::Move() {
    m_active = true;
    m_next = target;
}

bool ToTargetPathNavigation::CanMoveToNext() {
    Transform* fish = m_fish.Get();
    Transform* t = target.Get();
    if (!fish || !t) return false;
    return SegmentFree(fish->Position(), t->Position(), BlockRule::AnyHandle, m_fish.Get());
}

Vec2 ToTargetPathNavigation::StepDirection(Vec2 toTarget) const {
    // Without its sideways part the direction is purely up or down, so the fish keeps its x.
    if (verticalMoving) toTarget.x = 0.0f;
    return NavigationBase::StepDirection(toTarget);
}

void ToTargetPathNavigation::OnStepped() {
    Transform* fish = m_fish.Get();
    Vec2 fishPos = fish->Position();
    Vec2 targetPos = m_next->Position();
    Vec2 scale = fish->LocalScale();
    if (targetPos.x - fishPos.x < 0.0f && scale.x > 0.0f) fish->SetLocalScale({-scale.x, scale.y});
    // A vertical swim never closes the gap in x, so only height counts: a fish at (0, 1.95) with
    // its target at (3, 2) has 0.05 left and arrives at the default 0.1.
    float left = verticalMoving ? std::fabs(fishPos.y - targetPos.y) : Vec2::Distance(fishPos, targetPos);
    if (left < distanceToTarget) {
        m_active = false;
        RaiseCompletePath();
    }
}

// --- TwoPointPathNavigation ----------------------------------------------------------------------

void TwoPointPathNavigation::SetStartPosition(Transform* fish) {
    m_isComplete = false;
    m_fish = fish;
    if (fish && WaypointCount() > 0) fish->SetPosition(WaypointPosition(0));
    if (WaypointCount() > 1) m_next = waypoints[1];
}

void TwoPointPathNavigation::Move() {
    m_active = true;
    if (WaypointCount() > 1) m_next = waypoints[1];
}

bool TwoPointPathNavigation::CanMoveToNext() {
    // Once arrived it reports no way on until SetStartPosition clears the flag; Move leaves it
    // set.
    if (m_isComplete) return false;
    Transform* fish = m_fish.Get();
    Transform* t = m_next.Get();
    if (!fish || !t) return false;
    return SegmentFree(fish->Position(), t->Position(), BlockRule::AnyHandle, m_fish.Get());
}

void TwoPointPathNavigation::OnStepped() {
    if (DistanceToTarget(m_fish.Get(), m_next.Get()) < 0.1f) {
        m_active = false;
        m_isComplete = true;
        RaiseCompletePath();
    }
}

}  // namespace tp
