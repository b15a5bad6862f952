/*
 * Plays levels through GameManager on a small generated data folder and checks the order of
 * events, saved progress, transitions, loading-screen decisions and recovery from broken scenes.
 * SetUp() writes the scenes, Chapters() puts the levels both in the settings object and in the
 * description file, and Start() builds a world with the managers from them, so a test calls these
 * in that order. A test then loads a level, waits in UntilPlayable(), drives the scripted
 * processor or a button, and steps time. Each Start() replaces the world and gm, so object
 * pointers taken before it are dead afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/levels/LevelControllerBase.h"
#include "tests/levels/LevelProcessorScripted.h"
#include "platform/Application.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "tests/support/TestSupport.h"
#include "ui/UIManager.h"
#include "ui/UIPanelFail.h"
#include "ui/UIPanelLevel.h"
#include "ui/UIQuizButton.h"
#include "tests/support/UiFixture.h"

namespace tp {
namespace {

using State = GameManager::eGameState;
using Prev = GameManager::ePrevScene;
using T = ChapterListSettings::Transition;
using LS = UserProgress::eLevelState;

// --- A small data folder of level scenes --------------------------------------------------------

std::string Camera() { return R"({ "name": "Main Camera", "tag": "MainCamera", "components": [ { "type": "Camera" } ] })"; }

/// A level scene: settings of `type`, the scripted processor and a handler (or none).
std::string LevelScene(int type, const std::string& handler, const std::string& answer = "",
                       const std::string& processor = R"({ "type": "LevelProcessorScripted", "prologSeconds": 0.5, "resultSeconds": 1.0 })") {
    // Without an answer of its own, a scene has the first (left) choice correct and the second
    // (right) wrong.
    std::string ans = answer.empty() ? R"({ "Data": [ { "isCorrect": true, "clipCorrect": "left_win", "clipFail": "left_fail" },
                                                      { "isCorrect": false, "clipCorrect": "right_win", "clipFail": "right_fail" } ] })"
                                     : answer;
    std::string s = R"({ "objects": [ )" + Camera() + R"(,
        { "name": "Level", "components": [ { "type": "LevelSettings", "LevelType": )" + std::to_string(type) +
                    R"(, "LevelAnswer": )" + ans + R"(,
            "Settings": { "ClipGroups": [ { "Group": 2, "Animations": [ { "clip": "correct" } ] },
                                          { "Group": 3, "Animations": [ { "clip": "wrong" } ] } ] } } ] })";
    // An empty processor or handler leaves the whole object out, which is how the broken scenes of
    // the error test are made. The processor has a default, so leaving it out takes an explicit
    // "".
    if (!processor.empty()) s += R"(, { "name": "Processor", "components": [ )" + processor + " ] }";
    if (!handler.empty()) s += R"(, { "name": "Handler", "components": [ { "type": ")" + handler + R"(" } ] })";
    return s + " ] }";
}

/// Chapters of levels named by their scenes; `stages` gives the stage scenes of each level.
struct Levels {
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> levels;
    std::vector<int> chapterSizes;
};

class LevelFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSave();
        // Reachability is global and some tests go offline, so each test begins online.
        Application::Facts().reachability = NetworkReachability::ViaLocalArea;
        // The scene that the error test expects to come back to. It needs no objects.
        data.Write("scenes/main.json", R"({ "objects": [] })");
        data.Write("scenes/stage.json", LevelScene(2, "UserFluidCollidersHandler"));
        data.Write("scenes/buttons.json", LevelScene(0, "UserButtonsHandler"));
        data.Write("scenes/first_fails.json",
                   LevelScene(0, "UserButtonsHandler",
                              R"({ "alwaysFirstFails": true, "Data": [ { "clipCorrect": "left_win", "clipFail": "left_fail" },
                                                                        { "clipCorrect": "right_win", "clipFail": "right_fail" } ] })"));
        data.Write("scenes/nohandler.json", LevelScene(2, ""));
        data.Write("scenes/noprocessor.json", LevelScene(2, "UserFluidCollidersHandler", "", ""));
        data.Write("scenes/nosettings.json", R"({ "objects": [ { "name": "P", "components": [ { "type": "LevelProcessorScripted" } ] } ] })");
        Resources::SetDataDir(data.Path());
        Resources::ClearCache();
        settings = std::make_shared<GameSettings>();
        settings->Chapters = std::make_shared<ChapterListSettings>();
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the settings are still
        // installed.
        world.reset();
        GameSettings::SetInstance(nullptr);
        Resources::ClearCache();
    }

    /// A fresh player: no preferences, no level-state file.
    void ResetSave() {
        // The world is destroyed before the wipe, so anything its managers might store on the way
        // out is deleted too and cannot leak into the next player.
        world.reset();
        Preferences::DeleteAll();
        std::error_code ec;
        std::filesystem::remove_all(data.Path() + "/save", ec);
        std::filesystem::create_directories(data.Path() + "/save", ec);
        Resources::SetPersistentDir(data.Path() + "/save");
    }

    /// Levels "l0".."ln" in chapters of the given sizes; level i plays the stage scenes `stages[i]`.
    void Chapters(const std::vector<std::vector<std::string>>& stages, const std::vector<int>& sizes,
                  const std::vector<std::vector<std::string>>& params = {}) {
        auto& list = *settings->Chapters;
        list.Chapters.clear();
        std::string descs = R"({ "Levels": [ )";
        // The level index runs on across chapters: sizes {2, 1} put l0 and l1 in C0 and l2 in C1.
        size_t level = 0;
        for (size_t c = 0; c < sizes.size(); ++c) {
            ChapterListSettings::Chapter chapter;
            chapter.Name = "C" + std::to_string(c);
            for (int i = 0; i < sizes[c]; ++i, ++level) {
                ChapterListSettings::ChapterLevel l;
                l.Name = "l" + std::to_string(level);
                l.Number = static_cast<int>(level);
                chapter.Levels.push_back(l);
                // The level stays in the chapter list but gets no entry in the description file.
                // Empty stages with sizes {1} give the "no description" case this way.
                if (level >= stages.size()) continue;  // a level without a description
                // The text ends in '}' just when a level entry has been closed, so the first entry
                // gets no comma before it.
                if (descs.back() == '}') descs += ", ";
                descs += R"({ "Name": ")" + l.Name + R"(", "Stages": [ )";
                for (size_t s = 0; s < stages[level].size(); ++s) {
                    // Parameters may be given for some levels or stages and not for others; a
                    // missing one becomes "".
                    std::string p = level < params.size() && s < params[level].size() ? params[level][s] : "";
                    descs += std::string(s ? ", " : "") + R"({ "SceneName": ")" + stages[level][s] + R"(", "Parameter": ")" + p + "\" }";
                }
                descs += " ] }";
            }
            list.Chapters.push_back(chapter);
        }
        data.Write("resources/leveldesclistsettings.json", descs + " ] }");
        // Tests that call this again in a loop must have the new description file read, not the
        // cached one.
        Resources::ClearCache();
    }

    /// The persistent managers, as the boot scene makes them.
    void Start() {
        // The settings are installed before the managers exist, so these find them from their
        // first moment on.
        GameSettings::SetInstance(settings);
        // Assigning make_unique directly would build the new world while the old one is still
        // alive, and two sets of managers would exist for a moment.
        world.reset();
        world = std::make_unique<World>();
        states.clear();
        // The first processor of the new world must count as new, whatever id was seen in the old
        // one.
        lastProcessor = 0;
        // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct
        // types, so without it the braced list could not be deduced.
        for (auto add : {+[](GameObject* g) { g->AddComponent<AdsManager>(); }, +[](GameObject* g) { g->AddComponent<GameManager>(); },
                         +[](GameObject* g) { g->AddComponent<AnalyticsController>(); }}) {
            GameObject* go = world->CreateObject("manager");
            // The managers have to outlive the level scenes that are loaded and unloaded during a
            // test.
            DontDestroyOnLoad(go);
            add(go);
        }
        test::BuildTestInterface(*world);
        gm = GameManager::Instance();
        // The game time is kept with each state. The list grows until the next Start(), so Count()
        // gives totals for the whole world, not for one level.
        gm->OnGameStateChangedEvent.Add([this](State s) { states.push_back({s, Time::GameTime()}); });
        Frames(1);
    }
    void Frames(int n) { test::StepFrames(*world, n); }
    void Seconds(double s) { test::StepSeconds(*world, s); }
    LevelProcessorScripted* Processor() { return FindObjectOfType<LevelProcessorScripted>(); }
    UserProgress& Progress() { return gm->UserProgress(); }
    /// Runs until a newly loaded level scene is playable (its prologue done).
    void UntilPlayable() {
        // The wait is bounded, so a level that never becomes playable fails the test instead of
        // hanging it.
        for (int i = 0; i < 600; ++i) {
            LevelProcessorScripted* p = Processor();
            // After a win or a loss the finished scene's processor can still be there and would
            // pass the other checks. Comparing ids skips it, and an id, unlike an address, is not
            // confused with a new object placed in the same memory.
            if (p && p->InstanceId() != lastProcessor && p->MainSceneStarted() && gm->State() == State::LevelLoaded) {
                lastProcessor = p->InstanceId();
                return;
            }
            Frames(1);
        }
        ADD_FAILURE() << "no playable level";
    }
    // Calls the button's handler directly, without pointer input. Answer 0 plays the clips of the
    // first Data entry, 1 those of the second.
    void Press(int answer) { UIManager::Instance()->LevelPanel()->_qbuttons[static_cast<size_t>(answer)]->OnClickButton(); }
    int Count(State s) const {
        int n = 0;
        for (auto& [st, t] : states) n += st == s;
        return n;
    }
    std::vector<LS> LevelStates(int n) {
        std::vector<LS> out;
        for (int i = 0; i < n; ++i) out.push_back(Progress().GetLevelState(i));
        return out;
    }

    test::TempDir data;
    std::shared_ptr<GameSettings> settings;
    std::unique_ptr<World> world;
    GameManager* gm = nullptr;
    std::vector<std::pair<State, double>> states;
    uint64_t lastProcessor = 0;
    LogCapture log;
};

TEST_F(LevelFlowTest, WinningAStageRunsTheEventsInOrderThenSavesAndMovesOn) {
    Chapters({{"stage"}, {"stage"}}, {2});
    Start();
    gm->LoadLevel(0, Prev::MainMenu);
    UntilPlayable();
    ASSERT_TRUE(gm->LevelController);
    std::vector<std::pair<std::string, double>> order;
    // Times are taken relative to this point, since loading and the prologue have already used up
    // some game time.
    double start = Time::GameTime();
    auto at = [&](const std::string& what) { order.push_back({what, Time::GameTime() - start}); };
    auto* c = gm->LevelController.get();
    c->OnProgressBarActionEvent.Add([&](int stage, bool r) { at("progress " + std::to_string(stage) + (r ? " won" : " lost")); });
    c->OnCompleteSceneEvent.Add([&](bool r) { at(std::string("scene ") + (r ? "won" : "lost")); });
    Processor()->OnBeginFinalAnimationEvent.Add([&] { at("final"); });
    Processor()->Win();
    // The scripted result lasts 1.0 second, so 1.1 takes the level just past its end.
    Seconds(1.1);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0].first, "final");
    EXPECT_EQ(order[1].first, "progress 0 won");
    EXPECT_EQ(order[2].first, "scene won");
    EXPECT_NEAR(order[2].second, 1.0, 0.05) << "after the win animation";
    EXPECT_TRUE(log.Contains("GAME MANAGER: Scene Complete! result: True"));
    EXPECT_TRUE(log.Contains("Hey!"));
    EXPECT_EQ(Progress().LevelCurrent(), 1);
    // There is one chapter in the list, yet the value is 1: it goes up with each win and is not a
    // position in the list.
    EXPECT_EQ(Progress().ChapterCurrent(), 1);
    // The list has two levels, so index 2 lies past its end and reads as Locked.
    EXPECT_EQ(LevelStates(3), (std::vector<LS>{LS::Passed, LS::Opened, LS::Locked}));
    EXPECT_FLOAT_EQ(Preferences::GetFloat("questWinWithoutFailed"), 1.0f);
    // Progress is already saved here, but the next scene needs a few more frames to load.
    Frames(3);
    EXPECT_EQ(gm->SceneCurrent, "stage");
    EXPECT_EQ(gm->CurrentLevelInfo->LevelNumber(), 1);
}

TEST_F(LevelFlowTest, FailingAStageShowsTheFailResultAfterOneSecondAndFailsAfterTwo) {
    Chapters({{"stage"}, {"stage"}}, {2});
    Start();
    gm->LoadLevel(0, Prev::MainMenu);
    UntilPlayable();
    UIPanelFail* panel = UIManager::Instance()->FailResult();
    std::vector<std::pair<std::string, double>> order;
    double start = Time::GameTime();
    auto at = [&](const std::string& what) { order.push_back({what, Time::GameTime() - start}); };
    Processor()->OnBeginFinalAnimationEvent.Add([&] { at("final"); });
    Processor()->OnProgressBarEvent.Add([&](bool r) { at(r ? "progress won" : "progress lost"); });
    Processor()->OnFailStageEvent.Add([&] { at("fail"); });
    // The first load is already in the count, so the restart is checked as a difference from this
    // value.
    int loads = Count(State::LevelLoading);
    Processor()->Fail();
    bool shownAt1 = false;
    // Time is stepped frame by frame because the panel has no event to subscribe to. Its first
    // visible frame is noted in the same list, which places it between the two processor events.
    for (int i = 0; i < 130; ++i) {
        Frames(1);
        if (!shownAt1 && panel->IsShown()) {
            shownAt1 = true;
            at("fail result");
        }
    }
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0].first, "final");
    EXPECT_EQ(order[1].first, "progress lost");
    EXPECT_EQ(order[2].first, "fail result");
    EXPECT_NEAR(order[2].second, 1.0, 0.05);
    EXPECT_EQ(order[3].first, "fail");
    EXPECT_NEAR(order[3].second, 2.0, 0.05);
    EXPECT_TRUE(log.Contains("GAME MANAGER: Scene Complete! result: False"));
    // The default of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetFloat("questWinWithoutFailed", -1.0f), 0.0f) << "the fail screen restarts the quest";

    // The fail panel completes and the same level loads again, without counting anything.
    Seconds(1.5);
    EXPECT_EQ(Count(State::LevelLoading), loads + 1);
    // The restart may still be under way at this moment or may already have finished loading, so
    // both are accepted.
    EXPECT_TRUE(gm->IsRestartLevel || gm->State() == State::LevelLoaded);
    EXPECT_EQ(Progress().LevelCurrent(), 0);
    EXPECT_EQ(Progress().GetLevelState(0), LS::Opened);
}

TEST_F(LevelFlowTest, ALossOnTheLastLevelEndsTheGameAfterOneSecond) {
    Chapters({{"stage"}}, {1}, {{"the_final"}});
    Start();
    gm->LoadLevel(0, Prev::MainMenu);
    UntilPlayable();
    EXPECT_TRUE(gm->IsLastLevel());
    Processor()->Fail();
    Seconds(2.05);
    // The failure itself ends at 2.0 seconds, so at 2.05 the extra second before the end of the
    // game has only begun. By 3.05 it has passed.
    EXPECT_NE(gm->State(), State::GameOver);
    Seconds(1.0);
    EXPECT_EQ(gm->State(), State::GameOver);
    // A completed fail panel would load the level again, as in the test above, which must not
    // happen once the game is over.
    EXPECT_FALSE(UIManager::Instance()->FailResult()->Mode() == UIPanelFail::WaitState::Complete);
}

TEST_F(LevelFlowTest, ThreeStagesSaveOnceAfterTheLast) {
    Chapters({{"stage", "stage", "stage"}, {"stage"}}, {2});
    Start();
    gm->LoadLevel(0, Prev::MainMenu);
    for (int stage = 0; stage < 3; ++stage) {
        log.Clear();
        // Each stage is a new load of the same scene, so the scene name cannot show progress.
        // UntilPlayable() tells the stages apart by their processors.
        UntilPlayable();
        ASSERT_EQ(gm->CurrentLevelInfo->StageInLevel, stage);
        Processor()->Win();
        Seconds(1.1);
        if (stage < 2) {
            EXPECT_EQ(Progress().GetLevelState(0), LS::Opened) << "no save before the last stage";
            // Going to a next stage adds one such state: 1 after stage 0 and 2 after stage 1. The
            // last stage leads to a new level instead.
            EXPECT_EQ(Count(State::LevelStageLoading), stage + 1);
        }
    }
    EXPECT_EQ(Progress().GetLevelState(0), LS::Passed);
    EXPECT_EQ(Progress().ChapterCurrent(), 1);
    EXPECT_EQ(Progress().LevelCurrent(), 1);
    // The current level is already level 1 here, so its stage index starts from 0 again.
    EXPECT_EQ(gm->CurrentLevelInfo->StageInLevel, 0);
}

TEST_F(LevelFlowTest, ForcedCompletionWinsTheWholeLevelAndStopsTheFailure) {
    Chapters({{"stage", "stage", "stage"}, {"stage"}}, {2});
    Start();
    gm->LoadLevel(0, Prev::MainMenu);
    UntilPlayable();
    Processor()->Fail();
    // Half a second is inside the failure sequence, before its result is shown at one second and
    // its fail event comes at two.
    Seconds(0.5);
    gm->CompleteLevelForced();
    EXPECT_FALSE(gm->IsLevelSkipped) << "handled";
    EXPECT_EQ(Progress().GetLevelState(0), LS::Passed) << "skipping on the first stage completes the level";
    EXPECT_EQ(Progress().LevelCurrent(), 1);
    // Counted after the first skip, so the line that the skip itself may have logged is not taken
    // for one from the failure.
    int scenes = log.Count("GAME MANAGER: Scene Complete!");
    gm->CompleteLevelForced();
    EXPECT_FALSE(gm->IsLevelSkipped) << "a second skip is refused and leaves no mark for the next level";
    // Together with the 0.5 before the skip this makes 2.5 seconds, past the point where the
    // failure would have finished.
    Seconds(2.0);
    EXPECT_EQ(log.Count("GAME MANAGER: Scene Complete!"), scenes) << "the fail sequence never reports";
    // Two skip requests have counted as a single win.
    EXPECT_EQ(Progress().ChapterCurrent(), 1);
}

TEST_F(LevelFlowTest, AlwaysFirstFailsMakesTheFirstAnswerWrongAndTheOtherRightOnRetry) {
    Chapters({{"first_fails"}, {"stage"}}, {2});
    Start();
    gm->LoadLevel(0, Prev::MainMenu);
    UntilPlayable();
    // Nothing is stored before this press, so either answer would be wrong. The press stores 1,
    // and the retries are judged against that.
    Press(1);
    EXPECT_EQ(Progress().GetAnswer(0, 0), 1) << "the key press is stored for the chapter and stage";
    EXPECT_TRUE(log.Contains("LEVEL PROCESSOR: wrong, play right_fail")) << "with no stored answer both are wrong";
    Seconds(1.1);
    EXPECT_TRUE(log.Contains("GAME MANAGER: Scene Complete! result: False"));
    Seconds(1.5);  // the fail panel, then the restart
    // The next check looks for the same text as the first attempt logged, so the old lines have to
    // go for it to prove anything.
    log.Clear();
    UntilPlayable();
    Press(1);
    EXPECT_TRUE(log.Contains("LEVEL PROCESSOR: wrong, play right_fail")) << "the same answer again is wrong, with its clip";
    // This is the 1.1 for the result and the 1.5 for the fail panel in one step.
    Seconds(2.6);
    log.Clear();
    UntilPlayable();
    // The stored answer is 1 and this one is 0, so it differs and wins.
    Press(0);
    EXPECT_TRUE(log.Contains("LEVEL PROCESSOR: correct, play left_win")) << "the other answer is right";
    Seconds(1.1);
    EXPECT_EQ(Progress().GetLevelState(0), LS::Passed);
    EXPECT_EQ(Progress().GetAnswer(0, 0), 1) << "the first answer is kept";
}

TEST_F(LevelFlowTest, TransitionTable) {
    // Level 0 ends inside chapter C0 and level 1 is the last of C0, so the level column of the
    // table picks between the two kinds of transition.
    Chapters({{"stage"}, {"stage"}, {"stage"}}, {2, 1});
    // listLevel and listChapter are the list-wide transitions; chapter0 is that of C0 itself,
    // where Default hands the choice to the list. A rateLevel of -1 leaves the preference unset.
    struct Case {
        const char* what;
        T in;
        int level;
        bool money, leaderboard;
        std::string publish;
        int rateLevel;
        bool rateShown;
        T listLevel, listChapter, chapter0;
        T expected;
    };
    // The row "TEV, chapter Default" takes the most steps. RateMe is refused because the rate-me
    // level is 5, C0 has Default, so the list's chapter transition LeaderBoard is taken. The
    // leaderboard is off and level 1 ends its chapter, so the result is LevelComplete.
    const Case cases[] = {
        {"leaderboard kept with money counting and the leaderboard", T::LeaderBoard, 0, true, true, "", -1, false, T::Interstitital, T::Interstitital, T::Default, T::LeaderBoard},
        {"leaderboard off: interstitial inside a chapter", T::LeaderBoard, 0, true, false, "", -1, false, T::Interstitital, T::Interstitital, T::Default, T::Interstitital},
        {"leaderboard off: level complete at a chapter's end", T::LeaderBoard, 1, false, true, "", -1, false, T::Interstitital, T::Interstitital, T::Default, T::LevelComplete},
        {"next level runs the between-levels ad", T::NextLevel, 0, false, false, "", -1, false, T::Interstitital, T::Interstitital, T::Default, T::Interstitital},
        {"others pass", T::LevelComplete, 0, false, false, "", -1, false, T::Interstitital, T::Interstitital, T::Default, T::LevelComplete},
        {"rate-me allowed", T::RateMe, 0, false, false, "", -1, false, T::Interstitital, T::Interstitital, T::Default, T::RateMe},
        {"rate-me already shown: the list's level transition", T::RateMe, 0, false, false, "", -1, true, T::LevelComplete, T::Interstitital, T::Default, T::LevelComplete},
        {"TEV with a rate-me level elsewhere in the first ten: the chapter's own", T::RateMe, 1, false, false, "TEV", 5, false, T::Interstitital, T::Interstitital, T::LevelComplete, T::LevelComplete},
        {"TEV on its rate-me level", T::RateMe, 1, false, false, "TEV", 1, false, T::Interstitital, T::Interstitital, T::Default, T::RateMe},
        {"TEV, chapter Default: the list's chapter transition, mapped", T::RateMe, 1, false, false, "TEV", 5, false, T::Interstitital, T::LeaderBoard, T::Default, T::LevelComplete},
        {"a replacement that is RateMe again does not loop", T::RateMe, 0, false, false, "", -1, true, T::RateMe, T::RateMe, T::Default, T::Interstitital},
    };
    for (const Case& c : cases) {
        // The rate-me preference and the shown flag are saved data, and would carry over from one
        // row to the next.
        ResetSave();
        settings->MoneyCounting = c.money;
        settings->Leaderboard = c.leaderboard;
        settings->PublishID = c.publish;
        settings->Chapters->LevelTransition = c.listLevel;
        settings->Chapters->ChapterTransition = c.listChapter;
        settings->Chapters->Chapters[0].ChapterTransition = c.chapter0;
        // Written after the wipe and before Start(), so the managers come up with the value in
        // place.
        if (c.rateLevel >= 0) Preferences::SetInt("KEY_RATEME_LVL", c.rateLevel);
        Start();
        // The progress is reached through gm, so the flag can be set only once Start() has made
        // the managers.
        if (c.rateShown) Progress().SetIsRateUsShown(true);
        gm->SetupCurrentLevel(c.level, true);
        EXPECT_EQ(gm->ValidateTransition(c.in), c.expected) << c.what;
    }
}

TEST_F(LevelFlowTest, RateMeTransitionMakesTheDialogDueOnceAndCarriesOnWithTheList) {
    Chapters({{"stage"}, {"stage"}, {"stage"}}, {3});
    settings->Chapters->LevelTransition = T::RateMe;  // a list-wide RateMe must not recurse
    Start();
    gm->SetupCurrentLevel(0, true);
    // The checks that follow need no frames: the dialog step and the move to the next level are
    // done within this call.
    gm->DoTransition(T::RateMe);
    EXPECT_FALSE(gm->mNeedShowRateUs) << "due until the between-levels point, which has passed";
    EXPECT_EQ(Progress().LevelCurrent(), 1) << "carried on as an interstitial: the next level";
    EXPECT_TRUE(log.Contains("RATEUS Dialog Enabled: False")) << "the ad point ran the dialog step";
    Frames(2);
    EXPECT_EQ(gm->SceneCurrent, "stage");

    log.Clear();
    // No transition has the value 0, so this must end in a logged error and not pass in silence.
    gm->DoTransition(static_cast<T>(0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid transition Effect"));
}

TEST_F(LevelFlowTest, ResumeAfterAWonLevelStartsTheNextLevel) {
    // stored holds the states of levels 0 to 3, and the player was last on level 1.
    struct Case {
        const char* what;
        std::vector<LS> stored;
        int expected;
    };
    const Case cases[] = {
        {"won, next opened: the next level", {LS::Opened, LS::Passed, LS::Opened, LS::Locked}, 2},
        {"won, next still locked: the same level", {LS::Opened, LS::Passed, LS::Locked, LS::Locked}, 1},
        {"not won: the same level", {LS::Opened, LS::Opened, LS::Locked, LS::Locked}, 1},
    };
    for (const Case& c : cases) {
        ResetSave();
        // Level 1 has three stages, so a resume that wrongly went on inside the won level would
        // show up as a stage other than 0.
        Chapters({{"stage"}, {"stage", "stage", "stage"}, {"stage"}, {"stage"}}, {4});
        Start();
        // The first access to the level states of a new player starts it at level 0: states first.
        for (size_t i = 0; i < c.stored.size(); ++i) Progress().SetLevelState(static_cast<int>(i), c.stored[i]);
        Progress().SetLevelCurrent(1);
        // Taken before the load, so that a win counted by the resume itself would be noticed.
        int chapter = Progress().ChapterCurrent();
        gm->LoadLevel();
        EXPECT_EQ(Progress().LevelCurrent(), c.expected) << c.what;
        EXPECT_EQ(gm->CurrentLevelInfo->LevelNumber(), c.expected) << c.what;
        EXPECT_EQ(gm->CurrentLevelInfo->StageInLevel, 0) << c.what << ": never a stage of the won level";
        EXPECT_EQ(Progress().ChapterCurrent(), chapter) << c.what << ": the resume counts nothing";
        // The step to the next level belongs to the first load after start-up. In the first row a
        // second call must stay on level 2.
        gm->LoadLevel();
        EXPECT_EQ(Progress().LevelCurrent(), c.expected) << c.what << ": the first load happens once";
    }
}

TEST_F(LevelFlowTest, EveryWinCountsOnceAReplayedLevelToo) {
    Chapters({{"stage"}, {"stage"}}, {2});
    Start();
    for (int round = 1; round <= 2; ++round) {
        // In round 2 the level is already Passed. The counter still goes from 1 to 2, while the
        // level state stays as it was.
        gm->LoadLevel(0, Prev::GameLevelFromLevelList);
        UntilPlayable();
        Processor()->Win();
        Seconds(1.1);
        EXPECT_EQ(Progress().ChapterCurrent(), round) << "after win " << round;
        EXPECT_EQ(Progress().GetLevelState(0), LS::Passed);
    }
}

TEST_F(LevelFlowTest, LoadingScreenDecisionTable) {
    // Level 0 has two stages, so stage 1 in the table is a real later stage.
    Chapters({{"stage", "stage"}, {"stage"}}, {2});
    using M = LoaderSettings::LoaderMode;
    struct Case {
        const char* what;
        bool animated;
        M mode;
        bool restart, online;
        int stage;
        bool expected;
        bool noAdsBuild = false;  // a build without ads has no ad provider
    };
    // Rows that differ in one value show which input decides: Chapter at stage 1 gives false
    // online and true offline. A mode outside the enum shows the loading screen.
    const Case cases[] = {
        {"not animated", false, M::Always, false, true, 0, false},
        {"a restart never", true, M::Always, true, true, 0, false},
        {"None", true, M::None, false, false, 0, false},
        {"Always", true, M::Always, false, true, 0, true},
        {"Chapter: first stage", true, M::Chapter, false, true, 0, true},
        {"Chapter: later stage online", true, M::Chapter, false, true, 1, false},
        {"Chapter: later stage offline", true, M::Chapter, false, false, 1, true},
        {"WaitAds without an ad provider: as NoInternet", true, M::WaitAds, false, true, 0, false, true},
        {"NoInternet online", true, M::NoInternet, false, true, 0, false},
        {"NoInternet offline", true, M::NoInternet, false, false, 0, true},
        {"an unknown mode", true, static_cast<M>(9), false, true, 0, true},
    };
    for (const Case& c : cases) {
        settings->Loader.Animated = c.animated;
        settings->Loader.Mode = c.mode;
        settings->IsNoAdsBuild = c.noAdsBuild;
        // A new world for each row lets the ads manager be created under that row's IsNoAdsBuild.
        Start();
        gm->SetupCurrentLevel(0, true);
        // Stage and restart flag are set by hand, which avoids playing up to the situation. This
        // has to follow SetupCurrentLevel(), which supplies the level info.
        gm->CurrentLevelInfo->StageInLevel = c.stage;
        gm->IsRestartLevel = c.restart;
        Application::Facts().reachability = c.online ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
        EXPECT_EQ(gm->isNeedShowLoadLevelPanel(), c.expected) << c.what;
    }
}

TEST_F(LevelFlowTest, ContinuePlayKeepsTheDecisionTakenWhenTheLoadBegan) {
    Chapters({{"stage"}, {"stage"}}, {2});
    settings->Loader.Animated = true;
    settings->Loader.Mode = LoaderSettings::LoaderMode::NoInternet;
    Start();
    gm->SetupCurrentLevel(0, true);

    // Online at the load: the callback (the ad) runs first, in the old scene.
    int callbacks = 0;
    gm->OnLoadLevelCallback = [&] { ++callbacks; };
    // Online with the mode NoInternet means no loading screen, so the callback runs within this
    // call and the scene load waits for ContinuePlay().
    gm->LoadLevel(Prev::GameLevel);
    EXPECT_EQ(callbacks, 1);
    Frames(2);
    EXPECT_NE(gm->SceneCurrent, "stage") << "nothing loads before ContinuePlay";
    Application::Facts().reachability = NetworkReachability::NotReachable;  // the decision would flip now
    // Deciding again here, now offline, would take the scene as already loaded behind the loading
    // screen, and nothing would load at all.
    gm->ContinuePlay();
    Frames(2);
    EXPECT_EQ(gm->SceneCurrent, "stage") << "the level loads: the game does not stay on the finished one";

    // Offline at the load: the scene loads behind the loading screen, then the callback runs.
    UntilPlayable();
    callbacks = 0;
    gm->OnLoadLevelCallback = [&] { ++callbacks; };
    // The first half of the test has logged a load of the same scene, so the count is compared
    // with this base.
    int loads = log.Count("Load Scene: stage");
    gm->LoadLevel(Prev::GameLevel);
    Frames(3);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(log.Count("Load Scene: stage"), loads + 1);
    // The opposite flip: deciding again now, online, would load the scene a second time.
    Application::Facts().reachability = NetworkReachability::ViaLocalArea;
    gm->ContinuePlay();
    Frames(3);
    EXPECT_EQ(log.Count("Load Scene: stage"), loads + 1) << "the next scene is not loaded twice";
    // The previous call used up the waiting load, so this one has nothing to continue and must
    // change nothing but the log.
    gm->ContinuePlay();
    EXPECT_TRUE(log.Contains("GAMEMANAGER: ContinuePlay without a level load waiting for it, ignored"));
    EXPECT_EQ(log.Count("Load Scene: stage"), loads + 1);
}

TEST_F(LevelFlowTest, SceneErrorsAreLoggedRetriedOnceThenTheMainMenu) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> stages;
        const char* error;
        int expectedLoads;  // loads of the broken scene before the main menu
    };
    // Expected loads of 0 mean the problem is found before any scene is loaded. A value of 2 means
    // the fault shows once the scene is there: the first load and one retry.
    const Case cases[] = {
        {"empty scene name", {{""}}, "GAMEMANAGER: scene name is null!", 0},
        {"no description", {}, "GAMEMANAGER: no level description for l0", 0},
        {"unknown scene", {{"nowhere"}}, "GAME MANAGER: cannot play scene nowhere: the scene does not exist", 0},
        {"missing handler", {{"nohandler"}}, "GAME MANAGER: OnCompleteInterLevelVideo: LevelUserHandler is null! Restart Level.", 2},
        {"no processor", {{"noprocessor"}}, "GAME MANAGER: Loaded unknown scene: noprocessor", 2},
        {"no level settings", {{"nosettings"}}, "GAME MANAGER: cannot play scene nosettings: no LevelSettings", 2},
    };
    for (const Case& c : cases) {
        // Errors and load counts are searched in the log, so lines of the previous row must not be
        // left in it.
        log.Clear();
        ResetSave();
        Chapters(c.stages, {1});
        Start();
        gm->LoadLevel(0, Prev::MainMenu);
        Seconds(3.0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.what;
        EXPECT_EQ(gm->SceneCurrent, "main") << c.what;
        EXPECT_EQ(gm->State(), State::StartMenu) << c.what;
        // This also guards the lookup of the scene name: the row without a description has no
        // stages at all, so stages[0][0] would be out of range.
        if (c.expectedLoads) {
            EXPECT_EQ(log.Count(std::string("Load Scene: ") + c.stages[0][0]), c.expectedLoads) << c.what;
        }
        // As long a wait again shows that the main menu is where it ends, not a stop between two
        // reloads.
        Seconds(3.0);
        EXPECT_EQ(gm->SceneCurrent, "main") << c.what << ": no endless reload";
    }
}

TEST_F(LevelFlowTest, TheStageParameterPicksTheSettingsObjectOfAButtonScene) {
    auto settingsObject = [](const char* name) {
        return std::string(R"({ "name": ")") + name + R"(", "components": [ { "type": "LevelSettings", "LevelType": 0 } ] })";
    };
    // Level_a is put first on purpose, so falling back to the first settings object gives a
    // different result from finding the one named Level.
    data.Write("scenes/choice.json", R"({ "objects": [ )" + Camera() + ", " + settingsObject("Level_a") + ", " +
                                         settingsObject("Level") + ", " + settingsObject("Level_b") + R"(,
        { "name": "P", "components": [ { "type": "LevelProcessorScripted" } ] },
        { "name": "H", "components": [ { "type": "UserButtonsHandler" } ] } ] })");
    Chapters({{"choice", "choice", "choice"}}, {1}, {{"", "b", "zzz"}});
    Start();
    gm->LoadLevel(0, Prev::MainMenu);
    // The parameter "" picks Level and "b" picks Level_b. No object is named Level_zzz, so the
    // first settings object in the scene is taken, Level_a.
    const char* expected[] = {"Level", "Level_b", "Level_a"};
    for (int stage = 0; stage < 3; ++stage) {
        if (stage > 0) {
            // The later stages are reached by setting the index and loading again, so the test
            // does not depend on winning the stage before.
            gm->CurrentLevelInfo->StageInLevel = stage;
            gm->LoadLevel(Prev::GameLevel);
        }
        Frames(3);
        ASSERT_TRUE(gm->LevelController) << stage;
        EXPECT_EQ(gm->LevelController->CurrentLevelSettings()->GetGameObject()->Name(), expected[stage]) << stage;
    }
}

TEST_F(LevelFlowTest, RestartChapterLocksItAndPlaysItsFirstLevel) {
    // Chapter C1 holds levels 2 and 3, so the restart begins on the second level of its chapter.
    Chapters({{"stage"}, {"stage"}, {"stage"}, {"stage"}}, {2, 2});
    Start();
    for (int i = 0; i < 3; ++i) Progress().SetLevelState(i, LS::Passed);
    Progress().SetLevelState(3, LS::Opened);
    gm->SetupCurrentLevel(3, true);
    gm->RestartChapter();
    // Level 2 goes back from Passed to Opened and level 3 from Opened to Locked, while levels 0
    // and 1 of the other chapter keep their Passed.
    EXPECT_EQ(LevelStates(4), (std::vector<LS>{LS::Passed, LS::Passed, LS::Opened, LS::Locked}));
    EXPECT_EQ(Progress().LevelCurrent(), 2);
    // The saved level has changed by now, but the scene itself still needs frames to load.
    Frames(2);
    EXPECT_EQ(gm->SceneCurrent, "stage");
    EXPECT_EQ(gm->CurrentLevelInfo->LevelNumber(), 2);
}

}  // namespace
}  // namespace tp
