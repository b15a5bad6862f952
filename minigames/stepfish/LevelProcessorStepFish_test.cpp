// The step fish level in the level flow: the stage parameter (a 0-based id, with the switches of
// the other mini-games after it), the prologue at the level-loaded state, the fail sequence, the
// win, and the tutorial hand over the edible slot of the row ahead.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/levels/TutorialHand.h"
#include "minigames/stepfish/LevelProcessorStepFish.h"
#include "minigames/stepfish/StepFishTestKit.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/input/Input.h"
#include "ui/UIManager.h"

namespace tp {
namespace {

using namespace StepFish;
using State = LevelTutorialControllerStepFish::State;
using stepfishtest::BubbleFirstLevel;

// Puts a processor, a game manager and a tutorial around the board fixture's fish and generator.
// The processor's events are recorded in counters and in lists of game times, so tests can check
// both how often and when something was reported.
class StepFishLevel : public stepfishtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Preferences, input and the settings instance are global, so they are reset here to keep
        // tests independent of their order.
        Preferences::DeleteAll();
        Input::Reset();
        GameSettings::SetInstance(std::make_shared<GameSettings>());
        gm = world.CreateObject("gm")->AddComponent<GameManager>();
        gm->CurrentLevelInfo = std::make_shared<ChapterListSettings::LevelInfo>();
        // The game manager points at the fixture's own description, so Start() can change the
        // parameter in place before each start.
        gm->CurrentLevelInfo->LevelDesc = &desc;
        // The row counts differ, 2 for id 0 and 5 for id 1, so RowCount() tells which level was
        // loaded.
        StepFish::LevelSettings::Level two = BubbleFirstLevel(2), five = BubbleFirstLevel(5);
        settings->_levels = {two, five};

        GameObject* t = world.CreateObject("Tutorial");
        GameObject* handObject = world.CreateObject("TutorialHand", t->GetTransform());
        hand = handObject->AddComponent<TutorialHand>();
        GameObject* skin = world.CreateObject("HandSkeleton", handObject->GetTransform());
        auto* skeleton = skin->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonData(SkeletonData::FromJson(
            R"({"bones": [{"name": "root"}], "clips": [{"name": "click", "duration": 0.8}, {"name": "slide", "duration": 1}]})",
            "hand"));
        hand->skeletonHand = skeleton;
        tutorial = t->AddComponent<LevelTutorialControllerStepFish>();
        tutorial->_hand = hand;
        // Equal bounds make the idle wait exactly 2 s instead of a random span.
        tutorial->_clickTimer.SetTimeToEvent(games::Range(2.0f, 2.0f));

        MakeProcessor();
        test::StepFrames(world, 1);  // first frames: the tutorial listens to its timer
    }
    /// A new processor (its switches at their defaults) in place of the last one.
    void MakeProcessor() {
        // Destroyed at once so that its OnDestroy takes it off the static fish events; otherwise
        // the old processor would react to wins and losses beside the new one.
        if (processor) world.DestroyImmediate(processor->GetGameObject());
        processor = world.CreateObject("LevelProcessor")->AddComponent<LevelProcessorStepFish>();
        processor->m_Fish = fish;
        processor->m_Level = generator;
        processor->_tutorial = tutorial;
        processor->OnCompletePrologEvent.Add([this] { ++prologs; });
        processor->OnProgressBarEvent.Add([this](bool r) { progress.push_back({r, Time::GameTime()}); });
        processor->OnBeginFinalAnimationEvent.Add([this] { finals.push_back(Time::GameTime()); });
        processor->OnFailStageEvent.Add([this] { fails.push_back(Time::GameTime()); });
        processor->OnCompleteStageEvent.Add([this] { ++completes; });
    }
    void TearDown() override {
        Input::Reset();
        GameSettings::SetInstance(nullptr);
    }
    // Only writes the parameter and starts the level; the state stays as it was, so the prologue
    // is still pending afterwards.
    void Start(const std::string& parameter) {
        desc.Stages[0].Parameter = parameter;
        processor->StartLevel(nullptr);
    }
    /// The level flow after a start: loaded, prologue over, main scene.
    void Begin(const std::string& parameter) {
        Start(parameter);
        gm->SetState(GameManager::eGameState::LevelLoaded);
        processor->StartMainScene();
    }

    LevelDescription desc;
    GameManager* gm = nullptr;
    TutorialHand* hand = nullptr;
    LevelTutorialControllerStepFish* tutorial = nullptr;
    LevelProcessorStepFish* processor = nullptr;
    int prologs = 0, completes = 0;
    std::vector<std::pair<bool, double>> progress;
    std::vector<double> finals, fails;
};

// Zero rows marks a parameter that must be refused. Ids 7 and -1 are whole numbers, so they pass
// the parser; the board reports them and plays the first level, hence 2 rows beside an error text.
TEST_F(StepFishLevel, TheStageParameterIsALevelIdFromZeroAndMayCarryTheSwitches) {
    struct Case {
        const char* parameter;
        const char* error;  // "" when the level starts
        int rows;           // of the level played
        bool prolog, ending;
    } cases[] = {
        {"", "LEVEL PROCESSOR: Level not specified!", 0, true, true},
        {"first", "LEVEL PROCESSOR: Cant parse data! first", 0, true, true},
        {"1.5", "LEVEL PROCESSOR: Cant parse data! 1.5", 0, true, true},
        {"0", "", 2, true, true},
        {" +1 ", "", 5, true, true},
        {"1;Prolog=false;End=false", "", 5, false, false},
        {"0;End=FALSE", "", 2, true, false},
        {"7", "Incorrect level id 7", 2, true, true},
        {"-1", "Incorrect level id -1", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // A new processor brings the switches back to their defaults, so "Prolog=false" from one
        // case cannot leak into the next.
        MakeProcessor();
        // Without clearing, row 1 of the previous case would still be there and a refused
        // parameter would look like a start.
        generator->Clear();
        fish->Restart();
        LogCapture log;
        Start(c.parameter);
        if (*c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Joined();
        }
        bool starts = c.rows > 0;
        EXPECT_EQ(generator->GetRow(1) != nullptr, starts) << "the board is built only for a level id";
        if (starts) {
            EXPECT_EQ(generator->Level().RowCount(), c.rows);
        }
        EXPECT_EQ(processor->GameProlog(), c.prolog);
        EXPECT_EQ(processor->GameEnding(), c.ending);
    }
}

// The two starts would count two prologues if StartLevel added its handler twice, and the last
// LevelLoaded would count another if the handler stayed subscribed.
TEST_F(StepFishLevel, ThePrologueEndsOnceWhenTheLevelIsLoadedEvenAfterTwoStarts) {
    Start("0");
    Start("0");
    gm->SetState(GameManager::eGameState::LevelLoading);
    EXPECT_EQ(prologs, 0);
    gm->SetState(GameManager::eGameState::LevelLoaded);
    EXPECT_EQ(prologs, 1);
    gm->SetState(GameManager::eGameState::LevelLoaded);
    EXPECT_EQ(prologs, 1);
}

TEST_F(StepFishLevel, ALossShowsTheFailResultAfterOneSecondAndFailsTheStageAfterTwo) {
    LogCapture quiet;  // a bare interface manager misses its panels
    world.CreateObject("UIManager")->AddComponent<UIManager>();
    Begin("0");
    EXPECT_EQ(tutorial->CurrentState(), State::Hide);
    // The preference serves as a marker for the fail result: it is set to 1 here, and the first
    // moment it reads 0 is taken as the time the result was shown.
    Preferences::SetFloat("questWinWithoutFailed", 1.0f);
    double lost = Time::GameTime(), failResult = -1;
    // Raised directly, so the second that Fish::Die waits before this event is not part of the
    // measured times.
    Fish::OnGameLose.Invoke();
    EXPECT_TRUE(quiet.Contains(LogLevel::Warning, "Lose"));
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_FALSE(progress[0].first);
    // Exact equality holds because the coroutine runs up to its first wait within the call that
    // starts it.
    EXPECT_EQ(progress[0].second, lost) << "the progress bar hears of the loss at once";
    ASSERT_EQ(finals.size(), 1u);
    EXPECT_EQ(tutorial->CurrentState(), State::Stop);
    // Runs slightly past the 2 s at which the stage fails and samples the marker on the way.
    Watch(2.2, [&] {
        if (failResult < 0 && Preferences::GetFloat("questWinWithoutFailed", 1.0f) == 0.0f) failResult = Time::GameTime();
    });
    EXPECT_NEAR(failResult - lost, 1.0, 0.05);
    ASSERT_EQ(fails.size(), 1u);
    EXPECT_NEAR(fails[0] - lost, 2.0, 0.05);
    EXPECT_TRUE(processor->IsStageFailed());
    // The lose panel's button now leaves the restart to the level flow, which has it under way.
    auto* canvas = world.CreateObject("StepFishCanvas")->AddComponent<StepFish::Canvas>();
    LogCapture log;
    // Called directly because this canvas has no button assigned. IsStageFailed() is true by now,
    // so the click must only log and not ask for a second restart.
    canvas->OnResetBtnClick();
    EXPECT_TRUE(log.Contains("the level flow is restarting the level already"));
    EXPECT_FALSE(gm->IsRestartLevel);
}

TEST_F(StepFishLevel, LeavingTheLevelDuringTheFailSequenceStopsIt) {
    Begin("0");
    Fish::OnGameLose.Invoke();
    Step(0.5);
    processor->Clear();
    Step(2.0);
    EXPECT_TRUE(fails.empty());
    EXPECT_FALSE(processor->IsStageFailed());
}

// Unlike a loss, a win goes straight to CompleteStage: there is no progress bar call and the
// tutorial keeps its state.
TEST_F(StepFishLevel, AWinCompletesTheStageWithoutAProgressResultOrStoppingTheTutorial) {
    Begin("0");
    LogCapture log;
    Fish::OnGameWin.Invoke();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Win"));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(progress.empty());
    EXPECT_NE(tutorial->CurrentState(), State::Stop);
}

TEST_F(StepFishLevel, TheHandShowsTheEdibleSlotAfterAnIdleSpanAndHidesWhileAFingerIsDown) {
    Begin("0");
    // 1.5 s is short of the 2 s wait, and 0.7 s more makes 2.2 s, just past it. The same pair of
    // steps is used again after the touch.
    Step(1.5);
    EXPECT_FALSE(hand->IsShown());
    Step(0.7);
    ASSERT_TRUE(hand->IsShown()) << "2 s without a touch";
    Slot* hint = tutorial->HintSlot();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(Fish::CanEat(hint->GetSlotType(), hint->Points(), fish->Points()));
    EXPECT_EQ(hand->GetTransform()->Position(), hint->GetTransform()->Position());

    Input::InjectPointer(0, TouchPhase::Began, {10, 10});
    Step(4.0);  // a finger kept on the screen
    EXPECT_FALSE(hand->IsShown());
    EXPECT_EQ(tutorial->CurrentState(), State::Hide);
    Input::InjectPointer(0, TouchPhase::Ended, {10, 10});
    Step(1.5);
    // Show means that the wait is running, not that the hand is visible: the state changes in the
    // first update without a finger, the hand appears when the timer expires.
    EXPECT_EQ(tutorial->CurrentState(), State::Show);
    EXPECT_FALSE(hand->IsShown()) << "a new wait after the finger lifts";
    Step(0.7);
    EXPECT_TRUE(hand->IsShown());
}

TEST_F(StepFishLevel, TheHandPointsAtNothingWithoutAnEdibleSlotOrARowAhead) {
    Begin("0");
    // Bubbles can be eaten at any points, so they must go before the row can hold nothing edible.
    for (Slot* s : SlotsOf(1))
        if (s->GetSlotType() == SlotType::Bubble) s->Die();
    Step(0.1);
    // Feeding each slot the difference makes it equal to the hero: with 5 against 3 it gets 2.
    // Equal points are not enough to eat, so no slot qualifies.
    for (Slot* s : SlotsOf(1)) s->EatFish(fish->Points() - s->Points());  // as many points as the hero
    EXPECT_EQ(tutorial->HintSlot(), nullptr);
    Step(2.5);
    EXPECT_FALSE(hand->IsShown());

    // The chest stage: no row ahead.
    generator->Clear();
    settings->_levels = {BubbleFirstLevel(1)};
    Begin("0");
    fish->ClickOnSlot(SlotWhere(1, [](Slot* s) { return s->GetSlotType() == SlotType::Bubble; }));
    // Covers the whole turn of 1.8 s: 0.3 s turning, 1 s swimming and 0.5 s until EndTurn counts
    // the row. With one row in the level, the chest now follows.
    Step(2.0);
    ASSERT_NE(generator->GetChest(), nullptr);
    EXPECT_EQ(tutorial->HintSlot(), nullptr);
    Step(2.5);
    EXPECT_FALSE(hand->IsShown());
}

TEST_F(StepFishLevel, OtherSettingsOrAnInactiveTutorialNeverShowTheHand) {
    // Settings of the base type are dropped by the controller's cast, so no slot can be found even
    // though they are active.
    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialSettings>(true));
    EXPECT_EQ(tutorial->CurrentSettings(), nullptr);
    // Start is used rather than Begin because StartMainScene would replace the settings under test
    // with step fish ones.
    Start("0");
    tutorial->StartTutorial();
    Step(3.0);
    EXPECT_FALSE(hand->IsShown());

    tutorial->SetTutorialSettings(std::make_shared<LevelTutorialControllerStepFish::Settings>(false, fish, generator));
    tutorial->StartTutorial();
    Step(3.0);
    EXPECT_FALSE(hand->IsShown());
}

}  // namespace
}  // namespace tp
