/*
 * Casts one ray and searches its hits, so a block behind a harmless collider still counts. Both
 * tests share the name check, which is case-sensitive and matches anywhere in the name: "Handle02"
 * and "MyHandle02" match, "handle" does not.
 */
#include "fishlevels/danger/DangerRays.h"

#include "fishlevels/common/FishRays.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace tp::DangerRays {

namespace {
bool NamedHandle(const Collider2D* c) { return c->GetGameObject()->Name().find("Handle") != std::string::npos; }
}  // namespace

bool Free(Vec2 from, Vec2 direction, float length, const std::string& blockTag) {
    for (Collider2D* c : FishRays::RaycastAll(from, direction, length))
        if (c && (c->Tag() == blockTag || NamedHandle(c))) return false;
    return true;
}

bool MeetsHandle(Vec2 from, Vec2 direction, float length) {
    for (Collider2D* c : FishRays::RaycastAll(from, direction, length))
        if (c && NamedHandle(c)) return true;
    return false;
}

}  // namespace tp::DangerRays
