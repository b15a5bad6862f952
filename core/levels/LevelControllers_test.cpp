/*
 * Checks the controllers against a fake processor whose events the tests raise by hand, while a
 * recorder notes what each controller reports outward. The base fixture builds one processor,
 * settings object and input handler per test, and Make creates a controller on them as stage 2 of
 * 5. A second fixture adds the level panel and real answer buttons for the animation-choice
 * controller. As the processor is shared within a test, loops detach one controller before making
 * the next. The last test covers the play timer alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/levels/LevelControllerStandart.h"
#include "core/levels/LevelControllers.h"
#include "core/levels/UserButtonsHandler.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "ui/UIManager.h"
#include "ui/UIPanelFail.h"
#include "ui/UIPanelLevel.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UiFixture.h"
#include "ui/UIQuizButton.h"
#include "platform/ui/Selectable.h"

namespace tp {
namespace {

/// A processor whose events the test raises by hand.
class FakeProcessor : public LevelProcessorBase {
public:
    using LevelProcessorBase::BeginFinalAnimation;
    using LevelProcessorBase::CompleteProlog;
    using LevelProcessorBase::CompleteStage;
    using LevelProcessorBase::FailStage;
    using LevelProcessorBase::HideProgressBar;
    using LevelProcessorBase::ProgressBarAction;
    using LevelProcessorBase::ResetProgressBar;
    using LevelProcessorBase::StartLevel;
    using LevelProcessorBase::WaitAndFail;
    // The two-argument start ends up here as well, so starts also counts the physics controller's
    // start.
    void StartLevel(LevelSettings* ls) override {
        LevelProcessorBase::StartLevel(ls);
        ++starts;
    }
    // Counts the call without running the base version.
    void StartMainScene() override { ++mainScenes; }
    void Clear() override {}
    void Raise(const std::string& name) { OnRaisedEvent.Invoke(name); }
    void StartCorrectAnimation() override { ++corrects; }
    // Keeps the animation names in call order, so a test can check how many wrong answers arrived
    // and with which name.
    void StartWrongAnimation(const std::string& anim) override { wrongs.push_back(anim); }
    void EndResult() { OnCompleteResultAnimationEvent.Invoke(); }
    int corrects = 0;
    std::vector<std::string> wrongs;
    int starts = 0;
    int mainScenes = 0;
};

/// What a controller told the game manager.
struct Heard {
    std::vector<bool> scene;
    std::vector<std::pair<int, bool>> progress;
    int prolog = 0;
    // The lambdas hold the address of this recorder, so it must stay in place for as long as the
    // controller can report.
    void Listen(LevelControllerBase& c) {
        c.OnCompleteSceneEvent.Add([this](bool r) { scene.push_back(r); });
        c.OnProgressBarActionEvent.Add([this](int s, bool r) { progress.push_back({s, r}); });
        c.OnCompletePrologEvent.Add([this] { ++prolog; });
    }
};

class ControllerTest : public ::testing::Test {
public:
    // Preferences are wiped and saves go to a temporary directory, so progress stored by one test
    // cannot change the next.
    void SetUp() override {
        Preferences::DeleteAll();
        Resources::SetPersistentDir(save.Path());
        GameObject* go = world.CreateObject("level");
        processor = go->AddComponent<FakeProcessor>();
        settings = go->AddComponent<LevelSettings>();
        handler = go->AddComponent<UserStubHandler>();
    }
    // Builds a controller of the given type and sets it up. The controller is held by a shared
    // pointer, and the caller's copy is what keeps it alive during the test.
    template <class C>
    std::shared_ptr<C> Make(bool isLast = false) {
        auto c = std::make_shared<C>();
        // Emptied in place: listeners of an earlier controller still write into this same object,
        // which is why that one has to be detached if it could still report.
        heard = Heard{};
        heard.Listen(*c);
        // The handler is read at this moment, so a derived fixture can replace it in its SetUp.
        // The 2 is the stage number that returns in the recorded progress pairs.
        c->Setup(processor, settings, handler, 2, 5, isLast);
        return c;
    }

    // Declared before the world, so it is destroyed after it and the directory outlives the
    // world's objects.
    test::TempDir save;
    World world;
    FakeProcessor* processor = nullptr;
    LevelSettings* settings = nullptr;
    LevelUserHandlerBase* handler = nullptr;
    Heard heard;
};

// Runs one event sequence through nine controllers and compares the reports with the flags in the
// table, so a changed subscription list shows up as a failed row.
TEST_F(ControllerTest, EachControllerReactsToItsShareOfTheProcessorEvents) {
    struct Row {
        const char* name;
        std::function<std::shared_ptr<LevelControllerBase>(ControllerTest&)> make;
        bool complete, fail, progress, animationEvent;
    };
    // The flags follow each SubscribeToLevelProcessor. Scissors has animationEvent set although it
    // handles raised events in its own method, as the effect of "pb_action" is the same.
    const Row rows[] = {
        {"Water2D", [](ControllerTest& t) { return t.Make<LevelControllerWater2D>(); }, true, true, true, false},
        {"Flappy", [](ControllerTest& t) { return t.Make<LevelControllerFlappy>(); }, false, true, true, false},
        {"Pipes", [](ControllerTest& t) { return t.Make<LevelControllerPipes>(); }, true, false, true, true},
        {"PixelFlappy", [](ControllerTest& t) { return t.Make<LevelControllerPixelFlappy>(); }, true, true, true, true},
        {"ChatMaster", [](ControllerTest& t) { return t.Make<LevelControllerChatMaster>(); }, true, true, true, false},
        {"Scissors", [](ControllerTest& t) { return t.Make<LevelControllerScissors>(); }, true, true, true, true},
        {"Flow", [](ControllerTest& t) { return t.Make<LevelControllerFlow>(); }, true, false, true, true},
        {"Painter", [](ControllerTest& t) { return t.Make<LevelControllerPainter>(); }, true, true, true, true},
        {"Circles", [](ControllerTest& t) { return t.Make<LevelControllerCircles>(); }, true, true, true, true},
    };
    for (const Row& r : rows) {
        auto c = r.make(*this);
        // A direct report of false comes first, then an animation event. Pipes therefore records
        // {2, false} and {2, true}, while Water2D records only the first; "other" must add
        // nothing.
        processor->ProgressBarAction(false);
        processor->Raise("pb_action");
        processor->Raise("other");
        std::vector<std::pair<int, bool>> expectedProgress;
        if (r.progress) expectedProgress.push_back({2, false});
        if (r.animationEvent) expectedProgress.push_back({2, true});
        EXPECT_EQ(heard.progress, expectedProgress) << r.name;
        EXPECT_EQ(c->Result(), r.animationEvent) << r.name << ": the last progress report is the result";

        // Failing comes before completing on purpose. A controller that hears both reports only
        // false, Pipes and Flow skip the failure and report true, and Flappy reports just the
        // failure.
        processor->FailStage();
        processor->CompleteStage();
        std::vector<bool> expectedScene;
        if (r.fail) expectedScene.push_back(false);
        if (r.complete && !r.fail) expectedScene.push_back(true);
        EXPECT_EQ(heard.scene, expectedScene) << r.name << ": one stage end per stage";
        // Without this the old controller would react to the next row's events and add to the same
        // record.
        c->Detach();
    }
}

// Scissors passes every raised name through the progress check, so this pins down that "fade"
// leaves the progress record empty. The base fixture builds no interface for the fade.
TEST_F(ControllerTest, ScissorsFadeIsNoProgressStep) {
    auto c = Make<LevelControllerScissors>();
    processor->Raise("fade");
    EXPECT_TRUE(heard.progress.empty());
}

TEST_F(ControllerTest, PrologueCompletesOnceAndStartsTheProcessor) {
    auto c = Make<LevelControllerWater2D>();
    c->StartLevelProcessor();
    EXPECT_EQ(processor->starts, 1);
    EXPECT_EQ(processor->GetUserHandler(), handler) << "the physics controller hands over the input handler";
    // Completed twice, yet only one prologue report is expected.
    processor->CompleteProlog();
    processor->CompleteProlog();
    EXPECT_EQ(heard.prolog, 1);
    c->StartMainScene();
    EXPECT_EQ(processor->mainScenes, 1);
    EXPECT_EQ(c->StageCurrent(), 2);
    EXPECT_EQ(c->StageCount(), 5);

    // Made on the same processor, which still holds the handler from the first controller.
    auto pipes = Make<LevelControllerPipes>();
    pipes->StartLevelProcessor();
    EXPECT_EQ(processor->GetUserHandler(), handler) << "kept from before: the one-argument start stores none";
}

TEST_F(ControllerTest, ForcedCompletionWinsOnceAndSilencesTheProcessor) {
    auto c = Make<LevelControllerWater2D>();
    // While the winning animation runs, the stage is about to be won anyway, so a skip must change
    // nothing.
    processor->SetInFinalCorrectAnimation(true);
    EXPECT_FALSE(c->CompleteLevelForced()) << "refused while the level is being won";
    EXPECT_TRUE(heard.scene.empty());

    processor->SetInFinalCorrectAnimation(false);
    // Starts the delayed failure, so the skip below has a pending sequence to cancel.
    processor->WaitAndFail();
    EXPECT_TRUE(processor->IsFailing());
    EXPECT_TRUE(c->CompleteLevelForced());
    EXPECT_EQ(heard.scene, std::vector<bool>{true});
    EXPECT_TRUE(handler->IsLevelComplete());
    EXPECT_FALSE(processor->IsFailing()) << "the running fail sequence is stopped";

    // Three seconds is longer than the two that a fail sequence takes, so one that was still
    // running would have reported by now. The direct calls after it check that the finished stage
    // stays silent.
    test::StepSeconds(world, 3.0);
    processor->CompleteStage();
    processor->FailStage();
    processor->ProgressBarAction(true);
    EXPECT_EQ(heard.scene, std::vector<bool>{true});
    EXPECT_FALSE(c->CompleteLevelForced()) << "a second skip is refused";
    EXPECT_EQ(heard.scene, std::vector<bool>{true});
}

// The first end of a stage wins: after a failure a skip is refused and the record keeps its single
// false. RestartLevel clears that state, and the same controller can then be completed.
TEST_F(ControllerTest, ForcedCompletionAfterTheStageEndedIsRefused) {
    auto c = Make<LevelControllerPainter>();
    processor->FailStage();
    EXPECT_FALSE(c->CompleteLevelForced());
    EXPECT_EQ(heard.scene, std::vector<bool>{false});
    c->RestartLevel();
    EXPECT_TRUE(c->CompleteLevelForced()) << "an in-place restart opens the stage again";
}

TEST_F(ControllerTest, ADroppedControllerIsNeverCalled) {
    auto c = Make<LevelControllerCircles>();
    c->StartLevelProcessor();
    std::weak_ptr<LevelControllerBase> weak = c;
    // The test held the only owning pointer. If a subscription kept the controller alive, the weak
    // pointer would not expire here.
    c.reset();
    EXPECT_TRUE(weak.expired());
    // The processor outlives its controller, so raising its events now checks that the dropped
    // subscriptions are neither called nor crash.
    processor->CompleteProlog();
    processor->CompleteStage();
    processor->Raise("pb_action");
    EXPECT_TRUE(heard.scene.empty());
    EXPECT_EQ(heard.prolog, 0);
}

// Measures the sequence behind WaitAndFail: final animation, then a negative progress report, then
// the failure about two seconds after the call.
TEST_F(ControllerTest, FailSequenceTiming) {
    auto c = Make<LevelControllerWater2D>();
    std::vector<std::pair<std::string, double>> order;
    // These listeners sit directly on the processor and record game time, apart from what the
    // controller reports.
    processor->OnBeginFinalAnimationEvent.Add([&] { order.push_back({"final", Time::GameTime()}); });
    processor->OnProgressBarEvent.Add([&](bool r) { order.push_back({r ? "progress+" : "progress-", Time::GameTime()}); });
    processor->OnFailStageEvent.Add([&] { order.push_back({"fail", Time::GameTime()}); });
    test::StepFrames(world, 3);
    double t0 = Time::GameTime();
    processor->WaitAndFail();
    processor->WaitAndFail();  // a second fatal moment changes nothing
    // At 1.5 seconds nothing may have ended yet; the next step reaches 2.5 seconds, past the
    // expected end at 2.0.
    test::StepSeconds(world, 1.5);
    EXPECT_TRUE(heard.scene.empty());
    test::StepSeconds(world, 1.0);
    // Exactly three entries also prove that the second WaitAndFail started no sequence of its own.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].first, "final");
    EXPECT_EQ(order[1].first, "progress-");
    EXPECT_EQ(order[2].first, "fail");
    // Time moves on in frames, so the moment may be off by up to a thirtieth of a second.
    EXPECT_NEAR(order[2].second - t0, 2.0, 1.0 / 30.0);
    EXPECT_EQ(heard.scene, std::vector<bool>{false});
}

/// The animation-choice controller with button answers, over the interface's level panel.
class StandartControllerTest : public ControllerTest {
protected:
    // The base part has to run first, as it creates the settings used here and sets the stub
    // handler that the buttons then replace.
    void SetUp() override {
        ControllerTest::SetUp();
        ui = test::BuildTestInterface(world, false)->GetComponent<UIManager>();
        buttons = world.CreateObject("buttons")->AddComponent<UserButtonsHandler>();
        handler = buttons;
        settings->LevelAnswer.Data.resize(2);
        // Answer 0 is the right one, so Tap(1) in the tests below is a wrong answer.
        settings->LevelAnswer.Data[0].isCorrect = true;
    }
    std::shared_ptr<LevelControllerStandart> Start() {
        auto c = Make<LevelControllerStandart>();
        c->StartLevelProcessor();
        return c;
    }
    /// Every answer button takes taps (their fade-in is over).
    bool Offered() const {
        for (const auto& b : ui->LevelPanel()->_qbuttons)
            if (!b->Control()->Interactable()) return false;
        return true;
    }
    // Calls the button's click method directly, so a test can tap right after StartMainScene
    // without waiting for the fade-in.
    void Tap(int answer) { ui->LevelPanel()->_qbuttons[static_cast<size_t>(answer)]->OnClickButton(); }
    UIManager* ui = nullptr;
    UserButtonsHandler* buttons = nullptr;
};

TEST_F(StandartControllerTest, OnlyTheFirstCurtainEventEndsThePrologue) {
    auto c = Start();
    LogCapture log;
    // Three ways to end the prologue follow one another and only one report may result. The second
    // curtain event still has to be logged, so it did arrive.
    processor->Raise("shtorka1");
    processor->Raise("shtorka2");
    processor->CompleteProlog();
    EXPECT_EQ(heard.prolog, 1);
    EXPECT_TRUE(log.Contains("Shtorka!"));
    EXPECT_TRUE(log.Contains("Shtorka 2!"));
}

TEST_F(StandartControllerTest, AnswersReachTheProcessorAndTheResultEndsTheStage) {
    auto c = Start();
    processor->CompleteProlog();
    c->StartMainScene();
    // Long enough for the buttons' fade to finish; the same wait follows "disable_btns", before
    // they are checked as no longer offered.
    test::StepSeconds(world, 0.6);
    ASSERT_TRUE(Offered()) << "the main scene shows the answer buttons";
    processor->Raise("disable_btns");
    test::StepSeconds(world, 0.6);
    EXPECT_FALSE(Offered());

    // Shows the buttons again after they were hidden, so that an answer can be given.
    c->StartMainScene();
    Tap(1);
    EXPECT_EQ(processor->wrongs, std::vector<std::string>{""});
    processor->Raise("pb_action");
    // The step carries false because the wrong answer set the result before the event was raised.
    EXPECT_EQ(heard.progress, (std::vector<std::pair<int, bool>>{{2, false}}));
    // The stage ends only now, when the result animation is over, and with the same result.
    processor->EndResult();
    EXPECT_EQ(heard.scene, std::vector<bool>{false});
}

TEST_F(StandartControllerTest, FailMarkOnlyWhenNotEveryAnswerIsRight) {
    for (bool allCorrect : {false, true}) {
        // The interface is shared by both passes, so the mark shown in the first one must be gone
        // before the second checks that none appears.
        ui->HideFailResult();
        settings->LevelAnswer.allCorrect = allCorrect;
        auto c = Start();
        processor->Raise("pb_action_fail");
        EXPECT_EQ(ui->FailResult()->IsShown(), !allCorrect) << allCorrect;
        c->StartMainScene();
        Tap(1);
        EXPECT_EQ(c->Result(), allCorrect) << "a wrong answer wins when every answer counts as right";
        c->Detach();
    }
}

TEST(LevelPlayTimer, CountsWhileStarted) {
    World world;
    auto* t = world.CreateObject("timer")->AddComponent<LevelPlayTimer>();
    // Frames that pass before the start must not count.
    test::StepFrames(world, 10, 0.1);
    EXPECT_FLOAT_EQ(t->LevelPlayTime(), 0.0f);
    t->StartTimer();
    // Ten frames of 0.1 seconds give 1.0, and the five paused frames further down leave it there.
    test::StepFrames(world, 10, 0.1);
    EXPECT_NEAR(t->LevelPlayTime(), 1.0f, 1e-4);
    t->PauseTimer();
    test::StepFrames(world, 5, 0.1);
    EXPECT_NEAR(t->LevelPlayTime(), 1.0f, 1e-4);
    t->UnpauseTimer();
    // The reset clears the time but leaves the timer running: five more frames give 0.5, not 1.5.
    t->ResetTimer();
    test::StepFrames(world, 5, 0.1);
    EXPECT_NEAR(t->LevelPlayTime(), 0.5f, 1e-4);
    EXPECT_TRUE(t->IsStarted());
}

}  // namespace
}  // namespace tp
