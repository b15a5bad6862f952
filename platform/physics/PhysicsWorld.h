#pragma once
/// The physics of one World (engine-internal; game code uses the components and Physics2D):
/// the Box2D world, the links between components and bodies, contact pairs and the buffered
/// contact notices. Created on first use and stepped as a fixed-step system of its World.
///
/// Each fixed step: transforms that changed are pushed into bodies (kinematic ones are driven
/// there by velocity so that they push what they meet), Box2D steps, dynamic poses are written
/// back, an overlap pass finds trigger pairs of two non-dynamic bodies (Box2D makes no contact
/// for them), pair changes become notices, and the notices are dispatched. Removing a collider
/// (disable, deactivate, destroy, simulated off) closes its pairs with exit notices at once.
#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tp {

/// Collects a collider's shapes in the frame of the body it sits on.
class ShapeBuilder {
public:
    /// A point of the collider's object (offset included) in the body frame.
    Vec2 ToBody(Vec2 local) const;
    /// Largest absolute world scale of the collider's object (radii scale by it).
    float RadiusScale() const;
    /// True when a world scale axis is zero: the collider silently has no shape.
    bool ZeroScale() const;
    /// A circle given in the collider's object space.
    void AddCircle(Vec2 localCenter, float localRadius);
    /// A convex polygon in the body frame, any winding, at most 8 points; refuses degenerate ones.
    bool AddConvex(const Vec2* bodyPoints, int count);
    /// A two-sided segment in the body frame; false (nothing added) when it has no length.
    bool AddEdge(Vec2 bodyA, Vec2 bodyB);
    /// Reports bad geometry (once per collider until it builds again).
    void Fail(const std::string& why);

private:
    friend class PhysicsWorld;
    const Collider2D* m_collider = nullptr;
    const Transform* m_transform = nullptr;
    Vec2 m_bodyPos{};
    float m_bodyRot = 0.0f;  // degrees
    Vec2 m_scale{};
    std::vector<b2CircleShape>* m_circles = nullptr;
    std::vector<b2PolygonShape>* m_polygons = nullptr;
    std::vector<b2EdgeShape>* m_edges = nullptr;
    std::string m_failure;
};

class PhysicsWorld final : public World::ExtensionBase, public b2ContactListener, public b2ContactFilter {
public:
    /// The physics of `w`, created (and registered as its fixed-step system) on first use.
    static PhysicsWorld& Of(World& w);
    /// The current world's physics: created when `create`, else null if it has none yet.
    static PhysicsWorld* Current(bool create);

    PhysicsWorld();
    ~PhysicsWorld() override;

    // --- Components -------------------------------------------------------------------------
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    /// Shapes changed (geometry setters, scale): rebuilt, contacts continue without notices.
    void RebuildCollider(Collider2D* c);
    void ColliderTriggerChanged(Collider2D* c);
    void ColliderMaterialChanged(Collider2D* c);
    void ForgetCollider(Collider2D* c);  // OnDestroy

    /// Creates the body of an enabled rigidbody (idempotent) and gathers its colliders.
    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void BodyTypeChanged(Rigidbody2D* rb);
    void BodySimulatedChanged(Rigidbody2D* rb);
    void ApplyMass(Rigidbody2D* rb);

    // --- Settings -----------------------------------------------------------------------------
    Vec2 Gravity() const;
    void SetGravity(Vec2 g);
    bool LayersCollide(int a, int b) const { return (m_matrix[a & 31] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    /// Reads "collisionMatrix" from a project file; false (and a log line) on bad data.
    bool LoadCollisionMatrix(const std::string& file, bool missingIsError);

    // --- Frame --------------------------------------------------------------------------------
    /// One fixed step of Time::FixedDeltaTime().
    void Step();
    /// Pushes changed transforms into bodies at once (queries call it).
    void SyncTransforms();
    /// Brings one collider's body up to date with its transforms.
    void SyncCollider(Collider2D* c);
    b2World& B2() { return m_b2; }
    int64_t StepCount() const { return m_stepCount; }
    /// Contact notices queued so far (only those some component overrides).
    int64_t NoticesQueued() const { return m_noticesQueued; }
    bool PairOpen(const Collider2D* a, const Collider2D* b) const;

    // --- Box2D callbacks (record only) ---------------------------------------------------------
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    static Collider2D* ColliderOf(b2Fixture* f) {
        return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    }

private:
    enum class NoticeKind : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    struct Pair {
        Collider2D* a = nullptr;  // null: free slot
        Collider2D* b = nullptr;
        int contacts = 0;         // touching Box2D contacts
        bool overlap = false;     // found by the overlap pass
        bool reported = false;    // an enter was raised and no exit yet
        bool reportedTrigger = false;
        bool dirty = false;
        int overlapIndex = -1;    // in m_overlapPairs
        int stayIndex = -1;       // in m_stayPairs
        int64_t enterStep = -1, stayStep = -1;
        uint64_t enterEpoch = 0;  // the enter notice: m_notices[enterNotice] while the epoch holds
        uint64_t hearsEpoch = 0;  // `hears` holds for this GameObject::ContactMaskEpoch
        uint8_t hears = 0;        // contact masks of the objects on both sides, joined
        uint32_t enterNotice = 0;
        b2Vec2 enterVelA{0, 0}, enterVelB{0, 0};
    };
    struct Slot {
        Collider2D* collider = nullptr;
        uint32_t gen = 0;
    };
    struct Notice {
        NoticeKind kind;
        bool voided;  // an enter whose pair closed before it was delivered
        bool held;    // an exit: its colliders are held in m_held[heldIndex]
        uint32_t heldIndex;
        Collider2D* a;
        Collider2D* b;
        uint32_t slotA, genA, slotB, genB;
        b2Vec2 velA, velB;  // at first touch for an enter, else when queued
    };
    /// Exits are delivered even after a side left the world (or its object was destroyed).
    struct Held {
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> rbA, rbB;
    };
    struct BodyRecord {
        Rigidbody2D* rb;
        Transform* transform;
        b2Body* body;
        uint64_t seenStamp;
        b2Vec2 writtenPos;
        float writtenAngle;
        bool driven = false;   // moved by velocity during this step
        bool snap = false;     // put exactly on the target after the step
        bool called = false;   // the target came from MovePosition/MoveRotation, not from the transform
        bool synced = false;   // teleported outside a step since the last one
        b2Vec2 savedVel{0, 0};
        float savedAngVel = 0.0f;
        b2Vec2 target{0, 0};
        float targetAngle = 0.0f;
    };

    void CreateBody(Rigidbody2D* rb);
    void Attach(Collider2D* c);
    void Detach(Collider2D* c);
    void Reattach(Collider2D* c);
    Rigidbody2D* FindRigidbody(const Collider2D* c) const;
    void BuildFixtures(Collider2D* c);
    void DestroyFixtures(Collider2D* c);
    void AddLoose(Collider2D* c);
    void RemoveLoose(Collider2D* c);
    void RefilterCollider(Collider2D* c);
    void QueueOverlap(Collider2D* c);
    void QueueOverlap(Rigidbody2D* rb);

    void SyncAll(bool forStep);
    void SyncBody(BodyRecord& r, bool forStep);
    void SyncLoose(Collider2D* c, bool forStep);
    bool CheckColliderShape(Collider2D* c);
    void WakeAround(b2Body* b);
    void AfterStep();
    void OverlapPass();
    void EvaluateOverlaps(Collider2D* x);
    bool OverlapEligible(const Collider2D* x, const Collider2D* y) const;

    int FindPair(const Collider2D* a, const Collider2D* b) const;
    int FindOrCreatePair(Collider2D* a, Collider2D* b);
    void MarkDirty(int index);
    void FreePair(int index);
    void SetOverlap(int index, bool on);
    void ClosePairs(Collider2D* c);
    void EvaluatePairs();
    /// Whether a component of either side (its object or its body's) overrides this notice.
    static bool Hears(Pair& p, NoticeKind kind);
    static uint8_t HearsMask(Pair& p);
    void ListStay(uint32_t index);
    void UnlistStay(uint32_t index);
    void QueueNotice(int pairIndex, NoticeKind kind);
    void Dispatch();
    void Deliver(const Notice& n, bool sideA);
    void HoldColliders(Notice& n);
    void GatherContacts(Collision2D& col, Collider2D* self, Collider2D* other) const;
    bool SideValid(const Notice& n, bool sideA) const;

    World* m_world = nullptr;
    int m_systemId = 0;
    b2World m_b2;
    uint32_t m_matrix[32];
    int64_t m_stepCount = 0;
    int64_t m_noticesQueued = 0;
    bool m_stepping = false;
    bool m_dispatching = false;
    bool m_needNewContacts = false;
    uint64_t m_noticeEpoch = 1;  // bumped whenever m_notices is emptied
    size_t m_dispatchIndex = 0;

    std::vector<BodyRecord> m_bodies;
    std::vector<Collider2D*> m_loose;       // colliders not on their body's object, and static ones
    std::vector<Slot> m_slots;
    std::vector<uint32_t> m_freeSlots;
    std::vector<Pair> m_pairs;
    std::vector<uint32_t> m_freePairs;
    std::vector<uint32_t> m_dirty;
    std::vector<uint32_t> m_overlapPairs;
    // Open pairs that an object on either side may hear staying: the stay notices look at these
    // only, not at every pair of every awake body (drops on drops, whom nobody hears).
    std::vector<uint32_t> m_stayPairs;
    uint64_t m_stayEpoch = 0;  // GameObject::ContactMaskEpoch the list was made for
    std::vector<Collider2D*> m_overlapQueue;
    std::vector<Collider2D*> m_found;        // scratch of the overlap pass
    std::vector<Collider2D*> m_changed;      // scratch of the transform sync
    std::vector<uint32_t> m_written;  // scratch of the step: body indices
    std::vector<Notice> m_notices;
    std::vector<Held> m_held;
    std::vector<b2CircleShape> m_circles;    // scratch of shape building
    std::vector<b2PolygonShape> m_polygons;
    std::vector<b2EdgeShape> m_edges;
};

}  // namespace tp
