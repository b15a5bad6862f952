/*
 * Steps a fish toward its current target each frame and tests with rays whether a stretch of path
 * is open. Subclasses choose the target and switch the movement on; Update moves the fish, then
 * calls OnStepped so that the subclass can judge arrival. The tests of the way change nothing and
 * can be asked at any time.
 */
#include "fishlevels/common/NavigationBase.h"

#include "fishlevels/common/FishBase.h"
#include "fishlevels/common/FishRays.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"

namespace tp {
namespace {
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool IsLivePirania(const Collider2D* hit) {
    // The search goes up the parents, so a collider on a child counts, but the tag is read from
    // the object that holds the FishBase.
    const FishBase* fish = hit->GetGameObject()->GetComponentInParent<FishBase>(true);
    return fish && !fish->IsDead() && fish->GetGameObject()->CompareTag("pirania");
}
}  // namespace

void NavigationBase::Fields(FieldReader& f) { f("waypoints", waypoints); }

bool NavigationBase::Blocks(const Collider2D* hit, BlockRule rule) {
    if (!hit) return false;
    const GameObject* go = hit->GetGameObject();
    const std::string& name = go->Name();
    // Tags play no part in this rule, so it returns before they are looked at.
    if (rule == BlockRule::AnyHandle) return name.find("Handle") != std::string::npos;
    if (StartsWith(name, "Handle") || go->CompareTag("shark") || go->CompareTag("closedDoor")) return true;
    if (rule == BlockRule::WholeWay) return false;
    if (rule == BlockRule::FreePoint && (go->CompareTag("hog") || go->CompareTag("crab_thief"))) return true;
    return IsLivePirania(hit);
}

bool NavigationBase::SegmentFree(Vec2 a, Vec2 b, BlockRule rule, const Transform* self) {
    Vec2 d = b - a;
    float length = d.Length();
    // Coinciding points have no direction, and dividing by their zero length must be avoided.
    Vec2 dir = length > 1e-5f ? d / length : Vec2{};
    for (Collider2D* hit : FishRays::RaycastAll(a, dir, length)) {
        if (self && hit->GetTransform()->IsChildOf(self)) continue;
        if (Blocks(hit, rule)) return false;
    }
    return true;
}

Vec2 NavigationBase::WaypointPosition(int index) const {
    if (index < 0 || index >= WaypointCount()) return {};
    Transform* t = waypoints[static_cast<size_t>(index)].Get();
    return t ? t->Position() : Vec2{};
}

bool NavigationBase::IsWholeWayFree() const {
    // A path with fewer than two points has no segment and counts as free.
    for (int i = 0; i + 1 < WaypointCount(); ++i)
        if (!SegmentFree(WaypointPosition(i), WaypointPosition(i + 1), BlockRule::WholeWay, m_fish.Get())) return false;
    return true;
}

void NavigationBase::RaiseCompletePath() {
    if (OnCompletePathEvent.HasSubscribers()) OnCompletePathEvent.Invoke();
}

Vec2 NavigationBase::StepDirection(Vec2 toTarget) const {
    float length = toTarget.Length();
    return length > 1e-5f ? toTarget / length : Vec2{};
}

void NavigationBase::Update() {
    // Both references are used below without a check, so an override of CanStep must still make
    // sure that they are set.
    if (!m_active || !CanStep()) return;
    Transform* fish = m_fish.Get();
    Vec2 pos = fish->Position();
    Vec2 toTarget = m_next->Position() - pos;
    Vec2 dir = StepDirection(toTarget);
    float step = Time::DeltaTime() * m_speed;
    // Along the direction, never past the target: a long frame must not make the fish swing
    // about its point without ever arriving.
    float along = Vec2::Dot(toTarget, dir);
    // With 0.2 left and a step of 0.5, the fish moves 0.2. A direction that leads away from the
    // target gives a negative value and leaves the step uncut.
    if (along >= 0.0f && step > along) step = along;
    fish->SetPosition(pos + dir * step);
    OnStepped();
}

}  // namespace tp
