// The colour-flow level over the shipped scene: the stage parameter, the story's prologue with the
// main camera off, the once-a-second check, the sparks, the hero's swim and the end of the story
// with its progress step, and a level whose grid definition is missing.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "minigames/flow/LevelProcessorFlow.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/ShippedLevelScene.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// The tightest timing tolerance below, 0.05 s, spans three of these frames, so an event that lands
// a frame late still passes.
constexpr double kFrame = 1.0 / 60.0;
using Path = std::vector<FlowCoord>;

/// The shipped grid's solution, each path from one end point to its twin.
const std::vector<Path> kSolution = {
    {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0}},
    {{2, 4}, {1, 4}, {1, 3}, {1, 2}, {1, 1}},
    {{2, 3}, {2, 2}, {2, 1}, {2, 0}},
    {{4, 4}, {3, 4}, {3, 3}, {3, 2}, {3, 1}},
    {{4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 0}},
};

// Each test gets a freshly loaded scene. The four vectors record when an event fired, so a test
// can check both how often it came and when.
class FlowLevel : public ::testing::Test {
protected:
    void SetUp() override {
        gm = test::LoadShippedLevelScene(world, "level_flow", desc);
        ASSERT_NE(gm, nullptr);
        processor = world.FindObjectOfType<LevelProcessorFlow>();
        ASSERT_NE(processor, nullptr);
        field = processor->Field();
        ASSERT_NE(field, nullptr);
        cam = Camera::Main();
        ASSERT_NE(cam, nullptr);
        // Handlers only append the time; a repeated event therefore shows up as a second entry,
        // which the size checks catch.
        processor->OnCompletePrologEvent.Add([this] { prologAt.push_back(Now()); });
        processor->OnBeginFinalAnimationEvent.Add([this] { finalAt.push_back(Now()); });
        processor->OnCompleteStageEvent.Add([this] { completeAt.push_back(Now()); });
        processor->OnRaisedEvent.Add([this](const std::string& name) {
            if (name == "pb_action") progressAt.push_back(Now());
        });
    }
    // The settings instance is shared by the whole process, so it is cleared before the next
    // fixture sets up.
    void TearDown() override { GameSettings::SetInstance(nullptr); }

    double Now() const { return Time::GameTime() - start; }
    // The parameter has to be written before StartLevel reads it, and the clock is taken first so
    // that events raised inside the call get a time of zero or later.
    void Start(const std::string& parameter) {
        desc.Stages[0].Parameter = parameter;
        start = Time::GameTime();
        processor->StartLevel(nullptr);
    }
    void Step(double seconds) { test::StepSeconds(world, seconds, kFrame); }
    // Drags every path without stepping the world, so the whole grid is solved at one instant of
    // game time. The cell comes from the move events, so the first move has to name the end point.
    // The paths hold 6, 5, 4, 5 and 5 cells, 25 in all, which fills the grid.
    void Solve() {
        PointerEventData data;
        for (const Path& p : kSolution) {
            field->OnPointerDown(data);
            for (FlowCoord c : p) field->OnPointerMove(PointerMoveEvent{{0, 0}, true, field->GetCellHelper(c)});
            field->OnPointerUp(data);
        }
    }
    // Counts every particle system in the world, so it equals the number of sparks only while the
    // scene has none of its own.
    int Sparks() const { return static_cast<int>(world.FindObjectsOfType<ParticleSystem>(true).size()); }

    World world;
    LevelDescription desc;
    GameManager* gm = nullptr;
    LevelProcessorFlow* processor = nullptr;
    FlowFieldController* field = nullptr;
    Camera* cam = nullptr;
    double start = 0;
    std::vector<double> prologAt, finalAt, completeAt, progressAt;
};

// Indexes count from zero: with two entries, 1 is the last valid one and 2 is the first beyond the
// end.
TEST(FlowSettingsLevels, ALevelNumberOutsideTheListPlaysTheFirstLevel) {
    FlowSettings s;
    s.FlowLevels.resize(2);
    s.FlowLevels[0].DataSheetName = "a";
    s.FlowLevels[1].DataSheetName = "b";
    EXPECT_EQ(s.GetLevel(1).DataSheetName, "b");
    for (int index : {-1, 2, 40}) {
        // A fresh capture for each index keeps one pass's message from satisfying the next.
        LogCapture log;
        EXPECT_EQ(s.GetLevel(index).DataSheetName, "a");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "FLOW SETTINGS: Wrong ID: " + std::to_string(index)));
    }
    // With no first entry to fall back on, the result is a level with an empty sheet name, and the
    // error is still logged.
    s.FlowLevels.clear();
    LogCapture log;
    EXPECT_EQ(s.GetLevel(0).DataSheetName, "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FLOW SETTINGS"));
}

// Covers no text, text that is no number, and a number followed by more text. The cases share one
// processor, so a refused start must also leave nothing behind for the next.
TEST_F(FlowLevel, AMissingOrUnreadableStageParameterStartsNothing) {
    struct Case {
        const char* parameter;
        const char* error;
    } cases[] = {{"", "LEVEL PROCESSOR: Cant find flow data!"}, {"one", "LEVEL PROCESSOR: Cant parse data! one"},
                 {"1;Prolog=false", "LEVEL PROCESSOR: Cant parse data! 1;Prolog=false"}};
    for (const Case& c : cases) {
        LogCapture log;
        Start(c.parameter);
        // Longer than the 1.5 s prologue, so a story started by mistake would have reported by
        // now.
        Step(2.0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.parameter;
        EXPECT_TRUE(prologAt.empty()) << c.parameter;
        EXPECT_EQ(world.Find("FlowBackground"), nullptr) << "no story";
        EXPECT_TRUE(cam->Enabled());
    }
}

// The parameter counts from one and the list from zero. Subtracting one from the smallest int
// would overflow, so the logged ID has to be the number unchanged.
TEST_F(FlowLevel, TheSmallestLevelNumberHasNoEntryBeforeItAndPlaysTheFirstLevel) {
    LogCapture log;
    Start("-2147483648");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FLOW SETTINGS: Wrong ID: -2147483648")) << log.Joined();
}

TEST_F(FlowLevel, TheLevelPlaysItsStoryChecksEachSecondAndIsWonAfterTheSparksAndTheSwim) {
    Start("1");
    EXPECT_TRUE(processor->CurrentSettings().HeroAndGirl);
    EXPECT_TRUE(world.Find("Girl"));
    EXPECT_FALSE(cam->Enabled()) << "the prologue shows the story alone";
    Step(1.6);
    ASSERT_EQ(prologAt.size(), 1u);
    EXPECT_NEAR(prologAt[0], 1.5, 0.05);
    EXPECT_TRUE(cam->Enabled());
    EXPECT_EQ(processor->GetComponent<FlowStoryController>()->skeletonBackground->CurrentClipName(), "idle");

    double mainScene = Now();
    processor->StartMainScene();
    EXPECT_EQ(field->CellCount(), 25);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 2.7f * 5.0f);
    Transform* hero = world.Find("Hero")->GetTransform();
    EXPECT_EQ(hero->Position(), (Vec2{-4.0f, -6.0f})) << "under the bottom-left cell";
    // The field is solved 1.5 s into the main scene. The steps below reach 1.95 s, before the
    // check at 2 s, and then 2.05 s, just after it.
    Step(1.5);
    Solve();
    ASSERT_TRUE(field->IsFlowsComplete());
    EXPECT_EQ(Sparks(), 0);
    Step(0.45);
    EXPECT_EQ(Sparks(), 0) << "noticed only at the next whole second";
    Step(0.1);
    EXPECT_EQ(Sparks(), 5) << "a spark on every path";

    LogCapture log;
    // Runs from 2.05 s to about 9.05 s. The final animation is due at 5 s and the win at 8 s,
    // which leaves a second to spare.
    Step(7.0);
    EXPECT_TRUE(log.Contains("Flow: On Complete Flow!"));
    ASSERT_EQ(finalAt.size(), 1u);
    // Sparks: the longest path has 5 steps; then the story's pause (2 s).
    EXPECT_NEAR(finalAt[0] - mainScene, 2.0 + 1.0 + 2.0, 0.2);
    EXPECT_NEAR(hero->Position().x, 0.0f, 1e-3f) << "4 units to the right";
    ASSERT_EQ(progressAt.size(), 1u) << "the end's progress step, once";
    ASSERT_EQ(completeAt.size(), 1u);
    EXPECT_NEAR(completeAt[0] - finalAt[0], 1.0 + 2.0, 0.1) << "the swim, then the end";
    EXPECT_FALSE(cam->Enabled()) << "the grid is gone behind the end";
}

// The flag is cleared before Start, since the hero must not be created at all. Without the 1 s
// swim the gap between the two events drops from 3 s to 2 s.
TEST_F(FlowLevel, WithoutTheHeroTheEndFollowsTheFinalAnimationAtOnce) {
    processor->showFish = false;
    Start("1");
    EXPECT_FALSE(world.Find("Hero"));
    Step(1.6);
    processor->StartMainScene();
    Solve();
    Step(8.0);
    ASSERT_EQ(finalAt.size(), 1u);
    ASSERT_EQ(completeAt.size(), 1u);
    EXPECT_NEAR(completeAt[0] - finalAt[0], 2.0, 0.1) << "the end alone";
}

// An empty field has no unconnected colour, so the check passes without Solve. The sheet name is
// changed before Start because the level entry is picked there.
TEST_F(FlowLevel, ALevelWithoutItsGridIsLoggedAndWonWithoutInput) {
    gm->FlowSettings()->FlowLevels[0].DataSheetName = "missing";
    LogCapture log;
    Start("1");
    Step(1.6);
    processor->StartMainScene();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no grid definition FlowLevels/missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "FLOW FIELD: grid refused"));
    EXPECT_EQ(field->CellCount(), 0);
    // Enough for a check within 1 s, the 2 s pause, a 1 s swim and the 2 s end.
    Step(7.0);
    EXPECT_EQ(completeAt.size(), 1u) << "an empty field does not hang the level";
}

}  // namespace
}  // namespace tp
