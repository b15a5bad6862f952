// The glass-pipe level over the shipped scene: its stage parameter (the level number beside its
// switches), the prologue played, skipped or left to the level-loaded state, the hero's way
// through the opened maze, the swim-out, the ending with its progress step, and the handlers it
// leaves behind when the scene goes.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "minigames/pipes/LevelProcessorGlassPipes.h"
#include "minigames/pipes/PipeStoryController.h"
#include "minigames/pipes/PipesMazeController.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "tests/support/ShippedLevelScene.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Length of one simulated frame; Step advances the world in steps of this size.
constexpr double kFrame = 1.0 / 60.0;

/// The taps that open the shipped maze (counter-clockwise quarter turns).
const std::vector<std::pair<const char*, int>> kSolution = {{"PipeCell_1_0", 1}, {"PipeCell_1_1", 1}, {"PipeCell_1_2", 2},
                                                            {"PipeCell_2_2", 1}, {"PipeCell_3_2", 2}, {"PipeCell_3_3", 1}};

// Loads the shipped scene for each test and notes when the prologue, final animation, stage
// completion and progress step occur. Times are in game seconds since the latest Start, so they do
// not depend on how fast the test runs.
class GlassPipesLevel : public ::testing::Test {
protected:
    void SetUp() override {
        gm = test::LoadShippedLevelScene(world, "pipes", desc);
        // A fatal failure in SetUp keeps the test body from running, so the bodies can use these
        // pointers without checking them again.
        ASSERT_NE(gm, nullptr);
        processor = world.FindObjectOfType<LevelProcessorGlassPipes>();
        ASSERT_NE(processor, nullptr);
        maze = processor->Maze();
        ASSERT_NE(maze, nullptr);
        cam = Camera::Main();
        processor->OnCompletePrologEvent.Add([this] { prologAt.push_back(Now()); });
        processor->OnBeginFinalAnimationEvent.Add([this] { finalAt.push_back(Now()); });
        processor->OnCompleteStageEvent.Add([this] { completeAt.push_back(Now()); });
        processor->OnRaisedEvent.Add([this](const std::string& name) {
            // Other story events pass through the same signal; the progress step is told apart by
            // its name.
            if (name == "pb_action") progressAt.push_back(Now());
        });
    }
    // The settings instance is global and would otherwise carry over into the next test.
    void TearDown() override { GameSettings::SetInstance(nullptr); }

    double Now() const { return Time::GameTime() - start; }
    void Start(const std::string& parameter) {
        desc.Stages[0].Parameter = parameter;
        // Taken before StartLevel, so an event raised inside that call is recorded at exactly 0.
        start = Time::GameTime();
        processor->StartLevel(nullptr);
    }
    void Step(double seconds) { test::StepSeconds(world, seconds, kFrame); }
    // Calls the cell's click handler directly, so neither the camera nor hit testing plays a part.
    void Tap(const char* cell) {
        PointerEventData e;
        world.Find(cell)->GetComponent<PipeCell>()->OnPointerClick(e);
    }
    void Solve() {
        for (auto [cell, taps] : kSolution)
            for (int i = 0; i < taps; ++i) {
                Tap(cell);
                // Leaves time for a quarter turn before the next tap. The solution has 1+1+2+1+2+1
                // = 8 taps, so solving takes about 2.8 seconds.
                Step(0.35);
            }
    }
    // An empty result means the story has no skeleton, which also differs from the clip names
    // compared below.
    std::string StoryClip() {
        auto* s = processor->GetComponent<PipeStoryController>()->skeletonBackground.Get();
        return s ? s->CurrentClipName() : "";
    }

    World world;
    LevelDescription desc;
    GameManager* gm = nullptr;
    LevelProcessorGlassPipes* processor = nullptr;
    PipesMazeController* maze = nullptr;
    Camera* cam = nullptr;
    double start = 0;
    std::vector<double> prologAt, finalAt, completeAt, progressAt;
};

// Two kinds of bad parameter are kept apart: text without a number stops the level, while a number
// outside the list logs an error and plays the first entry. "0" asks for entry -1 and "9" for
// entry 8.
TEST_F(GlassPipesLevel, TheLevelNumberIsReadBesideTheSwitchesAndAnUnreadableOneStartsNothing) {
    struct Case {
        const char* parameter;
        bool starts;
        const char* error;
    } cases[] = {
        {"", false, "LEVEL PROCESSOR: Cant find pipes data!"},
        {"one", false, "LEVEL PROCESSOR: Cant parse data! one"},
        {"Prolog=false", false, "LEVEL PROCESSOR: Cant parse data! Prolog=false"},
        {" 1 ", true, nullptr},
        {"1;End=false", true, nullptr},
        {"Prolog=true;1", true, nullptr},
        {"0", true, "PIPES SETTINGS: Wrong ID: -1"},
        {"9", true, "PIPES SETTINGS: Wrong ID: 8"},
        {"-2147483648", true, "PIPES SETTINGS: Wrong ID: -2147483648"},  // no entry before the smallest number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // A fresh capture for each case, so an error logged by an earlier one cannot satisfy this
        // check.
        LogCapture log;
        Start(c.parameter);
        EXPECT_EQ(processor->LevelRead(), c.starts);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Joined();
        }
        if (c.starts) {
            // Holds for 0, 9 and the smallest integer as well, since an unknown entry falls back
            // to the first.
            EXPECT_EQ(processor->CurrentSettings().DataSheetName, "pipes_01") << "the first entry";
        }
        EXPECT_EQ(world.Find("PipesBackground") != nullptr, c.starts) << "a background only when the level goes on";
        // A background left over would make the next case's lookup succeed even if that case
        // loaded none.
        if (GameObject* bg = world.Find("PipesBackground")) Destroy(bg);
        // Longer than the 1.5-second prologue, so the next case does not start in the middle of a
        // clip.
        Step(2.0);
    }
}

TEST_F(GlassPipesLevel, AMissingBackgroundOrSheetFallsBackToTheFirstBackgroundAndAGeneratedMaze) {
    PipesSettings* settings = gm->PipeSettings();
    ASSERT_NE(settings, nullptr);
    // Entry 0 is what level number 1 reads.
    settings->PipeLevels[0].BackgroundName = "no_such_background";
    settings->PipeLevels[0].DataSheetName = "no_such_sheet";
    LogCapture log;
    Start("1");
    EXPECT_TRUE(log.Contains("pipesbg/no_such_background"));
    EXPECT_TRUE(world.Find("PipesBackground")) << "pipesbg/pipe_bg_01";
    // The missing sheet arrives as an empty pointer, which is what makes the maze generate its
    // cells below.
    EXPECT_FALSE(maze->DataSheet);
    // Just past the end of the prologue at 1.5 seconds.
    Step(1.6);
    processor->StartMainScene();
    EXPECT_FALSE(maze->IsPredefinedLevel());
    EXPECT_EQ(maze->AllCells().size(), 9u);
}

TEST_F(GlassPipesLevel, TheStoryOpensTheHeroSwimsThroughTheOpenedMazeAndTheEndingWinsTheStage) {
    Start("1");
    EXPECT_TRUE(processor->CurrentSettings().HeroAndGirl);
    EXPECT_TRUE(world.Find("Girl")) << "the heroine comes along";
    // The main camera stays off while the opening clip plays and is back on once it completes.
    EXPECT_FALSE(cam->Enabled()) << "the prologue shows the story alone";
    EXPECT_EQ(StoryClip(), "start");
    Step(1.6);
    ASSERT_EQ(prologAt.size(), 1u);
    // The tolerance covers the whole frames in which time advances; at 60 frames a second 0.05 is
    // three of them.
    EXPECT_NEAR(prologAt[0], 1.5, 0.05);
    EXPECT_TRUE(cam->Enabled());
    EXPECT_EQ(StoryClip(), "bg");

    processor->StartMainScene();
    EXPECT_EQ(maze->MainCorridor().size(), 8u);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), PipesMazeController::CameraSizeFor(20.0f, 1080, 1920));
    Transform* hero = world.Find("Hero")->GetTransform();
    // The hero is placed four units left of the entrance and swims in from there.
    EXPECT_EQ(hero->Position(), (maze->StartPoint() - Vec2{4, 0}));
    // A tap before the hero has reached the start turns the pipe but sends him nowhere yet.
    Tap("PipeCell_1_0");
    // After 0.35 seconds he is still on his way, and after 0.85 he has arrived; the two steps put
    // the early tap clearly before BeginGame.
    Step(0.35);
    EXPECT_FALSE(processor->Started());
    EXPECT_LT(hero->Position().x, maze->StartPoint().x) << "still swimming in";
    Step(0.5);
    EXPECT_TRUE(processor->Started());
    // No tap follows his arrival, so this shows that a pipe opened beforehand counts as soon as he
    // starts.
    EXPECT_GT(hero->Position().x, maze->StartPoint().x) << "the piece opened early lets him on when he arrives";

    LogCapture log;
    double opened = Now();
    // Starts at the second cell, because the first needed a single tap and got it above.
    for (size_t i = 1; i < kSolution.size(); ++i)
        for (int t = 0; t < kSolution[i].second; ++t) {
            Tap(kSolution[i].first);
            Step(0.35);
        }
    // Room for the rest of the swim, the one-second swim-out and the 1.2-second end clip.
    Step(6.0);
    EXPECT_TRUE(log.Contains("Glass Pipes: On Complete Path!"));
    ASSERT_EQ(finalAt.size(), 1u);
    EXPECT_GT(finalAt[0], opened);
    ASSERT_EQ(completeAt.size(), 1u);
    EXPECT_NEAR(completeAt[0] - finalAt[0], 1.0 + 1.2, 0.1) << "the swim-out, then the end clip";
    ASSERT_EQ(progressAt.size(), 1u) << "the end's progress step";
    // The step is raised 0.4 seconds into the end clip, which itself begins after the one-second
    // swim-out.
    EXPECT_NEAR(progressAt[0] - finalAt[0], 1.0 + 0.4, 0.1);
    EXPECT_FALSE(cam->Enabled()) << "the maze is gone behind the end";
    EXPECT_GT(world.Find("Girl")->GetTransform()->Position().x, maze->FinishPoint().x) << "she swims out too";
}

TEST_F(GlassPipesLevel, TheSwitchesSkipThePrologueAndTheEndingClip) {
    // The number stands between the two switches, and one of them is written in capitals, so order
    // and letter case are covered as well.
    Start("Prolog=false;1;End=FALSE");
    ASSERT_EQ(prologAt.size(), 1u) << "the prologue completes at once";
    // An exact comparison works here because the prologue completes inside StartLevel, before a
    // frame has passed.
    EXPECT_EQ(prologAt[0], 0.0);
    EXPECT_TRUE(cam->Enabled());
    EXPECT_NE(StoryClip(), "start");
    processor->StartMainScene();
    Solve();
    Step(6.0);
    ASSERT_EQ(completeAt.size(), 1u);
    ASSERT_EQ(finalAt.size(), 1u);
    // With no end clip the stage completes as soon as the hero's one-second move ends.
    EXPECT_NEAR(completeAt[0] - finalAt[0], 1.0, 0.05) << "only the swim-out";
    EXPECT_TRUE(progressAt.empty()) << "no end clip, so no progress step";
    EXPECT_TRUE(cam->Enabled());
}

TEST_F(GlassPipesLevel, WithoutItsPrologueTheLevelWaitsForTheLoadedStateAndLeavesNoHandlerBehind) {
    // The second entry has no prologue, no heroine and no sheet (a generated maze).
    Start("2");
    EXPECT_FALSE(processor->CurrentSettings().Prolog);
    EXPECT_FALSE(world.Find("Girl")) << "hidden";
    // Counted after Start, so the number already includes the processor's own handler; one less
    // means that it is gone.
    size_t before = gm->OnGameStateChangedEvent.Count();
    EXPECT_GE(before, 1u);
    Step(1.0);
    // A state change other than the loaded one must neither complete the prologue nor use up the
    // handler.
    gm->SetState(GameManager::eGameState::LevelLoading);
    EXPECT_TRUE(prologAt.empty()) << "only the loaded state completes it";
    gm->SetState(GameManager::eGameState::LevelLoaded);
    ASSERT_EQ(prologAt.size(), 1u);
    EXPECT_EQ(gm->OnGameStateChangedEvent.Count(), before - 1) << "the handler went with it";
    processor->StartMainScene();
    EXPECT_FALSE(maze->IsPredefinedLevel());

    // A scene left before the loaded state takes its handler with it.
    Start("2");
    // The second start adds the handler again, which brings the count back to its earlier value.
    EXPECT_EQ(gm->OnGameStateChangedEvent.Count(), before);
    // Destroyed at once rather than at the end of a frame, so OnDestroy has run before the count
    // is read.
    world.DestroyImmediate(processor->GetGameObject());
    EXPECT_EQ(gm->OnGameStateChangedEvent.Count(), before - 1);
}

}  // namespace
}  // namespace tp
