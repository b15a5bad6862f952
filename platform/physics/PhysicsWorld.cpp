/*
 * Keeps a Box2D world in step with the engine's transforms, bodies and colliders. Each fixed step
 * first pushes moved transforms and move requests into Box2D, then runs the solver, writes the new
 * poses back, and sends contact notices last, once nothing is being iterated. A collider hangs on
 * the nearest live rigidbody at or above its object, or on a static body of its own when there is
 * none. Change stamps tell which transforms need work, and m_stepping holds notices back while the
 * sync or the solver runs. Shapes are gathered by ShapeBuilder in body space and become fixtures
 * in BuildFixtures.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsUtil.h"

namespace tp {
using namespace physics_detail;

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A kinematic body that has to move farther than this in one step is teleported, not driven.
constexpr float kMaxDriveDistance = 2.0f;
// About 86 degrees. Box2D limits a body to a quarter turn (about 1.571 radians) and 2 metres in
// one step, so a drive beyond these limits would fall short of its target.
constexpr float kMaxDriveAngle = 1.5f;  // radians
constexpr float kPoseEpsilon = 1e-4f;  // metres or radians: below this a transform "change" is float noise
// Marks a collider that holds no entry in m_slots.
constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// Convex hull (counter-clockwise, collinear points dropped) of points welded as Box2D welds them.
int ConvexHull(const Vec2* in, int count, Vec2* out) {
    // Sized for Box2D's polygon limit; the loop below stops at that many distinct points, so a
    // larger input would be cut off. AddConvex rejects such counts beforehand.
    Vec2 pts[b2_maxPolygonVertices];
    int n = 0;
    // Squared, because it is compared with SqrLength: points closer than half of b2_linearSlop
    // count as one.
    const float weld = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);
    for (int i = 0; i < count && n < b2_maxPolygonVertices; ++i) {
        bool unique = true;
        for (int j = 0; j < n; ++j)
            if ((in[i] - pts[j]).SqrLength() < weld) unique = false;
        if (unique) pts[n++] = in[i];
    }
    if (n < 3) return 0;
    // The chain below needs its points ordered by x, then by y.
    std::sort(pts, pts + n, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    Vec2 hull[2 * b2_maxPolygonVertices];
    int k = 0;
    // Positive when o, a, b turn left, zero when they lie on one line. Popping on <= 0 therefore
    // drops collinear points as well as right turns.
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); };
    // Lower chain, left to right. With (0,0), (1,0), (1,1), (0,1) and (0.5,0), the point (0.5,0)
    // is popped when (1,0) arrives, as the turn is 0, which leaves (0,0), (1,0), (1,1).
    for (int i = 0; i < n; ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // Upper chain, right to left. The bound k + 1 keeps it from popping points of the finished
    // lower chain.
    for (int i = n - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The upper chain ends on the starting point again, so the last entry is a duplicate. In the
    // example above k is 5 and the hull has 4 corners.
    int m = k - 1;
    if (m < 3) return 0;
    for (int i = 0; i < m; ++i) out[i] = hull[i];
    return m;
}

// Shoelace sum, positive for counter-clockwise order: the unit square gives 0.5 * (0 + 1 + 1 + 0)
// = 1.
float PolygonArea(const Vec2* p, int n) {
    float a = 0.0f;
    for (int i = 0; i < n; ++i) a += Vec2::Cross(p[i], p[(i + 1) % n]);
    return 0.5f * a;
}

std::string Describe(const Collider2D* c) {
    std::string type = c->TypeName().empty() ? "collider" : c->TypeName();
    return type + " on '" + c->Name() + "'";
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// ShapeBuilder

Vec2 ShapeBuilder::ToBody(Vec2 local) const {
    // Goes through world space, so the collider may sit on a child of the body. With the body at
    // (1,0) turned by 90 degrees, the world point (1,2) becomes (0,2) after the subtraction and
    // (2,0) after the turn.
    return (m_transform->TransformPoint(local) - m_bodyPos).Rotated(-m_bodyRot);
}

// A Box2D circle cannot become an ellipse, so the larger axis wins and mirroring is ignored: a
// radius of 0.5 at scale (2,-3) becomes 1.5.
float ShapeBuilder::RadiusScale() const { return std::max(std::fabs(m_scale.x), std::fabs(m_scale.y)); }

// One flat axis is enough to count. BuildFixtures then builds no shapes and logs nothing, so
// scaling an object to zero quietly takes its collider out of contact.
bool ShapeBuilder::ZeroScale() const { return std::fabs(m_scale.x) < 1e-6f || std::fabs(m_scale.y) < 1e-6f; }

void ShapeBuilder::AddCircle(Vec2 localCenter, float localRadius) {
    float r = localRadius * RadiusScale();
    // Written as a negated test so that NaN is refused together with zero and negative radii.
    if (!(r > 0.0f) || !std::isfinite(r)) {
        Fail("radius " + std::to_string(localRadius) + " gives no shape");
        return;
    }
    b2CircleShape s;
    s.m_p = ToB2(ToBody(localCenter));
    s.m_radius = r;
    m_circles->push_back(s);
}

// Takes points already in body space, unlike AddCircle. Returns false without recording a failure,
// so the caller decides whether that matters.
bool ShapeBuilder::AddConvex(const Vec2* bodyPoints, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    Vec2 hull[b2_maxPolygonVertices];
    int n = ConvexHull(bodyPoints, count, hull);
    // b2PolygonShape::Set asserts on degenerate input, so slivers and collapsed hulls must be
    // stopped here.
    if (n < 3 || PolygonArea(hull, n) < 1e-6f) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) v[i] = ToB2(hull[i]);
    b2PolygonShape s;
    s.Set(v, n);
    m_polygons->push_back(s);
    return true;
}

// Points are in body space. An edge shorter than the weld distance is refused, since it has no
// usable direction.
bool ShapeBuilder::AddEdge(Vec2 a, Vec2 b) {
    if ((b - a).SqrLength() < (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop)) return false;
    b2EdgeShape s;
    s.SetTwoSided(ToB2(a), ToB2(b));
    m_edges->push_back(s);
    return true;
}

// Keeps the first reason only; BuildFixtures logs it after the shapes are gathered.
void ShapeBuilder::Fail(const std::string& why) {
    if (m_failure.empty()) m_failure = why;
}

// ---------------------------------------------------------------------------------------------
// Creation

PhysicsWorld& PhysicsWorld::Of(World& w) {
    PhysicsWorld& p = w.Extension<PhysicsWorld>();
    // An empty m_world marks the first use. The step callback keeps a reference to p, so the
    // extension must stay at its address until the destructor removes the system.
    if (!p.m_world) {
        p.m_world = &w;
        p.m_systemId = w.AddSystem(World::Phase::FixedStep, [&p] { p.Step(); });
        p.LoadCollisionMatrix(Resources::DataFile("project.json"), false);
    }
    return p;
}

// With create false the result may be null, either because no world is current or because physics
// has not been used in it yet.
PhysicsWorld* PhysicsWorld::Current(bool create) {
    World* w = World::Current();
    if (!w) return nullptr;
    if (create) return &Of(*w);
    return w->FindExtension<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : m_b2(b2Vec2(0.0f, -9.81f)) {
    m_b2.SetContactListener(this);
    m_b2.SetContactFilter(this);
    // All bits set: every layer collides with every other until a matrix is loaded or a pair is
    // switched off.
    for (uint32_t& row : m_matrix) row = 0xFFFFFFFFu;
}

PhysicsWorld::~PhysicsWorld() {
    // The registered callback refers to this object, so it goes first.
    if (m_world) m_world->RemoveSystem(m_systemId);
    m_b2.SetContactListener(nullptr);
    m_b2.SetContactFilter(nullptr);
    // Components normally leave before the world's services go; cut any link that is left.
    for (Slot& s : m_slots)
        if (Collider2D* c = s.collider) {
            // The Box2D world frees its bodies and fixtures itself, so these pointers would
            // dangle. With m_body null, later calls for the collider return early.
            c->m_physics = nullptr;
            c->m_body = c->m_ownBody = nullptr;
            c->m_rigidbody = nullptr;
            c->m_fixtures.clear();
            c->m_pairs.clear();
        }
    for (BodyRecord& r : m_bodies) {
        r.rb->m_physics = nullptr;
        r.rb->m_body = nullptr;
        r.rb->m_colliders.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Settings

Vec2 PhysicsWorld::Gravity() const { return FromB2(m_b2.GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) { m_b2.SetGravity(ToB2(g)); }

// Both rows change together, because the matrix has to stay symmetric. a and b must lie in 0 to
// 31, as they are used as shift counts and row indices unchecked.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (collide) {
        m_matrix[a] |= bitB;
        m_matrix[b] |= bitA;
    } else {
        m_matrix[a] &= ~bitB;
        m_matrix[b] &= ~bitA;
    }
    for (Slot& s : m_slots)
        if (s.collider && s.collider->m_body) RefilterCollider(s.collider);
}

// Builds a new matrix and copies it over the old one at the end, so earlier SetLayersCollide calls
// are lost. A bad entry is logged and skipped while the others still apply, and the result is then
// false. If the file, the JSON or the array itself is unusable, the current matrix stays.
bool PhysicsWorld::LoadCollisionMatrix(const std::string& file, bool missingIsError) {
    std::ifstream in(file);
    if (!in) {
        if (missingIsError) Log::Error("PHYSICS: no project file " + file + "; the collision matrix is unchanged");
        return false;
    }
    // The last argument turns exceptions off: a syntax error yields a discarded value, tested
    // below.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("PHYSICS: " + file + " is not valid JSON; the collision matrix is unchanged");
        return false;
    }
    auto it = j.find("collisionMatrix");
    if (it == j.end()) return true;  // optional: the default lets every layer collide
    if (!it->is_array()) {
        Log::Error("PHYSICS: " + file + ": \"collisionMatrix\" should be an array of layer masks or [layer, layer] pairs");
        return false;
    }
    auto layerOf = [](const nlohmann::json& v) -> int {
        if (v.is_number_integer()) {
            int l = v.get<int>();
            return (l >= 0 && l < Layers::Count) ? l : -1;
        }
        if (v.is_string()) return Layers::NameToLayer(v.get<std::string>());
        return -1;
    };
    // Starts with everything colliding; entries only clear bits, so their order does not change
    // which pairs end up off.
    uint32_t matrix[32];
    for (uint32_t& row : matrix) row = 0xFFFFFFFFu;
    bool ok = true;
    // Advanced by accepted masks only, so a pair entry placed between two masks does not use up a
    // row.
    int row = 0;
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& e = (*it)[i];
        if (e.is_number_unsigned() || e.is_number_integer()) {
            // Row form: entry i is the mask of layers that layer i collides with.
            if (row >= Layers::Count || e.get<int64_t>() < 0 || e.get<int64_t>() > 0xFFFFFFFFll) {
                Log::Error("PHYSICS: " + file + ": collisionMatrix entry " + std::to_string(i) + " is not a layer mask");
                ok = false;
                continue;
            }
            uint32_t mask = static_cast<uint32_t>(e.get<int64_t>());
            // A cleared bit switches the pair off from both sides. Mask 0xFFFFFFFD in row 0 lacks
            // bit 1, so bit 1 of row 0 and bit 0 of row 1 are cleared, even if row 1's own mask
            // allows layer 0.
            for (int other = 0; other < Layers::Count; ++other)
                if (!((mask >> other) & 1u)) {
                    matrix[row] &= ~(1u << other);
                    matrix[other] &= ~(1u << row);
                }
            ++row;
        } else if (e.is_array() && e.size() == 2 && layerOf(e[0]) >= 0 && layerOf(e[1]) >= 0) {
            int a = layerOf(e[0]), b = layerOf(e[1]);
            matrix[a] &= ~(1u << b);
            matrix[b] &= ~(1u << a);
        } else {
            Log::Error("PHYSICS: " + file + ": collisionMatrix entry " + std::to_string(i) +
                       " is neither a layer mask nor a pair of known layers: " + e.dump());
            ok = false;
        }
    }
    std::copy(std::begin(matrix), std::end(matrix), std::begin(m_matrix));
    for (Slot& s : m_slots)
        if (s.collider && s.collider->m_body) RefilterCollider(s.collider);
    return ok;
}

// ---------------------------------------------------------------------------------------------
// Colliders

void PhysicsWorld::AddCollider(Collider2D* c) {
    if (c->m_body) return;
    // The slot outlives RemoveCollider, so a collider that is switched off and on again keeps its
    // index; only ForgetCollider gives it back.
    if (c->m_slot == kNoSlot) {
        if (!m_freeSlots.empty()) {
            c->m_slot = m_freeSlots.back();
            m_freeSlots.pop_back();
        } else {
            c->m_slot = static_cast<uint32_t>(m_slots.size());
            m_slots.push_back({});
        }
        m_slots[c->m_slot].collider = c;
    }
    c->m_physics = this;
    Attach(c);
    Dispatch();
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    // A collider that is not attached has nothing to undo, which makes repeated calls harmless.
    if (!c->m_body) return;
    Detach(c);
    if (c->m_slot != kNoSlot) ++m_slots[c->m_slot].gen;  // notices queued for it are void
    Dispatch();
}

void PhysicsWorld::ForgetCollider(Collider2D* c) {
    RemoveCollider(c);
    if (c->m_slot != kNoSlot) {
        Slot& s = m_slots[c->m_slot];
        s.collider = nullptr;
        // The next owner of this slot starts with a different generation, so a notice recorded for
        // the old collider cannot reach the new one.
        ++s.gen;
        m_freeSlots.push_back(c->m_slot);
        c->m_slot = kNoSlot;
    }
    c->m_physics = nullptr;
}

// Walks from the collider's own object up to the root and takes the first usable body, so the
// nearest one wins. Null means the collider gets a static body of its own. Attach, CreateBody and
// SyncLoose all rely on this one rule.
Rigidbody2D* PhysicsWorld::FindRigidbody(const Collider2D* c) const {
    for (const GameObject* go = c->GetGameObject(); go; go = go->Parent()) {
        for (auto& comp : go->Components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
            if (rb && rb->IsAlive() && !rb->IsDestroyPending() && rb->Enabled() && go->ActiveInHierarchy()) return rb;
        }
    }
    return nullptr;
}

void PhysicsWorld::Attach(Collider2D* c) {
    if (c->m_body) return;
    Transform* ct = c->GetTransform();
    if (Rigidbody2D* rb = FindRigidbody(c)) {
        if (!rb->m_body) CreateBody(rb);  // the body's own OnEnable comes later in this object's list
        if (c->m_body) return;          // AddBody gathered it already
        c->m_rigidbody = rb;
        c->m_body = rb->m_body;
        rb->m_colliders.push_back(c);
        // A collider on the body's own object is covered by the stamp check in SyncBody. One on a
        // child can move against the body, so it is watched separately through m_loose.
        if (ct != rb->GetTransform()) AddLoose(c);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(ct->Position());
        def.angle = ct->Rotation() * Mathf::Deg2Rad;
        c->m_ownBody = m_b2.CreateBody(&def);
        c->m_body = c->m_ownBody;
        AddLoose(c);
        // The static body is created between steps; Step pairs it with its neighbours before the
        // solver runs.
        m_needNewContacts = true;
    }
    // The fixtures are about to be built from the present pose, so the next sync must not take it
    // for a change.
    c->m_seenStamp = ct->ChangeStamp();
    BuildFixtures(c);
}

void PhysicsWorld::Detach(Collider2D* c) {
    // The order matters: pairs are closed while the collider is still linked, and fixtures are
    // destroyed while m_body is still valid. Mass is recomputed after the fixtures are gone, and
    // the pointer to the body is cleared last.
    ClosePairs(c);
    DestroyFixtures(c);
    RemoveLoose(c);
    if (c->m_overlapQueued) {
        SwapRemove(m_overlapQueue, c);
        c->m_overlapQueued = false;
    }
    if (Rigidbody2D* rb = c->m_rigidbody) {
        SwapRemove(rb->m_colliders, c);
        c->m_rigidbody = nullptr;
        // Box2D recomputes the body's mass from the remaining fixtures when one is destroyed, so
        // the configured mass has to be set again.
        if (rb->m_body) ApplyMass(rb);
    }
    if (c->m_ownBody) {
        m_b2.DestroyBody(c->m_ownBody);
        c->m_ownBody = nullptr;
    }
    c->m_body = nullptr;
}

void PhysicsWorld::Reattach(Collider2D* c) {
    Detach(c);
    Attach(c);
}

void PhysicsWorld::BuildFixtures(Collider2D* c) {
    Transform* ct = c->GetTransform();
    // Without a rigidbody the collider's own transform is the body, so its relative pose is zero.
    Transform* bt = c->m_rigidbody ? c->m_rigidbody->GetTransform() : ct;
    ShapeBuilder b;
    b.m_collider = c;
    b.m_transform = ct;
    b.m_bodyPos = bt->Position();
    b.m_bodyRot = bt->Rotation();
    b.m_scale = ct->LossyScale();
    // Shared scratch lists, cleared for each build to keep their capacity. CreateFixture clones
    // the shape it is given, so they can be reused at once.
    m_circles.clear();
    m_polygons.clear();
    m_edges.clear();
    b.m_circles = &m_circles;
    b.m_polygons = &m_polygons;
    b.m_edges = &m_edges;
    if (!b.ZeroScale()) c->BuildShapes(b);

    if (!b.m_failure.empty()) {
        // Logged once per run of failures: the flag is reset by a build that succeeds, and a build
        // at zero scale leaves it as it was. Shapes added before the failure still become
        // fixtures.
        if (!c->m_warned) Log::Warning("PHYSICS: " + Describe(c) + ": " + b.m_failure);
        c->m_warned = true;
    } else if (!b.ZeroScale()) {
        c->m_warned = false;
    }

    b2FixtureDef fd;
    fd.friction = c->m_friction;
    fd.restitution = c->m_bounciness;
    fd.density = 1.0f;  // the body's mass is set explicitly; density only shapes the inertia
    fd.isSensor = c->m_isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    auto add = [&](const b2Shape& s) {
        fd.shape = &s;
        c->m_fixtures.push_back(c->m_body->CreateFixture(&fd));
    };
    for (auto& s : m_circles) add(s);
    for (auto& s : m_polygons) add(s);
    for (auto& s : m_edges) add(s);

    // What the fixtures were built from. SyncLoose and CheckColliderShape compare against these
    // values to decide between a rebuild, a refilter and nothing.
    c->m_builtScale = b.m_scale;
    c->m_builtRelPos = (ct->Position() - b.m_bodyPos).Rotated(-b.m_bodyRot);
    c->m_builtRelRot = ct->Rotation() - b.m_bodyRot;
    c->m_layer = c->GetGameObject()->Layer();
    if (c->m_rigidbody) ApplyMass(c->m_rigidbody);
    // Box2D makes no contact between two bodies when neither is dynamic, so such colliders are
    // queued for the overlap pass that follows the solver.
    if (!IsDynamic(c->m_body)) QueueOverlap(c);
}

void PhysicsWorld::DestroyFixtures(Collider2D* c) {
    for (b2Fixture* f : c->m_fixtures) c->m_body->DestroyFixture(f);
    c->m_fixtures.clear();
}

void PhysicsWorld::RebuildCollider(Collider2D* c) {
    if (!c->m_body) return;
    // Box2D ends and restarts the contacts; the pairs stay, so no notices unless the touch changes.
    DestroyFixtures(c);
    BuildFixtures(c);
}

void PhysicsWorld::ColliderTriggerChanged(Collider2D* c) {
    if (!c->m_body) return;
    // The fixtures are kept and only switched, so the pairs survive and are marked for another
    // evaluation.
    for (b2Fixture* f : c->m_fixtures) f->SetSensor(c->m_isTrigger);
    for (uint32_t pi : c->m_pairs) MarkDirty(static_cast<int>(pi));
    QueueOverlap(c);
}

void PhysicsWorld::ColliderMaterialChanged(Collider2D* c) {
    if (!c->m_body) return;
    for (b2Fixture* f : c->m_fixtures) {
        f->SetFriction(c->m_friction);
        f->SetRestitution(c->m_bounciness);
    }
    // Box2D mixes friction and restitution into a contact when it is created, so existing contacts
    // would keep the old values. The list belongs to the whole body, hence the test for this
    // collider's own fixtures.
    for (b2ContactEdge* e = c->m_body->GetContactList(); e; e = e->next) {
        b2Contact* k = e->contact;
        if (ColliderOf(k->GetFixtureA()) == c || ColliderOf(k->GetFixtureB()) == c) {
            k->ResetFriction();
            k->ResetRestitution();
        }
    }
}

void PhysicsWorld::RefilterCollider(Collider2D* c) {
    // Recorded first, so the next sync does not see the same layer change again.
    c->m_layer = c->GetGameObject()->Layer();
    for (b2Fixture* f : c->m_fixtures) f->Refilter();
    m_needNewContacts = true;  // pairs that may now collide are found before the next step
    QueueOverlap(c);
}

void PhysicsWorld::AddLoose(Collider2D* c) {
    if (c->m_looseIndex >= 0) return;
    c->m_looseIndex = static_cast<int>(m_loose.size());
    m_loose.push_back(c);
}

void PhysicsWorld::RemoveLoose(Collider2D* c) {
    if (c->m_looseIndex < 0) return;
    Collider2D* last = m_loose.back();
    // Fills the gap with the last entry, so removal takes constant time but changes the order. If
    // c is itself the last entry, these lines write it onto itself, and the final -1 still marks
    // it as gone.
    m_loose[static_cast<size_t>(c->m_looseIndex)] = last;
    last->m_looseIndex = c->m_looseIndex;
    m_loose.pop_back();
    c->m_looseIndex = -1;
}

void PhysicsWorld::QueueOverlap(Collider2D* c) {
    if (c->m_overlapQueued || !c->m_body) return;
    // The flag keeps a collider from being queued twice; Detach clears it along with the queue
    // entry.
    c->m_overlapQueued = true;
    m_overlapQueue.push_back(c);
}

void PhysicsWorld::QueueOverlap(Rigidbody2D* rb) {
    for (Collider2D* c : rb->m_colliders) QueueOverlap(c);
}

// ---------------------------------------------------------------------------------------------
// Bodies

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
    CreateBody(rb);
    Dispatch();
}

// Safe to call again: an existing body is kept and only the gathering of colliders below is
// repeated. Attach calls it early when a collider is enabled before its body.
void PhysicsWorld::CreateBody(Rigidbody2D* rb) {
    if (!rb->m_body) {
        Transform* t = rb->GetTransform();
        b2BodyDef d;
        d.type = ToB2(rb->m_type);
        d.position = ToB2(t->Position());
        d.angle = t->Rotation() * Mathf::Deg2Rad;
        d.linearVelocity = ToB2(rb->m_velocity);
        d.angularVelocity = rb->m_angularVelocity;
        d.linearDamping = rb->m_drag;
        d.angularDamping = rb->m_angularDrag;
        d.gravityScale = rb->m_gravityScale;
        d.fixedRotation = rb->m_fixedRotation;
        d.enabled = rb->m_simulated;
        d.userData.pointer = reinterpret_cast<uintptr_t>(rb);
        rb->m_physics = this;
        rb->m_body = m_b2.CreateBody(&d);
        // m_index must match the record's place in m_bodies; SyncCollider and RemoveBody look the
        // record up by it.
        rb->m_index = static_cast<int>(m_bodies.size());
        BodyRecord r{};
        r.rb = rb;
        r.transform = t;
        r.body = rb->m_body;
        // The body starts at the transform's pose, so the record starts as already synced and
        // already written.
        r.seenStamp = t->ChangeStamp();
        r.writtenPos = d.position;
        r.writtenAngle = d.angle;
        m_bodies.push_back(r);
        ApplyMass(rb);
        m_needNewContacts = true;
    }
    // Colliders below that were static or on a farther body now move with this one.
    for (Collider2D* c : rb->GetGameObject()->GetComponentsInChildren<Collider2D>())
        if (c->m_body && c->m_rigidbody != rb && FindRigidbody(c) == rb) Reattach(c);
}

// The body must already fail the test in FindRigidbody, for example by being disabled; otherwise
// the Attach calls below would find it and create its body anew.
void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
    if (!rb->m_body) return;
    b2Body* body = rb->m_body;
    // Kept on the component, so a body created again later carries on with the same motion.
    rb->m_velocity = FromB2(body->GetLinearVelocity());
    rb->m_angularVelocity = body->GetAngularVelocity();
    // A copy, because Detach removes each collider from rb->m_colliders during the loop.
    std::vector<Collider2D*> colliders = rb->m_colliders;
    for (Collider2D* c : colliders) Detach(c);
    m_b2.DestroyBody(body);
    rb->m_body = nullptr;
    // The last record takes the freed place and its body learns the new index. This also works
    // when rb is the last one, since its index is set to -1 only afterwards.
    BodyRecord& last = m_bodies.back();
    last.rb->m_index = rb->m_index;
    m_bodies[static_cast<size_t>(rb->m_index)] = last;
    m_bodies.pop_back();
    rb->m_index = -1;
    // Colliders that stay enabled fall back to a farther body or become static.
    for (Collider2D* c : colliders)
        if (c->IsActiveAndEnabled() && !c->IsDestroyPending()) Attach(c);
    Dispatch();
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D* rb) {
    if (!rb->m_body) return;
    rb->m_body->SetType(ToB2(rb->m_type));
    // Changing the type makes Box2D recompute the mass from density, so the configured mass is put
    // back.
    ApplyMass(rb);
    // Box2D dropped the contacts; finding them again now lets the next step continue them
    // without an exit/enter flicker.
    const_cast<b2ContactManager&>(m_b2.GetContactManager()).FindNewContacts();
    QueueOverlap(rb);
}

void PhysicsWorld::BodySimulatedChanged(Rigidbody2D* rb) {
    if (!rb->m_body) return;
    if (rb->m_simulated) {
        rb->m_body->SetEnabled(true);
        QueueOverlap(rb);
    } else {
        // Pairs are closed before the body is disabled, because disabling destroys its contacts.
        for (Collider2D* c : rb->m_colliders) ClosePairs(c);
        rb->m_body->SetEnabled(false);
        Dispatch();
    }
}

// Sets the configured mass and keeps the inertia the shapes imply. Fixtures that give mass 4 and
// inertia 2 with a configured mass of 1 end up with inertia 0.5. It must run after each change of
// fixtures or type, as Box2D then recomputes the mass by itself.
void PhysicsWorld::ApplyMass(Rigidbody2D* rb) {
    b2Body* b = rb->m_body;
    if (!b || !IsDynamic(b)) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    if (md.mass > 0.0f) {
        md.I *= rb->m_mass / md.mass;
    } else {
        // No fixture contributes mass, for example with edges only: mass acts at the body's origin
        // and there is no inertia to scale.
        md.center.SetZero();
        md.I = 0.0f;
    }
    md.mass = rb->m_mass;
    b->SetMassData(&md);
}

// ---------------------------------------------------------------------------------------------
// Transform sync

void PhysicsWorld::SyncTransforms() { SyncAll(false); }

// Brings a single collider up to date without a full sync. The body goes first, as the collider's
// own pose is judged relative to it.
void PhysicsWorld::SyncCollider(Collider2D* c) {
    if (!c->m_body) return;
    bool wasSyncing = m_stepping;
    m_stepping = true;  // no dispatch in the middle of a query
    if (Rigidbody2D* rb = c->m_rigidbody) {
        BodyRecord& r = m_bodies[static_cast<size_t>(rb->m_index)];
        uint64_t s = r.transform->ChangeStamp();
        if (s != r.seenStamp) {
            r.seenStamp = s;
            SyncBody(r, false);
        }
    }
    if (c->m_looseIndex >= 0) {
        uint64_t s = c->GetTransform()->ChangeStamp();
        if (s != c->m_seenStamp) {
            c->m_seenStamp = s;
            SyncLoose(c, false);
        }
    }
    // Restored rather than cleared, as the call may come from inside a sync or a step.
    m_stepping = wasSyncing;
}

void PhysicsWorld::SyncAll(bool forStep) {
    bool wasSyncing = m_stepping;
    m_stepping = true;  // notices raised meanwhile wait for the next dispatch
    const float dt = Time::FixedDeltaTime();
    for (BodyRecord& r : m_bodies) {
        uint64_t s = r.transform->ChangeStamp();
        if (s != r.seenStamp) {
            r.seenStamp = s;
            SyncBody(r, forStep);
        }
        if (!forStep) continue;
        Rigidbody2D* rb = r.rb;
        if (rb->m_hasMoveTarget || rb->m_hasMoveRotation) {
            // The solver does not move a static body, so a move request is carried out at once.
            if (IsStatic(r.body)) {
                b2Vec2 p = rb->m_hasMoveTarget ? ToB2(rb->m_moveTarget) : r.body->GetPosition();
                float a = rb->m_hasMoveRotation ? rb->m_moveRotation : r.body->GetAngle();
                r.body->SetTransform(p, a);
                // A static body is never written back after the step: its transform goes there now.
                if (rb->m_hasMoveTarget) r.transform->SetPosition(FromB2(p));
                if (rb->m_hasMoveRotation) r.transform->SetRotation(a * Mathf::Rad2Deg);
                r.seenStamp = r.transform->ChangeStamp();
                r.writtenPos = p;
                r.writtenAngle = a;
                WakeAround(r.body);
                m_needNewContacts = true;
            } else {
                // A request may set only position or only rotation. The other half defaults to the
                // present pose, or to a target already taken from the transform in this sync.
                if (!r.driven) {
                    r.target = r.body->GetPosition();
                    r.targetAngle = r.body->GetAngle();
                }
                if (rb->m_hasMoveTarget) r.target = ToB2(rb->m_moveTarget);
                if (rb->m_hasMoveRotation) r.targetAngle = rb->m_moveRotation;
                r.driven = true;
                r.called = true;
                // Kinematic bodies are placed exactly on the target after the step. Dynamic ones
                // stay where the solver leaves them, so an obstacle can stop them.
                r.snap = !IsDynamic(r.body);
            }
            rb->m_hasMoveTarget = rb->m_hasMoveRotation = false;
        }
        if (r.driven) {
            // The body's own velocity is set aside and replaced by the one that covers the
            // distance in a single step: 0.1 metres at a step of 0.02 seconds gives 5 metres per
            // second. AfterStep puts the saved values back.
            r.savedVel = r.body->GetLinearVelocity();
            r.savedAngVel = r.body->GetAngularVelocity();
            r.body->SetLinearVelocity((1.0f / dt) * (r.target - r.body->GetPosition()));
            r.body->SetAngularVelocity((r.targetAngle - r.body->GetAngle()) / dt);
            r.body->SetAwake(true);
        }
    }
    // Loose colliders may be re-attached, which reorders the list: collect first.
    m_changed.clear();
    for (Collider2D* c : m_loose) {
        uint64_t s = c->GetTransform()->ChangeStamp();
        if (s != c->m_seenStamp) {
            c->m_seenStamp = s;
            m_changed.push_back(c);
        }
    }
    // Runs after the loop over bodies, because a re-attach can create a body and so grow m_bodies,
    // which would invalidate the reference r held there.
    for (size_t i = 0; i < m_changed.size(); ++i)
        if (m_changed[i]->m_body) SyncLoose(m_changed[i], forStep);
    m_changed.clear();
    m_stepping = wasSyncing;
}

bool PhysicsWorld::CheckColliderShape(Collider2D* c) {
    Vec2 s = c->GetTransform()->LossyScale();
    if (s != c->m_builtScale) {
        // A rebuild also picks up the present layer, so no separate refilter is needed.
        RebuildCollider(c);
        return true;
    }
    if (c->GetGameObject()->Layer() != c->m_layer) RefilterCollider(c);
    return false;
}

// Copies a changed transform into the body. Shapes are checked before the pose, because a change
// of scale or layer also gets here while the pose stays the same.
void PhysicsWorld::SyncBody(BodyRecord& r, bool forStep) {
    Rigidbody2D* rb = r.rb;
    Transform* t = r.transform;
    b2Body* b = r.body;
    for (size_t i = 0; i < rb->m_colliders.size(); ++i)
        if (rb->m_colliders[i]->GetTransform() == t) CheckColliderShape(rb->m_colliders[i]);
    b2Vec2 p = ToB2(t->Position());
    float a = t->Rotation() * Mathf::Deg2Rad;
    b2Vec2 d = p - b->GetPosition();
    float da = a - b->GetAngle();
    if (std::fabs(d.x) <= kPoseEpsilon && std::fabs(d.y) <= kPoseEpsilon && std::fabs(da) <= kPoseEpsilon) return;
    switch (b->GetType()) {
        case b2_dynamicBody:
            b->SetTransform(p, a);
            b->SetAwake(true);
            r.writtenPos = p;
            r.writtenAngle = a;
            m_needNewContacts = true;
            break;
        case b2_kinematicBody:
            // Outside a step there is no solver run to carry the body, so a query sees it
            // teleported to its place. Within a step a move of 0.5 metres is driven, while one of
            // 3 metres is teleported.
            if (forStep && d.Length() <= kMaxDriveDistance && std::fabs(da) <= kMaxDriveAngle) {
                // Driven there by velocity during the step, so that it pushes and carries what it meets.
                r.driven = true;
                // r.called stays false here: the target came from the transform itself, which
                // AfterStep therefore need not write.
                r.snap = true;
                r.target = p;
                r.targetAngle = a;
                break;
            }
            [[fallthrough]];
        default:
            b->SetTransform(p, a);
            r.writtenPos = p;
            r.writtenAngle = a;
            // Sleeping bodies do not notice that a support was moved away or that something
            // arrived, so both places are woken.
            WakeAround(b);
            QueueOverlap(rb);
            m_needNewContacts = true;
            break;
    }
}

void PhysicsWorld::SyncLoose(Collider2D* c, bool /*forStep*/) {
    if (FindRigidbody(c) != c->m_rigidbody) {  // reparented, or a body appeared or left above it
        Reattach(c);
        return;
    }
    Transform* ct = c->GetTransform();
    if (!c->m_rigidbody) {
        // Rebuilt at the new scale, and still moved: both may change between two syncs.
        CheckColliderShape(c);
        b2Body* b = c->m_ownBody;
        b2Vec2 p = ToB2(ct->Position());
        float a = ct->Rotation() * Mathf::Deg2Rad;
        b2Vec2 d = p - b->GetPosition();
        if (std::fabs(d.x) > kPoseEpsilon || std::fabs(d.y) > kPoseEpsilon ||
            std::fabs(a - b->GetAngle()) > kPoseEpsilon) {
            b->SetTransform(p, a);
            WakeAround(b);
            QueueOverlap(c);
            m_needNewContacts = true;
        }
        return;
    }
    // A collider on a child of its body: rebuilt when it moved against the body or scaled.
    Transform* bt = c->m_rigidbody->GetTransform();
    float bodyRot = bt->Rotation();
    // Measured in the body's frame, so a child that merely rides along is not rebuilt. If the body
    // goes from (0,0) to (3,0) and the child from (1,0) to (4,0), the offset stays (1,0).
    Vec2 relPos = (ct->Position() - bt->Position()).Rotated(-bodyRot);
    float relRot = ct->Rotation() - bodyRot;
    if ((relPos - c->m_builtRelPos).SqrLength() > kPoseEpsilon * kPoseEpsilon ||
        std::fabs(relRot - c->m_builtRelRot) > 1e-3f || ct->LossyScale() != c->m_builtScale) {
        RebuildCollider(c);
        return;
    }
    if (c->GetGameObject()->Layer() != c->m_layer) RefilterCollider(c);
}

void PhysicsWorld::WakeAround(b2Body* b) {
    // The contact list still names the neighbours from before the move, as Box2D drops old
    // contacts only during a step. The query below finds those at the new place.
    for (b2ContactEdge* e = b->GetContactList(); e; e = e->next)
        if (IsDynamic(e->other)) e->other->SetAwake(true);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, b->GetTransform(), child);
            // Compares bounding boxes only, so it may also wake a body that is near but not
            // touching. Returning true continues the search.
            Query(m_b2, box, [](b2Fixture* g) {
                if (IsDynamic(g->GetBody())) g->GetBody()->SetAwake(true);
                return true;
            });
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Step

void PhysicsWorld::Step() {
    // A notice handler or a nested call must not start a second step while one is in progress.
    if (m_stepping || m_dispatching) return;
    SyncAll(true);
    if (m_needNewContacts) {
        // Teleports outside the step: pair them now so that this step already sees the contacts.
        const_cast<b2ContactManager&>(m_b2.GetContactManager()).FindNewContacts();
        // Cleared before the solver, so that a request raised by AfterStep is kept for the next
        // step.
        m_needNewContacts = false;
    }
    m_stepping = true;
    ++m_stepCount;
    m_b2.Step(Time::FixedDeltaTime(), kVelocityIterations, kPositionIterations);
    // Poses are written back before overlaps and pairs are evaluated, and handlers run only after
    // m_stepping is cleared, so they see the finished state and may change the world.
    AfterStep();
    OverlapPass();
    EvaluatePairs();
    m_stepping = false;
    Dispatch();
}

void PhysicsWorld::AfterStep() {
    // Indices of bodies to write back.
    std::vector<uint32_t>& written = m_written;
    written.clear();
    for (size_t i = 0; i < m_bodies.size(); ++i) {
        BodyRecord& r = m_bodies[i];
        b2Body* b = r.body;
        if (r.driven) {
            r.driven = false;
            if (r.snap) {
                // Removes the small error left by the solver, so a kinematic body lands exactly on
                // its target.
                b->SetTransform(r.target, r.targetAngle);
                // A transform that set the target is there already; a MovePosition target is written
                // back below like any other move.
                if (!r.called) {
                    r.writtenPos = r.target;
                    r.writtenAngle = r.targetAngle;
                }
                m_needNewContacts = true;
            }
            r.called = false;
            // The drive velocity was meant for this step only; without this the body would drift
            // on. For a dynamic body it also discards whatever velocity the solver gave it during
            // the drive.
            b->SetLinearVelocity(r.savedVel);
            b->SetAngularVelocity(r.savedAngVel);
            if (!IsDynamic(b)) QueueOverlap(r.rb);
        }
        if (IsStatic(b) || !b->IsEnabled()) continue;
        const b2Vec2& p = b->GetPosition();
        float a = b->GetAngle();
        // An exact comparison is intended: a resting body keeps the same bits, so its transform is
        // not written and its stamp does not change.
        bool moved = p.x != r.writtenPos.x || p.y != r.writtenPos.y;
        bool turned = a != r.writtenAngle;
        if (moved || turned) {
            // Position and rotation are written separately, so a body that only slides keeps its
            // rotation free of a trip through radians.
            if (moved) r.transform->SetPosition(FromB2(p));
            if (turned) r.transform->SetRotation(a * Mathf::Rad2Deg);
            r.writtenPos = p;
            r.writtenAngle = a;
            written.push_back(static_cast<uint32_t>(i));
            if (!IsDynamic(b)) QueueOverlap(r.rb);
        }
    }
    // Stamps after all writes: a parent written after its child moved the child too.
    for (uint32_t i : written) m_bodies[i].seenStamp = m_bodies[i].transform->ChangeStamp();
}

}  // namespace tp
