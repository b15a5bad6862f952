// The ad widgets: the no-ads quests' counters, texts and stored state, the reward bubble's level
// rules and the skip button's flag.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/UIAdsWidgets.h"
#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "tests/support/FakeAdsProvider.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Gives each test its own world with analytics, a game manager and an ads manager wired to a fake
// provider. Preferences and the settings instance are global, so they are reset around each test.
// The raw pointers own nothing: the components belong to the world, and the settings live through
// the shared pointer given to SetInstance.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        Resources::SetPersistentDir(m_dir.Path());
        auto gs = std::make_shared<GameSettings>();
        gs->NoAdsCollection = true;
        gs->MoneyCounting = true;
        gs->Bubble.Enabled = true;
        m_settings = gs.get();
        GameSettings::SetInstance(gs);
        m_analytics = m_world.CreateObject("Analytics")->AddComponent<AnalyticsController>();
        // Events still collect in PendingEvents while the controller is disabled, and that is
        // where Sent counts them.
        m_analytics->SetEnabled(false);
        m_gm = m_world.CreateObject("GameManager")->AddComponent<GameManager>();
        GameObject* go = m_world.CreateObject("AdsManager");
        m_ads = go->AddComponent<AdsManager>();
        m_provider = go->AddComponent<test::FakeAdsProvider>();
        // Routes ad requests to the fake, which records each call as "method:placement" and lets a
        // test decide how a rewarded ad ends.
        m_ads->UseProvider(m_provider);
    }
    void TearDown() override {
        GameSettings::SetInstance(nullptr);
        Preferences::DeleteAll();
    }
    // Uses EXPECT because the fatal ASSERT macros need a function returning void. A template that
    // fails to parse therefore gives null, and the caller has to cope with it. The single frame
    // lets the new components start before the test touches them.
    GameObject* Build(const std::string& json) {
        auto tmpl = Template::FromText(json, "widget test");
        EXPECT_TRUE(tmpl);
        GameObject* root = tmpl ? m_world.Instantiate(*tmpl) : nullptr;
        test::StepFrames(m_world, 1);
        return root;
    }
    int Sent(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& e : m_analytics->PendingEvents()) n += e.name == name;
        return n;
    }

    // Members are destroyed in reverse order, so the world goes first, while the temporary
    // directory and the log capture still exist.
    LogCapture m_quiet;
    test::TempDir m_dir;
    World m_world;
    GameSettings* m_settings = nullptr;
    AnalyticsController* m_analytics = nullptr;
    GameManager* m_gm = nullptr;
    AdsManager* m_ads = nullptr;
    test::FakeAdsProvider* m_provider = nullptr;
};

// --- No-ads quests ------------------------------------------------------------------------------------

class QuestsTest : public WidgetsTest {
protected:
    // The base SetUp must come first, because the panel is built in its world and reads its
    // settings and progress. The hierarchy is put together as JSON: five rows of widgets, and five
    // quest entries that refer to those widgets by id.
    void SetUp() override {
        WidgetsTest::SetUp();
        // The index is the quest number. Quest 2 counts seconds, so its 600 appears as 10 minutes.
        const float targets[5] = {10, 30, 600, 15, 2};
        std::string rows, quests;
        // For i = 1 the row is "Row1" with the ids q1t, q1c, q1p and q1d, and the quest entry
        // refers to the same four. The leading comma is left out for the first element to keep the
        // JSON valid.
        for (int i = 0; i < 5; ++i) {
            std::string q = "q" + std::to_string(i);
            rows += std::string(i ? "," : "") + R"({ "name": "Row)" + std::to_string(i) + R"(", "children": [
                { "id": ")" + q + R"(t", "name": "Text", "components": [ { "type": "Text" } ] },
                { "id": ")" + q + R"(c", "name": "Caption", "components": [ { "type": "Text" } ] },
                { "id": ")" + q + R"(p", "name": "Progress" },
                { "id": ")" + q + R"(d", "name": "Done", "active": false } ] })";
            quests += std::string(i ? "," : "") + R"({ "questNumber": )" + std::to_string(i) + R"(, "progressText": {"ref": ")" +
                      q + R"(t"}, "captiontext": {"ref": ")" + q + R"(c"}, "progressObject": {"ref": ")" + q +
                      R"(p"}, "completeIcon": {"ref": ")" + q + R"(d"}, "targetValue": )" + std::to_string(targets[i]) + "}";
        }
        GameObject* root = Build(R"({ "name": "Quests", "components": [ { "type": "UIPanelNoAds", "container": {"ref": "c"},
            "questsPanel": {"ref": "rows"}, "txtAllCompleted": {"ref": "done"}, "allQuests": [ )" + quests + R"( ] } ],
            "children": [ { "id": "c", "name": "Container", "children": [ { "id": "rows", "name": "Rows", "children": [ )" +
                                 rows + R"( ] }, { "id": "done", "name": "AllDone", "active": false } ] } ] })");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null panel.
        ASSERT_NE(root, nullptr);
        m_panel = root->GetComponent<UIPanelNoAds>();
    }
    // Expects a quest number from 0 to 4, as does Done.
    std::string Text(int quest) { return m_panel->allQuests[static_cast<size_t>(quest)].progressText->GetText(); }
    bool Done(int quest) { return m_panel->allQuests[static_cast<size_t>(quest)].completeIcon->ActiveSelf(); }
    UIPanelNoAds* m_panel = nullptr;
};

TEST_F(QuestsTest, EachQuestShowsItsCounterClampedToItsTargetAndPlayTimeInRoundedMinutes) {
    struct Case {
        int quest;
        std::function<void()> set;
        const char* text;
        bool done;
    };
    // The cases share one panel and one set of preferences, so their order matters: quest 0 has to
    // be checked at 7 before 14 completes it, since a completed quest does not reopen.
    const Case cases[] = {
        {0, [] { Preferences::SetFloat("questWinWithoutFailed", 7); }, "7 / 10", false},
        {0, [] { Preferences::SetFloat("questWinWithoutFailed", 14); }, "10 / 10", true},
        {1, [this] { m_gm->UserProgress().SetLevelCurrent(12); }, "12 / 30", false},
        {3, [] { Preferences::SetFloat("questAdsWatched", 2.5f); }, "2.5 / 15", false},
        {4, [] { Preferences::SetFloat("questX5Reward", 2); }, "2 / 2", true},
    };
    for (const Case& c : cases) {
        c.set();
        m_panel->UpdateAllQuests();
        EXPECT_EQ(Text(c.quest), c.text) << c.quest;
        EXPECT_EQ(Done(c.quest), c.done) << c.quest;
    }
    // Play time: 89 s is 1 minute; 150 s is 2.5, which goes to the even 2.
    for (auto [seconds, text] : {std::pair{89.0f, "1 / 10"}, std::pair{150.0f, "2 / 10"}}) {
        // Moving the sync moment to now keeps time that has passed in the test run out of the
        // result, so the text depends on the stored seconds alone.
        m_panel->timeFromLastSync = Time::RealtimeSinceStartup();
        Preferences::SetFloat("questTotalPlaytime", seconds);
        m_panel->UpdateAllQuests();
        EXPECT_EQ(Text(2), text) << seconds;
    }
    EXPECT_EQ(m_panel->allQuests[0].captiontext->GetText(), "Win 10 levels in a row");
    EXPECT_EQ(m_panel->allQuests[2].captiontext->GetText(), "Play for 10 minutes") << "its target in whole minutes";
}

TEST_F(QuestsTest, ACompletedQuestStaysCompleteAndIsReportedOnce) {
    Preferences::SetFloat("questWinWithoutFailed", 10);
    m_panel->UpdateAllQuests();
    // The repeated refresh must not send the event again, hence the count of 1 below.
    m_panel->UpdateAllQuests();
    EXPECT_EQ(Sent("noads_quest_0"), 1);
    EXPECT_TRUE(m_panel->IsNewQuestsCompleted());
    Preferences::SetFloat("questWinWithoutFailed", 0);  // a fail restarts the streak
    m_panel->UpdateAllQuests();
    EXPECT_TRUE(Done(0));
    m_panel->Show();  // the player has seen it
    EXPECT_FALSE(m_panel->IsNewQuestsCompleted());
}

// Follows the completion state from 1, all quests done but not yet shown, to 2, shown to the
// player. The ads are off from state 1 on, while the event repeats until state 2 is reached.
TEST_F(QuestsTest, AllFiveSwitchTheBetweenLevelAdsOffAndTheCompletionIsShownOnce) {
    Preferences::SetFloat("questWinWithoutFailed", 10);
    m_gm->UserProgress().SetLevelCurrent(30);
    Preferences::SetFloat("questTotalPlaytime", 601);
    Preferences::SetFloat("questAdsWatched", 15);
    Preferences::SetFloat("questX5Reward", 2);
    m_panel->UpdateAllQuests();
    EXPECT_EQ(UIPanelNoAds::CompletedState(), 1);
    EXPECT_EQ(Sent("noads_allquests"), 1);
    // Called for its side effect: the query refreshes the quests itself, which raises the event
    // count from 1 to 2.
    m_panel->IsNewQuestsCompleted();
    EXPECT_EQ(Sent("noads_allquests"), 2) << "again at every refresh until shown";
    int done = 0;
    m_gm->UserProgress().SetLevelCurrent(31);
    m_ads->ShowAdsByNextButton("between_levels", [&] { ++done; });
    // The callback has to run even though no ad is shown, or the game would wait forever after the
    // next button.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(m_provider->calls.empty() || m_provider->Count("ShowInterstitialAd:between_levels") == 0);

    // The first Show after completion replaces the quest rows with the completion text and moves
    // the state from 1 to 2. Any later Show finds 2 and leaves the container inactive.
    m_panel->Show();
    EXPECT_EQ(UIPanelNoAds::CompletedState(), 2);
    EXPECT_TRUE(m_panel->txtAllCompleted->ActiveSelf());
    EXPECT_FALSE(m_panel->questsPanel->ActiveSelf());
    m_panel->Hide();
    m_panel->Show();
    EXPECT_FALSE(m_panel->container->ActiveSelf()) << "shown once: the panel stays closed";
    EXPECT_EQ(Sent("noads_allquests"), 2) << "none once the completion was shown";
}

TEST_F(QuestsTest, TheNoAdsButtonHidesForGoodOnceTheCompletionWasShown) {
    GameObject* root = Build(R"({ "name": "NoAdsButton", "components": [ { "type": "UIButtonNoAds" } ],
        "children": [ { "name": "Button", "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })");
    auto* button = root->GetComponent<UIButtonNoAds>();
    button->UpdateButton();
    EXPECT_TRUE(root->ActiveSelf());
    // Stores directly the value that the panel reaches after showing the completion.
    Preferences::SetInt("questsCompletedAll", 2);
    button->UpdateButton();
    EXPECT_FALSE(root->ActiveSelf());
}

// --- Reward bubble -----------------------------------------------------------------------------------

class BubbleTest : public WidgetsTest {
protected:
    // The area is 800 by 1000, the size the path test expects back from AreaCorners. The order of
    // the types matters: index 0 is the X2 view and index 1 the skip view.
    void SetUp() override {
        WidgetsTest::SetUp();
        GameObject* root = Build(R"({ "name": "BubbleArea", "rect": { "sizeDelta": [800, 1000] },
            "components": [ { "type": "UIAdsBubble", "bubble": {"ref": "b"}, "types": [ { "View": {"ref": "x2"} }, { "View": {"ref": "skip"} } ] } ],
            "children": [ { "id": "b", "name": "Bubble", "rect": { "sizeDelta": [100, 100] }, "components": [ { "type": "Image" }, { "type": "Button" } ],
              "children": [ { "id": "x2", "name": "X2" }, { "id": "skip", "name": "Skip" } ] } ] })");
        m_bubble = root->GetComponent<UIAdsBubble>();
    }
    // Not a pure query: it changes the level, and a successful show stores that level, which
    // affects the following calls.
    bool ShownOn(int level) {
        m_gm->UserProgress().SetLevelCurrent(level);
        m_bubble->Init();
        return m_bubble->state == UIAdsBubble::State::Visible;
    }
    UIAdsBubble* m_bubble = nullptr;
};

// Traces the gaps on one running state. After the show on 12, level 13 is one level away and
// blocked, and 14 is two away and allowed. After a click on 20, levels 21 and 22 are blocked and
// 24, four away, is allowed. With the click at 40, level 26 gives a negative distance, which does
// not count as recent.
TEST_F(BubbleTest, ShownAtMostOnceEveryFewLevelsAndNeverTooEarly) {
    EXPECT_FALSE(ShownOn(0)) << "with coin counting, never on level 0";
    EXPECT_TRUE(ShownOn(12));
    EXPECT_EQ(Preferences::GetInt("lastBubbleLevelShow"), 12);
    EXPECT_FALSE(ShownOn(13)) << "one level after a show";
    EXPECT_TRUE(ShownOn(14));
    Preferences::SetInt("lastBubbleLevelClick", 20);
    EXPECT_FALSE(ShownOn(21));
    EXPECT_FALSE(ShownOn(22)) << "two levels after a paid bubble";
    EXPECT_TRUE(ShownOn(24));
    Preferences::SetInt("lastBubbleLevelClick", 40);
    EXPECT_TRUE(ShownOn(26)) << "a click stored above the level (progress reset) does not block";
    EXPECT_EQ(Preferences::GetInt("lastBubbleLevelClick"), 40);

    m_settings->MoneyCounting = false;
    // Clears the show and click levels stored above, so that only the minimum level decides the
    // next two checks.
    Preferences::DeleteAll();
    EXPECT_FALSE(ShownOn(4)) << "without coin counting, never before level 5";
    EXPECT_TRUE(ShownOn(5));
    EXPECT_EQ(m_bubble->currentBubble, 1);

    // Level 8 passes the level rules, so the missing ad is the only thing holding the bubble back.
    // Once one is ready, a single frame is enough, without another Init.
    m_provider->rewardReady = false;
    Preferences::DeleteAll();
    EXPECT_FALSE(ShownOn(8));
    EXPECT_EQ(m_bubble->state, UIAdsBubble::State::WaitAds);
    m_provider->rewardReady = true;
    test::StepFrames(m_world, 1);
    EXPECT_EQ(m_bubble->state, UIAdsBubble::State::Visible) << "shown once an ad is ready";
}

TEST_F(BubbleTest, AFailedAdPutsTheBubbleBackInMotionAndStoresNothing) {
    ASSERT_TRUE(ShownOn(12));
    m_bubble->OnClickBubble();
    EXPECT_EQ(m_bubble->state, UIAdsBubble::State::Stopped);
    m_provider->ClosedReward(false);
    EXPECT_EQ(m_bubble->state, UIAdsBubble::State::Visible);
    // The default of -10 is no real level, so getting it back proves that the key was never
    // written. The successful ad below stores the current level, 12.
    EXPECT_EQ(Preferences::GetInt("lastBubbleLevelClick", -10), -10);
    m_bubble->OnClickBubble();
    m_provider->ClosedReward(true);
    EXPECT_EQ(Preferences::GetInt("lastBubbleLevelClick", -10), 12);
}

TEST_F(BubbleTest, ThePingPongPathStaysOnTheEdgesOfItsRectangle) {
    ASSERT_TRUE(ShownOn(12));
    Vec2 min, max;
    m_bubble->AreaCorners(min, max);
    ASSERT_FLOAT_EQ(max.x - min.x, 800);
    ASSERT_FLOAT_EQ(max.y - min.y, 1000);
    // From the middle of the bottom edge, having come down onto it: every bounce reaches another edge.
    UIAdsBubble::MovePoint p;
    p.point = {(min.x + max.x) * 0.5f, min.y};
    // The direction is the one of arrival, pointing down into the bottom edge. If the bounce
    // mirrors it to (0.3, 1), the 1000 units up to the top take 300 sideways, less than the 400 to
    // the right edge, so the top is reached first.
    p.direction = {0.3f, -1.0f};
    // Each step starts from the previous result, so an error that builds up over the bounces would
    // show. The tolerance of 0.01 allows for float rounding.
    for (int i = 0; i < 50; ++i) {
        UIAdsBubble::MovePoint n = m_bubble->getNextPoint(p);
        bool onEdge = std::abs(n.point.x - min.x) < 0.01f || std::abs(n.point.x - max.x) < 0.01f ||
                      std::abs(n.point.y - min.y) < 0.01f || std::abs(n.point.y - max.y) < 0.01f;
        EXPECT_TRUE(onEdge) << n.point.x << ", " << n.point.y;
        EXPECT_NE(n.side, p.side) << "a bounce leaves the side it hit";
        p = n;
    }
    Vec2 hit;
    // The first two points are the segment, followed by the origin and direction of the ray. From
    // (5,5) the ray up never meets the segment on the x axis, while the ray down meets it at
    // (5,0). The direction counts, so a crossing behind the origin is no hit.
    EXPECT_FALSE(UIAdsBubble::RayHitsSegment({0, 0}, {10, 0}, {5, 5}, {0, 1}, hit)) << "away from the segment";
    EXPECT_TRUE(UIAdsBubble::RayHitsSegment({0, 0}, {10, 0}, {5, 5}, {0, -1}, hit));
    EXPECT_FLOAT_EQ(hit.x, 5);
    EXPECT_FLOAT_EQ(hit.y, 0);
}

// --- Skip button -------------------------------------------------------------------------------------

TEST_F(WidgetsTest, AFailedSkipAdLeavesNoSkipFlagForTheNextInterstitial) {
    GameObject* root = Build(R"({ "name": "btnHint", "components": [ { "type": "UIButtonHint" } ],
        "children": [ { "name": "Button", "components": [ { "type": "Image" }, { "type": "Button" } ] } ] })");
    test::StepFrames(m_world, 1);
    auto* hint = root->GetComponent<UIButtonHint>();
    hint->ShowRewardVideo();
    // The flag is set when the ad is requested, before its outcome is known, so a failed ad has to
    // clear it again.
    EXPECT_TRUE(m_ads->AfterRewardBySkipButton) << "set before the ad runs";
    EXPECT_EQ(m_provider->Count("ShowRewardAd:game_level"), 1);
    m_provider->ClosedReward(false);
    EXPECT_FALSE(m_ads->AfterRewardBySkipButton);
    int done = 0;
    // If the flag were still set, the manager would drop this request and the fake would record no
    // call.
    m_ads->ShowInterstitialAd("game_over_counter_end", [&] { ++done; }, false);
    EXPECT_EQ(m_provider->Count("ShowInterstitialAd:game_over_counter_end"), 1) << "the next interstitial is not dropped";
}

}  // namespace
}  // namespace tp
