// The picture-rings processors over the shipped scenes: the rings over the fluid tutorial (stage
// parameter, time-out, capture, poll and win) and over a pipe maze (two level numbers, the maze
// built without input and hidden under the rings, the prologue left to the loaded state, the
// handler it leaves behind), and the rings' panel with its progress and tutorial hand.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/utils/Timers.h"
#include "minigames/circles/CirclesCamera.h"
#include "minigames/circles/CirclesStoryController.h"
#include "minigames/circles/LevelProcessorCirclesPipes.h"
#include "minigames/circles/UIPanelLevelCircles.h"
#include "minigames/pipes/PipesMazeController.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/ShippedLevelScene.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// One step is about 0.017 s, so the 0.05 s margins below allow for three frames.
constexpr double kFrame = 1.0 / 60.0;

/// One of the shipped rings scenes with a game manager whose current stage has `desc`.
class RingsLevel : public ::testing::Test {
protected:
    void Load(const char* scene) {
        gm = test::LoadShippedLevelScene(world, scene, desc);
        ASSERT_NE(gm, nullptr);
        // Only the address is handed over, so a test may change entry.Tutorial later and the
        // processor sees it at its next question.
        gm->CurrentLevelInfo->ChapterLevelDesc = &entry;
        // The search by base type can also return other derived processors, so the exact type
        // names pick the one under test.
        for (LevelProcessorCircles* p : world.FindObjectsOfType<LevelProcessorCircles>())
            if (p->TypeName() == "LevelProcessorCircles" || p->TypeName() == "LevelProcessorCirclesPipes") processor = p;
        ASSERT_NE(processor, nullptr);
        panel = world.FindObjectOfType<UIPanelLevelCircles>(true);
        ASSERT_NE(panel, nullptr);
        camera = world.FindObjectOfType<CirclesCamera>(true);
        ASSERT_NE(camera, nullptr);
        // The recorders keep a time or result for each call, so a test can check both when an
        // event came and that it came once.
        processor->OnCompletePrologEvent.Add([this] { prologAt.push_back(Now()); });
        processor->OnProgressBarEvent.Add([this](bool result) { progress.push_back(result); });
        processor->OnCompleteStageEvent.Add([this] { completeAt.push_back(Now()); });
        camera->OnGotScreenshotEvent.Add([this] { capturedAt.push_back(Now()); });
    }
    // The settings instance is global and would otherwise reach into the next test.
    void TearDown() override { GameSettings::SetInstance(nullptr); }

    double Now() const { return Time::GameTime() - start; }
    void Start(const std::string& parameter) {
        desc.Stages[0].Parameter = parameter;
        // Taken before StartLevel, so a prologue that ends inside the call is recorded at exactly
        // 0.
        start = Time::GameTime();
        processor->StartLevel(nullptr);
    }
    void Step(double seconds) { test::StepSeconds(world, seconds, kFrame); }
    // Follow the processor's pointer anew on each call, since every start puts a new list there.
    LevelProcessorCircles::Circles& Rings() { return *processor->GetCircles(); }
    std::string PercentShown() { return panel->progress->txtValue->GetText(); }

    World world;
    LevelDescription desc;
    ChapterListSettings::ChapterLevel entry;
    GameManager* gm = nullptr;
    LevelProcessorCircles* processor = nullptr;
    UIPanelLevelCircles* panel = nullptr;
    CirclesCamera* camera = nullptr;
    double start = 0;
    std::vector<double> prologAt, completeAt, capturedAt;
    std::vector<bool> progress;
};

class RingsOverFish : public RingsLevel {
protected:
    void SetUp() override { Load("level_fluidtutor_rings"); }
};

TEST_F(RingsOverFish, TheLevelNumberIsTheFirstPartThatIsNotASwitch) {
    struct Case {
        const char* parameter;
        int level;  // 0: nothing starts
        const char* error;
    } cases[] = {
        {"2", 2, nullptr},
        {"Prolog=false;2", 2, nullptr},
        {"2;1", 2, nullptr},  // one way for every rings level: the first number
        {"", 0, "LEVEL PROCESSOR CIRCLES: Cant find circles data!"},
        {"two", 0, "LEVEL PROCESSOR CIRCLES: Cant parse data! two"},
        {"End=false", 0, "LEVEL PROCESSOR CIRCLES: Cant parse data! End=false"},
        {"7", 1, "Circles SETTINGS: Wrong ID: 6"},
        {"-2147483648", 1, "Circles SETTINGS: Wrong ID: -2147483648"},  // no entry before the smallest number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // A fresh capture for each row, so an error logged by an earlier row cannot satisfy this
        // one.
        LogCapture log;
        Start(c.parameter);
        EXPECT_EQ(processor->LevelRead(), c.level != 0);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Joined();
        }
        if (c.level != 0) {
            // The background tells which entry was read: level 1 has one and level 2 has none. The
            // rows with numbers out of range therefore show that they fall back to level 1.
            EXPECT_EQ(processor->CurrentSettings().backgroundSkeleton != nullptr, c.level == 1);
            EXPECT_EQ(Rings().size(), 4u);
        }
    }
}

TEST_F(RingsOverFish, TheSceneRunsItsTimeOutIsCapturedIntoRingsAndTheLastRingWinsTheStageOnce) {
    Start("1");
    EXPECT_EQ(Rings().size(), 4u) << "3 rings besides the centre";
    EXPECT_TRUE(Rings().back()->IsComplete()) << "the centre starts solved";
    for (const auto& r : Rings()) EXPECT_FALSE(r->GetGameObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(processor->CaptureDelay(), 2.5f) << "the level's time-out";
    // Long enough for the 1 s prologue and well short of the 2.5 s capture.
    Step(1.1);
    ASSERT_EQ(prologAt.size(), 1u) << "the background's opening";
    EXPECT_NEAR(prologAt[0], 1.0, 0.05);
    // The test calls this itself, in the place of the level flow; it starts the poll, while the
    // capture time-out has been running since Start.
    processor->StartMainScene();
    EXPECT_FALSE(panel->container->ActiveSelf());
    // The total is now 2.4 s, just before the capture; the next 0.15 s carries it to 2.55 s, just
    // past it.
    Step(1.3);
    EXPECT_TRUE(capturedAt.empty());
    Step(0.15);
    ASSERT_EQ(capturedAt.size(), 1u);
    EXPECT_NEAR(capturedAt[0], 2.5, 0.05);
    // A few frames more, because the rings are shown at the end of a frame after the capture, not
    // in the handler itself.
    Step(0.05);
    EXPECT_TRUE(panel->container->ActiveSelf()) << "the rings and the panel come with the picture";
    for (const auto& r : Rings()) EXPECT_TRUE(r->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(camera->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PercentShown(), "0%") << "the centre ring counts as the start";
    EXPECT_TRUE(panel->txtTapToRotate->Enabled());
    // Lets the rings finish their starting turn before they are solved.
    Step(1.2);

    // Solve the three outer rings one by one.
    std::vector<std::string> shown;
    for (size_t i = 0; i < 3; ++i) {
        Rings()[i]->Complete();
        // A little more than the 0.5 s poll, so at least one poll sees each newly solved ring.
        // With the centre left out, the shares are 1/3, 2/3 and 3/3.
        Step(0.55);
        shown.push_back(PercentShown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"33%", "67%", "100%"}));
    // The last ring was solved before the last 0.55 s step, so that step is taken off again.
    double solved = Now() - 0.55;
    Step(2.0);
    ASSERT_EQ(completeAt.size(), 1u);
    // At most one more 0.5 s poll, 1 s, then the next frame.
    EXPECT_GE(completeAt[0] - solved, 1.0);
    // The longest way is 0.5 s to the next poll, 1 s of waiting and one frame, about 1.52 s.
    EXPECT_LE(completeAt[0] - solved, 1.55);
    EXPECT_EQ(progress, (std::vector<bool>{true}));
    EXPECT_FALSE(panel->container->ActiveSelf()) << "the panel goes with the win";
    // Time for six more polls, had the loop not ended with the win.
    Step(3.0);
    EXPECT_EQ(completeAt.size(), 1u) << "once";
}

TEST_F(RingsOverFish, TheScenesOwnTimeOutWinsOverTheLevelsAndNoStoryCompletesThePrologueAtOnce) {
    processor->m_CustomTimeout = 0.5f;
    // Without a story of either kind the prologue is over in the same call.
    world.DestroyImmediate(processor->GetComponent<CirclesStoryController>());
    Start("1");
    ASSERT_EQ(prologAt.size(), 1u);
    // Compared exactly: no frame has passed, so the end must have come within StartLevel itself.
    EXPECT_EQ(prologAt[0], 0.0);
    EXPECT_FLOAT_EQ(processor->CaptureDelay(), 0.5f);
    Step(0.6);
    EXPECT_EQ(capturedAt.size(), 1u);
}

TEST_F(RingsOverFish, ALevelWithoutABackgroundIsToldAndItsPrologueEndsAtOnce) {
    LogCapture log;
    Start("2");  // the second entry names no background
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "LEVEL PROCESSOR CIRCLES: the level has no background template"));
    // Checked without a step, so it also shows that the processor was subscribed before the story
    // reported its end.
    ASSERT_EQ(prologAt.size(), 1u) << "nothing to play: the level goes on";
    EXPECT_EQ(Rings().size(), 4u);
}

TEST_F(RingsOverFish, TheTutorialHandFollowsTheChapterListOrTheLevelAndDemonstratesWhenIdle) {
    struct Case {
        LevelTutorialActiveState state;
        int level;
        bool hand;
    } cases[] = {{LevelTutorialActiveState::Auto, 1, true},
                 {LevelTutorialActiveState::Auto, 2, false},
                 {LevelTutorialActiveState::Enable, 2, true},
                 {LevelTutorialActiveState::Disable, 1, false}};
    // Level 1's entry asks for the tutorial and level 2's does not. The Enable and Disable rows
    // are paired with the entry that says the opposite, so the answer can only come from the
    // chapter list.
    for (const Case& c : cases) {
        entry.Tutorial = c.state;
        desc.Stages[0].Parameter = std::to_string(c.level);
        processor->StartLevel(nullptr);
        EXPECT_EQ(processor->IsTutorialActive(), c.hand) << static_cast<int>(c.state) << " level " << c.level;
    }
}

// --- The panel ---------------------------------------------------------------------------------------

TEST_F(RingsOverFish, TheProgressOnlyRisesAndIsShownToTheNearestPercent) {
    UIProgressCircles* p = panel->progress.Get();
    p->Setup();
    panel->SetProgress(-0.5f);
    EXPECT_EQ(PercentShown(), "0%") << "a first value of 0 or below leaves the text";
    panel->SetProgress(0.333f);
    EXPECT_EQ(PercentShown(), "33%");
    // A lower value after 0.333 leaves the text alone, yet the panel still stores it: the rule
    // that progress only rises belongs to the display.
    panel->SetProgress(0.3f);
    EXPECT_EQ(PercentShown(), "33%") << "it stays";
    EXPECT_FLOAT_EQ(panel->Progress(), 0.3f) << "the panel keeps the last value received";
    // Halves go up: 12.5 becomes 13, where rounding to even would give 12. Both 0.125 and 0.375
    // are exact in binary, so these rows test the rule and not a float error.
    struct Case {
        float v;
        const char* text;
    } cases[] = {{0.125f, "13%"}, {0.375f, "38%"}, {0.994f, "99%"}, {0.995f, "100%"}, {1.0f, "100%"}};
    for (const Case& c : cases) EXPECT_EQ(UIProgressCircles::FormatPercent(c.v), c.text) << c.v;
    // The bar fills towards the target at 2 a second, once shown.
    panel->container->SetActive(true);
    p->Show();
    p->SetValue(0.8f);
    // 0.2 s at 2 a second gives 0.4, and the margin of 0.04 covers one frame's 0.033.
    Step(0.2);
    EXPECT_NEAR(p->imgFill->FillAmount(), 0.4f, 0.04f);
    // Unchecked, the bar would be at 1.4 by now; it has to stop at its target of 0.8.
    Step(0.5);
    EXPECT_FLOAT_EQ(p->imgFill->FillAmount(), 0.8f);
}

TEST_F(RingsOverFish, TheHandRidesOnTheNextUnsolvedRingAfterThreeIdleSecondsAndMovesOnWhenItIsSolved) {
    entry.Tutorial = LevelTutorialActiveState::Enable;
    Start("1");
    Step(1.1);
    processor->StartMainScene();
    Step(1.5);  // captured, rings and panel shown
    ASSERT_TRUE(panel->tutorHand);
    UICirclesTutorHand* hand = panel->tutorHand.Get();
    EXPECT_EQ(hand->Target(), Rings()[0].Get()) << "outer rings first";
    TutorHandAnimator* anim = hand->_animatorHandler.Get();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->IsShown());
    // The capture came about 0.1 s before this step, so the idle time ends just under 3 s here and
    // passes it with the 0.4 s that follow.
    Step(2.8);
    EXPECT_FALSE(anim->IsShown()) << "not before 3 s without a touch";
    Step(0.4);
    ASSERT_TRUE(anim->IsShown());
    EXPECT_EQ(anim->CurrentState(), TutorHandAnimator::State::Follow);
    EXPECT_TRUE(Rings()[0]->IsLocked()) << "the ring shows its way upright";
    Step(3.1);
    EXPECT_FALSE(anim->IsShown()) << "gone after the 3 s demonstration";
    // A demonstration turns the ring but does not solve it for the player.
    EXPECT_FALSE(Rings()[0]->IsComplete());
    // Solving the target moves the hand on.
    Rings()[0]->Complete();
    EXPECT_EQ(hand->Target(), Rings()[1].Get());
    // A second show makes no second hand.
    panel->Show(true, processor->GetCircles());
    // The search includes inactive objects, so a second hand would be found even if it were
    // hidden.
    EXPECT_EQ(world.FindObjectsOfType<UICirclesTutorHand>(true).size(), 1u);
}

TEST_F(RingsOverFish, AHandThatIsNotATutorialNeverDemonstrates) {
    entry.Tutorial = LevelTutorialActiveState::Disable;
    Start("1");
    Step(1.1);
    processor->StartMainScene();
    Step(1.5);
    // The hand is made in either case; only its flag keeps it from demonstrating.
    ASSERT_TRUE(panel->tutorHand);
    EXPECT_FALSE(panel->tutorHand->isTutorialActive) << "the template's value stands";
    // More than three times the idle wait that brings the hand out when the tutorial is on.
    Step(10.0);
    EXPECT_FALSE(panel->tutorHand->_animatorHandler->IsShown());
    for (const auto& r : Rings()) EXPECT_FALSE(r->IsLocked());
}

TEST_F(RingsOverFish, TheHandsOwnTutorialSolvesTheFirstUnsolvedRingOrSaysThatNoneIsLeft) {
    entry.Tutorial = LevelTutorialActiveState::Disable;  // no idle demonstrations in the way
    Start("1");
    Step(1.1);
    processor->StartMainScene();
    Step(1.5);
    ASSERT_TRUE(panel->tutorHand);
    UICirclesTutorHand* hand = panel->tutorHand.Get();
    TutorHandAnimator* anim = hand->_animatorHandler.Get();
    ASSERT_NE(anim, nullptr);
    // Started on the hand itself, so stopping the processor's coroutines further down does not
    // touch it.
    hand->StartCoroutine(hand->ShowTutorial());
    Step(1.3);
    EXPECT_FALSE(anim->IsShown()) << "it waits 1.4 s first";
    // Brings the total to 1.5 s, just past the 1.4 s wait.
    Step(0.2);
    EXPECT_TRUE(anim->IsShown());
    EXPECT_TRUE(Rings()[0]->IsLocked()) << "the outer ring turns upright with the hand on it";
    Step(1.6);
    // Unlike the idle demonstration, this tutorial leaves the ring solved, and only that one.
    EXPECT_TRUE(Rings()[0]->IsComplete());
    EXPECT_FALSE(Rings()[1]->IsComplete());
    EXPECT_FALSE(anim->IsShown());

    processor->StopAllCoroutines();  // the win would take the panel and its hand away
    // Starts at 1 because the tutorial has already solved ring 0.
    for (size_t i = 1; i < Rings().size(); ++i) Rings()[i]->Complete();
    LogCapture log;
    hand->StartCoroutine(hand->ShowTutorial());
    // The error is looked for only after the 1.4 s wait, which runs even when no ring is left.
    Step(1.5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI CIRCLES TUTOR HAND: ShowTutorial: there is no any not completed circles!"));
    EXPECT_FALSE(anim->IsShown());
}

// --- Over a pipe maze ---------------------------------------------------------------------------------

class RingsOverPipes : public RingsLevel {
protected:
    void SetUp() override {
        Load("level_pipes_rings");
        // If Load failed and left no processor, the cast of null gives null and the assertion
        // below stops the set-up.
        pipes = dynamic_cast<LevelProcessorCirclesPipes*>(processor);
        ASSERT_NE(pipes, nullptr);
        maze = pipes->Maze();
        ASSERT_NE(maze, nullptr);
    }
    LevelProcessorCirclesPipes* pipes = nullptr;
    PipesMazeController* maze = nullptr;
};

TEST_F(RingsOverPipes, OneParameterNamesTheRingsLevelAndThePipeLevel) {
    struct Case {
        const char* parameter;
        bool starts;
        const char* error;
    } cases[] = {
        {"2;2", true, nullptr},
        {"2;2;Prolog=false", true, nullptr},  // the switches stand beside the two numbers
        {"", false, "LEVEL PROCESSOR CIRCLES PIPES: Cant find circles data!"},
        {"2", false, "LEVEL PROCESSOR CIRCLES PIPES: Cant find pipes data! 2"},
        {"1;2;3", false, "LEVEL PROCESSOR CIRCLES PIPES: Cant find pipes data! 1;2;3"},
        {"x;2", false, "LEVEL PROCESSOR CIRCLES: Cant parse data! x;2"},
        {"2;y", false, "LEVEL PROCESSOR CIRCLES: Cant parse pipes data! 2;y"},
        {"2;5", true, "PIPES SETTINGS: Wrong ID: 4"},
        {"-2147483648;-2147483648", true, "PIPES SETTINGS: Wrong ID: -2147483648"},
    };
    // The rows restart one processor without stepping, so none of them waits for a prologue or a
    // capture. A number out of range, as in "2;5", is logged but still starts, while a wrong count
    // or a part that is no number does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        LogCapture log;
        Start(c.parameter);
        EXPECT_EQ(pipes->LevelRead(), c.starts);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Joined();
        }
        if (c.starts) {
            EXPECT_EQ(Rings().size(), 4u);
        }
    }
    // Two different numbers, so a mix-up of the halves would show: the sheet must come from pipe
    // level 1 and the tutorial flag from rings level 2.
    Start("2;1");
    EXPECT_EQ(pipes->PipeLevel().DataSheetName, "pipes_01");
    EXPECT_TRUE(maze->DataSheet);
    EXPECT_FALSE(pipes->CurrentSettings().isTutorial) << "rings level 2";
}

TEST_F(RingsOverPipes, TheMazeIsBuiltWithoutInputCapturedAtOnceAndHiddenUnderTheRings) {
    Start("2;2");
    EXPECT_TRUE(prologAt.empty()) << "the pipe level has no prologue: it waits for the loaded state";
    Step(0.5);
    EXPECT_TRUE(capturedAt.empty()) << "no time-out over a maze";
    // The handler runs within this call, so the prologue is over without a step.
    gm->SetState(GameManager::eGameState::LevelLoaded);
    ASSERT_EQ(prologAt.size(), 1u);
    LogCapture log;
    pipes->StartMainScene();
    EXPECT_TRUE(log.Contains("CIRCLES PIPES: Start Main Scene!"));
    EXPECT_FALSE(maze->IsPredefinedLevel()) << "pipe level 2 has no sheet";
    for (const auto& c : maze->MainCorridor()) EXPECT_FALSE(c->GetComponent<Collider2D>()->Enabled()) << "no taps";
    EXPECT_TRUE(maze->field->GetGameObject()->ActiveSelf());
    // Single frames from here on, because the test pins the capture to the exact frame and the
    // maze has to stay visible until then.
    world.Step(kFrame);  // armed at the end of this frame
    EXPECT_TRUE(capturedAt.empty());
    EXPECT_TRUE(maze->field->GetGameObject()->ActiveSelf());
    world.Step(kFrame);
    ASSERT_EQ(capturedAt.size(), 1u) << "the next frame that renders";
    EXPECT_FALSE(maze->field->GetGameObject()->ActiveSelf()) << "hidden in the frame it was captured";
    Step(0.1);
    EXPECT_TRUE(panel->container->ActiveSelf());
    Step(1.2);
    // Only the three outer rings; the centre, at index 3, is solved from the start.
    for (size_t i = 0; i < 3; ++i) Rings()[i]->Complete();
    // Covers the longest way to the win: up to 0.5 s for the poll, 1 s of waiting and one frame.
    Step(2.0);
    EXPECT_EQ(completeAt.size(), 1u);
    EXPECT_EQ(progress, (std::vector<bool>{true}));
}

TEST_F(RingsOverPipes, TheProcessorTakesItsGameStateHandlerWithItWhenTheSceneGoes) {
    // Others may listen to the game manager too, so the test compares counts with this one instead
    // of expecting 0.
    size_t before = gm->OnGameStateChangedEvent.Count();
    Start("2;2");
    EXPECT_EQ(gm->OnGameStateChangedEvent.Count(), before + 1);
    // Destroyed before LevelLoaded has come, so the handler is still subscribed and only OnDestroy
    // can take it off.
    world.DestroyImmediate(pipes->GetGameObject());
    EXPECT_EQ(gm->OnGameStateChangedEvent.Count(), before) << "no handler of a dead processor stays";
    gm->SetState(GameManager::eGameState::LevelLoaded);  // and the state change finds nothing to call
}

TEST_F(RingsOverPipes, APipeLevelWithItsPrologueRequestsItThroughTheSwitches) {
    // Pipe level 1 plays its prologue clip, unless the stage's switch says no.
    Start("2;1");
    EXPECT_TRUE(prologAt.empty());
    EXPECT_FALSE(world.Find("Main Camera")->GetComponent<Camera>()->Enabled()) << "the main camera is off while the story plays";
    // Long enough for the prologue clip of pipe level 1 to end.
    Step(1.6);
    EXPECT_EQ(prologAt.size(), 1u);
    // The recorders stay subscribed across starts, so the first run's entry has to go before the
    // second is counted.
    prologAt.clear();
    Start("2;1;Prolog=false");
    EXPECT_EQ(prologAt.size(), 1u) << "skipped: complete at once";
}

}  // namespace
}  // namespace tp
