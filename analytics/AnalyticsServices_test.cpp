// The start-up of the outside services (Firebase's bounded wait for the attribution, DevToDev's
// modes), the attribution controller's milestones and attribution, achievements, and the small
// A/B pieces beside the test manager.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "analytics/AB_TestLabel.h"
#include "analytics/ABTesting.h"
#include "analytics/AchievementManager.h"
#include "analytics/AdjustAnalyticsController.h"
#include "analytics/AnalyticsTestFixture.h"
#include "analytics/Dev2DevAnalyticsProvider.h"
#include "analytics/DevToDevInitializer.h"
#include "analytics/FirebaseInitializer.h"
#include "core/GameManager.h"
#include "platform/services/Adjust.h"
#include "platform/services/DevToDev.h"
#include "platform/ui/Text.h"

namespace tp {
namespace {

using Lines = std::vector<std::string>;

sdk::AdjustAttribution Attribution(const char* campaign) {
    sdk::AdjustAttribution a;
    a.adgroup = "Group_A";
    a.campaign = campaign;
    a.creative = "video_15s";
    a.adid = "5e1f8c2a90b34d7e8f00aa11bb22cc33";
    a.network = "TikTok";
    return a;
}

class ServicesTest : public test::AnalyticsFixture {
protected:
    // Must run before Boot, so that the settings are there when the services start. Each
    // milestone's token is built from its short name, lv10 giving tok_lv10, which lets a test read
    // the milestone off Adjust's record.
    void Adjust(const char* token) {
        Analytics().enableAdjust = true;
        Analytics().ADJUST_APP_TOKEN = token;
        for (const char* m : {"lv1", "lv10", "rw1", "rw5", "rw25", "rew", "int", "int1", "int25", "video5", "video25"})
            Analytics().ADJUST_EVENT_TOKENS[m] = std::string("tok_") + m;
    }
    /// The managers the services lean on, then the services and the bus, as the loader orders them.
    void Boot(bool adjustController) {
        Analytics().enableFirebase = true;
        NewWorld();
        m_world->CreateObject("AdsManager")->AddComponent<AdsManager>();
        // Left out, there is no attribution service at all, and Firebase has nothing to wait for;
        // that differs from a controller without a token, which is waited for in vain.
        if (adjustController) m_world->CreateObject("Adjust")->AddComponent<AdjustAnalyticsController>();
        m_world->CreateObject("Firebase")->AddComponent<FirebaseInitializer>();
        m_world->CreateObject("GameManager")->AddComponent<GameManager>();
        AddController();
    }
    static FirebaseInitializer* Firebase() { return FirebaseInitializer::Instance(); }
    static AdjustAnalyticsController* Controller() { return AdjustAnalyticsController::Instance(); }
};

TEST_F(ServicesTest, FirebaseWaitsForTheAttributionAtMostSixSeconds) {
    struct Case {
        const char* name;
        bool adjust;
        const char* token;
        double attributionAt;  // seconds; < 0: none comes
        double readyAfter, readyBy;
        bool attributionProps;
    };
    // Firebase starts as soon as the attribution service is ready, and without it after six
    // seconds. With a token the service counts as ready at an attribution or after five seconds,
    // so the six seconds are used up only where the token is missing.
    const Case cases[] = {
        {"no attribution service", false, "", -1, 0.0, 0.1, false},
        {"an attribution service without its token", true, "", -1, 5.9, 6.2, false},
        {"the attribution arrives after a second", true, "app-token", 1.0, 0.9, 1.2, true},
        {"the attribution service counts as ready after five seconds", true, "app-token", -1, 4.9, 5.2, false},
    };
    for (const Case& c : cases) {
        Analytics() = AnalyticsSettings{};
        if (c.adjust) Adjust(c.token);
        LogCapture cap;
        Boot(c.adjust);
        double ready = -1;
        bool delivered = false;
        // Seven seconds, 420 frames, go past the latest bound of 6.2. If Firebase never gets
        // ready, ready stays -1 and falls below even the lower bound of 0.
        for (int frame = 0; frame < 7 * 60 && ready < 0; ++frame) {
            double now = frame / 60.0;
            if (!delivered && c.attributionAt >= 0 && now >= c.attributionAt) {
                sdk::Adjust::DeliverAttributionForTesting(Attribution("Summer_Sale_2023"));
                delivered = true;
            }
            Frames(1);
            if (Firebase()->IsInitialized()) ready = now;
        }
        EXPECT_GE(ready, c.readyAfter) << c.name;
        EXPECT_LE(ready, c.readyBy) << c.name;
        Lines props = Sent("Firebase");
        bool hasCampaign = std::count(props.begin(), props.end(), "Firebase:SetUserProperty:adjust_campaign") == 1;
        EXPECT_EQ(hasCampaign, c.attributionProps) << c.name;
        // The day count is sent in every case: a missing attribution costs only the attribution's
        // own properties.
        EXPECT_EQ(Params(Find("Firebase", "play_day_count")), Lines{"value=1"}) << c.name;
        if (c.adjust && !*c.token) { EXPECT_TRUE(cap.Contains(LogLevel::Error, "ADJUST CONTROLLER: App Token is empty!")); }
        if (c.attributionProps) {
            EXPECT_EQ(Params(Find("Firebase", "adjust_campaign")), Lines{"value=summer_sale_2023"}) << "lower-cased";
            for (const auto& l : cap.Lines()) EXPECT_EQ(l.text.find("8c2a90b3"), std::string::npos) << "no id in the log: " << l.text;
        }
    }
}

TEST_F(ServicesTest, FirebaseUserPropertyValuesAreCutToThirtySixLowerCaseCharacters) {
    struct Case {
        std::optional<std::string> in;
        std::optional<std::string> out;
    };
    // Values up to 36 characters are only lower-cased, as summer_sale_2023 keeps its full year in
    // the test above. Longer ones go through the shortening rules: in the fifth case 46 characters
    // lose their id in parentheses, tiktok becomes tt, tier1 becomes t1 and 2023 becomes 23, which
    // leaves 17. What is still too long is cut at 36; an id that starts the value stays.
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"Short_Campaign", "short_campaign"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "abcdefghijklmnopqrstuvwxyz0123456789"},  // exactly 36: only lower-cased
        {"Kandel_GP_TikTok_tier1_2023_summer (120212345)", "r_tt_t1_23_summer"},           // the rules, then the id goes
        {"__tid_Zorvi_2022_spring_gp_campaign_for_the_whole_year", "_zrv_22_spring_campaign_for_the_whol"},  // two "_" go
        {"campaign with blanks and no parenthesis at all here", "campaign with blanks and no parenthe"},
        {"(120212345678901234567890) starts with its id and nothing else", "(120212345678901234567890) starts wi"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirebaseInitializer::TrimForFirebaseLimit(c.in), c.out) << c.in.value_or("<none>");
        if (c.out) { EXPECT_LE(c.out->size(), FirebaseInitializer::USER_PROPERTY_LIMIT); }
    }
}

TEST_F(ServicesTest, DevToDevStartsPlainlyOrWithAbTestsOrNotAtAll) {
    struct Case {
        const char* name;
        bool enabled;
        const char* key;
        bool ab;
        bool receivedAtOnce;
        bool initialized;
    };
    // Where DevToDev does not start, the configuration counts as received at once, whatever the
    // A/B switch says, so nobody waits for it. Only the A/B start leaves the flag open until an
    // answer comes.
    const Case cases[] = {
        {"switched off", false, "d2d-key", true, true, false},
        {"no key", true, "", true, true, false},
        {"plain", true, "d2d-key", false, true, true},
        {"with A/B tests", true, "d2d-key", true, false, true},
    };
    for (const Case& c : cases) {
        // Without this, later cases would not report the tutorial start again, because that report
        // is remembered in the preferences.
        Preferences::DeleteAll();
        Analytics() = AnalyticsSettings{};
        Analytics().enableDevToDev = c.enabled;
        Analytics().DevToDev_App_ID_Android = c.key;
        Analytics().enableDevToDevRemoteConfig = c.ab;
        NewWorld();
        auto* d2d = m_world->CreateObject("DevToDev")->AddComponent<DevToDevInitializer>();
        AnalyticsController* ac = AddController();
        m_world->Step(1.0 / 60.0);
        EXPECT_EQ(d2d->IsRemoteConfigReceived(), c.receivedAtOnce) << c.name;
        LogCapture cap;
        Frames(4);
        EXPECT_EQ(d2d->IsInitialized(), c.initialized) << c.name;
        EXPECT_TRUE(d2d->IsRemoteConfigReceived()) << c.name << ": the answer (a failed one: no file) came";
        if (!c.initialized) continue;
        EXPECT_EQ(Params(Find("DevToDev", "tutorial")), Lines{"step=-1"}) << c.name;
        EXPECT_EQ(Params(FindCall("DevToDev", "SetUserId")), Lines{"user_id=" + ac->UserProfileID()}) << c.name;
        std::string ids = ac->UserId(AnalyticsController::UserIdType::D2DId);
        ASSERT_NE(ids.find(" : "), std::string::npos) << ids;
        EXPECT_GT(ids.size(), 10u) << "both ids came: " << ids;
        for (const auto& l : cap.Lines()) EXPECT_EQ(l.text.find(Dev2DevAnalyticsProvider::_deviceId.value_or("?")), std::string::npos) << l.text;
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "ADVID: D2DIdListener Device is "));
    }
    // The tutorial start is reported once per install.
    NewWorld();
    // Preferences and settings are those the last case left, with the tutorial start already
    // noted, so this second run starts DevToDev and reports no step.
    m_world->CreateObject("DevToDev")->AddComponent<DevToDevInitializer>();
    AddController();
    Frames(4);
    EXPECT_TRUE(DevToDevInitializer::Instance()->IsInitialized());
    EXPECT_EQ(Find("DevToDev", "tutorial"), nullptr);
}

TEST_F(ServicesTest, DevToDevSilentReleasesTheStartAfterSixSeconds) {
    Analytics().enableDevToDev = Analytics().enableDevToDevRemoteConfig = true;
    Analytics().DevToDev_App_ID_Android = "d2d-key";
    NewWorld();
    // Held before the component exists, so that no answer can come and only the time-out is left.
    // IsRemoteConfigReceived then turns true with nothing received: it tells waiting code to go
    // on, not that there are values.
    sdk::DTDAnalytics::HoldRemoteConfigForTesting(true);
    auto* d2d = m_world->CreateObject("DevToDev")->AddComponent<DevToDevInitializer>();
    test::StepSeconds(*m_world, 5.9);
    EXPECT_FALSE(d2d->IsRemoteConfigReceived());
    test::StepSeconds(*m_world, 0.2);
    EXPECT_TRUE(d2d->IsRemoteConfigReceived());
}

TEST_F(ServicesTest, TheAttributionControllerSendsEachMilestoneExactlyWhenItsCounterReachesIt) {
    struct Case {
        const char* name;
        int rewards, inters, videos;  // stored counters
        const char* what;             // "reward", "failed", "inter" or a level number
        Lines tokens;
        int rewardsAfter, intersAfter, videosAfter;
    };
    // A milestone fires when a counter equals it after the ad: 4 rewards become 5 and send rw5,
    // while 30 ads become 31 and send nothing for the ads, although 25 is passed. The videos
    // counter takes rewarded videos and interstitials together, so one ad can reach two milestones
    // at once. A video without its reward moves no counter.
    const Case cases[] = {
        {"the 5th rewarded video, also the 5th ad", 4, 0, 4, "reward", {"tok_rew", "tok_rw5", "tok_video5"}, 5, 0, 5},
        {"the 5th rewarded video, the 8th ad", 4, 3, 7, "reward", {"tok_rew", "tok_rw5"}, 5, 3, 8},
        {"a rewarded video without its reward", 4, 0, 4, "failed", {}, 4, 0, 4},
        {"the 25th interstitial, the 25th ad", 0, 24, 24, "inter", {"tok_int", "tok_int25", "tok_video25"}, 0, 25, 25},
        {"the 25th interstitial, the 31st ad", 6, 24, 30, "inter", {"tok_int", "tok_int25"}, 6, 25, 31},
        {"past the last milestone", 60, 60, 120, "inter", {"tok_int"}, 60, 61, 121},
        {"level 10", 0, 0, 0, "10", {"tok_lv10"}, 0, 0, 0},
        {"level 11", 0, 0, 0, "11", {}, 0, 0, 0},
    };
    Adjust("app-token");
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        Preferences::SetInt("adjust_rw", c.rewards);
        Preferences::SetInt("mv_inter_count", c.inters);
        Preferences::SetInt("mv_video_count", c.videos);
        Boot(true);
        // Unshortened, this wait would hold Firebase back for about five seconds, as the
        // attribution test measures; 0.05 seconds fit into the ten frames.
        AnalyticsController::Instance()->WAIT_ADJUST_INIT_TIME = 0.05f;
        Frames(10);  // Adjust started, Firebase ready
        ASSERT_TRUE(Firebase()->IsInitialized()) << c.name;
        sdk::ServiceLog::ClearMemory();
        AdsManager* ads = AdsManager::Instance();
        std::string what = c.what;
        if (what == "reward") ads->OnRewardWatchedEvent.Invoke(true);
        else if (what == "failed") ads->OnRewardWatchedEvent.Invoke(false);
        else if (what == "inter") ads->OnInterstitialDisplayedEvent.Invoke();
        else GameManager::Instance()->OnCompleteLevelEvent.Invoke(std::stoi(what));
        // No frame passes between the event and this loop, so the milestones must go straight to
        // the services and not through the bus's queue. Firebase gets the short names; the prefix
        // is added to compare both with one list.
        Lines tokens, firebase;
        for (const auto& r : sdk::ServiceLog::Records()) {
            if (r.service == "Adjust") tokens.push_back(r.name);
            if (r.service == "Firebase") firebase.push_back("tok_" + r.name);
        }
        EXPECT_EQ(tokens, c.tokens) << c.name;
        EXPECT_EQ(firebase, c.tokens) << c.name << ": the same milestones under their short names";
        m_world->Pause(1.0);  // the counters are stored when the game goes to the background
        EXPECT_EQ(Preferences::GetInt("adjust_rw", -1), c.rewardsAfter) << c.name;
        EXPECT_EQ(Preferences::GetInt("mv_inter_count", -1), c.intersAfter) << c.name;
        EXPECT_EQ(Preferences::GetInt("mv_video_count", -1), c.videosAfter) << c.name;
    }
}

TEST_F(ServicesTest, AnAttributionFromTheServicesThreadIsHandledOnTheMainThreadAndTheLatestStands) {
    Adjust("app-token");
    Boot(true);
    Frames(2);
    // Two frames are too few for the five-second fallback, so the service is not ready yet and its
    // readiness further down must come from the attribution.
    EXPECT_FALSE(Controller()->IsInitialized());
    sdk::Adjust::DeliverAttributionForTesting(Attribution("first"));
    // Ending the first callback before the second is made fixes their order; run side by side,
    // either campaign could be the last and the result would vary.
    sdk::ServiceWorkers::WaitAll();  // one callback after the other, as the service makes them
    sdk::Adjust::DeliverAttributionForTesting(Attribution("second"));
    Frames(4);
    ASSERT_TRUE(Controller()->IsInitialized()) << "an attribution makes the service ready before its five seconds";
    ASSERT_TRUE(Firebase()->IsInitialized()) << "and Firebase no longer waits";
    const auto* attrs = Controller()->GetPlayerAttributes();
    ASSERT_NE(attrs, nullptr);
    Lines got;
    for (const auto& [k, v] : *attrs) got.push_back(k + "=" + v.value_or("<none>"));
    // The attributes keep their upper case, as in Group_A and TikTok; the lower-casing belongs to
    // Firebase's user properties.
    EXPECT_EQ(got, (Lines{"adjust_adgroup=Group_A", "adjust_campaign=second", "adjust_creative=video_15s",
                          "adjust_adid=5e1f8c2a90b34d7e8f00aa11bb22cc33", "adjust_network=TikTok"}));

    LogCapture cap;
    sdk::Adjust::DeliverAttributionForTesting(std::nullopt);
    Frames(2);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "ADJUST CONTROLLER: attribution is null!"));
    EXPECT_EQ(Params(Find("Firebase", "adjust_original_request")), Lines{"original_request=Attributes error!"});

    Controller()->SendOriginalAttributesToFirebase(Attribution("third"));
    Frames(1);
    // The log still holds the report with the error text under the same name, so the loop runs to
    // the end and keeps the last match.
    const sdk::ServiceRecord* report = nullptr;
    for (const auto& r : sdk::ServiceLog::Records())
        if (r.name == "adjust_original_request") report = &r;
    // The report lists all eleven fields in a fixed order, unset ones with an empty value, and
    // carries the full id, whereas the log line below shows only the id's first four characters.
    EXPECT_EQ(Params(report), Lines{"original_request=adgroup:Group_A;adid:5e1f8c2a90b34d7e8f00aa11bb22cc33;campaign:third;"
                                    "clicklabel:;costamount:;costcurrency:;costtype:;creative:video_15s;network:TikTok;"
                                    "trackername:;trackertoken:"});
    EXPECT_TRUE(cap.Contains("ADJUST ATTRIBUTES: adgroup:Group_A;adid:5e1f...;campaign:third")) << cap.Joined();
}

TEST_F(ServicesTest, AchievementsCountTheAdsSeenAndReportTheirMilestonesUpToAHundred) {
    struct Case {
        int stored;
        const char* what;  // "reward", "failed", "inter"
        int after;
        const char* event;  // "" when none
        bool listening;     // still counting afterwards
    };
    // An event goes out only when the new count is a milestone: 9 to 10 sends video_10, 10 to 11
    // nothing. Reaching 100 ends the counting for this run; a start with 100 stored counts again,
    // to 101 and on, and a start with 101 does not count at all.
    const Case cases[] = {
        {-1, "reward", 1, "video_1", true},  // a first install
        {-1, "failed", 0, "", true},
        {9, "inter", 10, "video_10", true},
        {10, "inter", 11, "", true},
        {99, "reward", 100, "video_100", false},
        {100, "inter", 101, "", true},  // at 100 it still listens in the next run, without events
        {101, "inter", 101, "", false},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        if (c.stored >= 0) Preferences::SetInt("achievement_video_50", c.stored);
        NewWorld();
        m_world->CreateObject("AdsManager")->AddComponent<AdsManager>();
        AnalyticsController* ac = AddController();
        m_world->CreateObject("AchievementManager")->AddComponent<AchievementManager>();
        AdsManager* ads = AdsManager::Instance();
        std::string what = c.what;
        if (what == "inter") ads->OnInterstitialDisplayedEvent.Invoke();
        else ads->OnRewardWatchedEvent.Invoke(what == "reward");
        // The count is stored with each ad, without waiting for a pause as the attribution
        // controller does. On a first install even a failed video leaves a stored 0, which the
        // default -1 tells apart from no entry.
        EXPECT_EQ(Preferences::GetInt("achievement_video_50", -1), c.after) << c.stored << " " << c.what;
        Lines queued;
        for (const auto& e : ac->PendingEvents()) queued.push_back(e.name);
        EXPECT_EQ(queued, *c.event ? Lines{c.event} : Lines{}) << c.stored << " " << c.what;
        // A second ad shows whether the manager still listens: after 99 and a reward, the count
        // stays at 100.
        ads->OnInterstitialDisplayedEvent.Invoke();
        EXPECT_EQ(Preferences::GetInt("achievement_video_50", -1), c.after + (c.listening ? 1 : 0)) << c.stored << " " << c.what;
    }
}

TEST_F(ServicesTest, TheGroupLabelShowsTheGroupInDevelopmentBuildsAndGoesAwayInReleaseBuilds) {
    for (bool development : {true, false}) {
        Application::Facts().developmentBuild = development;
        NewWorld();
        GameObject* go = m_world->CreateObject("abLabel");
        // Inactive while it is put together, so both components start on SetActive(true), with the
        // text already in place for the label to fill.
        go->SetActive(false);
        auto* text = go->AddComponent<ui::Text>();
        go->AddComponent<AB_TestLabel>();
        go->SetActive(true);
        m_world->Step(1.0 / 60.0);
        if (development) {
            EXPECT_EQ(text->GetText(), "Group: control");
        } else {
            // The object is gone here, and text with it, so this branch looks it up by name and
            // leaves the pointer alone.
            EXPECT_EQ(m_world->Find("abLabel"), nullptr);
        }
    }
    Application::Facts().developmentBuild = false;
}

TEST_F(ServicesTest, TheLocalAbGroupIsReadByNameOrDrawnOnceAndSwitchesWithoutBeingStored) {
    struct Case {
        const char* stored;  // nullptr: none stored
        ABTesting::eABGroup group;
        const char* mode;
    };
    // A stored entry is not replaced by a draw: an unknown name such as Group9 gives None and no
    // mode, rather than a new group.
    const Case cases[] = {
        {"Group2", ABTesting::eABGroup::Group2, "CASFastestMode"},
        {"Group1", ABTesting::eABGroup::Group1, "CASOptimaModel"},
        {"", ABTesting::eABGroup::None, ""},
        {"Group9", ABTesting::eABGroup::None, ""},
    };
    for (const Case& c : cases) {
        Preferences::DeleteAll();
        Preferences::SetString("ab_test_group", c.stored);
        ABTesting t;
        t.CreateGroup();
        EXPECT_EQ(t.ABGroup(), c.group) << c.stored;
        EXPECT_EQ(t.GetABGroup(), c.mode) << c.stored;
    }
    // With nothing stored, CreateGroup draws one of the two groups and stores its name. The draw
    // cannot be predicted, so the checks compare against whatever was stored.
    Preferences::DeleteAll();
    ABTesting drawn;
    drawn.CreateGroup();
    ASSERT_NE(drawn.ABGroup(), ABTesting::eABGroup::None);
    std::string stored = Preferences::GetString("ab_test_group");
    EXPECT_EQ(stored, ABTesting::GroupName(drawn.ABGroup()));
    // Switching changes this object only; a new one would read the drawn group again.
    drawn.SwitchABGroup();
    EXPECT_NE(ABTesting::GroupName(drawn.ABGroup()), stored);
    drawn.SwitchABGroup();
    EXPECT_EQ(ABTesting::GroupName(drawn.ABGroup()), stored) << "two groups: the second switch comes back";
    EXPECT_EQ(Preferences::GetString("ab_test_group"), stored) << "a switch is not stored";
    ABTesting::Reset();
    EXPECT_FALSE(Preferences::HasKey("ab_test_group"));
}

}  // namespace
}  // namespace tp
