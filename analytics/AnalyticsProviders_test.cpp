// What each outside service receives of each event: the seven adapters over the services' stand-ins,
// as the shipped game routes them, with their filters, renames and failures.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "analytics/AdjustAnalyticsController.h"
#include "analytics/AdjustAnalyticsProvider.h"
#include "analytics/AnalyticsTestFixture.h"
#include "analytics/ByteBrewAnalyticsProvider.h"
#include "analytics/DevToDevInitializer.h"
#include "analytics/FirebaseInitializer.h"
#include "core/GameManager.h"
#include "platform/services/AppsFlyer.h"
#include "platform/services/ByteBrew.h"

namespace tp {
namespace {

using Lines = std::vector<std::string>;

// Tests go through the bus itself: AllServices starts a game with all seven adapters ready, and
// Deliver sends one event and returns what the services logged. Records must be read before the
// next Deliver, which clears the log.
class ProvidersTest : public test::AnalyticsFixture {
protected:
    /// Every service switched on, with keys, each started as the game starts it, all ready.
    AnalyticsController* AllServices(const std::string& publisher = "TEV") {
        m_settings->PublishID = publisher;
        AnalyticsSettings& a = Analytics();
        a.enableFacebook = a.enableFirebase = a.enableAppsFlyer = a.enableByteBrew = a.enableAdjust = a.enableDevToDev =
            a.enableTenjin = true;
        a.ADJUST_APP_TOKEN = "app-token";
        a.DevToDev_App_ID_Android = "d2d-key";
        a.TENJIN_SDK_KEY = "tenjin-key";
        // A token for every name the Adjust adapter knows, built from that name, so an expected
        // line shows which event arrived: ad_provider_init_start is received as
        // tok_ad_provider_init_start.
        for (const std::string& name : AdjustAnalyticsProvider::EventNames()) a.ADJUST_EVENT_TOKENS[name] = "tok_" + name;
        NewWorld();
        m_world->CreateObject("AppsFlyerObject")->AddComponent<sdk::AppsFlyerSdkScript>();
        m_world->CreateObject("Adjust")->AddComponent<AdjustAnalyticsController>();
        m_world->CreateObject("Firebase")->AddComponent<FirebaseInitializer>();
        m_world->CreateObject("DevToDev")->AddComponent<DevToDevInitializer>();
        m_world->CreateObject("GameManager")->AddComponent<GameManager>();
        AnalyticsController* ac = AddController();
        // Shortened to fit the ten frames below, which cover about 0.17 seconds at sixty frames a
        // second; unshortened, the adapters would not all be ready by then.
        ac->WAIT_ADJUST_INIT_TIME = 0.05f;
        sdk::ByteBrew::InitializeByteBrew();
        Frames(10);
        // An adapter that is not ready keeps its events in its buffer, and a case would then fail
        // only for a missing line.
        for (const auto& p : ac->Providers()) EXPECT_TRUE(p->IsInitialized()) << p->ClassName();
        EXPECT_EQ(ac->Providers().size(), 7u);
        sdk::ServiceLog::ClearMemory();
        return ac;
    }
    /// What the services received of one event.
    Lines Deliver(AnalyticsController* ac, const std::string& event, const std::vector<std::string>* values) {
        sdk::ServiceLog::ClearMemory();
        // A null pointer for the values selects the plain event, sent by name; otherwise the list
        // goes out as a typed event whose values are matched to names by position.
        if (values) ac->SendEventParams(event, *values);
        else ac->SendEvent(event);
        // The calls above only queue the event; the bus hands its queue to the adapters in this
        // frame, so the log is read after it.
        Frames(1);
        return Sent();
    }
};

// Values of one typed event, in the sender's name order. The first is the level; a shorter list is
// accepted too, as tests below send only a level and one more value.
const std::vector<std::string> kLevel = {"3", "Valves", "False", "True", "False", "valves_2", "0"};
const std::vector<std::string> kFunnel = {"3", "Valves", "False", "True", "False", "Complete", "3", "41", "valves_2", "0"};
// The amount is at index 4 and no currency is listed: the USD the services report comes from the
// adapters.
const std::vector<std::string> kRevenue = {"max", "AppLovin", "unit7", "INTER", "0.5", "0.0005", "exact", "between_levels", "4"};
// Unlike kRevenue, this list carries its currency and has the level before the placement. The ad
// format is at index 3, where a later test puts other formats.
const std::vector<std::string> kImpression = {"Applovin", "net", "unit7", "INTER", "USD", "0.5", "0.0005", "exact", "4", "between_levels"};
const std::vector<std::string> kAppOpen = {"google", "google", "app_open", "0.01", "EUR", "PRECISE", "2", "app_open"};

TEST_F(ProvidersTest, EachServiceReceivesWhatItsAdapterPassesOn) {
    struct Case {
        const char* event;
        const std::vector<std::string>* values;
        // Compared whole and in order, one line per call, so a service that is not listed must
        // have received nothing.
        Lines received;
    };
    // Named locals because the cases keep only pointers to the lists; these must live until the
    // loop has run.
    const std::vector<std::string> stars = {"4"}, progress = {"5"}, adj = {"0.2", "AppLovin", "unit7", "between_levels"},
                                   mrec = {"Applovin", "net", "0.1", "exact", "3", "mrec"}, request = {"Attributes error!"};
    // Every plain event here reaches Firebase and ByteBrew; the other services filter by name.
    // level_finish_15, for example, is kept from Facebook and Tenjin although video_5 reaches
    // both. Typed events may change name on the way: ad_revenue becomes fb_mobile_purchase at
    // Facebook, and ad_impression_app_open becomes ad_impression at Firebase.
    const Case cases[] = {
        {"video_5", nullptr,
         {"Facebook:LogAppEvent:video_5", "Firebase:LogEvent:video_5", "ByteBrew:NewCustomEvent:video_5", "Tenjin:SendEvent:video_5"}},
        {"ad_provider_init_start", nullptr,
         {"Facebook:LogAppEvent:ad_provider_init_start", "Firebase:LogEvent:ad_provider_init_start",
          "ByteBrew:NewCustomEvent:ad_provider_init_start", "Adjust:TrackEvent:tok_ad_provider_init_start"}},
        {"level_finish_15", nullptr, {"Firebase:LogEvent:level_finish_15", "ByteBrew:NewCustomEvent:level_finish_15"}},
        {"noads_quest_2", nullptr, {"Firebase:LogEvent:noads_quest_2", "ByteBrew:NewCustomEvent:noads_quest_2"}},
        {"af_inters_ad_eligible", nullptr,
         {"Firebase:LogEvent:af_inters_ad_eligible", "AppsFlyer:SendEvent:af_inters_ad_eligible",
          "ByteBrew:NewCustomEvent:af_inters_ad_eligible"}},
        {"adj_inters_ad_eligible", nullptr,
         {"Firebase:LogEvent:adj_inters_ad_eligible", "ByteBrew:NewCustomEvent:adj_inters_ad_eligible",
          "Adjust:TrackEvent:tok_adj_inters_ad_eligible"}},
        {"mv_video_ad_displayed", nullptr,
         {"Firebase:LogEvent:mv_video_ad_displayed", "ByteBrew:NewCustomEvent:mv_video_ad_displayed",
          "Adjust:TrackEvent:tok_mv_video_ad_displayed"}},
        {"rate_us", &stars, {"Firebase:LogEvent:rate_us", "DevToDev:CustomEvent:rate_us"}},
        {"level_start", &kLevel,
         {"Facebook:LogAppEvent:level_start", "Firebase:LogEvent:level_start", "ByteBrew:NewProgressionEvent:Started",
          "ByteBrew:NewCustomEvent:level_start"}},
        {"level_finish", &kLevel,
         {"Facebook:LogAppEvent:level_finish", "Firebase:LogEvent:level_finish", "ByteBrew:NewProgressionEvent:Completed",
          "ByteBrew:NewCustomEvent:level_finish", "DevToDev:LevelUp:level_up"}},
        {"level_funnel", &kFunnel,
         {"Firebase:LogEvent:level_funnel", "ByteBrew:NewCustomEvent:level_funnel", "DevToDev:CustomEvent:level_funnel"}},
        {"levels_progress", &progress, {"DevToDev:Tutorial:tutorial"}},
        {"ad_revenue", &kRevenue, {"Facebook:LogAppEvent:fb_mobile_purchase", "Firebase:LogEvent:ad_revenue"}},
        {"ad_impression", &kImpression,
         {"Firebase:LogEvent:ad_impression", "AppsFlyer:LogAdRevenue:ad_revenue", "ByteBrew:NewCustomEvent:ad_revenue",
          "ByteBrew:TrackAdEvent:Interstitial", "DevToDev:AdImpression:ad_impression"}},
        {"ad_impression_app_open", &kAppOpen,
         {"Firebase:LogEvent:ad_impression", "AppsFlyer:LogAdRevenue:ad_revenue", "ByteBrew:NewCustomEvent:ad_unknown_format",
          "DevToDev:AdImpression:ad_impression"}},
        {"adj_revenue", &adj, {"Adjust:TrackAdRevenue:ad_revenue"}},
        {"ad_revenue_mrec", &mrec, {"Firebase:LogEvent:ad_revenue_mrec"}},
        {"adjust_original_request", &request, {"Firebase:LogEvent:adjust_original_request"}},
    };
    AnalyticsController* ac = AllServices();
    for (const Case& c : cases) EXPECT_EQ(Deliver(ac, c.event, c.values), c.received) << c.event;
}

TEST_F(ProvidersTest, AdRevenueAndImpressionsReachEachServiceUnderItsOwnNames) {
    AnalyticsController* ac = AllServices();
    Deliver(ac, "ad_revenue", &kRevenue);
    // The adapter adds the currency and leaves out the 0.0005 of the list; the order of the
    // parameters counts as well.
    EXPECT_EQ(Params(Find("Firebase", "ad_revenue")),
              (Lines{"ad_platform=max", "ad_source=AppLovin", "ad_unit_name=unit7", "ad_format=INTER", "currency=USD",
                     "value=0.5", "PriceAccuracy=exact", "placement=between_levels", "level=4"}));
    Lines purchase = Params(Find("Facebook", "fb_mobile_purchase"));
    // Calling front or back on an empty list would be undefined, so a missing purchase must end
    // the test here.
    ASSERT_FALSE(purchase.empty());
    EXPECT_EQ(purchase.front(), "_valueToSum=0.5") << "the purchase sums the ad's revenue";
    EXPECT_EQ(purchase.back(), "fb_currency=USD");

    Deliver(ac, "ad_impression", &kImpression);
    EXPECT_EQ(Params(Find("Firebase", "ad_impression")),
              (Lines{"ad_platform=Applovin", "ad_unit_name=unit7", "ad_format=INTER", "ad_source=net", "currency=USD",
                     "value=0.5", "PriceAccuracy=exact", "level=4"}))
        << "no placement";
    EXPECT_EQ(Params(Find("AppsFlyer", "ad_revenue")),
              (Lines{"monetization_network=net", "mediation_network=applovin_max_sdk", "currency=USD", "revenue=0.5",
                     "ad_type=INTER", "ad_unit=unit7", "placement=between_levels"}));
    EXPECT_EQ(Params(Find("ByteBrew", "Interstitial")), (Lines{"location=between_levels", "ad_id=unit7", "provider=net"}));
    EXPECT_EQ(Params(Find("DevToDev", "ad_impression")),
              (Lines{"network=net", "revenue=0.5", "placement=between_levels", "unit=INTER"}));

    Deliver(ac, "ad_impression_app_open", &kAppOpen);
    EXPECT_EQ(Params(Find("Firebase", "ad_impression")),
              (Lines{"ad_platform=google", "ad_format=app_open", "ad_source=google", "currency=EUR", "value=0.01",
                     "PriceAccuracy=PRECISE", "level=2"}))
        << "the currency comes from the event";

    const std::vector<std::string> adj = {"0.2", "AppLovin", "unit7", "between_levels"};
    Deliver(ac, "adj_revenue", &adj);
    // Source and currency are not among the four values sent: the adapter supplies both.
    EXPECT_EQ(Params(Find("Adjust", "ad_revenue")),
              (Lines{"source=applovin_max_sdk", "revenue=0.2", "currency=USD", "network=AppLovin", "unit=unit7",
                     "placement=between_levels"}));
}

TEST_F(ProvidersTest, ByteBrewNamesTheLevelStageAndSendsAdEventsOnlyForInterstitialsAndRewardedAds) {
    AnalyticsController* ac = AllServices();
    struct Stage {
        const char* level;
        const char* stage;  // "" when no progression event
    };
    // The number is padded to two digits: 7 gives level_07, 123 keeps its three digits as
    // level_123, and x, which is no number, gives no progression event at all.
    for (const Stage& s : {Stage{"7", "level_07"}, Stage{"123", "level_123"}, Stage{"x", ""}}) {
        const std::vector<std::string> values = {s.level, "Buttons"};
        Deliver(ac, "level_start", &values);
        const sdk::ServiceRecord* progression = Find("ByteBrew", "Started");
        if (*s.stage) {
            EXPECT_EQ(Params(progression), (Lines{"environment=Levels", std::string("stage=") + s.stage})) << s.level;
        } else {
            EXPECT_EQ(progression, nullptr) << "no progression without a numeric level";
        }
        EXPECT_NE(Find("ByteBrew", "level_start"), nullptr) << "the custom event goes out in every case";
    }
    struct Ad {
        const char* type;
        Lines bytebrew;
    };
    // The format decides ByteBrew's calls: rewarded sends the revenue and an ad event, BANNER
    // sends nothing, and a format it does not know, APP_OPEN, is reported by name. APP_OPEN must
    // stay last, because the check after the loop reads the log its delivery leaves.
    const Ad ads[] = {
        {"rewarded", {"ByteBrew:NewCustomEvent:ad_revenue", "ByteBrew:TrackAdEvent:Reward"}},
        {"BANNER", {}},
        {"APP_OPEN", {"ByteBrew:NewCustomEvent:ad_unknown_format"}},
    };
    for (const Ad& a : ads) {
        std::vector<std::string> values = kImpression;
        values[3] = a.type;
        Deliver(ac, "ad_impression", &values);
        EXPECT_EQ(Sent("ByteBrew"), a.bytebrew) << a.type;
    }
    EXPECT_EQ(Params(Find("ByteBrew", "ad_unknown_format")), (Lines{"value=APP_OPEN"}));
}

TEST_F(ProvidersTest, DevToDevCountsTutorialStepsUpTo197AndSkipsKandelsImpressions) {
    AnalyticsController* ac = AllServices();
    struct Case {
        const char* value;
        const char* step;  // "" when nothing is reported
    };
    // The step is the value plus one, so 0 gives 1 and 196 gives 197. The value 197 gives -2
    // instead of 198, and one that is no number reports nothing.
    for (const Case& c : {Case{"0", "1"}, Case{"196", "197"}, Case{"197", "-2"}, Case{"abc", ""}}) {
        const std::vector<std::string> values = {c.value};
        Deliver(ac, "levels_progress", &values);
        if (*c.step) {
            EXPECT_EQ(Params(Find("DevToDev", "tutorial")), (Lines{std::string("step=") + c.step})) << c.value;
        } else {
            EXPECT_EQ(Sent("DevToDev"), Lines{}) << c.value;
        }
    }
    // The call builds a new world, so the controller of the first one must not be used any more.
    // Firebase's record proves that the impression went out and that DevToDev's adapter held it
    // back.
    ac = AllServices("KANDEL");
    Deliver(ac, "ad_impression", &kImpression);
    EXPECT_EQ(Find("DevToDev", "ad_impression"), nullptr);
    EXPECT_NE(Find("Firebase", "ad_impression"), nullptr);
}

TEST_F(ProvidersTest, ValuesAServiceCannotTakeCostOnlyThatServiceThatEvent) {
    AnalyticsController* ac = AllServices();
    LogCapture cap;
    // Adjust cannot convert the revenue: it loses the event, the next one still reaches it.
    const std::vector<std::string> adj = {"lots", "AppLovin"};
    EXPECT_EQ(Deliver(ac, "adj_revenue", &adj), Lines{});
    // The adapter throws and the bus catches: it logs the adapter's class name, the event and the
    // exception's text, and drops the event for this adapter alone.
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "AdjustAnalyticsProvider could not send adj_revenue: ADJUST PROVIDER: can't convert cpm!"))
        << cap.Joined();
    // Adjust's line comes last among the receivers of this event; its arrival shows that the
    // failed event does not block the queue.
    EXPECT_EQ(Deliver(ac, "ad_provider_init_finish", nullptr).back(), "Adjust:TrackEvent:tok_ad_provider_init_finish");

    // DevToDev cannot take a level finish without a numeric level; the others can.
    const std::vector<std::string> level = {"", "Buttons"};
    Lines got = Deliver(ac, "level_finish", &level);
    EXPECT_EQ(std::count(got.begin(), got.end(), "DevToDev:LevelUp:level_up"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "Firebase:LogEvent:level_finish"), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Dev2DevAnalyticsProvider could not send level_finish"));

    // Firebase keeps what it built before the bad revenue.
    std::vector<std::string> revenue = kRevenue;
    revenue[4] = "n/a";
    Deliver(ac, "ad_revenue", &revenue);
    // Here the adapter handles the failure itself: parameters are added in order up to the amount,
    // so value, PriceAccuracy, placement and level are missing from an event that is still sent.
    EXPECT_EQ(Params(Find("Firebase", "ad_revenue")),
              (Lines{"ad_platform=max", "ad_source=AppLovin", "ad_unit_name=unit7", "ad_format=INTER", "currency=USD"}));
    EXPECT_TRUE(cap.Contains(LogLevel::Error,
                             "Firebase Analytics Error: ConvertParametersToMVRevenue: FIREBASE PROVIDER: can't convert cpm2!"));
    // Facebook neither throws nor shortens its event: an amount it cannot read counts as 0.
    EXPECT_EQ(Params(Find("Facebook", "fb_mobile_purchase")).front(), "_valueToSum=0") << "no amount to sum";
}

}  // namespace
}  // namespace tp
