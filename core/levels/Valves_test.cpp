// Dragged valves: the linear pin's projection and release rules, the open distance, the lock,
// the rotary valve's raw-angle choice, pins that may not be dragged, and a drag through the
// event system with injected touches.
#include <gtest/gtest.h>

#include <cmath>

#include "core/levels/UserMovableValve.h"
#include "core/levels/UserRoundMovableValve.h"
#include "core/levels/UserValveCollider.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(Vec2 a, Vec2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

/// A track from (0, 0) to (2, 0) whose slider is the pin itself.
class LinearValveTest : public ::testing::Test {
public:
    // Builds the track, pin and valve, and assigns the valve's references before the first frame
    // runs. The pin's transform doubles as the slider, so moving the pin also moves what the valve
    // measures.
    void SetUp() override {
        GameObject* root = world.CreateObject("valve");
        start = world.CreateObject("start", root->GetTransform())->GetTransform();
        end = world.CreateObject("end", root->GetTransform())->GetTransform();
        end->SetPosition({2.0f, 0.0f});
        GameObject* pinObject = world.CreateObject("pin", root->GetTransform());
        pin = pinObject->AddComponent<MovablePinValve>();
        valve = root->AddComponent<UserMovableValve>();
        valve->startPoint = start;
        valve->endPoint = end;
        valve->slider = pinObject->GetTransform();
        valve->OnCompleteTouchEvent.Add([this] { ++released; });
        test::StepFrames(world, 1);
    }
    Vec2 PinAt() const { return pin->GetTransform()->Position(); }
    // Sets the position directly, without a drag event, so release tests can pick a starting point
    // that does not depend on the projection rules.
    void PlacePin(Vec2 p) { pin->GetTransform()->SetPosition(p); }
    // Calls the pin's handler with an empty event and no press before it, bypassing the event
    // system.
    void Release() {
        PointerEventData e;
        pin->OnPointerUp(e);
    }

    World world;
    Transform* start = nullptr;
    Transform* end = nullptr;
    MovablePinValve* pin = nullptr;
    UserMovableValve* valve = nullptr;
    int released = 0;
};

TEST_F(LinearValveTest, DragProjectsTheFingerOntoTheTrackAndIgnoresPointsOffItsEnds) {
    EXPECT_FLOAT_EQ(valve->Magnitude(), 2.0f);
    struct Row {
        Vec2 finger;
        Vec2 pin;
    } rows[] = {
        {{1.0f, 0.3f}, {1.0f, 0.0f}},    // projected onto the track
        {{0.5f, -0.4f}, {0.5f, 0.0f}},
        {{-0.5f, 0.0f}, {0.5f, 0.0f}},   // behind the start: stays
        {{2.5f, 0.0f}, {0.5f, 0.0f}},    // beyond the end: stays
        {{1.9f, 0.9f}, {0.5f, 0.0f}},    // within the track's x, but farther from the start than its length
        {{1.9f, 0.1f}, {1.9f, 0.0f}},
    };
    // The rows share one pin and depend on their order: the three refused points expect x = 0.5
    // because the second row left the pin there. For the last two, (1.9, 0.9) is about 2.10 from
    // the start, over the track length of 2, while (1.9, 0.1) is about 1.90 and is accepted.
    for (const Row& r : rows) {
        pin->OnDragEvent.Invoke(r.finger);
        ExpectNear(PinAt(), r.pin);
    }
}

TEST_F(LinearValveTest, ReleaseSendsThePinToTheNearerEndWithTiesToTheStart) {
    struct Row {
        float x;
        Vec2 settled;
        bool closed;
    } rows[] = {
        {0.4f, {0.0f, 0.0f}, true},
        {1.0f, {0.0f, 0.0f}, true},   // exactly half-way: the start wins
        {1.01f, {2.0f, 0.0f}, false},
        {1.9f, {2.0f, 0.0f}, false},
    };
    for (const Row& r : rows) {
        PlacePin({r.x, 0.0f});
        // The counter runs on across rows, so each release is checked as a difference of exactly
        // one.
        int before = released;
        Release();
        EXPECT_EQ(released, before + 1);
        // Long enough for the slide to finish; the position and the closed state are read only
        // once the pin has settled.
        test::StepSeconds(world, 0.4);
        ExpectNear(PinAt(), r.settled);
        EXPECT_EQ(valve->IsClosed(), r.closed) << "released at " << r.x;
    }
}

TEST_F(LinearValveTest, OpenOnlyWithinTheOpenDistanceOfTheEnd) {
    GameObject* sliderObject = world.CreateObject("slider");
    // A separate slider lets the test place it anywhere, even off the track, without moving the
    // pin.
    valve->slider = sliderObject->GetTransform();
    struct Row {
        Vec2 slider;
        bool closed;
    } rows[] = {{{2.0f, 0.0f}, false}, {{1.76f, 0.0f}, false}, {{2.0f, 0.24f}, false},
                {{1.74f, 0.0f}, true},  {{2.0f, 0.26f}, true},  {{0.0f, 0.0f}, true}};
    // The rows bracket the limit along both axes: 1.76 and 0.24 lie 0.24 from the end and read
    // open, 1.74 and 0.26 lie 0.26 from it and read closed. Height therefore counts as much as
    // progress along the track.
    for (const Row& r : rows) {
        sliderObject->GetTransform()->SetPosition(r.slider);
        EXPECT_EQ(valve->IsClosed(), r.closed) << r.slider.x << "," << r.slider.y;
    }
    // The last row left the slider at the start, where the valve is closed, so a write that took
    // effect would show up in the next check.
    valve->SetIsClosed(false);  // writing changes nothing
    EXPECT_TRUE(valve->IsClosed());
}

TEST_F(LinearValveTest, LockedSliderFollowsOnlyTheFirstFifthOfTheTrack) {
    valve->LockSlider = true;
    // 0.3 on a track of length 2 is 15 %, inside the first fifth, which ends at 0.4, so the pin
    // still follows.
    pin->OnDragEvent.Invoke({0.3f, 0.0f});
    ExpectNear(PinAt(), {0.3f, 0.0f});
    pin->OnDragEvent.Invoke({0.6f, 0.0f});  // 30 %: springs back to the nearer end
    test::StepSeconds(world, 0.4);
    ExpectNear(PinAt(), {0.0f, 0.0f});
    EXPECT_TRUE(valve->IsClosed());
}

TEST_F(LinearValveTest, APinThatMayNotBeDraggedIgnoresDownUpAndDrag) {
    valve->SetCanDrag(false);
    PointerEventData e;
    // Names the pin as the object under the pointer, so the calls are not ignored merely for
    // lacking a target.
    e.pointerCurrentRaycast.gameObject = pin->GetGameObject();
    pin->OnPointerDown(e);
    pin->OnDrag(e);
    pin->OnPointerUp(e);
    EXPECT_EQ(released, 0);
    ExpectNear(PinAt(), {0.0f, 0.0f});
    // The counterpart to the zero above: once dragging is allowed again a release is counted, so
    // it was the flag that held it back and not a missing subscription.
    valve->SetCanDrag(true);
    Release();
    EXPECT_EQ(released, 1);
}

TEST(LinearValve, ATrackOfNoLengthIgnoresDrags) {
    World world;
    GameObject* root = world.CreateObject("valve");
    Transform* point = world.CreateObject("point", root->GetTransform())->GetTransform();
    auto* pin = world.CreateObject("pin", root->GetTransform())->AddComponent<MovablePinValve>();
    auto* valve = root->AddComponent<UserMovableValve>();
    // Both ends are the same Transform, so the track length is 0 and a projection dividing by it
    // would give NaN. EXPECT_NEAR fails on NaN, so the position check would catch that.
    valve->startPoint = point;
    valve->endPoint = point;
    test::StepFrames(world, 1);
    pin->OnDragEvent.Invoke({0.0f, 0.0f});
    ExpectNear(pin->GetTransform()->Position(), {0.0f, 0.0f});
}

/// A rotary valve with its pivot, optionally under a turned parent.
struct RotaryRig {
    World world;
    UserRoundMovableValve* valve = nullptr;
    MovablePinValve* pin = nullptr;
    Transform* pivot = nullptr;
    int touched = 0, moved = 0;
    // The pin must exist under the root before the valve wakes, because Awake looks it up among
    // the children. The angles and the pivot must be set before the first frame, because Start
    // applies `startAngle`. A non-zero `parentAngle` makes the pivot's world rotation differ from
    // its local one.
    RotaryRig(float startAngle, float endAngle, float parentAngle = 0.0f) {
        GameObject* root = world.CreateObject("rotary");
        root->GetTransform()->SetRotation(parentAngle);
        pivot = world.CreateObject("pivot", root->GetTransform())->GetTransform();
        pin = world.CreateObject("pin", pivot)->AddComponent<MovablePinValve>();
        valve = root->AddComponent<UserRoundMovableValve>();
        valve->startAngle = startAngle;
        valve->endAngle = endAngle;
        valve->pivot = pivot;
        valve->OnCompleteTouchEvent.Add([this] { ++touched; });
        valve->OnCompleteMoveEvent.Add([this] { ++moved; });
        test::StepFrames(world, 1);
    }
    void Release() {
        PointerEventData e;
        pin->OnPointerUp(e);
    }
};

// Smallest difference between two directions, since one rotation can be written in several ways:
// -90 and 270 give 0, and 359 and 1 give 358 and then 2.
float AngleDiff(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

TEST(RotaryValve, ReleaseTurnsToTheEndPickedByRawAnglesAsTheEngineReportsThem) {
    struct Row {
        float startAngle, endAngle, parent;
        float target;
    } rows[] = {
        {-90.0f, 0.0f, 0.0f, 0.0f},     // reads 270: |270 + 90| = 360 > |0 - 270| = 270
        {0.0f, 90.0f, 0.0f, 0.0f},      // |0 - 0| = 0 is not > 90: back to the start
        {90.0f, 180.0f, 0.0f, 90.0f},
        {-90.0f, -180.0f, 0.0f, -90.0f},
        {10.0f, 200.0f, 380.0f, 10.0f},  // world 390 reads 30: |30 - 10| = 20 is not > |200 - 30| = 170
    };
    // Each row gets a fresh rig, so counters start at 0 and the valve starts closed. For the row
    // -90 to -180 the pivot reads 270: |270 + 90| = 360 is not greater than |-180 - 270| = 450, so
    // it stays at the start. For 90 to 180 the start distance is 0, with the same outcome.
    for (const Row& r : rows) {
        RotaryRig rig(r.startAngle, r.endAngle, r.parent);
        EXPECT_FLOAT_EQ(rig.pivot->LocalRotation(), r.startAngle);
        EXPECT_TRUE(rig.valve->IsClosed());
        rig.Release();
        EXPECT_EQ(rig.touched, 1);
        EXPECT_FALSE(rig.valve->IsClosed());  // marked open at the release, turned or not
        test::StepSeconds(rig.world, 1.0);
        // The turn takes 2 s: after 1.0 s it must not have reported yet, and after 2.2 s in all it
        // must have reported exactly once.
        EXPECT_EQ(rig.moved, 0);
        test::StepSeconds(rig.world, 1.2);
        EXPECT_EQ(rig.moved, 1);
        EXPECT_LT(AngleDiff(rig.pivot->LocalRotation(), r.target), 0.01f)
            << r.startAngle << " -> " << r.endAngle << " ended at " << rig.pivot->LocalRotation();
    }
}

TEST(RotaryValve, NormalisedAnglesLieInZeroTo360) {
    struct Row {
        float in, out;
    } rows[] = {{-90.0f, 270.0f}, {0.0f, 0.0f}, {360.0f, 0.0f}, {725.0f, 5.0f}, {-720.0f, 0.0f}, {359.5f, 359.5f}};
    // 725 leaves a remainder of 5. -720 leaves negative zero, which is not below 0 and so is not
    // shifted by 360; the float comparison treats it as equal to 0.
    for (const Row& r : rows) EXPECT_FLOAT_EQ(UserRoundMovableValve::NormalizedAngle(r.in), r.out) << r.in;
}

TEST(RotaryValve, ALockedValveDoesNotTurnButStillCountsAsReleased) {
    RotaryRig rig(-90.0f, 0.0f);
    rig.valve->LockSlider = true;
    rig.Release();
    // Longer than the 2 s turn, so a turn started in spite of the lock would have finished and
    // been counted.
    test::StepSeconds(rig.world, 2.5);
    EXPECT_EQ(rig.touched, 1);
    EXPECT_EQ(rig.moved, 0);
    EXPECT_FLOAT_EQ(rig.pivot->LocalRotation(), -90.0f);
    // The lock is tested only where the turn starts; TouchEnd goes on to raise the touch event and
    // clear the closed flag.
    EXPECT_FALSE(rig.valve->IsClosed());
}

TEST(ColliderValve, ClosedWhileItsColliderExistsOnAnActiveObject) {
    World world;
    GameObject* gate = world.CreateObject("gate");
    auto* collider = gate->AddComponent<BoxCollider2D>();
    // The valve sits on a different object from the collider, so deactivating the gate shows that
    // the collider's object decides.
    auto* valve = world.CreateObject("valve")->AddComponent<UserValveCollider>();
    EXPECT_FALSE(valve->IsClosed());  // no collider set
    valve->_collider = collider;
    EXPECT_TRUE(valve->IsClosed());
    gate->SetActive(false);
    EXPECT_FALSE(valve->IsClosed());
    // Active again before the collider is destroyed, so the final open reading can come only from
    // the missing collider.
    gate->SetActive(true);
    world.Destroy(collider);
    test::StepFrames(world, 1);
    EXPECT_FALSE(valve->IsClosed());
}

TEST_F(LinearValveTest, AFingerDragsThePinOpenThroughTheEventSystem) {
    GameObject* camObject = world.CreateObject("camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<Camera>();
    world.CreateObject("events")->AddComponent<EventSystem>();
    // The pin is hit within 0.3 world units of it.
    EventSystem::SetWorldRaycaster([this, cam](Vec2 screen) {
        std::vector<GameObject*> hits;
        if ((cam->ScreenToWorldPoint(screen) - PinAt()).Length() < 0.3f) hits.push_back(pin->GetGameObject());
        return hits;
    });
    // Converts a world point to screen coordinates and steps one frame per touch, so that each
    // phase is processed in a frame of its own.
    auto touch = [&](TouchPhase phase, Vec2 worldPoint) {
        Input::InjectPointer(0, phase, cam->WorldToScreenPoint(worldPoint));
        world.Step(1.0 / 60.0);
    };
    touch(TouchPhase::Began, {0.0f, 0.0f});
    // The finger moves in steps of 0.25 at a height of 0.2, which puts it about 0.32 from a pin
    // that kept up with the previous step. That is outside the 0.3 hit radius, so the drag has to
    // stay with the pin that was pressed.
    for (float x = 0.25f; x <= 1.8f; x += 0.25f) touch(TouchPhase::Moved, {x, 0.2f});
    EXPECT_GT(PinAt().x, 1.4f);
    EXPECT_NEAR(PinAt().y, 0.0f, 1e-4f);
    // At 1.75 the far end is 0.25 away and the start 1.75, so the release must carry the pin to
    // the open end.
    touch(TouchPhase::Ended, {1.75f, 0.2f});
    EXPECT_EQ(released, 1);
    test::StepSeconds(world, 0.4);
    ExpectNear(PinAt(), {2.0f, 0.0f});
    EXPECT_FALSE(valve->IsClosed());
    EventSystem::ResetWorldRaycaster();
    Input::Reset();
}

}  // namespace
}  // namespace tp
