#pragma once
/// Small helpers shared by the physics sources (private to platform/physics).
#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tp::physics_detail {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline bool IsStatic(const b2Body* b) { return b->GetType() == b2_staticBody; }
inline bool IsDynamic(const b2Body* b) { return b->GetType() == b2_dynamicBody; }

template <class F>
struct QueryFn final : b2QueryCallback {
    explicit QueryFn(F& f) : fn(f) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
    F& fn;
};
template <class F>
inline void Query(b2World& w, const b2AABB& box, F fn) {
    QueryFn<F> q(fn);
    w.QueryAABB(&q, box);
}

template <class T>
inline void SwapRemove(std::vector<T>& v, const T& value) {
    auto it = std::find(v.begin(), v.end(), value);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
}

// The engine's own components on an object hear no notices: skipped without a call.
inline bool Skipped(const Component* c, const Collider2D* self, const Rigidbody2D* rb, const Transform* t) {
    return c == self || c == rb || c == t || !c->IsAlive() || c->IsDestroyPending();
}

/// Whether a component of the object hears the notice `kind` (a TickFlags contact bit), or, with
/// `kind` -1, any contact notice at all.
inline bool HasReceivers(const GameObject* go, const Collider2D* self, const Rigidbody2D* rb, int kind = -1) {
    const uint8_t mask = go->ContactMask();
    if (kind < 0 ? mask == 0 : !((mask >> kind) & 1u)) return false;  // the common case: nobody hears it
    const Transform* t = go->GetTransform();
    for (auto& c : go->Components()) {
        if (Skipped(c.get(), self, rb, t)) continue;
        if (kind < 0 ? c->HearsContactAny() : c->HearsContact(kind)) return true;
    }
    return false;
}

}  // namespace tp::physics_detail
