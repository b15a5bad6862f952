/*
 * Tests which objects block a fish's way and how the navigators carry a fish along its path. The
 * first tests call the static ray checks directly on walls and a piranha; the later ones build an
 * actor with a fish and a navigator, drive it through the fish and read the result from the
 * navigator. SetStartPosition comes before the first move in each of those, and a counter on the
 * completion event shows how often the path's end was reported.
 */
#include <gtest/gtest.h>

#include "fishlevels/FishTestKit.h"
#include "fishlevels/common/NavigationBase.h"
#include "fishlevels/common/PathNavigations.h"
#include "platform/physics/Physics2D.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using namespace fishtest;
using Rule = NavigationBase::BlockRule;

class NavigationTest : public ::testing::Test {
protected:
    // Nothing but the navigator should move a fish here.
    void SetUp() override { Physics2D::SetGravity({0.0f, 0.0f}); }
    World w;
};

TEST_F(NavigationTest, RayBlockingRulesByNameAndTag) {
    struct Case {
        const char* name;
        const char* tag;
        bool exit, freePoint, wholeWay, anyHandle;
    };
    // The four flags say whether the object blocks under the Exit, FreePoint, WholeWay and
    // AnyHandle rules, in that order.
    const Case cases[] = {
        {"Handle01", "Untagged", true, true, true, true},
        {"HandleGate", "Untagged", true, true, true, true},
        {"GateHandle", "Untagged", false, false, false, true},  // "Handle" after other letters
        {"handle01", "Untagged", false, false, false, false},   // case matters
        {"Shark", "shark", true, true, true, false},
        {"Door", "closedDoor", true, true, true, false},
        {"Hog", "hog", false, true, false, false},
        {"Crab", "crab_thief", false, true, false, false},
        {"Water", "water", false, false, false, false},
        {"Lava", "lava", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wall covers the origin, so the ray from x -3 to x 3 has to cross it.
        GameObject* go = Wall(c.name, {0, 0}, {1, 1}, c.tag);
        auto* coll = go->GetComponent<Collider2D>();
        EXPECT_EQ(NavigationBase::Blocks(coll, Rule::Exit), c.exit);
        EXPECT_EQ(NavigationBase::Blocks(coll, Rule::FreePoint), c.freePoint);
        EXPECT_EQ(NavigationBase::Blocks(coll, Rule::WholeWay), c.wholeWay);
        EXPECT_EQ(NavigationBase::Blocks(coll, Rule::AnyHandle), c.anyHandle);
        // The same object on the ray's way decides the segment test.
        EXPECT_EQ(NavigationBase::SegmentFree({-3, 0}, {3, 0}, Rule::Exit), !c.exit);
        EXPECT_EQ(NavigationBase::SegmentFree({-3, 0}, {3, 0}, Rule::FreePoint), !c.freePoint);
        // Removed at once, so that the next case's ray does not meet this wall as well.
        w.DestroyImmediate(go);
    }
}

TEST_F(NavigationTest, PiraniaBlocksOnlyWhileAliveAndNotTheWholeWay) {
    auto pirania = MakeActor<FishPirania>("Pirania", "pirania", {{0, 0}});
    test::StepFrames(w, 1);
    EXPECT_FALSE(NavigationBase::SegmentFree({-3, 0}, {3, 0}, Rule::Exit));
    EXPECT_FALSE(NavigationBase::SegmentFree({-3, 0}, {3, 0}, Rule::FreePoint));
    // The rule for the whole way stops before it looks at fish, so even a living piranha leaves it
    // free.
    EXPECT_TRUE(NavigationBase::SegmentFree({-3, 0}, {3, 0}, Rule::WholeWay));
    // No step follows the death: the rule reads the fish's state at the moment of asking.
    pirania.fish->DoDeath();
    EXPECT_TRUE(NavigationBase::SegmentFree({-3, 0}, {3, 0}, Rule::Exit));
}

TEST_F(NavigationTest, DisabledGateAndOpenWayDoNotBlock) {
    // The gate is 3 high and centred on the origin, so it reaches up to y 1.5 and a ray at y 2
    // clears it.
    GameObject* gate = Wall("Handle01", {0, 0}, {0.3f, 3});
    EXPECT_FALSE(NavigationBase::SegmentFree({-3, 0}, {3, 0}, Rule::Exit));
    EXPECT_TRUE(NavigationBase::SegmentFree({-3, 2}, {3, 2}, Rule::Exit));  // passes above it
    gate->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_TRUE(NavigationBase::SegmentFree({-3, 0}, {3, 0}, Rule::Exit));
    // Coinciding points make a point query.
    gate->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_FALSE(NavigationBase::SegmentFree({0, 0}, {0, 0}, Rule::Exit));
}

TEST_F(NavigationTest, FreePointFishSwimsAsFarAsFreeAndGoesOnOnceFreed) {
    // The gate at the origin cuts the segment between the second and third points, so the fish can
    // get as far as index 1 and no farther.
    auto hero = MakeActor<FishHero>("Hero", "hero", {{-4, 0}, {-2, 0}, {2, 0}, {4, 0}});
    GameObject* gate = Wall("Handle01", {0, 0}, {0.3f, 3});
    int completed = 0;
    hero.nav->OnCompletePathEvent.Add([&] { ++completed; });
    hero.fish->SetStartPosition();
    EXPECT_EQ(hero.go->GetTransform()->Position(), (Vec2{-4, 0}));
    hero.fish->MoveToFreePoint();
    // The first segment is 2 units, about 0.4 seconds at the default speed of 5, so after a full
    // second the fish has stopped and is not just on its way.
    test::StepSeconds(w, 1.0);
    // Stopped before the blocked segment, at the arrival distance of its waypoint.
    EXPECT_FALSE(hero.nav->IsActive());
    EXPECT_EQ(hero.nav->Iter(), 1);
    EXPECT_LT(Vec2::Distance(hero.go->GetTransform()->Position(), {-2, 0}), 0.5f);
    EXPECT_FALSE(hero.fish->CanMoveToNext());
    EXPECT_FALSE(hero.fish->CheckIfExitFree());
    EXPECT_TRUE(hero.fish->CanMove());

    gate->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_TRUE(hero.fish->CanMoveToNext());
    EXPECT_TRUE(hero.fish->CheckIfExitFree());
    hero.fish->MoveToFreePoint();
    test::StepSeconds(w, 2.0);
    EXPECT_EQ(completed, 1);
    // Index 3 is the last of the four points, so the fish went through the rest of the path after
    // a single request.
    EXPECT_EQ(hero.nav->Iter(), 3);
    EXPECT_FALSE(hero.nav->IsActive());
    // Standing on the last waypoint, a new request reports the path's end again.
    hero.fish->MoveToFreePoint();
    EXPECT_EQ(completed, 2);
}

TEST_F(NavigationTest, ExitPathRunsTheWholePathAndOnePointCompletesAtOnce) {
    auto hero = MakeActor<FishHero, ExitPathNavigation>("Hero", "hero", {{0, 0}, {3, 0}, {3, 3}});
    int completed = 0;
    hero.nav->OnCompletePathEvent.Add([&] { ++completed; });
    hero.fish->SetStartPosition();
    EXPECT_TRUE(hero.fish->CanMoveToNext());
    // On an open path this navigator says yes to the next move but no to CanMove, so the two
    // answers cannot stand in for each other.
    EXPECT_FALSE(hero.fish->CanMove());
    hero.fish->Move();
    // The path is 3 units across and 3 up. At the default speed of 5 that takes about 1.2 seconds,
    // which fits in the two given.
    test::StepSeconds(w, 2.0);
    EXPECT_EQ(completed, 1);
    EXPECT_LT(Vec2::Distance(hero.go->GetTransform()->Position(), {3, 3}), 0.5f);

    auto single = MakeActor<FishShark, ExitPathNavigation>("Shark", "shark", {{5, 5}});
    int singleDone = 0;
    single.nav->OnCompletePathEvent.Add([&] { ++singleDone; });
    single.fish->SetStartPosition();
    // With a single point there is nowhere to go, so Move itself reports completion, before any
    // frame is stepped, and leaves the navigator inactive.
    single.fish->Move();
    EXPECT_EQ(singleDone, 1);
    EXPECT_FALSE(single.nav->IsActive());
}

TEST_F(NavigationTest, DeadFishCannotMoveWhateverItsPath) {
    auto hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}, {3, 0}});
    hero.fish->SetStartPosition();
    EXPECT_TRUE(hero.fish->CanMoveToNext());
    // The path stays open throughout, so the change in the three answers comes from the death
    // alone.
    hero.fish->DoDeath();
    EXPECT_FALSE(hero.fish->CanMoveToNext());
    EXPECT_FALSE(hero.fish->CanMove());
    EXPECT_FALSE(hero.fish->CheckIfExitFree());
}

TEST_F(NavigationTest, TwoPointAndToTargetNavigators) {
    auto fish = MakeActor<FishShark, TwoPointPathNavigation>("Shark", "shark", {{0, 0}, {2, 0}});
    int done = 0;
    fish.nav->OnCompletePathEvent.Add([&] { ++done; });
    fish.fish->SetStartPosition();
    // This name does not start with "Handle", so the Exit rule would let the fish pass. The
    // refusal below shows that the two-point navigator uses the looser name match.
    GameObject* gate = Wall("GateHandle", {1, 0}, {0.2f, 2});  // any "Handle" in the name blocks
    EXPECT_FALSE(fish.fish->CanMoveToNext());
    w.DestroyImmediate(gate);
    EXPECT_TRUE(fish.fish->CanMoveToNext());
    fish.fish->Move();
    test::StepSeconds(w, 1.0);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(fish.nav->IsComplete());
    EXPECT_LT(Vec2::Distance(fish.go->GetTransform()->Position(), {2, 0}), 0.1f);
    EXPECT_FALSE(fish.fish->CanMoveToNext());  // complete until started again
    // Going back to the start clears the completed state, so the same path can be swum again.
    fish.fish->SetStartPosition();
    EXPECT_TRUE(fish.fish->CanMoveToNext());

    auto diver = MakeActor<FishShark, ToTargetPathNavigation>("Diver", "shark", {});
    GameObject* target = Obj("Target", {-3, -4});
    diver.go->GetTransform()->SetPosition({0, 0});
    diver.nav->target = target->GetTransform();
    // The target is 3 to the left and 4 down, but x must not change. The straight distance would
    // then never drop below 3, so arrival within 0.2 has to be judged by height alone.
    diver.nav->verticalMoving = true;
    diver.nav->distanceToTarget = 0.2f;
    int arrived = 0;
    diver.nav->OnCompletePathEvent.Add([&] { ++arrived; });
    diver.fish->SetStartPosition();
    EXPECT_EQ(diver.go->GetTransform()->Position(), (Vec2{0, 0}));  // not moved by the start
    diver.fish->Move();
    test::StepSeconds(w, 1.5);
    EXPECT_EQ(arrived, 1);
    Vec2 p = diver.go->GetTransform()->Position();
    EXPECT_FLOAT_EQ(p.x, 0.0f);  // only vertical
    EXPECT_NEAR(p.y, -4.0f, 0.2f);
    // The fish turns toward the target's side even though it does not move sideways.
    EXPECT_LT(diver.go->GetTransform()->LocalScale().x, 0.0f);  // faces left, toward the target
}

TEST_F(NavigationTest, LongFramesDoNotMakeTheFishSwingAboutItsPoint) {
    // 0.5 units a frame against an arrival distance of 0.1: from 1.0 a full step would land at 1.5,
    // as far past the point as before it, and the fish would swing about it for ever.
    auto fish = MakeActor<FishShark, TwoPointPathNavigation>("Shark", "shark", {{0, 0}, {1.2f, 0}});
    int done = 0;
    fish.nav->OnCompletePathEvent.Add([&] { ++done; });
    fish.fish->SetStartPosition();
    fish.fish->Move();
    // At 0.5 a frame the fish goes to 0.5 and then 1.0. There 0.2 is left, more than the arrival
    // distance, so the third step is cut to 0.2 and ends on the point. Ten frames leave plenty to
    // spare.
    for (int frame = 0; frame < 10; ++frame) {
        w.Step(0.1);
        EXPECT_LE(fish.go->GetTransform()->Position().x, 1.2f + 1e-5f) << "stepped past the point in frame " << frame;
    }
    EXPECT_EQ(done, 1);
}

TEST_F(NavigationTest, CustomNavigationBeyondTheListKeepsTheCurrentOne) {
    auto hero = MakeActor<FishHero>("Hero", "hero", {{0, 0}, {1, 0}});
    auto* other = Obj("Alt", {})->AddComponent<ExitPathNavigation>();
    hero.fish->customNavigation.emplace_back(other);
    // The list has one entry, so index 3 is out of range and the navigator in use stays. Index 0
    // then shows that a valid choice does replace it.
    hero.fish->SetCustomNavigation(3);
    EXPECT_EQ(hero.fish->navigation.Get(), hero.nav);
    hero.fish->SetCustomNavigation(0);
    EXPECT_EQ(hero.fish->navigation.Get(), other);
}

}  // namespace
}  // namespace tp
