/*
 * Runs the 2D physics through its components and the Physics2D calls, and checks contact notices,
 * ray and overlap queries, the syncing of bodies with transforms, scene loading and layer rules.
 * Each test builds a World of its own, places objects in it, and then either steps it by kStep or
 * queries it at once without a step. Notices travel from the physics through a Recorder on the
 * object into the NoticeLog of the fixture, where the test counts them by receiver, kind and
 * partner name. The log belongs to the test and not to a World, so a test that runs several worlds
 * in a loop clears it for each case. Step counts and tolerances are worked out from sizes, speeds
 * and kStep, so changing one of these means redoing the sums.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Times and speeds in the tests follow from it: 60 frames are 1.2 s, and an object translated by
// 0.1 per frame moves at 5 m/s.
constexpr double kStep = 0.02;  // one fixed step per frame

/// Notices seen by recorders, shared so that it outlives the objects that wrote into it.
struct NoticeLog {
    // Receiver and partner are kept as names, not pointers, so the tests can still count the
    // notices of an object that has been destroyed since. For trigger notices `collision` is a
    // default-made Collision2D and carries nothing.
    struct Entry {
        std::string receiver, kind, other;
        Collision2D collision;
    };
    std::vector<Entry> entries;
    // An empty `other` matches any partner, so Count("Hero", "TriggerEnter") adds up the enters
    // from lava and spike alike. Names are compared as text: objects that share a name are counted
    // together, which is why tests that tell drops apart number them.
    int Count(const std::string& receiver, const std::string& kind, const std::string& other = "") const {
        int n = 0;
        for (auto& e : entries)
            if (e.receiver == receiver && e.kind == kind && (other.empty() || e.other == other)) ++n;
        return n;
    }
    // `rfind(prefix, 0) == 0` is a starts-with test, so "Collision" takes in enter, stay and exit
    // but no trigger notice. It counts over all receivers: one collision enter heard on both sides
    // adds 2.
    int CountKind(const std::string& kindPrefix) const {
        int n = 0;
        for (auto& e : entries)
            if (e.kind.rfind(kindPrefix, 0) == 0) ++n;
        return n;
    }
    // Returns the earliest match, or null when there is none. The pointer goes into the `entries`
    // vector, so it holds only until the next notice is added or the log is cleared; read it
    // before stepping again.
    const Entry* First(const std::string& receiver, const std::string& kind) const {
        for (auto& e : entries)
            if (e.receiver == receiver && e.kind == kind) return &e;
        return nullptr;
    }
};

/// Records every contact notice of its object; `onNotice` lets a test act inside the handler.
class Recorder : public Component {
public:
    // Must be set before the first notice arrives, because Add uses it without a check. Record()
    // sets it right after adding the component, before any step can run.
    std::shared_ptr<NoticeLog> log;
    // Optional. It runs after the entry has been written, so a handler that destroys or disables
    // something still leaves the notice that triggered it in the log.
    std::function<void(const std::string& kind, Collider2D* other)> onNotice;

    void OnTriggerEnter2D(Collider2D* c) override { Add("TriggerEnter", c, nullptr); }
    void OnTriggerStay2D(Collider2D* c) override { Add("TriggerStay", c, nullptr); }
    void OnTriggerExit2D(Collider2D* c) override { Add("TriggerExit", c, nullptr); }
    void OnCollisionEnter2D(const Collision2D& c) override { Add("CollisionEnter", c.collider, &c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", c.collider, &c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.collider, &c); }

private:
    // All six handlers end here. Trigger notices pass a null collision; collision notices have
    // theirs copied, so the contact points can be checked long after the handler returned. A null
    // partner is logged as "?" rather than dereferenced.
    void Add(const char* kind, Collider2D* other, const Collision2D* c) {
        log->entries.push_back({Name(), kind, other ? other->Name() : "?", c ? *c : Collision2D{}});
        if (onNotice) onNotice(kind, other);
    }
};

enum class Kind { Dynamic, Kinematic, Static, None };  // None: a collider without a rigidbody

const char* KindName(Kind k) {
    switch (k) {
        case Kind::Dynamic: return "dynamic";
        case Kind::Kinematic: return "kinematic";
        case Kind::Static: return "static body";
        default: return "no body";
    }
}

// GoogleTest makes a new fixture for each test, so the log starts out empty. The recorders share
// ownership of it, and it stays valid while a World declared inside the test body is torn down.
class PhysicsTest : public ::testing::Test {
protected:
    std::shared_ptr<NoticeLog> log = std::make_shared<NoticeLog>();

    // Gives the object a rigidbody of the wanted kind and returns it. For Kind::None it adds
    // nothing and returns null, which leaves a collider on that object static.
    Rigidbody2D* AddBody(GameObject* go, Kind kind) {
        if (kind == Kind::None) return nullptr;
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(kind == Kind::Dynamic     ? RigidbodyType2D::Dynamic
                        : kind == Kind::Kinematic ? RigidbodyType2D::Kinematic
                                                  : RigidbodyType2D::Static);
        return rb;
    }
    Recorder* Record(GameObject* go) {
        auto* r = go->AddComponent<Recorder>();
        r->log = log;
        return r;
    }
    // Builds a recorded box, 1 x 1 and solid unless told otherwise. Position, body type, size and
    // trigger flag are all set before the caller steps the world, so the first step already meets
    // the finished box. `size` is the full extent: a 1 x 1 box at x 2 reaches from 1.5 to 2.5.
    GameObject* Box(World& w, const std::string& name, Vec2 pos, Kind kind, bool trigger = false, Vec2 size = {1, 1}) {
        GameObject* go = w.CreateObject(name);
        go->GetTransform()->SetPosition(pos);
        AddBody(go, kind);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        Record(go);
        return go;
    }
};

/// Hears only collision enters; everything else it leaves to the base.
class EnterOnly : public Component {
public:
    int enters = 0;
    int points = 0;
    // Sums the contact points over all enters, so a total above 0 shows that points are gathered
    // even for a listener that overrides this one notice only.
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enters;
        points += c.contactCount;
    }
};

/// Overrides a frame hook but no contact notice.
class Deaf : public Component {
public:
    // Gives the object a component with an overridden hook, so the test shows that it is contact
    // overrides that count and not the mere presence of a component.
    void Update() override {}
};

// ---------------------------------------------------------------------------------------------
// Contact notices for each pair of body kinds

TEST_F(PhysicsTest, NoticesAreQueuedOnlyForComponentsThatOverrideThem) {
    World w;
    GameObject* floor = w.CreateObject("Floor");
    floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    floor->AddComponent<Deaf>();
    for (int i = 0; i < 20; ++i) {
        GameObject* d = w.CreateObject("Drop");
        // Two rows of ten. Drop 13 lands in column 3, row 1, at (-3.65, 1.45). The spacing of 0.45
        // is wider than the 0.4 diameter, so no drops overlap at the start, and the upper row
        // falls onto the lower one, giving contacts between drops as well as with the floor.
        d->GetTransform()->SetPosition({-5.0f + 0.45f * static_cast<float>(i % 10), 1.0f + 0.45f * static_cast<float>(i / 10)});
        AddBody(d, Kind::Dynamic);
        d->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        d->AddComponent<Deaf>();
    }
    PhysicsWorld& physics = PhysicsWorld::Of(w);
    test::StepFrames(w, 60, kStep);
    EXPECT_EQ(physics.NoticesQueued(), 0) << "drops on a floor with nobody listening";

    // A listener of collision enters only: one notice per drop that lands on it, none to stay.
    GameObject* ball = w.CreateObject("Ball");
    // Far to the right of the drops, which start between x -5 and -0.95, but still above the
    // floor, which ends at x 10. The floor is thus the one thing the ball can touch.
    ball->GetTransform()->SetPosition({6, 3});
    AddBody(ball, Kind::Dynamic);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    auto* ear = ball->AddComponent<EnterOnly>();
    test::StepFrames(w, 60, kStep);
    EXPECT_EQ(ear->enters, 1);
    EXPECT_GT(ear->points, 0) << "a listener gets its contact points";
    // The counter runs from the creation of the physics and is not reset between the two parts. A
    // total of 1 therefore means that the ball's stays were not queued, nor anything for the
    // floor, which has no contact override.
    EXPECT_EQ(physics.NoticesQueued(), 1);
}

TEST_F(PhysicsTest, AListenerAddedToAnOpenContactHearsItStayUntilTheBodySleeps) {
    World w;
    GameObject* floor = w.CreateObject("Floor");
    floor->AddComponent<BoxCollider2D>()->SetSize({20, 1});
    GameObject* crate = w.CreateObject("Crate");
    crate->GetTransform()->SetPosition({0, 1.0f});
    AddBody(crate, Kind::Dynamic);
    crate->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    test::StepFrames(w, 5, kStep);  // landed: the pair is open, nobody hears it

    // Heard from the static side too: the crate is the awake one.
    for (GameObject* go : {crate, floor}) Record(go);
    test::StepFrames(w, 5, kStep);
    // Five steps were run with the listeners in place; asking for 4 leaves room for one step at
    // the start.
    EXPECT_GE(log->Count("Crate", "CollisionStay", "Floor"), 4);
    EXPECT_GE(log->Count("Floor", "CollisionStay", "Crate"), 4);
    EXPECT_EQ(log->Count("Crate", "CollisionEnter"), 0) << "it touched before anybody listened";

    // Two seconds at rest, well over the half second of stillness after which Box2D puts a body to
    // sleep. The check that follows is an ASSERT because the silence tested next means nothing if
    // the crate is still awake.
    test::StepFrames(w, 100, kStep);
    ASSERT_FALSE(crate->GetComponent<Rigidbody2D>()->IsAwake());
    log->entries.clear();
    test::StepFrames(w, 10, kStep);
    EXPECT_EQ(log->CountKind("Collision"), 0) << "a sleeping pair stays quiet";

    // Woken, it is heard again.
    crate->GetComponent<Rigidbody2D>()->WakeUp();
    test::StepFrames(w, 3, kStep);
    EXPECT_GE(log->Count("Floor", "CollisionStay", "Crate"), 1);
}

// Runs each row in a fresh world: two overlapping boxes are stepped, the enters and stays on both
// sides are compared with the row, then the boxes are parted and the exits checked. To cover a new
// combination, add a row; the loop needs no change.
TEST_F(PhysicsTest, NoticesFollowTheBodyKindTable) {
    struct Case {
        Kind a, b;
        bool triggerA, triggerB;
        bool trigger, collision;  // which notices both sides get
    };
    const Case cases[] = {
        // Solid pairs collide when one body is dynamic.
        {Kind::Dynamic, Kind::Dynamic, false, false, false, true},
        {Kind::Dynamic, Kind::Kinematic, false, false, false, true},
        {Kind::Dynamic, Kind::Static, false, false, false, true},
        {Kind::Dynamic, Kind::None, false, false, false, true},
        {Kind::Kinematic, Kind::Kinematic, false, false, false, false},
        {Kind::Kinematic, Kind::None, false, false, false, false},
        {Kind::Static, Kind::None, false, false, false, false},
        {Kind::None, Kind::None, false, false, false, false},
        // Trigger pairs meet whenever one side has a non-static body... or is dynamic.
        {Kind::Dynamic, Kind::None, true, false, true, false},
        {Kind::Dynamic, Kind::Kinematic, false, true, true, false},
        {Kind::Dynamic, Kind::Dynamic, true, true, true, false},
        {Kind::Kinematic, Kind::None, true, false, true, false},
        {Kind::Kinematic, Kind::None, false, true, true, false},
        {Kind::Kinematic, Kind::Kinematic, true, false, true, false},
        {Kind::Kinematic, Kind::Static, false, true, true, false},
        {Kind::Kinematic, Kind::Kinematic, true, true, true, false},
        // ...but never between two static ones.
        {Kind::Static, Kind::None, true, false, false, false},
        {Kind::None, Kind::None, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.a)) + (c.triggerA ? " trigger" : " solid") + " vs " + KindName(c.b) +
                     (c.triggerB ? " trigger" : " solid"));
        log->entries.clear();
        World w;
        // Without gravity a dynamic box does not fall away from its partner during the three
        // steps. The call comes after the World is made, since gravity is a setting of that
        // world's physics.
        Physics2D::SetGravity({0, 0});
        GameObject* a = Box(w, "A", {0, 0}, c.a, c.triggerA);
        // Offset by (0.6, 0.3), two 1 x 1 boxes overlap by 0.4 x 0.7. That is deep enough not to
        // hang on Box2D's skin, and the boxes share neither centre nor edges.
        GameObject* b = Box(w, "B", {0.6f, 0.3f}, c.b, c.triggerB);
        test::StepFrames(w, 3, kStep);
        for (const char* side : {"A", "B"}) {
            const char* other = std::string(side) == "A" ? "B" : "A";
            EXPECT_EQ(log->Count(side, "TriggerEnter", other), c.trigger ? 1 : 0) << side;
            EXPECT_EQ(log->Count(side, "CollisionEnter", other), c.collision ? 1 : 0) << side;
            // Of the three steps the first raises the enter, so at least one of the others must
            // bring a stay.
            if (c.trigger) { EXPECT_GE(log->Count(side, "TriggerStay", other), 1) << side; }
        }
        // Taking B far away ends the contact on both sides.
        b->GetTransform()->SetPosition({50, 0});
        // A solid pair has pushed itself apart by now, so A is put back too, and the distance is
        // 50 whatever the row did.
        a->GetTransform()->SetPosition({0, 0});
        test::StepFrames(w, 2, kStep);
        for (const char* side : {"A", "B"}) {
            EXPECT_EQ(log->Count(side, "TriggerExit"), c.trigger ? 1 : 0) << side;
            // Compared with the number of enters and not with the table, so it also holds for rows
            // that never collide (0 exits for 0 enters) and catches an exit raised without an
            // enter.
            EXPECT_EQ(log->Count(side, "CollisionExit"), log->Count(side, "CollisionEnter")) << side;
        }
    }
}

// Neither side is dynamic, so Box2D reports no contact here and the notices must come from the
// overlap pass. The fish moves 0.1 per step and overlaps the detector over a stretch of 1.5, so it
// cannot skip past between two steps, and it ends at x 10, well clear.
TEST_F(PhysicsTest, KinematicFishSwimmingThroughAStaticDetectorGetsEnterStayExit) {
    World w;
    GameObject* detector = Box(w, "Detector", {5, 0}, Kind::None, true, {1, 4});
    GameObject* fish = Box(w, "Fish", {0, 0}, Kind::Kinematic, false, {0.5f, 0.5f});
    for (int i = 0; i < 100; ++i) {
        fish->GetTransform()->Translate({0.1f, 0});  // as a navigator moves it, one frame at a time
        w.Step(kStep);
    }
    EXPECT_EQ(log->Count("Fish", "TriggerEnter", "Detector"), 1);
    EXPECT_EQ(log->Count("Detector", "TriggerEnter", "Fish"), 1);
    EXPECT_EQ(log->Count("Fish", "TriggerExit", "Detector"), 1);
    EXPECT_EQ(log->Count("Detector", "TriggerExit", "Fish"), 1);
    // Overlapping from x 4.25 to 5.75 (exclusive of Box2D's skin): about 15 steps, the first one an enter.
    EXPECT_NEAR(log->Count("Fish", "TriggerStay", "Detector"), 14, 2);
    EXPECT_EQ(log->CountKind("Collision"), 0);
    (void)detector;
}

// The hero has the body but no collider; the sensor is a child object whose collider joins that
// body. A notice for the sensor's collider must reach both objects. Seen from the other side, the
// partner is the object of the collider, "Sensor", and not the owner of the body.
TEST_F(PhysicsTest, NoticesReachTheObjectOwningTheRigidbody) {
    World w;
    GameObject* hero = w.CreateObject("Hero");
    AddBody(hero, Kind::Kinematic);
    Record(hero);
    GameObject* sensor = w.CreateObject("Sensor", hero->GetTransform());
    sensor->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    Record(sensor);
    Box(w, "Lava", {0.5f, 0}, Kind::Dynamic);
    Physics2D::SetGravity({0, 0});
    test::StepFrames(w, 2, kStep);
    EXPECT_EQ(log->Count("Sensor", "TriggerEnter", "Lava"), 1);
    EXPECT_EQ(log->Count("Hero", "TriggerEnter", "Lava"), 1);
    EXPECT_EQ(log->Count("Lava", "TriggerEnter", "Sensor"), 1);
}

// The ball's lower edge starts at 2.75 and the floor's top is at 0.5, which gives the fall of
// 2.25. It takes about 0.7 s of the 2 s that are stepped, leaving enough rest for the ball to fall
// asleep, as the last check requires.
TEST_F(PhysicsTest, CollisionCarriesTheOtherSideNormalsAndImpactVelocity) {
    World w;
    GameObject* floor = Box(w, "Floor", {0, 0}, Kind::None, false, {10, 1});
    GameObject* ball = w.CreateObject("Ball");
    ball->GetTransform()->SetPosition({0, 3});
    auto* rb = AddBody(ball, Kind::Dynamic);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Record(ball);
    test::StepFrames(w, 100, kStep);
    const auto* onBall = log->First("Ball", "CollisionEnter");
    const auto* onFloor = log->First("Floor", "CollisionEnter");
    // First() gives null when nothing was logged, so the test must stop here before the pointers
    // are used.
    ASSERT_TRUE(onBall && onFloor);
    EXPECT_EQ(onBall->collision.gameObject, floor);
    // The floor is a bare collider, so the ball sees no rigidbody on the other side, while the
    // floor sees the ball's.
    EXPECT_EQ(onBall->collision.rigidbody, nullptr);
    EXPECT_EQ(onFloor->collision.rigidbody, rb);
    EXPECT_EQ(onFloor->collision.ownCollider, floor->GetComponent<Collider2D>());
    ASSERT_GE(onBall->collision.contactCount, 1);
    EXPECT_NEAR(onBall->collision.contacts[0].normal.y, 1.0f, 1e-3f);   // from the floor toward the ball
    EXPECT_NEAR(onFloor->collision.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(onBall->collision.contacts[0].point.y, 0.5f, 0.02f);
    // Fallen 2.25 m: about 6.6 m/s at impact, seen from each side.
    EXPECT_NEAR(onBall->collision.relativeVelocity.y, 6.6f, 0.4f);
    // The velocity is that of the other side minus one's own: the ball gets 0 - (-6.6) = 6.6, the
    // floor gets -6.6 - 0. The tolerance of 0.4 covers about two steps of gravity, each worth
    // roughly 0.2 m/s, as the impact falls somewhere inside a step.
    EXPECT_NEAR(onFloor->collision.relativeVelocity.y, -6.6f, 0.4f);
    // The ball rests on the floor and its transform says so.
    EXPECT_NEAR(ball->GetTransform()->Position().y, 0.75f, 0.02f);
    EXPECT_FALSE(rb->IsAwake());
}

// ---------------------------------------------------------------------------------------------
// Switching at run time

TEST_F(PhysicsTest, TogglingIsTriggerSwapsTheNoticeKind) {
    World w;
    Physics2D::SetGravity({0, 0});
    // A dynamic box inside a static zone: trigger ↔ solid.
    GameObject* zone = Box(w, "Zone", {0, 0}, Kind::None, true, {2, 2});
    Box(w, "Crate", {0.2f, 0}, Kind::Dynamic, false, {0.5f, 0.5f});
    test::StepFrames(w, 2, kStep);
    ASSERT_EQ(log->Count("Crate", "TriggerEnter", "Zone"), 1);
    zone->GetComponent<Collider2D>()->SetIsTrigger(false);
    // One step must bring both halves of the swap: the exit goes out under the old kind and the
    // enter under the new one, on both sides.
    test::StepFrames(w, 1, kStep);
    EXPECT_EQ(log->Count("Crate", "TriggerExit", "Zone"), 1);
    EXPECT_EQ(log->Count("Zone", "TriggerExit", "Crate"), 1);
    EXPECT_EQ(log->Count("Crate", "CollisionEnter", "Zone"), 1);
    EXPECT_EQ(log->Count("Zone", "CollisionEnter", "Crate"), 1);

    // A kinematic fish and a static detector (the overlap pass): switching the only trigger off ends the pair.
    log->entries.clear();
    // Ten units from the zone, so the first pair cannot mix with this one. The detector is solid
    // and the fish is the trigger, so the pair exists only while the fish's flag is on.
    Box(w, "Detector", {10, 0}, Kind::None, false, {2, 2});
    GameObject* fish = Box(w, "Fish", {10.5f, 0}, Kind::Kinematic, true, {0.5f, 0.5f});
    test::StepFrames(w, 2, kStep);
    ASSERT_EQ(log->Count("Detector", "TriggerEnter", "Fish"), 1);
    fish->GetComponent<Collider2D>()->SetIsTrigger(false);
    test::StepFrames(w, 2, kStep);
    EXPECT_EQ(log->Count("Detector", "TriggerExit", "Fish"), 1);
    EXPECT_EQ(log->Count("Fish", "TriggerExit", "Detector"), 1);
    fish->GetComponent<Collider2D>()->SetIsTrigger(true);
    test::StepFrames(w, 1, kStep);
    // The total since the log was cleared: the first enter and the one after switching the trigger
    // back on.
    EXPECT_EQ(log->Count("Fish", "TriggerEnter", "Detector"), 2);
    EXPECT_EQ(log->Count("Fish", "CollisionEnter") + log->Count("Detector", "CollisionEnter"), 0);
}

// While the fish is kinematic the pair is found by the overlap pass; while it is dynamic, by
// Box2D's own contacts. Both feed the same pair record, so handing over from one to the other must
// neither close nor reopen the pair, which would show up here as an extra exit and enter.
TEST_F(PhysicsTest, SwitchingBodyTypeKeepsAnOpenTriggerContactWithoutFlicker) {
    World w;
    Physics2D::SetGravity({0, 0});
    Box(w, "Lava", {0, 0}, Kind::None, true, {3, 3});
    GameObject* fish = Box(w, "Fish", {0.5f, 0}, Kind::Kinematic, false, {0.5f, 0.5f});
    test::StepFrames(w, 2, kStep);
    ASSERT_EQ(log->Count("Fish", "TriggerEnter", "Lava"), 1);
    auto* rb = fish->GetComponent<Rigidbody2D>();
    rb->SetIsKinematic(false);  // a dead fish falls as a dynamic body
    test::StepFrames(w, 3, kStep);
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    test::StepFrames(w, 3, kStep);
    EXPECT_EQ(log->Count("Fish", "TriggerEnter", "Lava"), 1);
    EXPECT_EQ(log->Count("Fish", "TriggerExit", "Lava"), 0);
    EXPECT_EQ(log->Count("Lava", "TriggerExit", "Fish"), 0);
    // Eight steps run in all (2 + 3 + 3) and the first is the enter, so seven stays are possible;
    // one may be lost at a switch.
    EXPECT_GE(log->Count("Fish", "TriggerStay", "Lava"), 6);
}

TEST_F(PhysicsTest, TakingAColliderOutRaisesExitAtOnce) {
    enum class How { DisableCollider, DeactivateObject, DeactivateParent, DisableBody, SimulatedOff, DestroyObject };
    struct Case {
        How how;
        const char* name;
        // False where the drop's object itself is inactive or gone by the time the exit is
        // delivered. True where only its collider or body leaves and the object stays active to
        // hear it.
        bool ownSideToo;  // the removed collider's own object still hears the exit
    };
    const Case cases[] = {
        {How::DisableCollider, "disable collider", true},   {How::DeactivateObject, "deactivate object", false},
        {How::DeactivateParent, "deactivate parent", false}, {How::DisableBody, "disable rigidbody", true},
        {How::SimulatedOff, "simulated off", true},          {How::DestroyObject, "destroy object", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log->entries.clear();
        World w;
        Physics2D::SetGravity({0, 0});
        GameObject* parent = w.CreateObject("Parent");
        Box(w, "Zone", {0, 0}, Kind::None, true, {2, 2});
        GameObject* drop = Box(w, "Drop", {0.2f, 0}, Kind::Dynamic, false, {0.3f, 0.3f});
        // The parent stands at the origin without turn or scale, so the drop keeps its world
        // position. The link exists for the case that deactivates the parent.
        drop->GetTransform()->SetParent(parent->GetTransform());
        // Its top is at -0.4 + 0.25 = -0.15, exactly the drop's lower edge. Box2D's skin makes
        // this count as touching without pushing the drop out of the zone, so the drop has a
        // trigger pair and a solid pair open together.
        Box(w, "Floor", {0.2f, -0.4f}, Kind::None, false, {2, 0.5f});  // a solid contact too
        test::StepFrames(w, 2, kStep);
        ASSERT_EQ(log->Count("Zone", "TriggerEnter", "Drop"), 1);
        ASSERT_EQ(log->Count("Floor", "CollisionEnter", "Drop"), 1);
        // No step runs between the change and the checks below, so the exits must be raised by the
        // change itself. Destroying is the exception, as the object is only removed at the end of
        // a frame.
        switch (c.how) {
            case How::DisableCollider: drop->GetComponent<Collider2D>()->SetEnabled(false); break;
            case How::DeactivateObject: drop->SetActive(false); break;
            case How::DeactivateParent: parent->SetActive(false); break;
            case How::DisableBody: drop->GetComponent<Rigidbody2D>()->SetEnabled(false); break;
            case How::SimulatedOff: drop->GetComponent<Rigidbody2D>()->SetSimulated(false); break;
            case How::DestroyObject:
                w.Destroy(drop);
                w.Step(kStep);  // gone at the end of the frame
                break;
        }
        EXPECT_EQ(log->Count("Zone", "TriggerExit", "Drop"), 1);
        EXPECT_EQ(log->Count("Floor", "CollisionExit", "Drop"), 1);
        EXPECT_EQ(log->Count("Drop", "TriggerExit", "Zone"), c.ownSideToo ? 1 : 0);
        test::StepFrames(w, 3, kStep);
        // Nothing more, and no renewed enter while it is out (a disabled body leaves a static collider).
        EXPECT_EQ(log->Count("Zone", "TriggerExit", "Drop"), 1);
        // (Without its body the drop's collider is static, and static pairs never meet.)
        EXPECT_EQ(log->Count("Zone", "TriggerEnter", "Drop"), 1);
        EXPECT_EQ(log->Count("Floor", "CollisionEnter", "Drop"), 1);
    }
}

// Taking a collider out and putting it back differ in timing: disabling closes the pair and hides
// the collider from queries at once, while the new enter comes with the next step. Two enters
// against one exit show that the pair is open again at the end.
TEST_F(PhysicsTest, ReEnablingAColliderEntersAgain) {
    World w;
    Physics2D::SetGravity({0, 0});
    Box(w, "Zone", {0, 0}, Kind::None, true, {2, 2});
    GameObject* fish = Box(w, "Fish", {0.2f, 0}, Kind::Kinematic, false, {0.3f, 0.3f});
    test::StepFrames(w, 2, kStep);
    auto* col = fish->GetComponent<Collider2D>();
    col->SetEnabled(false);
    EXPECT_FALSE(col->InWorld());
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0}, Physics2D::AllLayers), w.Find("Zone")->GetComponent<Collider2D>());
    col->SetEnabled(true);
    test::StepFrames(w, 1, kStep);
    EXPECT_EQ(log->Count("Zone", "TriggerEnter", "Fish"), 2);
    EXPECT_EQ(log->Count("Zone", "TriggerExit", "Fish"), 1);
}

// ---------------------------------------------------------------------------------------------
// Handlers that change the world

TEST_F(PhysicsTest, HandlersMayDestroyDisableAndSwitchDuringDispatch) {
    World w;
    GameObject* lava = Box(w, "Lava", {0, 0}, Kind::None, true, {6, 1});
    // Drops falling into the lava are destroyed by the lava's handler on their first touch.
    for (int i = 0; i < 5; ++i) {
        GameObject* drop = w.CreateObject("Drop" + std::to_string(i));
        // The lower edge starts at 0.8 and the lava's top is at 0.5, so the drops touch it after a
        // short fall. The last one, at x -0.5, reaches to -0.3 and misses the hero, whose left
        // edge is at -0.25.
        drop->GetTransform()->SetPosition({-2.5f + 0.5f * i, 1.0f});
        AddBody(drop, Kind::Dynamic);
        drop->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        Record(drop);
    }
    // A hero touching the lava and a second hazard in the same step: the first handler kills it
    // (disables the collider, makes it dynamic, destroys the object); the second notice is skipped.
    GameObject* hero = Box(w, "Hero", {0, 1.2f}, Kind::Kinematic, true, {0.5f, 0.5f});
    Box(w, "Spike", {0.3f, 0.6f}, Kind::None, true, {0.5f, 0.5f});
    hero->GetComponent<Recorder>()->onNotice = [&](const std::string& kind, Collider2D*) {
        // Disabling the collider below closes its pairs with exit notices. Without this check the
        // handler could run its changes a second time for such an exit.
        if (kind != "TriggerEnter") return;
        hero->GetComponent<Collider2D>()->SetEnabled(false);
        hero->GetComponent<Rigidbody2D>()->SetIsKinematic(false);
        hero->GetTransform()->SetParent(lava->GetTransform());
        w.Destroy(hero);
    };
    lava->GetComponent<Recorder>()->onNotice = [&](const std::string& kind, Collider2D* other) {
        // Matches on the start of the name because the hero enters the lava as well, and its end
        // must come from its own handler.
        if (kind == "TriggerEnter" && other->Name().rfind("Drop", 0) == 0) w.Destroy(other->GetGameObject());
    };
    hero->GetTransform()->SetPosition({0, 0.5f});  // into lava and spike at once
    test::StepFrames(w, 80, kStep);
    // The hero heard one enter; the hazard whose enter was still queued heard neither enter nor exit.
    EXPECT_EQ(log->Count("Hero", "TriggerEnter"), 1);
    // Which hazard is delivered first is left open; the sum demands that exactly one of them heard
    // the hero.
    EXPECT_EQ(log->Count("Lava", "TriggerEnter", "Hero") + log->Count("Spike", "TriggerEnter", "Hero"), 1);
    EXPECT_EQ(log->Count("Lava", "TriggerExit", "Hero"), log->Count("Lava", "TriggerEnter", "Hero"));
    EXPECT_EQ(log->Count("Spike", "TriggerExit", "Hero"), log->Count("Spike", "TriggerEnter", "Hero"));
    // Each drop entered the lava once, was destroyed by the lava's handler (which runs first:
    // the lava is the older collider) and heard nothing after; the lava heard its exit.
    for (int i = 0; i < 5; ++i) {
        std::string name = "Drop" + std::to_string(i);
        EXPECT_EQ(log->Count("Lava", "TriggerEnter", name), 1) << name;
        EXPECT_EQ(log->Count("Lava", "TriggerExit", name), 1) << name;
        // The drop is destroyed in the frame of its first touch, so no later step may find the
        // pair still open and raise a stay.
        EXPECT_EQ(log->Count("Lava", "TriggerStay", name), 0) << name;
        EXPECT_EQ(log->Count(name, "TriggerEnter") + log->Count(name, "TriggerStay"), 0) << name;
        EXPECT_EQ(w.Find(name), nullptr);
    }
    EXPECT_EQ(w.Find("Hero"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Queries

TEST_F(PhysicsTest, RaycastAllMeetsEveryColliderInOrder) {
    World w;
    Physics2D::SetGravity({0, 0});
    // A row along +x, one of each kind; queried before any step.
    Box(w, "Static", {2, 0}, Kind::None);
    Box(w, "Trigger", {4, 0}, Kind::None, true);
    GameObject* circle = w.CreateObject("Circle");
    circle->GetTransform()->SetPosition({6, 0});
    AddBody(circle, Kind::Dynamic);
    circle->AddComponent<CircleCollider2D>();
    GameObject* poly = w.CreateObject("Poly");
    poly->GetTransform()->SetPosition({8, 0});
    AddBody(poly, Kind::Kinematic);
    poly->AddComponent<PolygonCollider2D>()->SetPoints({{-0.5f, -1}, {0.5f, 0}, {-0.5f, 1}});
    GameObject* wall = w.CreateObject("Wall");
    wall->GetTransform()->SetPosition({10, 0});
    // An edge has no thickness, so it is met at x 10 itself, while the 1 x 1 boxes are met half a
    // unit before their centres.
    wall->AddComponent<EdgeCollider2D>()->SetPoints({{0, -1}, {0, 1}});
    Box(w, "Hidden", {3, 0}, Kind::None, false, {0.2f, 0.2f})->SetLayer(2);  // "Ignore Raycast"

    auto names = [](const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.collider->Name());
        return out;
    };
    // The direction has length 2 on purpose: the distances expected below are in world units, so
    // they must not be scaled by the length passed in.
    auto hits = Physics2D::RaycastAll({0, 0}, {2, 0});
    EXPECT_EQ(names(hits), (std::vector<std::string>{"Static", "Trigger", "Circle", "Poly", "Wall"}));
    ASSERT_EQ(hits.size(), 5u);
    const float expected[] = {1.5f, 3.5f, 5.5f, 7.5f, 10.0f};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NEAR(hits[i].distance, expected[i], 1e-3f) << hits[i].collider->Name();
        EXPECT_NEAR(hits[i].normal.x, -1.0f, 1e-3f) << hits[i].collider->Name();
    }
    EXPECT_EQ(hits[2].rigidbody, circle->GetComponent<Rigidbody2D>());
    EXPECT_EQ(hits[0].rigidbody, nullptr);
    // The edge is two-sided: met from behind too.
    EXPECT_EQ(Physics2D::Raycast({12, 0}, {-1, 0}).collider, wall->GetComponent<Collider2D>());

    // Distance limits the ray; masks filter by layer.
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0}, 5.6f)), (std::vector<std::string>{"Static", "Trigger", "Circle"}));
    // Hidden begins at x 2.9, inside the range of 3, yet the earlier calls with the default mask
    // left it out. It takes AllLayers, or its own bit as in the next call, to meet a collider on
    // layer 2.
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0}, 3.0f, Physics2D::AllLayers)),
              (std::vector<std::string>{"Static", "Hidden"}));
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0}, 20.0f, 1u << 2)), (std::vector<std::string>{"Hidden"}));

    // From inside a shape: it comes first, at distance 0, facing back along the ray.
    hits = Physics2D::RaycastAll({4.2f, 0}, {1, 0}, 3.0f);
    // The ray covers x 4.2 to 7.2: the trigger around its origin and the circle from 5.5, but not
    // the polygon at 7.5.
    EXPECT_EQ(names(hits), (std::vector<std::string>{"Trigger", "Circle"}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, Vec2(4.2f, 0));
    EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-6f);

    // Disabled colliders are not met.
    w.Find("Trigger")->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(names(Physics2D::RaycastAll({0, 0}, {1, 0}, 5.0f)), (std::vector<std::string>{"Static"}));
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {1, 0}));
}

// Both boxes have their left face at x 1.5, so the distance cannot decide the order and the box
// created first must come first. The second is taller (3 against 1), which gives the point queries
// below a spot that lies in it alone.
TEST_F(PhysicsTest, EqualDistancesAreOrderedByInstanceIdAndZeroRaysArePointQueries) {
    World w;
    GameObject* first = Box(w, "First", {2, 0}, Kind::None);
    GameObject* second = Box(w, "Second", {2, 0}, Kind::None, true, {1, 3});
    auto hits = Physics2D::RaycastAll({0, 0}, {1, 0}, 10.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->GetGameObject(), first);
    EXPECT_EQ(hits[1].collider->GetGameObject(), second);

    // No direction, or no length: the colliders at the origin, at distance 0.
    for (auto [dir, dist] : {std::pair<Vec2, float>{{0, 0}, 5.0f}, {{1, 0}, 0.0f}}) {
        hits = Physics2D::RaycastAll({2.1f, 0.2f}, dir, dist);
        ASSERT_EQ(hits.size(), 2u);
        EXPECT_EQ(hits[0].collider->GetGameObject(), first);
        EXPECT_EQ(hits[0].distance, 0.0f);
        EXPECT_EQ(hits[1].collider->GetGameObject(), second);
        // At y 1.2 the point is above First, which ends at 0.5, and inside Second, which ends at
        // 1.5.
        EXPECT_TRUE(Physics2D::RaycastAll({2.1f, 1.2f}, dir, dist).size() == 1u);
        EXPECT_TRUE(Physics2D::RaycastAll({5, 5}, dir, dist).empty());
    }
}

TEST_F(PhysicsTest, OverlapQueriesRespectMasksAndTheColliderOwnTests) {
    World w;
    GameObject* a = Box(w, "A", {0, 0}, Kind::None, false, {2, 2});
    GameObject* b = Box(w, "B", {3, 0}, Kind::Kinematic, true, {2, 2});
    b->SetLayer(8);
    GameObject* ring = w.CreateObject("Ring");
    ring->GetTransform()->SetPosition({0, 2});
    ring->AddComponent<CircleCollider2D>()->SetRadius(1.0f);
    auto* ca = a->GetComponent<Collider2D>();
    auto* cb = b->GetComponent<Collider2D>();
    auto* cr = ring->GetComponent<Collider2D>();

    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}), std::vector<Collider2D*>{ca});
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 0.6f), (std::vector<Collider2D*>{ca, cb}));
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 0.6f, ~(1u << 8)), std::vector<Collider2D*>{ca});
    EXPECT_EQ(Physics2D::OverlapBoxAll({0, 1.5f}, {0.5f, 1.2f}, 0.0f), (std::vector<Collider2D*>{ca, cr}));
    EXPECT_EQ(Physics2D::OverlapBoxAll({1.5f, 0}, {1.2f, 0.4f}, 0.0f), (std::vector<Collider2D*>{ca, cb}));
    // Turned by 90 degrees the box is 0.4 wide and spans x 1.3 to 1.7, inside the gap; unturned it
    // spans 0.9 to 2.1 and reaches both.
    EXPECT_EQ(Physics2D::OverlapBoxAll({1.5f, 0}, {1.2f, 0.4f}, 90.0f), std::vector<Collider2D*>{});

    EXPECT_TRUE(ca->OverlapPoint({0.9f, -0.9f}));
    EXPECT_FALSE(ca->OverlapPoint({1.1f, 0}));
    EXPECT_EQ(ca->OverlapColliders(), std::vector<Collider2D*>{cr});  // Box2D's skin: touching counts
    Rect r = cb->Bounds();
    EXPECT_NEAR(r.x, 2.0f, 1e-5f);
    EXPECT_NEAR(r.width, 2.0f, 1e-5f);
    // Moving the transform is seen by the next query, without a step.
    b->GetTransform()->SetPosition({10, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}, Physics2D::AllLayers), cb);
    EXPECT_NEAR(cb->Bounds().x, 9.0f, 1e-5f);
}

// ---------------------------------------------------------------------------------------------
// Bodies and transforms

TEST_F(PhysicsTest, KinematicChildFollowsItsMovingParent) {
    World w;
    GameObject* boat = w.CreateObject("Boat");
    GameObject* fish = w.CreateObject("Fish", boat->GetTransform());
    fish->GetTransform()->SetLocalPosition({1, 0});
    auto* rb = AddBody(fish, Kind::Kinematic);
    fish->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    Record(fish);
    Box(w, "Gate", {4, 0}, Kind::None, true, {0.5f, 2});
    GameObject* crate = Box(w, "Crate", {3, 0}, Kind::Dynamic, false, {0.5f, 0.5f});
    // With nothing to pull it down, the crate stays in the fish's path until it is hit.
    crate->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    for (int i = 0; i < 40; ++i) {
        boat->GetTransform()->Translate({0.1f, 0});
        w.Step(kStep);
        // Checked after each step, so a body that trails its transform by one step, 0.1 here,
        // fails at once and not just at the end.
        EXPECT_NEAR(rb->Position().x, fish->GetTransform()->Position().x, 1e-4f) << i;
    }
    EXPECT_NEAR(rb->Position().x, 5.0f, 1e-4f);
    EXPECT_EQ(log->Count("Fish", "TriggerEnter", "Gate"), 1);
    // Driven by velocity, it pushed the crate ahead of it rather than jumping through it.
    EXPECT_GE(log->Count("Fish", "CollisionEnter", "Crate"), 1);
    // Fish radius and half crate put the crate's centre near 5 + 0.25 + 0.25 = 5.5 when it is
    // pushed along; 5.2 leaves slack but excludes a crate the fish has passed through.
    EXPECT_GT(crate->GetTransform()->Position().x, 5.2f);
    EXPECT_GT(crate->GetComponent<Rigidbody2D>()->Velocity().x, 2.0f);  // carried along at the fish's 5 m/s
    // Turning the parent swings the child around it.
    boat->GetTransform()->SetRotation(90);
    w.Step(kStep);
    // The boat stands at x 4 and the fish at (1, 0) in its space, which a quarter turn makes (0,
    // 1): the body must be at (4, 1).
    EXPECT_NEAR(rb->Position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(rb->Position().y, 1.0f, 1e-3f);
}

// A sleeping body is not simulated by Box2D, so it would hang in the air if its support moved
// without waking it. The test covers both kinds of support: a collider without a body that is
// turned, and a kinematic body that is moved away.
TEST_F(PhysicsTest, MovingWhatBodiesRestOnWakesThem) {
    World w;
    GameObject* hatch = Box(w, "Hatch", {0, 0}, Kind::None, false, {4, 0.5f});
    GameObject* lid = Box(w, "Lid", {10, 0}, Kind::Kinematic, false, {4, 0.5f});
    auto drop = [&](const char* name, float x) {
        GameObject* d = w.CreateObject(name);
        d->GetTransform()->SetPosition({x, 1});
        auto* rb = AddBody(d, Kind::Dynamic);
        d->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        return rb;
    };
    Rigidbody2D* onHatch = drop("OnHatch", 0.5f);
    Rigidbody2D* onLid = drop("OnLid", 10.5f);
    test::StepFrames(w, 150, kStep);
    ASSERT_FALSE(onHatch->IsAwake());
    ASSERT_FALSE(onLid->IsAwake());
    // Turning a static hatch, and teleporting a kinematic lid away, both wake what rests there.
    hatch->GetTransform()->SetRotation(30);
    lid->GetTransform()->SetPosition({10, -5});
    w.Step(kStep);
    EXPECT_TRUE(onHatch->IsAwake());
    EXPECT_TRUE(onLid->IsAwake());
    test::StepFrames(w, 30, kStep);
    // A positive angle turns counterclockwise and lifts the +x side, so the ball that rested near
    // x 0.5 must roll toward -x.
    EXPECT_LT(onHatch->GetTransform()->Position().x, 0.2f);  // rolled down the slope
    EXPECT_LT(onLid->GetTransform()->Position().y, 0.0f);    // fell

    // Setting a sleeping dynamic body's transform teleports it and wakes it.
    test::StepFrames(w, 150, kStep);
    onLid->GetTransform()->SetPosition({20, 5});
    w.Step(kStep);
    EXPECT_TRUE(onLid->IsAwake());
    EXPECT_NEAR(onLid->Position().x, 20.0f, 1e-4f);
    // Below the height it was set to: gravity already acted in the very step that carried out the
    // teleport.
    EXPECT_LT(onLid->Position().y, 5.0f);
}

TEST_F(PhysicsTest, ForcesImpulsesAndMassAreExplicit) {
    World w;
    Physics2D::SetGravity({0, 0});
    GameObject* hog = Box(w, "Hog", {0, 0}, Kind::Dynamic, false, {3, 3});
    auto* rb = hog->GetComponent<Rigidbody2D>();
    // Set by hand and expected to stay 2 although the box measures 3 x 3; the velocity sums below
    // divide by it.
    rb->SetMass(2.0f);
    EXPECT_FLOAT_EQ(rb->Mass(), 2.0f);
    // x: 180 * 0.02 / 2 = 1.8; y: -120 * 0.02 / 2 = -1.2. The second step below must leave the
    // velocity alone, which shows that the force was dropped after the first.
    rb->AddForce({180, -120});  // one step only: Δv = F·0.02/m
    w.Step(kStep);
    EXPECT_NEAR(rb->Velocity().x, 1.8f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().y, -1.2f, 1e-4f);
    w.Step(kStep);
    EXPECT_NEAR(rb->Velocity().x, 1.8f, 1e-4f);
    // An impulse changes the velocity by impulse / mass at once, without a step: -3.6 / 2 = -1.8
    // and 2.4 / 2 = 1.2 cancel what the force gave.
    rb->AddImpulse({-3.6f, 2.4f});
    EXPECT_NEAR(rb->Velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->Velocity().y, 0.0f, 1e-4f);
    // Gravity scale and drag reach the body; settings survive a trip out of the world.
    Physics2D::SetGravity({0, -10});
    rb->SetGravityScale(0.5f);
    w.Step(kStep);
    // -10 * 0.5 * 0.02 = -0.1. The same value is expected again after the object was switched off
    // and on, so velocity and mass must be carried over to the body that it gets on its return.
    EXPECT_NEAR(rb->Velocity().y, -0.1f, 1e-4f);
    hog->SetActive(false);
    hog->SetActive(true);
    EXPECT_NEAR(rb->Velocity().y, -0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(rb->Mass(), 2.0f);
    rb->SetVelocity({0, 0});
    rb->SetBodyType(RigidbodyType2D::Static);
    w.Step(kStep);
    EXPECT_EQ(rb->Velocity(), Vec2(0, 0));
}

TEST_F(PhysicsTest, ScaleChangesRebuildTheShapes) {
    World w;
    GameObject* go = w.CreateObject("Stone");
    go->GetTransform()->SetPosition({0, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({1, 2});
    box->SetOffset({0.5f, 0});
    GameObject* pebble = w.CreateObject("Pebble");
    pebble->GetTransform()->SetPosition({5, 0});
    AddBody(pebble, Kind::Kinematic);
    auto* circle = pebble->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);

    struct Case {
        Vec2 scale;
        Rect boxBounds;  // offset (0.5, 0) and size (1, 2) scaled, mirrored with the object
        // A circle stays a circle under uneven scale: its radius follows the larger absolute axis.
        // With (-2, 1) that is 0.5 * 2 = 1.0, with (1, -3) it is 0.5 * 3 = 1.5.
        float radius;
    };
    const Case cases[] = {
        {{1, 1}, {0, -1, 1, 2}, 0.5f},
        {{3, 1}, {0, -1, 3, 2}, 1.5f},
        {{1, 0.5f}, {0, -0.5f, 1, 1}, 0.5f},
        {{-2, 1}, {-2, -1, 2, 2}, 1.0f},
        {{1, -3}, {0, -3, 1, 6}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale.x) + " x " + std::to_string(c.scale.y));
        go->GetTransform()->SetLocalScale(c.scale);
        pebble->GetTransform()->SetLocalScale(c.scale);
        // Read before the step, so asking for the bounds must itself bring the shape up to date.
        // Unscaled, the box spans x 0 to 1 and y -1 to 1; a scale of (-2, 1) mirrors that to x -2
        // to 0.
        Rect r = box->Bounds();
        EXPECT_NEAR(r.x, c.boxBounds.x, 1e-4f);
        EXPECT_NEAR(r.y, c.boxBounds.y, 1e-4f);
        EXPECT_NEAR(r.width, c.boxBounds.width, 1e-4f);
        EXPECT_NEAR(r.height, c.boxBounds.height, 1e-4f);
        w.Step(kStep);
        EXPECT_NEAR(circle->Bounds().width, 2 * c.radius, 1e-4f);
        // Comes from the left at y 0.1, inside the box at all the scales in the table, and must
        // stop at its left edge. The pebble lies farther along the ray, at x 5.
        auto hit = Physics2D::Raycast({-10, 0.1f}, {1, 0});
        EXPECT_NEAR(hit.point.x, c.boxBounds.x, 1e-3f);
    }
    // A scale of zero silently leaves no shape; scaling back restores it.
    go->GetTransform()->SetLocalScale({0, 1});
    {
        LogCapture capture;
        EXPECT_EQ(box->Bounds().width, 0.0f);
        EXPECT_TRUE(capture.Lines().empty());
    }
    go->GetTransform()->SetLocalScale({1, 1});
    EXPECT_NEAR(box->Bounds().width, 1.0f, 1e-4f);

    // Scaled and moved before the next sync (a collider growing in while its row slides into
    // place): the rebuilt shape is found at the new place, not left at the old one.
    go->GetTransform()->SetLocalScale({2, 2});
    go->GetTransform()->SetPosition({0, 4});
    // Scaled by 2 and moved to y 4, the box spans x 0 to 2 and y 2 to 6. The point (1, 0) checked
    // next would be inside if the larger shape had been built at the old place, where it would
    // span y -2 to 2.
    EXPECT_TRUE(Physics2D::OverlapPoint({1, 4}) == box);
    EXPECT_TRUE(Physics2D::OverlapPoint({1, 0}) == nullptr);
}

TEST_F(PhysicsTest, ConcavePolygonsAreSplitAndCrossedOnesRejected) {
    World w;
    GameObject* go = w.CreateObject("Ell");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // An L: the notch at the top right holds no shape. Clockwise on purpose.
    poly->SetPoints({{0, 0}, {0, 3}, {1, 3}, {1, 1}, {3, 1}, {3, 0}});
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(poly->OverlapPoint({2.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({2, 2}));
    auto hits = Physics2D::RaycastAll({2, 2}, {-1, -1}, 5);
    // The L is made of several convex pieces, but a ray reports one hit per collider and not one
    // per piece.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, std::sqrt(2.0f), 1e-3f);  // the inner corner (1, 1)

    // A star with many points (more than one Box2D polygon holds).
    std::vector<Vec2> star;
    for (int i = 0; i < 16; ++i) {
        // Even points are tips at radius 1, odd ones notches at radius 0.5, giving 16 corners
        // where one Box2D polygon takes 8. The checks below probe the centre, the tip at 0
        // degrees, and the notch at 22.5 degrees, where 0.8 is already outside.
        float r = i % 2 ? 0.5f : 1.0f;
        star.push_back(Vec2(r, 0).Rotated(i * 22.5f));
    }
    poly->SetPoints(star);
    EXPECT_TRUE(poly->OverlapPoint({0, 0}));
    EXPECT_TRUE(poly->OverlapPoint({0.9f, 0}));
    EXPECT_FALSE(poly->OverlapPoint(Vec2(0.8f, 0).Rotated(22.5f)));

    LogCapture capture;
    poly->SetPoints({{0, 0}, {2, 2}, {2, 0}, {0, 2}});  // a bow tie
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "crosses itself"));
    EXPECT_FALSE(poly->OverlapPoint({1, 0.5f}));
    EXPECT_EQ(poly->Bounds().width, 0.0f);
    // Reported once until the collider builds again.
    poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    // The three points on one line are bad as well, but the collider has not built since the bow
    // tie, so the count must stay at 1. The good triangle that follows ends the silence, and the
    // same line is then reported.
    EXPECT_EQ(capture.Count("PHYSICS"), 1);
    poly->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "three distinct corners"));
}

// ---------------------------------------------------------------------------------------------
// Scene data

TEST_F(PhysicsTest, ComponentsLoadFromSceneDataAndAreQueryableAtOnce) {
    World w;
    auto tmpl = Template::FromText(R"({"name": "Level", "children": [
        {"name": "Fish", "position": [1, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": 1, "mass": 2, "gravityScale": 0, "fixedRotation": true},
            {"type": "BoxCollider2D", "size": [0.5, 0.25], "isTrigger": true, "offset": [0.25, 0]}]},
        {"name": "Rock", "position": [4, 0], "components": [
            {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}]},
        {"name": "Wall", "position": [6, 0], "components": [
            {"type": "EdgeCollider2D", "points": [[0, -1], [0, 1]], "friction": 0}]},
        {"name": "Drop", "position": [8, 0], "components": [
            {"type": "Rigidbody2D", "mass": -1},
            {"type": "CircleCollider2D", "radius": 0.1}]}
    ]})",
                                   "templates/level.json");
    ASSERT_TRUE(tmpl);
    // Set up before Instantiate, because the warning about the negative mass is written while the
    // components load.
    LogCapture capture;
    w.Instantiate(*tmpl);
    EXPECT_TRUE(capture.Contains("mass")) << capture.Joined();  // the bad mass is reported, the default kept
    auto* fish = w.Find("Fish")->GetComponent<Rigidbody2D>();
    EXPECT_EQ(fish->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(fish->Mass(), 2.0f);
    EXPECT_TRUE(fish->FixedRotation());
    auto* fishBox = w.Find("Fish")->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(fishBox->IsTrigger());
    EXPECT_EQ(fishBox->AttachedRigidbody(), fish);
    EXPECT_FLOAT_EQ(w.Find("Drop")->GetComponent<Rigidbody2D>()->Mass(), 1.0f);
    // No step has run: the ray already meets them all.
    auto hits = Physics2D::RaycastAll({0, 0.05f}, {1, 0}, 20);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Fish", "Rock", "Wall", "Drop"}));
    // The fish stands at x 1, its box is shifted by 0.25 and is 0.5 wide, so its left edge is at 1
    // + 0.25 - 0.25 = 1. The ray runs at y 0.05 so that it passes inside all four shapes, the thin
    // ones included, and not along the rock's lower edge.
    EXPECT_NEAR(hits[0].distance, 1.0f, 1e-4f);
}

// ---------------------------------------------------------------------------------------------
// Layers

TEST_F(PhysicsTest, IgnoredLayerPairsDoNotMeet) {
    World w;
    Box(w, "Floor", {0, 0}, Kind::None, false, {10, 1})->SetLayer(9);
    GameObject* ball = Box(w, "Ball", {0, 2}, Kind::Dynamic, false, {0.5f, 0.5f});
    ball->SetLayer(8);
    Box(w, "Zone", {0, -5}, Kind::None, true, {10, 1})->SetLayer(10);
    Physics2D::IgnoreLayerCollision(8, 9);
    // Layers are given here in the opposite order to the pair they are meant for, ball (8) and
    // zone (10); the rule has no direction, as the check with (9, 8) below also shows.
    Physics2D::IgnoreLayerCollision(10, 8);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    test::StepFrames(w, 100, kStep);
    EXPECT_LT(ball->GetTransform()->Position().y, -6.0f);  // fell through both
    EXPECT_EQ(log->entries.size(), 0u);

    // Collide again: moving the floor under the ball raises the collision.
    Physics2D::IgnoreLayerCollision(8, 9, false);
    // Half the floor and half the ball add up to 0.75, so a distance of 0.6 makes them overlap by
    // 0.15 and the contact does not depend on the ball arriving.
    w.Find("Floor")->GetTransform()->SetPosition(ball->GetTransform()->Position() - Vec2(0, 0.6f));
    // After two seconds of free fall the ball is fast; stopping it keeps it from shooting out of
    // the floor again before the contact is counted.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    test::StepFrames(w, 5, kStep);
    EXPECT_EQ(log->Count("Ball", "CollisionEnter", "Floor"), 1);
    // Ignoring the pair while touching ends the contact; a layer change at run time refilters.
    Physics2D::IgnoreLayerCollision(8, 9);
    test::StepFrames(w, 1, kStep);
    EXPECT_EQ(log->Count("Ball", "CollisionExit", "Floor"), 1);
    EXPECT_EQ(log->Count("Floor", "CollisionExit", "Ball"), 1);
    // No rule names layer 11, so the ball meets the floor again. The enter count is the total for
    // the test: the one from before the pair was ignored, and this one.
    ball->SetLayer(11);
    test::StepFrames(w, 1, kStep);
    EXPECT_EQ(log->Count("Ball", "CollisionEnter", "Floor"), 2);
}

TEST_F(PhysicsTest, CollisionMatrixLoadsFromTheProjectFile) {
    test::TempDir dir;
    Layers::SetName(12, "Drops");
    // A number is the bit mask of the layer at its place in the list: the second one is all ones
    // but for bit 1, so layer 1 ignores itself. A two-element list names one pair to ignore, by
    // layer name or number. The bad entries are [40, 1], as layers run from 0 to 31, and "x".
    std::string file = dir.Write("project.json", R"({"collisionMatrix": [4294967295, 4294967293, ["Drops", 13], [40, 1], "x"]})");
    World w;
    LogCapture capture;
    EXPECT_FALSE(Physics2D::LoadCollisionMatrix(file));  // two bad entries, the rest applies
    EXPECT_EQ(capture.Count("collisionMatrix entry"), 2);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(1, 1));  // row 1 lacks bit 1
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(0, 1));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(13, 12));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(12, 12));
    // Layer names are set without a World and would outlast this one, so the name is taken back
    // for the tests that follow.
    Layers::SetName(12, "");

    std::string broken = dir.Write("broken.json", "{ nope");
    EXPECT_FALSE(Physics2D::LoadCollisionMatrix(broken));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "not valid JSON"));
    EXPECT_FALSE(Physics2D::LoadCollisionMatrix(dir.File("missing.json")));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(1, 1));  // a failed load keeps the matrix
}

// A kinematic body and a static one take the same call. The body must get there, and the transform
// must follow; if it did not, the next sync would pull the body back to where the transform still
// was.
TEST_F(PhysicsTest, MovePositionTakesTheBodyAndItsTransformThereAndTheyStay) {
    for (Kind kind : {Kind::Kinematic, Kind::Static}) {
        SCOPED_TRACE(KindName(kind));
        World w;
        GameObject* pan = Box(w, "Pan", {0, 0}, kind);
        w.Step(kStep);
        pan->GetComponent<Rigidbody2D>()->MovePosition({3, 1});
        // More steps than the move needs: the later ones would show a body that drifts on or
        // returns to the origin.
        for (int i = 0; i < 5; ++i) w.Step(kStep);
        EXPECT_NEAR(pan->GetTransform()->Position().x, 3.0f, 1e-3f);
        EXPECT_NEAR(pan->GetTransform()->Position().y, 1.0f, 1e-3f);
        EXPECT_NEAR(pan->GetComponent<Rigidbody2D>()->Position().x, 3.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace tp
