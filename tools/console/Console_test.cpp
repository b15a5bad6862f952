/*
 * Checks the console's static store, its panel and its log feed by calling them directly and
 * reading back the queue or the row labels. The queue outlives a single test, so the fixture
 * empties it before and after each case. Panel tests build a small world by hand and step a frame
 * where starting or removing objects has to take effect. The feed test runs the main-thread queue
 * itself, since that is the moment logged lines reach the console.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "tests/support/TestSupport.h"
#include "tools/console/ConsoleMonetize.h"

namespace tp {
namespace {

using test::StepFrames;

using LT = ConsoleMonetize::LogType;

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before the clear: a line still waiting from an earlier feed would otherwise land in
        // the queue after it had been emptied and upset the size checks.
        Application::RunMainThreadQueue();  // nothing an earlier test handed over
        ConsoleMonetize::ClearConsole();
        // The directory has to be set before MakeGui loads the row template, and the cache is
        // dropped so that the template is read from there.
        Resources::SetDataDir(test::GameDataDir());
        Resources::ClearCache();
    }
    void TearDown() override { ConsoleMonetize::ClearConsole(); }

    /// A console panel as the game's data builds it: a row template and a grid.
    ConsoleMonetizeGUI* MakeGui() {
        GameObject* panel = m_world.CreateObject("panelLog");
        // Hidden from the start with the grid beneath it, so rows count as shown only once
        // EnableConsole has activated the panel.
        panel->SetActive(false);
        GameObject* grid = m_world.CreateObject("grid", panel->GetTransform());
        auto* gui = m_world.CreateObject("console")->AddComponent<ConsoleMonetizeGUI>();
        gui->panelLog = panel;
        gui->ContentGrid = grid;
        gui->txtElementPrefab = Resources::Load<Template>("managers/debugconsolerow");
        EXPECT_TRUE(gui->txtElementPrefab);
        return gui;
    }
    /// The texts of the rows that show, in order.
    static std::vector<std::string> Shown(ConsoleMonetizeGUI* gui) {
        std::vector<std::string> out;
        // A row is skipped when its label is gone, its own object is hidden or a parent is hidden,
        // so a closed panel yields an empty list.
        for (const auto& r : gui->Rows())
            if (r && r->GetGameObject()->ActiveInHierarchy()) out.push_back(r->GetText());
        return out;
    }
    World m_world;
};

TEST_F(ConsoleTest, LinesAreFormattedWithTheirKindAndTheQueueKeepsTheLatest500) {
    ConsoleMonetize::HandleLog("ADS MANAGER: Reward is not ready!", LT::Warning);
    // The reference points into the queue, so it is read only before ClearConsole destroys the
    // element.
    const std::string& first = ConsoleMonetize::myLogQueue.front().Log;
    EXPECT_EQ(first.rfind("[Warning]:[", 0), 0u) << first;
    EXPECT_NE(first.find("]:ADS MANAGER: Reward is not ready!\n"), std::string::npos) << first;
    EXPECT_EQ(ConsoleMonetize::myLogQueue.front().Type, LT::Warning);

    ConsoleMonetize::ClearConsole();
    int raised = 0;
    auto id = ConsoleMonetize::OnMessageEvent.Add([&](ConsoleMonetize::Queue* q) {
        ++raised;
        EXPECT_EQ(q, &ConsoleMonetize::myLogQueue);
    });
    for (int i = 1; i <= 501; ++i) ConsoleMonetize::HandleLog("line " + std::to_string(i), LT::Log);
    // The event is static while the handler captures a local counter by reference, so the handler
    // must be removed before the test returns.
    ConsoleMonetize::OnMessageEvent.Remove(id);
    EXPECT_EQ(raised, 501);
    ASSERT_EQ(ConsoleMonetize::myLogQueue.size(), 500u);
    EXPECT_TRUE(ConsoleMonetize::myLogQueue.front().Log.ends_with(":line 2\n"));
    EXPECT_TRUE(ConsoleMonetize::myLogQueue.back().Log.ends_with(":line 501\n"));
}

TEST_F(ConsoleTest, ThePanelShowsEveryQueuedLineOldestFirstAndHidesRowsBeyondTheQueue) {
    ConsoleMonetizeGUI* gui = MakeGui();
    StepFrames(m_world, 1);
    ConsoleMonetize::HandleLog("before", LT::Log);  // not open yet: kept for when it opens
    gui->EnableConsole();
    EXPECT_TRUE(gui->panelLog->ActiveSelf());
    ConsoleMonetize::HandleLog("a", LT::Log);
    ConsoleMonetize::HandleLog("b", LT::Error);
    auto shown = Shown(gui);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0].ends_with(":before\n"));
    EXPECT_TRUE(shown[2].starts_with("[Error]:") && shown[2].ends_with(":b\n"));

    // Closing empties the queue but keeps the rows; the next lines hide the rows beyond them
    // and show in the first rows again.
    gui->DisableConsole();
    EXPECT_FALSE(gui->panelLog->ActiveSelf());
    EXPECT_TRUE(ConsoleMonetize::myLogQueue.empty());
    gui->EnableConsole();
    ConsoleMonetize::HandleLog("c", LT::Log);
    // Three rows were made for "before", "a" and "b". With one line queued all three remain, but
    // the second and third are hidden.
    EXPECT_EQ(gui->RowCount(), 3);
    shown = Shown(gui);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].ends_with(":c\n"));
    ConsoleMonetize::HandleLog("d", LT::Log);
    ConsoleMonetize::HandleLog("e", LT::Log);
    EXPECT_EQ(Shown(gui).size(), 3u) << "rows hidden earlier show again once they hold a line";

    // Clear: the queue and every row go.
    gui->OnClickClear();
    // The row checks come after a frame, which gives deferred removal time to finish.
    StepFrames(m_world, 1);
    EXPECT_EQ(gui->RowCount(), 0);
    EXPECT_TRUE(ConsoleMonetize::myLogQueue.empty());
    EXPECT_TRUE(m_world.Find("grid")->GetTransform()->Children().empty());
}

TEST_F(ConsoleTest, TheFeedTakesTheAdsLinesOfTheLogFromAnyThread) {
    struct Case {
        const char* text;
        bool shown;
    } cases[] = {{"ADS MANAGER: Is No Ads Build!", true},
                 {"ADS Manager: AppOpenDisabled!", true},
                 {"AppOpen: Show AppOpen ", true},
                 {"APPFOCUS: back after 20 s", true},
                 {"APPLOVIN PROVIDER: Interstitial loaded", true},
                 {"SIMULATED ADS: rewarded closed after its countdown", true},
                 {"!****: AdRevenue : AdsManager:OnPaid : 0.01", true},
                 {"!****: ADS : AdsManager:ShowInterstitialAd : level_end", true},
                 {"GAME MANAGER: Load Level!", false},
                 {"!****: DAU : AnalyticsController:Start : new session", false}};
    for (const Case& c : cases) EXPECT_EQ(ConsoleMonetize::IsMonetizationLine(c.text), c.shown) << c.text;

    ConsoleMonetize::StartFeed();
    {
        LogCapture quiet;
        Log::Info("ADS MANAGER: Skipped By RateMe");
        Log::Info("GAME MANAGER: Load Level!");
        Log::Error("ADS MANAGER: failed");
        // Joined at once, so the worker's line is logged before the queue is run and comes last in
        // it.
        std::thread([] { Log::Info("AppOpen: loaded on a worker"); }).join();
    }
    EXPECT_TRUE(ConsoleMonetize::myLogQueue.empty()) << "lines wait for the next frame";
    Application::RunMainThreadQueue();
    ConsoleMonetize::StopFeed();
    // Four lines were logged and the GAME MANAGER one was filtered out, which leaves three in
    // logging order.
    ASSERT_EQ(ConsoleMonetize::myLogQueue.size(), 3u);
    EXPECT_TRUE(ConsoleMonetize::myLogQueue[0].Log.ends_with(":ADS MANAGER: Skipped By RateMe\n"));
    EXPECT_EQ(ConsoleMonetize::myLogQueue[1].Type, LT::Error);
    EXPECT_TRUE(ConsoleMonetize::myLogQueue[2].Log.ends_with(":AppOpen: loaded on a worker\n"));
    Log::Info("ADS MANAGER: after the feed stopped");
    Application::RunMainThreadQueue();
    EXPECT_EQ(ConsoleMonetize::myLogQueue.size(), 3u);
}

TEST_F(ConsoleTest, EnableAndDisableLogTheirLines) {
    LogCapture log;
    ConsoleMonetize::EnableConsole();
    ConsoleMonetize::HandleLog("x", LT::Log);
    ConsoleMonetize::DisableConsole();
    EXPECT_TRUE(log.Contains("Console Start!"));
    EXPECT_TRUE(log.Contains("Console Stop!"));
    EXPECT_TRUE(ConsoleMonetize::myLogQueue.empty());
}

}  // namespace
}  // namespace tp
