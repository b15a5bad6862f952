// The fish in the glass-pipe maze: its speed by the corridor's length, its way in, its waits in
// front of pieces that are not yet open, its corner cuts and turns, its way out, and the heroine
// who follows at a distance.
#include <gtest/gtest.h>

#include "minigames/pipes/PipesNavigation.h"
#include "minigames/pipes/PipesTestKit.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {
namespace {

using namespace pipestest;

// Holds one leader and one follower navigator, fresh for each test, so the speed starts from its
// default. The events feed counters rather than flags, which lets a test notice an event raised
// twice.
class PipesNavigationTest : public MazeFixture {
protected:
    void SetUp() override {
        MazeFixture::SetUp();
        hero = MakeFish("Hero", "skeletons/fish_hero");
        girl = MakeFish("Girl", "skeletons/fish_girl");
        navi.OnReadyToStartEvent.Add([this] { ++ready; });
        navi.OnCompletePathEvent.Add([this] { ++complete; });
        girlNavi.OnCompletePathEvent.Add([this] { ++girlComplete; });
    }
    // The skeleton sits on a child object, where Setup searches for it, while the returned
    // transform is the parent's, the one the navigator moves and mirrors.
    Transform* MakeFish(const char* name, const char* skeleton) {
        GameObject* go = world.CreateObject(name);
        GameObject* body = world.CreateObject("Skeleton", go->GetTransform());
        auto* s = body->AddComponent<SkeletonAnimation>();
        s->SetSkeletonData(Resources::Load<SkeletonData>(skeleton));
        return go->GetTransform();
    }
    /// Frames of the owner's Update, as the level processor runs them.
    void Run(double seconds) {
        // The hero is updated first, so the follower measures her distance to his new position. In
        // tests that never set up girlNavi its Update returns at once, being inactive. A duration
        // of 1/60 runs exactly one frame.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            navi.Update();
            girlNavi.Update();
            Step(1.0 / 60.0);
        }
    }
    std::string Clip(Transform* fish) { return fish->GetGameObject()->GetComponentInChildren<SkeletonAnimation>()->CurrentClipName(); }

    PipesNavigation navi;
    PipesNavigationGirl girlNavi;
    Transform* hero = nullptr;
    Transform* girl = nullptr;
    int ready = 0, complete = 0, girlComplete = 0;
};

TEST_F(PipesNavigationTest, TheSpeedRisesWithTheCorridorsLength) {
    struct Case {
        // The ends add two cells: 3 in the middle make 5, below the base length of 6, so no bonus;
        // 14 make 16, and (16 - 6) / 5 adds 2.
        int middle;  // cells between the ends
        float speed;
    } cases[] = {{3, 6.0f}, {4, 6.0f}, {9, 7.0f}, {14, 8.0f}};
    for (const Case& c : cases) {
        PipesMazeController* m = MakeMaze();
        m->DataSheet = Row(c.middle);
        m->StartLevel(false);
        // A new navigator for each case, because Setup adds its bonus to whatever speed the object
        // already has.
        PipesNavigation n;
        n.Setup(hero, m->MainCorridor());
        EXPECT_FLOAT_EQ(n.Speed(), c.speed) << c.middle + 2 << " cells";
    }
}

TEST_F(PipesNavigationTest, TheHeroSwimsInWaitsAtAClosedPieceAndGoesOnWhenItOpens) {
    Build(Row(2));
    navi.Setup(hero, maze->MainCorridor());
    EXPECT_EQ(hero->Position(), (maze->StartPoint() - Vec2{4, 0})) << "4 units left of the start";
    EXPECT_EQ(Clip(hero), "fish_swimming_tile");
    // At 6 units a second this covers about 3.6 of the 4 units, still outside the 0.1 arrival
    // radius.
    Run(0.6);
    EXPECT_EQ(ready, 0);
    Run(0.2);
    EXPECT_EQ(ready, 1) << "at the start after 4 units at 6 units a second";
    EXPECT_LT(Vec2::Distance(hero->Position(), maze->StartPoint()), 0.1f) << "arrived";
    EXPECT_LE(hero->Position().x, maze->StartPoint().x) << "never past the point";
    EXPECT_TRUE(navi.Waiting()) << "the next piece is closed";
    EXPECT_EQ(Clip(hero), "fish_surprise_tile");
    Vec2 waiting = hero->Position();
    Run(1.0);
    EXPECT_EQ(hero->Position(), waiting);

    TapAndWait(Cell(1, 0));
    navi.UpdatePath();  // the processor's answer to the finished turn
    EXPECT_FALSE(navi.Waiting());
    EXPECT_EQ(Clip(hero), "fish_swimming_tile");
    // About 2.4 units of swimming, which leaves the fish between two cells, so the UpdatePath call
    // below meets a moving fish.
    Run(0.4);
    EXPECT_TRUE(navi.IsMoving());
    TapAndWait(Cell(2, 0));
    navi.UpdatePath();
    EXPECT_EQ(navi.Iter(), 1) << "a turn while the fish swims changes nothing: it looks again on arrival";
    Run(1.5);
    // The index is already that of the last of the four cells once the fish sets off for it;
    // completion waits for the arrival, hence the zero below.
    EXPECT_EQ(navi.Iter(), 3) << "in the finish";
    EXPECT_EQ(complete, 0);
    Run(0.1);
    EXPECT_EQ(complete, 1) << "past the last cell";
    EXPECT_FALSE(navi.IsActive());
    Vec2 at = hero->Position();
    Run(1.0);
    EXPECT_EQ(complete, 1) << "once";
    EXPECT_EQ(hero->Position(), at);
    // Arrivals at later cells must not count: the event belongs to the first cell's point alone.
    EXPECT_EQ(ready, 1);
}

TEST_F(PipesNavigationTest, ACornerIsCutAtItsExitEdgeAndTheFishFacesEachNewPoint) {
    // Start (0, 0), a corner up at (1, 0), the finish (1, 1): all open.
    Build(Sheet(2, 2, {{0, 0, ePipeType::Long, D::Left, D::Right, 0},
                       {1, 0, ePipeType::Corner, D::Left, D::Up, 180},
                       {1, 1, ePipeType::Long, D::Bottom, D::Right, 90}}));
    Vec2 corner = Cell(1, 0)->GetTransform()->Position();
    navi.Setup(hero, maze->MainCorridor());
    Run(0.8);
    ASSERT_EQ(ready, 1);
    // Frames until the corner's centre.
    for (int i = 0; i < 120 && navi.NextPosition() == corner; ++i) Run(1.0 / 60.0);
    // The loop stops in the frame that reaches the centre, when the target has just changed from
    // the centre to the exit edge.
    EXPECT_EQ(navi.NextPosition(), (corner + Vec2{0, 1})) << "on to 1 unit above the centre";
    // The 1 unit to the edge takes about 10 frames at 0.1 a frame, so 12 frames are enough to get
    // there and pick the finish as the next target.
    Run(0.2);
    EXPECT_EQ(navi.NextPosition(), Cell(1, 1)->GetTransform()->Position());
}

TEST_F(PipesNavigationTest, TheFishTurnsToFaceTheWayItSwims) {
    // Right along the top, back left through the middle, right along the bottom; every piece open.
    Build(Sheet(3, 3, {{0, 2, ePipeType::Long, D::Left, D::Right, 0},   {1, 2, ePipeType::Long, D::Left, D::Right, 0},
                       {2, 2, ePipeType::Corner, D::Left, D::Bottom, 270}, {2, 1, ePipeType::Corner, D::Up, D::Left, 180},
                       {1, 1, ePipeType::Long, D::Right, D::Left, 0},  {0, 1, ePipeType::Corner, D::Right, D::Bottom, 0},
                       {0, 0, ePipeType::Corner, D::Up, D::Right, 90}, {1, 0, ePipeType::Long, D::Left, D::Right, 0},
                       {2, 0, ePipeType::Long, D::Left, D::Right, 0}}));
    navi.Setup(hero, maze->MainCorridor());
    int left = 0, right = 0;
    // The cap of 900 frames, 15 seconds, makes a stuck fish fail the completion check below
    // instead of looping forever.
    for (int i = 0; i < 900 && complete == 0; ++i) {
        Vec2 before = hero->Position();
        Run(1.0 / 60.0);
        float dx = hero->Position().x - before.x;
        float scale = hero->LocalScale().x;
        // Nine cells give a speed of 6.6, or 0.11 a frame, so the 0.01 threshold keeps full
        // horizontal steps and drops vertical legs and standing frames, where the facing is not
        // being tested.
        if (dx < -0.01f) {
            ++left;
            EXPECT_LT(scale, 0.0f) << "heading left at " << hero->Position().x << "," << hero->Position().y;
        } else if (dx > 0.01f) {
            ++right;
            EXPECT_GT(scale, 0.0f) << "heading right at " << hero->Position().x << "," << hero->Position().y;
        }
    }
    EXPECT_EQ(complete, 1);
    // Ensures the facing checks in the loop really ran in both directions.
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
}

TEST_F(PipesNavigationTest, TheTweenedWayInTakesASecondToTheStartAndOneMoreOnToACornersExitEdge) {
    struct Case {
        const char* name;
        std::shared_ptr<PipesDataSheet> sheet;
        Vec2 lastStep;  // from the start's centre
        double seconds;
    } cases[] = {
        {"a straight start", Row(1), {0, 0}, 1.0},
        {"a corner start leaving upward",
         Sheet(2, 2, {{0, 0, ePipeType::Corner, D::Left, D::Up, 180}, {0, 1, ePipeType::Corner, D::Bottom, D::Right, 0},
                      {1, 1, ePipeType::Long, D::Left, D::Right, 0}}),
         {0, 1},
         2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and would otherwise carry over from the previous
        // case.
        ready = 0;
        PipesMazeController* m = MakeMaze();
        m->DataSheet = c.sheet;
        m->StartLevel(false);
        PipesNavigation n;
        n.OnReadyToStartEvent.Add([this] { ++ready; });
        n.Setup(hero, m->MainCorridor());
        Vec2 start = m->StartPoint();
        n.MoveFishToStart();  // the navigator's own frames are not run: the tweens alone move the fish
        EXPECT_EQ(hero->Position(), (start - Vec2{4, 0}));
        EXPECT_EQ(Clip(hero), "fish_swimming_tile");
        // Together with the 0.15 s step below, this brackets the arrival: 0.1 s before the
        // expected end nothing may have been reported, 0.05 s after it the report must be there.
        Step(c.seconds - 0.1);
        EXPECT_EQ(ready, 0) << "still on the way";
        Step(0.15);
        EXPECT_EQ(ready, 1);
        // The tolerance is far tighter than the 0.1 arrival radius of the frame-by-frame movement,
        // since a tween finishes on its end point.
        EXPECT_LT(Vec2::Distance(hero->Position(), start + c.lastStep), 1e-3f);
        EXPECT_EQ(Clip(hero), "fish_surprise_tile") << "waiting there";
        Step(1.0);
        EXPECT_EQ(ready, 1) << "once";
        Destroy(m->GetGameObject());
        Step(0.05);
    }
}

TEST_F(PipesNavigationTest, TheHeroineStartsSixUnitsOutAndKeepsTwoUnitsBehind) {
    Build(Row(3));
    navi.Setup(hero, maze->MainCorridor());
    girlNavi.SetTarget(hero);
    girlNavi.Setup(girl, maze->MainCorridor());
    EXPECT_EQ(girl->Position(), (maze->StartPoint() - Vec2{6, 0}));
    // All middle pieces are opened beforehand, so the hero has no closed cell to wait for and the
    // gap is measured on a continuous swim.
    for (PipeCell* c : {Cell(1, 0), Cell(2, 0), Cell(3, 0)}) TapAndWait(c);
    navi.UpdatePath();
    float closest = 100.0f;
    for (int i = 0; i < 300 && complete == 0; ++i) {
        Run(1.0 / 60.0);
        closest = std::min(closest, Vec2::Distance(hero->Position(), girl->Position()));
    }
    EXPECT_EQ(complete, 1);
    // The distance is tested before she moves, so from just over 2 units she may still take one
    // step. Five cells keep the speed at 6, making that step 6 / 60 = 0.1 and the smallest gap
    // 1.9.
    EXPECT_GE(closest, 2.0f - 6.0f / 60.0f) << "she stops whenever she is within 2 units";
    Vec2 heroAt = hero->Position();
    Run(2.0);
    EXPECT_EQ(girlComplete, 0) << "held back by the hero, who waits past the finish";
    // The hero's navigator is inactive by now, so it does not pull him back. With him far away the
    // hold ends and she can come within 0.5 of the last cell.
    hero->SetPosition(heroAt + Vec2{10, 0});  // the hero swims out
    Run(2.0);
    EXPECT_EQ(girlComplete, 1);
    // Completion does not change the clip, so the swimming one from the last leg stays on.
    EXPECT_EQ(Clip(girl), "girl_fish_swiming");
}

}  // namespace
}  // namespace tp
