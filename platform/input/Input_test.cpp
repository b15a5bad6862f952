/*
 * Checks the frame-by-frame behaviour of Input against a real World. The tests inject events, step
 * the world through Frame() and then read the state, without calling BeginFrame, so they also
 * cover the reads catching up by themselves. Input's state is static and shared between tests,
 * which is why the fixture resets it before and after each one.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include "platform/World.h"

namespace tp {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    void Frame() { world.Step(1.0 / 60.0); }
    // A missing touch is reported without stopping the test; the Canceled returned then is only a
    // filler.
    TouchPhase PhaseOf(int id) {
        for (const Touch& t : Input::Touches())
            if (t.fingerId == id) return t.phase;
        ADD_FAILURE() << "no touch " << id;
        return TouchPhase::Canceled;
    }
    World world;
};

TEST_F(InputTest, EventsShowFromTheNextFrameOnePhaseChangePerFrame) {
    // A whole tap injected at once still shows every phase, one frame each.
    Input::InjectPointer(0, TouchPhase::Began, {10, 20});
    Input::InjectPointer(0, TouchPhase::Moved, {15, 20});
    Input::InjectPointer(0, TouchPhase::Moved, {30, 25});
    Input::InjectPointer(0, TouchPhase::Ended, {30, 25});
    EXPECT_EQ(Input::TouchCount(), 0) << "nothing shows before the next frame";

    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{10, 20}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Frame();  // the two moves merge into one frame
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{30, 25}));
    // Measured from the frame before: (30, 25) - (10, 20), although two events made up the move.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 5}));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).startPosition, (Vec2{10, 20}));

    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // The position outlives the touch, which has already left the list.
    EXPECT_EQ(Input::MousePosition(), (Vec2{30, 25}));
}

TEST_F(InputTest, AKeyIsDownForTheOneFrameAfterItsPressAndTwoPressesTakeTwoFrames) {
    Input::InjectKey('l');
    Input::InjectKey('K');
    // The second K finds its key locked in the first frame and stays queued, while L and the first
    // K show together.
    Input::InjectKey('K');
    Input::InjectKey('#');  // not a key the game knows: dropped
    EXPECT_FALSE(Input::GetKeyDown('L')) << "nothing shows before the next frame";
    Frame();
    EXPECT_TRUE(Input::GetKeyDown('L')) << "letters read upper-case";
    EXPECT_TRUE(Input::GetKeyDown('K'));
    EXPECT_FALSE(Input::GetKeyDown('#'));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown('L'));
    EXPECT_TRUE(Input::GetKeyDown('K')) << "the second press of K";
    Frame();
    EXPECT_FALSE(Input::GetKeyDown('K'));
}

TEST_F(InputTest, HeldPointerIsStationaryWithoutEvents) {
    Input::InjectPointer(3, TouchPhase::Began, {1, 1});
    Frame();
    Frame();
    // Nothing in the test reads between the two steps, so this read catches up on both: Began in
    // the first, Stationary in the second.
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{}));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Many idle frames later it is still held.
    for (int i = 0; i < 50; ++i) Frame();
    // The touch is settled and the queue empty, so the catch-up jumps to the frame before the last
    // and steps once.
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
}

TEST_F(InputTest, EventsInjectedDuringAFrameWaitForTheNext) {
    Frame();
    struct Injector : Component {
        void Update() override {
            // Injects before counting, so the count shows whether the event leaks into the running
            // frame. The done flag keeps later updates from injecting again.
            if (!done) Input::InjectPointer(0, TouchPhase::Began, {5, 5});
            seen = Input::TouchCount();
            done = true;
        }
        bool done = false;
        // Starts at -1 so that an Update that never ran is not mistaken for a count of 0.
        int seen = -1;
    };
    auto* inj = world.CreateObject("injector")->AddComponent<Injector>();
    Frame();  // Start, then Update injects
    EXPECT_EQ(inj->seen, 0);
    EXPECT_EQ(Input::TouchCount(), 0);
    Frame();
    EXPECT_EQ(inj->seen, 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
}

TEST_F(InputTest, SecondFingerIsNotThePrimaryPointer) {
    Input::InjectPointer(0, TouchPhase::Began, {1, 1});
    Frame();
    Input::InjectPointer(1, TouchPhase::Began, {50, 50});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 2);
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "the second finger does not press the mouse again";
    EXPECT_EQ(Input::MousePosition(), (Vec2{1, 1}));
    // A cancel releases the primary pointer just as an end does, including the mouse-up flag.
    Input::InjectPointer(0, TouchPhase::Canceled, {2, 2});
    Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "the remaining finger does not become the mouse";
}

TEST_F(InputTest, StrayEventsAreDroppedAndRepeatedBeganMoves) {
    // Stray events are queued like others and dropped only when their frame applies them, so the
    // check needs a step first.
    Input::InjectPointer(7, TouchPhase::Moved, {1, 1});
    Input::InjectPointer(8, TouchPhase::Ended, {1, 1});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    Input::InjectPointer(0, TouchPhase::Began, {1, 1});
    Frame();
    Input::InjectPointer(0, TouchPhase::Began, {4, 1});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    // The repeated Began moved the touch from (1, 1) to (4, 1), hence (3, 0).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{3, 0}));
}

TEST_F(InputTest, BackKeyShowsForOneFrame) {
    Input::InjectBack();
    EXPECT_FALSE(Input::GetBackKeyDown());
    Frame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetBackKeyDown());
    Input::InjectBack();
    // The first press locks the back key for its frame, so this one is carried over to the next.
    Input::InjectBack();
    Frame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    Frame();
    EXPECT_TRUE(Input::GetBackKeyDown()) << "a second press in one frame shows in the next";
}

TEST_F(InputTest, OutOfRangeTouchIsDefault) {
    Frame();
    Touch t = Input::GetTouch(5);
    EXPECT_EQ(t.fingerId, 0);
    // Index 5 lies past the empty list, so GetTouch hands back a default touch, whose id 0 does
    // not mean that finger 0 is down.
    EXPECT_EQ(t.position, (Vec2{}));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

}  // namespace
}  // namespace tp
