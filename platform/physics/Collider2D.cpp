/*
 * Holds a collider's settings and answers questions about its shapes, while PhysicsWorld manages
 * the bodies and fixtures. OnEnable hands the collider to the current world's PhysicsWorld.
 * Setters store the new value first and then notify m_physics if it is set, so they also work on a
 * collider that is in no world. The geometric queries first bring the physics side up to date and
 * only then look at the body and fixtures.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <limits>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace tp {
namespace {
// The shape's own outline, without Box2D's skin radius on polygons and edges.
void GrowBounds(const b2Shape* s, const b2Transform& xf, b2Vec2& lo, b2Vec2& hi) {
    auto add = [&](b2Vec2 p, float r) {
        lo = b2Min(lo, p - b2Vec2(r, r));
        hi = b2Max(hi, p + b2Vec2(r, r));
    };
    switch (s->GetType()) {
        case b2Shape::e_circle: {
            auto* c = static_cast<const b2CircleShape*>(s);
            // A Box2D transform holds only rotation and translation, so the radius needs no
            // scaling here.
            add(b2Mul(xf, c->m_p), c->m_radius);
            break;
        }
        case b2Shape::e_polygon: {
            auto* p = static_cast<const b2PolygonShape*>(s);
            for (int i = 0; i < p->m_count; ++i) add(b2Mul(xf, p->m_vertices[i]), 0.0f);
            break;
        }
        case b2Shape::e_edge: {
            auto* e = static_cast<const b2EdgeShape*>(s);
            add(b2Mul(xf, e->m_vertex1), 0.0f);
            add(b2Mul(xf, e->m_vertex2), 0.0f);
            break;
        }
        default: {
            b2AABB box;
            s->ComputeAABB(&box, xf, 0);
            add(box.lowerBound, 0.0f);
            add(box.upperBound, 0.0f);
            break;
        }
    }
}
}  // namespace

Transform* Collision2D::GetTransform() const { return gameObject ? gameObject->GetTransform() : nullptr; }

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    if (m_physics) m_physics->ForgetCollider(this);
}

void Collider2D::Fields(FieldReader& f) {
    f("isTrigger", m_isTrigger);
    f("offset", m_offset, kPositionRange);
    f("friction", m_friction, Range{0.0f, 1000.0f});
    f("bounciness", m_bounciness, kColorRange);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    // Stored before the call, so PhysicsWorld finds the new value when it looks at the collider.
    m_isTrigger = trigger;
    if (m_physics) m_physics->ColliderTriggerChanged(this);
}

void Collider2D::SetOffset(Vec2 offset) {
    if (m_offset == offset) return;
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    // Only the lower end is limited: -2 becomes 0, while 5 stays 5.
    m_friction = std::max(0.0f, friction);
    if (m_physics) m_physics->ColliderMaterialChanged(this);
}

void Collider2D::SetBounciness(float bounciness) {
    m_bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    if (m_physics) m_physics->ColliderMaterialChanged(this);
}

void Collider2D::ShapeChanged() {
    if (m_physics) m_physics->RebuildCollider(this);
}

// Having a body is not enough, since a disabled body takes no part in the simulation.
bool Collider2D::InWorld() const { return m_body && m_body->IsEnabled(); }

Rect Collider2D::Bounds() const {
    if (m_physics) m_physics->SyncCollider(const_cast<Collider2D*>(this));
    // Without this exit, a collider with no fixtures would return the inverted starting box below.
    if (!InWorld() || m_fixtures.empty()) {
        Vec2 p = GetTransform() ? GetTransform()->Position() : Vec2{};
        return Rect(p.x, p.y, 0.0f, 0.0f);
    }
    const float inf = std::numeric_limits<float>::max();
    // Starts inside out, so the first point sets both corners. A circle of radius 0.5 at (2, 3)
    // gives lo (1.5, 2.5) and hi (2.5, 3.5), a 1 by 1 box.
    b2Vec2 lo(inf, inf), hi(-inf, -inf);
    for (b2Fixture* f : m_fixtures) GrowBounds(f->GetShape(), m_body->GetTransform(), lo, hi);
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (m_physics) m_physics->SyncCollider(const_cast<Collider2D*>(this));
    if (!InWorld()) return false;
    for (b2Fixture* f : m_fixtures)
        if (f->TestPoint(b2Vec2(point.x, point.y))) return true;
    return false;
}

std::vector<Collider2D*> Collider2D::OverlapColliders(uint32_t layerMask) const {
    std::vector<Collider2D*> out;
    if (!m_physics) return out;
    // Syncs everything, not just this collider as Bounds does, because the others' positions
    // matter equally.
    m_physics->SyncTransforms();
    if (!InWorld()) return out;
    const b2Transform& xf = m_body->GetTransform();
    struct Finder final : b2QueryCallback {
        const Collider2D* self;
        const b2Shape* shape;
        int child;
        const b2Transform* xf;
        uint32_t mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* g) override {
            Collider2D* y = PhysicsWorld::ColliderOf(g);
            // Returning true tells Box2D to go on with the query; false would end it at the first
            // skipped fixture. A collider on layer 3 passes when bit 3 of the mask, value 8, is
            // set.
            if (!y || y == self || g->GetBody() == self->m_body || !((mask >> y->Layer()) & 1u)) return true;
            // A collider with several fixtures can be reported more than once, also by the queries
            // for this collider's other shapes.
            if (std::find(out->begin(), out->end(), y) != out->end()) return true;
            for (int cy = 0; cy < g->GetShape()->GetChildCount(); ++cy)
                if (b2TestOverlap(shape, child, g->GetShape(), cy, *xf, g->GetBody()->GetTransform())) {
                    out->push_back(y);
                    break;
                }
            return true;
        }
    } finder;
    finder.self = this;
    finder.xf = &xf;
    finder.mask = layerMask;
    finder.out = &out;
    for (b2Fixture* f : m_fixtures) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, child);
            finder.shape = f->GetShape();
            finder.child = child;
            m_physics->B2().QueryAABB(&finder, box);
        }
    }
    // The order in which the query finds fixtures depends on Box2D's tree, so sorting by id keeps
    // the result repeatable.
    std::sort(out.begin(), out.end(), [](Collider2D* a, Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
    return out;
}

// Answers from the open notice pairs, not from geometry, so shapes moved together since the last
// step may overlap and still read false.
bool Collider2D::IsTouching(const Collider2D* other) const { return m_physics && m_physics->PairOpen(this, other); }

const std::string& Collider2D::Tag() const {
    // Returning a reference needs a string that outlives the call when there is no object.
    static const std::string none;
    return GetGameObject() ? GetGameObject()->Tag() : none;
}

bool Collider2D::CompareTag(const std::string& tag) const { return GetGameObject() && GetGameObject()->CompareTag(tag); }

int Collider2D::Layer() const { return GetGameObject() ? GetGameObject()->Layer() : 0; }

void Collider2D::OnEnable() {
    // Without a current world the collider joins nothing.
    if (World* w = World::Current()) PhysicsWorld::Of(*w).AddCollider(this);
}

void Collider2D::OnDisable() {
    // Goes through m_physics, not World::Current, so the collider leaves the physics it joined
    // even if another world is current by now.
    if (m_physics) m_physics->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
    if (m_physics) m_physics->ForgetCollider(this);
}

}  // namespace tp
