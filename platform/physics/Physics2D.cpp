/*
 * Answers ray and overlap queries on the current world's Box2D scene and passes settings on to it.
 * Queries first bring moved transforms up to date through QueryWorld, then let Box2D's broad phase
 * propose fixtures, which are filtered by layer and reduced to one entry per collider. Results are
 * sorted, so the single-result forms simply take the first entry of the list forms. With no
 * physics in the world, queries come back empty.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace tp {
namespace {
bool LayerOk(int a) {
    // Layers index the bits of a 32-bit mask, so 31 passes while 32 and -1 are logged and refused.
    if (a >= 0 && a < 32) return true;
    Log::Error("PHYSICS: layer " + std::to_string(a) + " out of range (0..31)");
    return false;
}

// Bit n of the mask admits layer n: with mask 0b1010, layers 1 and 3 are found and layer 2 is not.
bool InMask(const Collider2D* c, uint32_t mask) { return (mask >> c->Layer()) & 1u; }

void SortById(std::vector<Collider2D*>& v) {
    // The broad phase reports in tree order, which says nothing to a caller; sorting by id makes
    // the order, and so the first element, repeatable.
    std::sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
}

// The physics of the current world, brought up to date; null when it has none (no collider yet).
PhysicsWorld* QueryWorld() {
    PhysicsWorld* pw = PhysicsWorld::Current(false);
    if (pw) pw->SyncTransforms();
    return pw;
}

// Colliders whose shapes overlap `shape` placed at `xf` (or contain `point` when shape is null).
std::vector<Collider2D*> Overlaps(PhysicsWorld* pw, const b2Shape* shape, const b2Transform& xf, b2Vec2 point,
                                  uint32_t mask) {
    std::vector<Collider2D*> out;
    if (!pw) return out;
    b2AABB box;
    if (shape) {
        shape->ComputeAABB(&box, xf, 0);
    } else {
        // A point has no extent, so a box 0.0002 wide gathers the candidates and TestPoint then
        // decides exactly. `xf` is not read on this path, which is why point queries may pass a
        // default b2Transform, whose constructor sets nothing.
        box.lowerBound = point - b2Vec2(1e-4f, 1e-4f);
        box.upperBound = point + b2Vec2(1e-4f, 1e-4f);
    }
    struct Finder final : b2QueryCallback {
        const b2Shape* shape;
        const b2Transform* xf;
        b2Vec2 point;
        uint32_t mask;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            // A collider can own several fixtures, so one already in the list is skipped before
            // the costlier exact test. Returning true tells Box2D to go on with the query.
            if (!c || !InMask(c, mask) || std::find(out->begin(), out->end(), c) != out->end()) return true;
            bool hit = false;
            if (!shape) {
                hit = f->TestPoint(point);
            } else {
                // The box query only compares bounds, so each child of the fixture's shape is
                // tested exactly until one overlaps.
                for (int child = 0; child < f->GetShape()->GetChildCount() && !hit; ++child)
                    hit = b2TestOverlap(shape, 0, f->GetShape(), child, *xf, f->GetBody()->GetTransform());
            }
            if (hit) out->push_back(c);
            return true;
        }
    } finder;
    finder.shape = shape;
    finder.xf = &xf;
    finder.point = point;
    finder.mask = mask;
    finder.out = &out;
    pw->B2().QueryAABB(&finder, box);
    SortById(out);
    return out;
}

RaycastHit2D MakeHit(Collider2D* c, Vec2 point, Vec2 normal, float distance, float length) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->AttachedRigidbody();
    h.transform = c->GetTransform();
    h.point = point;
    h.normal = normal;
    h.distance = distance;
    // A point query has length 0 and gets fraction 0 instead of a division by zero; a hit at 5 on
    // a ray of 20 gets 0.25.
    h.fraction = length > 0.0f ? distance / length : 0.0f;
    return h;
}
}  // namespace

Vec2 Physics2D::Gravity() {
    PhysicsWorld* pw = PhysicsWorld::Current(false);
    // Reading the default needs no physics in the world, so none is asked for here.
    return pw ? pw->Gravity() : Vec2(0.0f, -9.81f);
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsWorld* pw = PhysicsWorld::Current(true)) pw->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // The first bad layer stops the call, so the matrix is left as it was.
    if (!LayerOk(a) || !LayerOk(b)) return;
    if (PhysicsWorld* pw = PhysicsWorld::Current(true)) pw->SetLayersCollide(a, b, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    if (!LayerOk(a) || !LayerOk(b)) return false;
    PhysicsWorld* pw = PhysicsWorld::Current(true);
    return pw && !pw->LayersCollide(a, b);
}

bool Physics2D::LoadCollisionMatrix(const std::string& projectFile) {
    PhysicsWorld* pw = PhysicsWorld::Current(true);
    return pw && pw->LoadCollisionMatrix(projectFile, true);
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* pw = PhysicsWorld::Current(false)) pw->SyncTransforms();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    PhysicsWorld* pw = QueryWorld();
    if (!pw) return hits;
    float len = direction.Length();
    bool finite = std::isfinite(distance);
    // Written as a negation so that a NaN distance also lands here. Positive infinity passes on
    // and is cut to MaxRayDistance below.
    if (len < 1e-6f || !(distance > 0.0f) || !std::isfinite(len)) {
        // No direction or no length: the colliders at the origin.
        Vec2 normal = len >= 1e-6f && std::isfinite(len) ? -(direction / len) : Vec2{};
        for (Collider2D* c : Overlaps(pw, nullptr, b2Transform(), b2Vec2(origin.x, origin.y), layerMask))
            hits.push_back(MakeHit(c, origin, normal, 0.0f, 0.0f));
        return hits;
    }
    Vec2 d = direction / len;
    // Fractions refer to this cut length: an infinite ray that hits at 250 reports 0.25.
    float length = finite ? std::min(distance, MaxRayDistance) : MaxRayDistance;
    b2Vec2 p1(origin.x, origin.y);
    // The direction's own length does not matter: (3, 4) with distance 10 becomes (0.6, 0.8) and
    // ends 6 right and 8 up of the origin.
    b2Vec2 p2(origin.x + d.x * length, origin.y + d.y * length);
    struct Caster final : b2RayCastCallback {
        uint32_t mask;
        float length;
        std::vector<RaycastHit2D>* hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            if (!c || !InMask(c, mask)) return -1.0f;  // ignore, keep the full ray
            // Box2D's fraction is a share of p1 to p2, so times the length it gives metres.
            hits->push_back(MakeHit(c, Vec2(point.x, point.y), Vec2(normal.x, normal.y), fraction * length, length));
            return 1.0f;  // keep going: every collider is wanted, not the closest
        }
    } caster;
    caster.mask = layerMask;
    caster.length = length;
    caster.hits = &hits;
    pw->B2().RayCast(&caster, p1, p2);
    // Box2D's ray misses shapes that contain its start: add them at distance 0.
    for (Collider2D* c : Overlaps(pw, nullptr, b2Transform(), p1, layerMask))
        hits.push_back(MakeHit(c, origin, -d, 0.0f, length));
    // One hit per collider (the nearest), by distance then instance id.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        // std::unique drops only neighbouring repeats and keeps the first, so hits are grouped by
        // collider with the nearest leading: distances 7 and 3 on one collider leave 3.
        if (a.collider != b.collider) return a.collider->InstanceId() < b.collider->InstanceId();
        return a.distance < b.distance;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.collider == b.collider; }),
               hits.end());
    // The grouping order was by id, so the survivors are sorted again; colliders around the
    // origin, at distance 0, come first.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
    return Overlaps(QueryWorld(), nullptr, b2Transform(), b2Vec2(point.x, point.y), layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    // Zero, negative and NaN radii all fail this test and fall back to a point query.
    if (!(radius > 0.0f)) return OverlapPointAll(center, layerMask);
    b2CircleShape circle;
    // The centre is stored in the shape itself, so the identity transform below leaves it in world
    // coordinates.
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius;
    b2Transform xf;
    xf.SetIdentity();
    return Overlaps(QueryWorld(), &circle, xf, circle.m_p, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, uint32_t layerMask) {
    // Box2D wants half sizes, and the sign is dropped: size (4, -2) gives 2 and 1. A box flat in
    // either direction is queried as its centre point.
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    if (!(hx > 0.0f) || !(hy > 0.0f)) return OverlapPointAll(center, layerMask);
    b2PolygonShape box;
    box.SetAsBox(hx, hy, b2Vec2(center.x, center.y), angle * Mathf::Deg2Rad);
    box.m_radius = 0.0f;  // the exact box, without Box2D's skin
    b2Transform xf;
    xf.SetIdentity();
    // The point argument is read only when no shape is given; the centroid merely fills it.
    return Overlaps(QueryWorld(), &box, xf, box.m_centroid, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, uint32_t layerMask) {
    auto all = OverlapBoxAll(center, size, angle, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace tp
