// The shipped flappy chapter played in-process from the boot scene: the pixel flappy level won by a
// steady rhythm of taps, lost and played again in its scene, its stage parameter read; the endless
// level's one revive for a rewarded ad; the flappy game's end and its restart in place with the
// difficulty it had reached.
#include <gtest/gtest.h>

#include "platform/ui/Selectable.h"
#include "ui/UIManager.h"
#include "ui/leaderboard/UIPanelLeaderboardNew.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsProvider.h"
#include "core/GameManager.h"
#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelControllerBase.h"
#include "minigames/flappy/FlappyFish.h"
#include "minigames/flappy/FlappyPipesSpawner.h"
#include "minigames/flappy/FlappyStateContainer.h"
#include "minigames/flappy/LevelProcessorFlappy.h"
#include "minigames/flappy/UIPanelLevelFlappy.h"
#include "minigames/pixelflappy/LevelProcessorPixelFlappy.h"
#include "minigames/pixelflappy/PixelFlappyFish.h"
#include "minigames/pixelflappy/PixelFlappyHealth.h"
#include "minigames/pixelflappy/PixelFlappyPipesSpawner.h"
#include "minigames/pixelflappy/PixelFlappyReviveWindow.h"
#include "minigames/pixelflappy/PixelFlappyRewardPool.h"
#include "minigames/pixelflappy/UIMenuPixelFlappy.h"
#include "platform/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/GameSession.h"
#include "ui/UIPanelGameover.h"

namespace tp {
namespace {

// The world is stepped at a fixed 60 frames a second, so waits in these tests are whole numbers of
// frames and do not depend on the speed of the machine.
constexpr double kFrame = 1.0 / 60.0;
/// The rhythm that keeps the pixel fish level: four beats of 0.8 s and one of 47 frames.
const double kBeats[] = {0.8, 0.8, 0.8, 0.8, 47.0 / 60.0};

// Pairs the chapter list with its level count. While no list is loaded the count stays 0, so Index
// returns -1 without touching the null pointer.
struct Chapter {
    int count = 0;
    int Index(const std::string& name) const {
        for (int i = 0; i < count; ++i)
            if (list->GetLevelInfo(i)->LevelName() == name) return i;
        return -1;
    }
    std::shared_ptr<ChapterListSettings> list;
};

Chapter ShippedChapters() {
    // The data directory has to be set before the load that reads from it. A failed load leaves
    // `list` null, which Start asserts on.
    Resources::SetDataDir(test::GameDataDir());
    Chapter c;
    c.list = Resources::Load<ChapterListSettings>("chapterlistsettings");
    if (c.list) c.count = c.list->GetGameLevelsCount();
    return c;
}

/// A service that keeps what the analytics bus hands it: the levels' progress and the funnel's steps.
class Reports : public AnalyticsProvider {
public:
    std::vector<std::string> progress, steps;
    const char* ClassName() const override { return "Reports"; }
    void Init() override {}
    bool IsInitialized() override { return true; }
    void SendEvent(const std::string&) override {}
    void SendLevelStart(const EventParams&) override {}
    void SendLevelFinish(const EventParams&) override {}
    void SendLevelFunnel(const EventParams& p) override { steps.push_back(p.Get("step_str")); }
    void SendRateUs(const EventParams&) override {}
    void SendAdjustOriginRequest(const EventParams&) override {}
    void SendCASAdRevenue(const EventParams&) override {}
    void SendAdImpression(const EventParams&) override {}
    void SendAdjustAdRevenue(const EventParams&) override {}
    void SendLevelsProgress(const std::vector<std::string>& values) override {
        // Just the first value of a report is kept. An empty report is stored as an empty string,
        // so the vector still has one entry per call.
        progress.push_back(values.empty() ? std::string() : values.front());
    }
    void SendMRecRevenue(const EventParams&) override {}
    bool IsEnableUserPrefs() override { return false; }
    std::string GetProviderId() override { return "_reports"; }
    void OnUpdateInitialAppVersion(const std::string&) override {}
    void OnUpdateDAU() override {}
    void OnUpdateStartPlayDate(const std::string&) override {}
    int Count(const std::vector<std::string>& list, const std::string& what) const {
        return static_cast<int>(std::count(list.begin(), list.end(), what));
    }
};

/// A game that stands at the named level of the shipped chapter list.
class FlappyChapter : public ::testing::Test {
protected:
    // Boots a session at the named level and then attaches the recording service. The session is
    // built from the level's index and the total level count, so a name that is not in the list
    // stops here before anything boots.
    void Start(const std::string& level) {
        Chapter c = ShippedChapters();
        ASSERT_TRUE(c.list);
        index = c.Index(level);
        ASSERT_GE(index, 0) << level;
        game = std::make_unique<test::GameSession>(index, c.count);
        ASSERT_TRUE(game->Booted());
        auto r = std::make_unique<Reports>();
        // The raw pointer is taken before the move, because `r` is empty once the analytics
        // controller owns the object. The fixture never deletes it.
        reports = r.get();
        ASSERT_TRUE(AnalyticsController::Instance());
        AnalyticsController::Instance()->AddAnalyticsProvider(std::move(r));
    }
    /// Runs until a new pixel flappy run waits for its first tap.
    LevelProcessorPixelFlappy* UntilPixelRun(double seconds = 20) {
        // The condition is tested before each step, so a run that is already waiting is returned
        // without advancing time. The default of 20 seconds gives at most 1200 steps, after which
        // the result is null.
        for (int i = 0; i < seconds * 60; ++i) {
            auto* p = FindObjectOfType<LevelProcessorPixelFlappy>();
            // Comparing instance ids keeps a second call from handing back the processor that was
            // returned before. The live menu together with a game not yet started marks the moment
            // at which the next tap begins the run.
            if (p && p->InstanceId() != lastProcessor && p->menu && p->menu->IsLive() && !p->IsGameStarted()) {
                lastProcessor = p->InstanceId();
                return p;
            }
            game->GetWorld().Step(kFrame);
        }
        return nullptr;
    }
    /// Taps the tap button in the steady rhythm until `done` holds (at most `seconds`).
    void Swim(const std::function<bool()>& done, double seconds) {
        // The button's position is read once, so the rhythm keeps tapping the same screen point
        // even if the button is hidden or moved meanwhile.
        Vec2 at = game->ScreenOf("btnTap");
        double t = 0;
        for (int beat = 0; t < seconds && !done(); ++beat) {
            game->TapAt(at);
            // Two frames of the beat are left for the tap itself. A beat of 0.8 s is 48 frames, so
            // 46 are stepped here; the fifth beat of 47 frames leaves 45. The small tolerance in
            // the loop keeps rounding in the summed `w` from adding a frame, which would shift the
            // rhythm.
            double wait = kBeats[beat % 5] - 2 * kFrame;
            for (double w = 0; w + 1e-9 < wait && !done(); w += kFrame) game->GetWorld().Step(kFrame);
            // Time is counted in full beats and the limit is checked between them, so a call can
            // run past `seconds` by part of a beat. `done` is checked on every frame of the wait.
            t += kBeats[beat % 5];
        }
    }
    // Returns silently both when the condition holds and when time runs out, so callers have to
    // assert the condition afterwards. Nothing is stepped if it holds at the start.
    void StepUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) game->GetWorld().Step(kFrame);
    }
    // Ends the session while the log capture and the other members still exist. After this
    // `reports` must not be used, since the fixture does not own it.
    void TearDown() override { game.reset(); }

    // Declared before the session so that it exists first and also captures what the game logs
    // while booting.
    LogCapture log;
    std::unique_ptr<test::GameSession> game;
    Reports* reports = nullptr;
    int index = -1;
    uint64_t lastProcessor = 0;
};

TEST_F(FlappyChapter, ASteadyRhythmSwimsThePixelLevelToTheFinishWithoutAHit) {
    Start("flappypix_finish");
    LevelProcessorPixelFlappy* p = UntilPixelRun();
    ASSERT_TRUE(p);
    EXPECT_EQ(game->Gm()->State(), GameManager::eGameState::PixelFlappyLoaded);
    EXPECT_TRUE(p->menu->panelDevice->ActiveSelf()) << "the device frame shows once the prologue is over";
    ASSERT_TRUE(p->CurrentSettings());
    EXPECT_FALSE(p->CurrentSettings()->IsContinuous);
    // Taken before the first tap, so that the later comparison measures just the coins gained
    // during this swim.
    int64_t money = game->Gm()->UserProgress().Money();
    // The swim ends at a death or as soon as the menu is no longer live. The second condition is
    // the one a won run is expected to meet, which the next check confirms by finding no game
    // over.
    Swim([&] { return p->IsGameOver() || !p->menu->IsLive(); }, 40);
    EXPECT_FALSE(p->IsGameOver()) << "the fish never died";
    EXPECT_EQ(p->PipeCounter(), 8);
    EXPECT_EQ(p->health->Current(), 3) << "and was never hit";
    EXPECT_GT(game->Gm()->UserProgress().Money(), money) << "coins picked up on the way";
    StepUntil([&] { return game->Gm()->UserProgress().LevelCurrent() == index + 1; }, 10);
    EXPECT_EQ(game->Gm()->UserProgress().LevelCurrent(), index + 1) << "won: on to the next level";
    EXPECT_EQ(log.Count("GAME MANAGER: Scene Complete! result: True"), 1) << "the ending completes the stage once";
    EXPECT_EQ(log.Count("UI PANEL LEVEL: Show Wrong Answer!"), 0);
}

TEST_F(FlappyChapter, ALostPixelRunIsPlayedAgainInItsSceneAndItsFailureReportedOnce) {
    Start("flappypix_finish");
    LevelProcessorPixelFlappy* p = UntilPixelRun();
    ASSERT_TRUE(p);
    // Baseline taken once the level is up; the replay must leave this number unchanged, which is
    // what proves that no scene was loaded again.
    const uint64_t loads = game->GetWorld().SceneLoadCount();
    // A failure is reported as twice the level index, written as text: a level at index 5 would
    // give "10". Reports compares it with the first value of each progress report.
    const std::string failure = std::to_string(2 * index);
    game->Tap("btnTap");
    // Without taps the fish sinks into the pipes: three hits and it is gone.
    StepUntil([&] { return p->IsGameOver(); }, 40);
    ASSERT_TRUE(p->IsGameOver());
    // The replay resets the progress bar once; on it the level controller shows the bar and the top
    // buttons again, which the death's final animation hid.
    int resets = 0;
    // Added after the death, so a reset made when the run first started is not counted.
    p->OnResetProgressBarEvent.Add([&] { ++resets; });
    // The three waits bracket the delays after the death: at 0.9 s the caption is still hidden, at
    // 1.1 s it shows, and at 2.1 s the new run is in place. Changing one wait shifts the checks
    // after it.
    game->Seconds(0.9);
    EXPECT_FALSE(p->menu->txtFail->GetGameObject()->ActiveSelf());
    game->Seconds(0.2);
    EXPECT_TRUE(p->menu->txtFail->GetGameObject()->ActiveSelf()) << "the fail caption a second after the death";
    game->Seconds(1.0);
    EXPECT_FALSE(p->IsGameOver()) << "a fresh run two seconds after the death";
    EXPECT_FALSE(p->IsGameStarted());
    EXPECT_EQ(p->PipeCounter(), 0);
    EXPECT_EQ(p->health->Current(), 3) << "full hit points";
    EXPECT_EQ(p->rewardPool->CoinsOut(), 0) << "coins cleared";
    EXPECT_EQ(p->spawner->Pipes().size(), 9u) << "eight new pipes and the finish line";
    EXPECT_TRUE(p->menu->IsLive());
    EXPECT_FALSE(p->menu->txtFail->GetGameObject()->ActiveSelf());
    EXPECT_EQ(game->GetWorld().SceneLoadCount(), loads) << "played again in the same scene";
    EXPECT_EQ(reports->Count(reports->progress, failure), 1) << "the failure is reported once";
    EXPECT_EQ(resets, 1) << "the top buttons, hidden at the death, are shown again once";
    EXPECT_EQ(log.Count("GAME MANAGER: Scene Complete!"), 0) << "no failed stage reaches the level flow";

    // The replay plays like the first run.
    Swim([&] { return p->IsGameOver() || !p->menu->IsLive(); }, 40);
    EXPECT_EQ(p->PipeCounter(), 8);
    // Gives a late report a few frames to arrive before the count is checked again; the one entry
    // from the lost run is still in the list.
    game->Seconds(0.1);
    EXPECT_EQ(reports->Count(reports->progress, failure), 1) << "a won replay reports no failure";
}

TEST_F(FlappyChapter, ThePixelLevelComesFromTheNumberBeforeTheFirstSemicolon) {
    Start("flappypix_finish");
    LevelProcessorPixelFlappy* p = UntilPixelRun();
    ASSERT_TRUE(p);
    const LevelDescription* shipped = game->Gm()->CurrentLevelInfo->LevelDesc;
    // `error` is the text expected in the error log, or null when none is expected. The level
    // number counts from 1 and the logged id is one lower: "0" is reported as -1 and "7" as 6.
    struct Case {
        const char* parameter;
        bool continuous;
        const char* error;
    } cases[] = {
        {"2;Prolog=false", true, nullptr},
        {"1", false, nullptr},
        {"0", false, "PIXEL FLAPPY SETTINGS: Wrong ID: -1"},
        {"7", false, "PIXEL FLAPPY SETTINGS: Wrong ID: 6"},
        {"-2147483648", false, "PIXEL FLAPPY SETTINGS: Wrong ID: -2147483648"},  // no entry before the smallest number
        {"two", false, "LEVEL PROCESSOR: Cant parse level_index data! two"},
        {"", false, "LEVEL PROCESSOR: Cant find pipes data!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        // The description is copied so that the shipped asset stays untouched. The game holds a
        // plain pointer to this local copy, so the shipped pointer has to be put back before the
        // iteration ends and the copy is destroyed.
        LevelDescription desc = *shipped;
        desc.Stages[0].Parameter = c.parameter;
        game->Gm()->CurrentLevelInfo->LevelDesc = &desc;
        // Cleared right before the restart, so an error logged for an earlier parameter cannot
        // satisfy or spoil this case.
        log.Clear();
        p->StartLevel(p->GetLevelSettings());
        // Even a parameter that names no valid entry must leave settings behind; the cases with an
        // expected error then find them not continuous.
        ASSERT_TRUE(p->CurrentSettings());
        EXPECT_EQ(p->CurrentSettings()->IsContinuous, c.continuous);
        if (c.error) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Joined();
        } else {
            EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << log.Joined();
        }
        game->Gm()->CurrentLevelInfo->LevelDesc = shipped;
    }
}

TEST_F(FlappyChapter, WithoutItsPrologueSwitchThePixelLevelStartsAtOnce) {
    Start("flappypix_finish");
    LevelProcessorPixelFlappy* p = UntilPixelRun();
    ASSERT_TRUE(p);
    // Counted before the restart. The later check compares against this number, so the step
    // reported by the normal start does not disturb it.
    const int shippedSteps = reports->Count(reports->steps, "Prolog");
    EXPECT_EQ(shippedSteps, 1) << "the shipped level reports its prologue";
    LevelDescription off = *game->Gm()->CurrentLevelInfo->LevelDesc;
    off.Stages[0].Parameter = "1;Prolog=false";
    const LevelDescription* shipped = game->Gm()->CurrentLevelInfo->LevelDesc;
    game->Gm()->CurrentLevelInfo->LevelDesc = &off;
    int completed = 0;
    // Added after the first prologue has ended, so the counter sees just the completion caused by
    // the restart below.
    p->OnCompletePrologEvent.Add([&] { ++completed; });
    p->StartLevel(p->GetLevelSettings());
    game->Seconds(0.1);
    EXPECT_EQ(completed, 1) << "completed at once";
    EXPECT_EQ(reports->Count(reports->steps, "Prolog"), shippedSteps) << "no prologue step is reported";
    // `off` is a local that the game points to, so the shipped description is restored before it
    // goes out of scope and before TearDown ends the session.
    game->Gm()->CurrentLevelInfo->LevelDesc = shipped;
}

TEST_F(FlappyChapter, TheEndlessLevelRevivesOnceForARewardedAdAndThenEndsInTheLeaderboard) {
    struct Case {
        bool adReady;
        bool revives;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adReady ? "an ad is ready" : "no ad");
        Start("flappypix_endless");
        LevelProcessorPixelFlappy* p = UntilPixelRun();
        ASSERT_TRUE(p);
        ASSERT_TRUE(p->CurrentSettings()->IsContinuous);
        // Stands in for a ready rewarded ad: the reward is granted at once.
        AdsManager::Instance()->IsNoAdsBuild = c.adReady;
        // Two pipes are passed first so that the count kept across the revive is not zero. Then
        // the tapping stops and the fish is left to die.
        Swim([&] { return p->PipeCounter() >= 2; }, 20);
        StepUntil([&] { return p->IsGameOver(); }, 30);
        ASSERT_TRUE(p->IsGameOver());
        const int passed = p->PipeCounter();
        EXPECT_GE(passed, 2);
        game->Seconds(1.1);
        ASSERT_TRUE(p->_reviveWindow->IsOpen()) << "the offer a second after the first death";
        EXPECT_FALSE(p->menu->tapIcon->RaycastTarget());
        // The window may be destroyed when it closes. The Ref can be tested for that, which is why
        // the check after the tap accepts either a vanished window or a closed one.
        Ref<PixelFlappyReviveWindow> window(p->_reviveWindow.Get());
        game->Tap("btnRevive");
        EXPECT_TRUE(!window || !window->IsOpen()) << "the button closes the offer";
        if (c.revives) {
            EXPECT_TRUE(p->IsReviveUsed());
            EXPECT_FALSE(p->IsGameOver());
            EXPECT_EQ(p->health->Current(), 1) << "the revived fish has one hit point";
            EXPECT_EQ(p->PipeCounter(), passed) << "the count goes on";
            EXPECT_EQ(p->spawner->Pipes().size(), 5u) << "a new set of pipes";
            EXPECT_TRUE(p->menu->IsLive());
            game->Tap("btnTap");
            StepUntil([&] { return p->IsGameOver(); }, 30);
            ASSERT_TRUE(p->IsGameOver());
            // The level may be left while these frames run, so the processor is held through a Ref
            // and the loop stops once it is gone. The 66 frames are 1.1 s, the same wait after
            // which the first death showed its offer.
            Ref<LevelProcessorPixelFlappy> run(p);
            for (int i = 0; i < 66 && run; ++i) {
                EXPECT_FALSE(run->_reviveWindow->IsOpen()) << "one revive per scene";
                game->GetWorld().Step(kFrame);
            }
        }
        // The leaderboard's offer: the player gives the bonus up and the table rolls on.
        auto* board = dynamic_cast<UIPanelLeaderboardNew*>(UIManager::Instance()->m_panelLeaderboard.Get());
        ASSERT_NE(board, nullptr);
        // The bonus can be declined once its button is active in the hierarchy, so the click waits
        // for that. Calling the panel's handler directly takes the place of a tap on the button.
        StepUntil([&] { return board->btnLoseBonus->GetGameObject()->ActiveInHierarchy(); }, 10);
        board->OnClickLoseBonus();
        StepUntil([&] { return game->Gm()->UserProgress().LevelCurrent() == index + 1; }, 10);
        EXPECT_EQ(game->Gm()->UserProgress().LevelCurrent(), index + 1) << "the leaderboard leads on to the next level";
        EXPECT_EQ(game->Gm()->UserProgress().GetLevelState(index), UserProgress::eLevelState::Passed)
            << "the endless level is stored as played";
        EXPECT_EQ(game->Gm()->UserProgress().GetLevelState(index + 1), UserProgress::eLevelState::Opened)
            << "and the level the player moved on to is open";
        EXPECT_TRUE(log.Contains("PLay Lose BOnus")) << "through the leaderboard";
        // Ends this session before the next Start. Assigning the new one directly would construct
        // it while the old one still existed. The log is cleared too, so the leaderboard line has
        // to come from the case being run.
        game.reset();
        log.Clear();
    }
}

// --- Flappy ------------------------------------------------------------------------------------------

TEST_F(FlappyChapter, TheFlappyGameEndsAsALostStageAndRestartsInPlaceWithItsDifficulty) {
    Start("flappy");
    LevelProcessorFlappy* p = nullptr;
    // The lambda both looks up the processor and stores it in `p`. Finding it is not enough,
    // because the checks below read its state container, so the wait lasts until that exists as
    // well.
    StepUntil([&] { return (p = FindObjectOfType<LevelProcessorFlappy>()) && p->StateContainer(); }, 20);
    ASSERT_TRUE(p);
    FlappyFish* fish = p->fish.Get();
    auto* panel = FindObjectOfType<UIPanelLevelFlappy>(true);
    ASSERT_TRUE(panel);
    game->Seconds(0.5);
    EXPECT_TRUE(panel->IsShown()) << "the flappy panel shows when the game starts";
    EXPECT_TRUE(panel->IsFollowingFish());
    EXPECT_TRUE(panel->txtTapToFly->GetGameObject()->ActiveSelf());
    Vec2 screen{540, 960};
    game->TapAt(screen);
    EXPECT_FALSE(panel->txtTapToFly->GetGameObject()->ActiveSelf()) << "the caption goes with the first tap";
    // Keep it up until the first release has happened in flight, then let it fall.
    for (int i = 0; i < 12 && p->StateContainer()->PipeSpawned == 0; ++i) {
        // Together with the two frames left for the tap this gives one tap every 0.8 s. Twelve
        // rounds allow about 9.6 s for the first pipe to be released.
        game->Seconds(0.8 - 2 * kFrame);
        game->TapAt(screen);
    }
    ASSERT_GE(p->StateContainer()->PipeSpawned, 1);
    StepUntil([&] { return fish->IsDead(); }, 20);
    ASSERT_TRUE(fish->IsDead());
    // Copied by value, because the restart works on the processor's own container and the values
    // at death are needed for comparison afterwards.
    FlappyStateContainer reached = *p->StateContainer();
    EXPECT_EQ(reached.LastPosition, fish->LastPosition());
    // Stands in for a ready rewarded video on the game-over panel: the reward is granted at once.
    AdsManager::Instance()->IsNoAdsBuild = true;
    // Just past the two seconds after which the lost stage is reported; the panel state is then
    // awaited separately because it follows later.
    game->Seconds(2.1);
    EXPECT_EQ(log.Count("GAME MANAGER: Scene Complete! result: False"), 1) << "two seconds after the contact";
    StepUntil([&] { return game->Gm()->State() == GameManager::eGameState::GameOver; }, 3);
    EXPECT_EQ(game->Gm()->State(), GameManager::eGameState::GameOver) << "the last level: the game is over";

    // The game-over panel's continue (a video, granted at once here) restarts it in place without a
    // reset: the difficulty, the timer and the place of death carry over, and so does the count.
    const int count = p->PipeCounter();
    const uint64_t loads = game->GetWorld().SceneLoadCount();
    game->Seconds(0.5);
    game->Tap("btnContinueVideo", 0.1);
    EXPECT_EQ(game->GetWorld().SceneLoadCount(), loads) << "no scene load";
    EXPECT_TRUE(p->IsRestart());
    EXPECT_FALSE(fish->IsDead());
    EXPECT_EQ(p->PipeCounter(), count);
    EXPECT_EQ(p->StateContainer()->PipeSpawned, reached.PipeSpawned);
    EXPECT_FLOAT_EQ(p->StateContainer()->TimeToSpawn, reached.TimeToSpawn);
    // The place of death carries over in x alone. A fish that died at (12, -3) would wait at (12,
    // 0).
    EXPECT_FLOAT_EQ(fish->GetTransform()->Position().x, reached.LastPosition.x);
    EXPECT_FLOAT_EQ(fish->GetTransform()->Position().y, 0.0f) << "at rest at height 0 where it died";
    EXPECT_FALSE(fish->IsFlying());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->txtPipesPassed->GetText(), std::to_string(count)) << "the panel shows the carried count";

    // Game over again; this time the panel's countdown runs out and its restart resets the state
    // first: the slowest start again, from the origin.
    AdsManager::Instance()->IsNoAdsBuild = false;
    // The restarted fish rests until it is tapped. This tap starts the flight, and with no more
    // taps after it the fish dies again.
    game->TapAt(screen);
    StepUntil([&] { return fish->IsDead(); }, 20);
    ASSERT_TRUE(fish->IsDead());
    // The limit adds up the three seconds allowed for the panel to appear, the panel's own
    // countdown and one second to spare. A fish that is alive again is the sign that the restart
    // has happened.
    StepUntil([&] { return !fish->IsDead(); }, 3 + UIPanelGameover::TIME_MAX + 1);
    game->Seconds(0.1);
    EXPECT_EQ(game->GetWorld().SceneLoadCount(), loads) << "played again in place";
    EXPECT_FALSE(fish->IsDead());
    EXPECT_FALSE(fish->IsFlying());
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(p->StateContainer()->PipeSpawned, 0);
    EXPECT_FLOAT_EQ(p->StateContainer()->TimeToSpawn, 3.0f);
    EXPECT_EQ(fish->GetTransform()->Position(), (Vec2{0.0f, 0.0f})) << "the place of death is the origin";
    std::vector<float> steps;
    // Registered after the reset and before the tap that starts the flight, so the first recorded
    // step belongs to the first release of the new run.
    p->pipesSpawner->OnSpawnPipeEvent.Add([&](float step) { steps.push_back(step); });
    game->TapAt(screen);
    // Up to four seconds are stepped, enough for a first release at about three. The tap on every
    // 48th pass keeps the 0.8 s rhythm so the fish stays up until then.
    for (int i = 0; i < 60 * 4 && steps.empty(); ++i) {
        if (i % 48 == 47) game->TapAt(screen);
        game->GetWorld().Step(kFrame);
    }
    ASSERT_FALSE(steps.empty());
    // The step is what one release takes off the spawn time: 3.0 s less 0.1 s gives the 2.9 s
    // named in the message.
    EXPECT_NEAR(steps.front(), 0.1f, 1e-5f) << "the first release in flight after a reset: 2.9 s, speed 5.1";
}

TEST_F(FlappyChapter, APilotThatKeepsToTheNextGapPassesPipesEachCountedOnce) {
    Start("flappy");
    LevelProcessorFlappy* p = nullptr;
    StepUntil([&] { return (p = FindObjectOfType<LevelProcessorFlappy>()) && p->StateContainer(); }, 20);
    ASSERT_TRUE(p);
    FlappyFish* fish = p->fish.Get();
    auto* panel = FindObjectOfType<UIPanelLevelFlappy>(true);
    ASSERT_TRUE(fish && panel);
    std::vector<int> passes;
    fish->OnPipePassEvent.Add([&](int count) { passes.push_back(count); });
    const Vec2 screen{540, 960};
    game->TapAt(screen);
    // Jumps whenever the fish sinks below the centre of the nearest gap ahead of it.
    float lastY = fish->GetTransform()->Position().y;
    // Stops at the fourth pass, at a death or after 1800 rounds. The exact count of four asserted
    // below depends on this limit.
    for (int frame = 0; frame < 60 * 30 && !fish->IsDead() && passes.size() < 4; ++frame) {
        const Vec2 at = fish->GetTransform()->Position();
        float target = 0.0f, nearest = 1e9f;
        for (const Ref<PipeMover>& pipe : p->pipesSpawner->Pipes()) {
            // Entries whose object is gone or switched off are skipped, otherwise the pilot could
            // steer for a pipe that is not in play.
            if (!pipe || !pipe->GetGameObject()->ActiveSelf()) continue;
            const Vec2 pos = pipe->GetTransform()->Position();
            // A pipe stays the target until it is 0.9 behind the fish, so the pilot holds its
            // height until it has cleared the gap. With the fish at x = 10, a pipe at 9.2 is still
            // chosen over one at 14, while one at 9.0 is ignored.
            if (pos.x > at.x - 0.9f && pos.x < nearest) {
                nearest = pos.x;
                target = pos.y;
            }
        }
        // Comparing with the previous height prevents another jump while the last one still
        // carries the fish upward, which would throw it above the gap.
        const bool falling = at.y <= lastY;
        lastY = at.y;
        // The jump waits until the fish is 0.9 below the centre, leaving room for the rise. For a
        // gap centred at 1.5 it comes once the fish is under 0.6; with no pipe ahead the centre is
        // taken as 0.
        if (falling && at.y < target - 0.9f) {
            game->TapAt(screen);
        } else {
            game->GetWorld().Step(kFrame);
        }
    }
    // Checked before the count so that a crash is reported as such, together with the number of
    // gaps flown through.
    ASSERT_FALSE(fish->IsDead()) << "the pilot flew through " << passes.size() << " gaps before it hit something";
    ASSERT_EQ(passes.size(), 4u);
    EXPECT_EQ(passes, (std::vector<int>{1, 2, 3, 4})) << "one count per gap left behind";
    EXPECT_EQ(p->PipeCounter(), 4);
    EXPECT_EQ(panel->txtPipesPassed->GetText(), "4") << "the panel shows the count";
    EXPECT_GE(p->StateContainer()->PipeSpawned, 4) << "each pipe released in flight advances the cycle";
}

}  // namespace
}  // namespace tp
