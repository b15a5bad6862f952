// The analytics bus: buffering and flushing per adapter, the conversion of positional values, the
// level funnel's events, the once-per-install events, the days of play and the player's ids.
#include <gtest/gtest.h>

#include <stdexcept>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsTestFixture.h"
#include "analytics/FirebaseInitializer.h"
#include "analytics/SenderFirstOpenEvent.h"
#include "core/GameManager.h"
#include "core/levels/LevelControllerBase.h"
#include "platform/Random.h"
#include "platform/services/ByteBrew.h"

namespace tp {
namespace {

/// An adapter whose readiness the test sets; it writes down what reaches it, and throws on "boom".
class Recorder : public AnalyticsProvider {
public:
    // Keeps the pointer to the name and not a copy, so the text must outlive the adapter; the
    // tests pass string literals. The name is what BufferedCount and the error lines know the
    // adapter by.
    Recorder(const char* name, bool ready) : m_name(name), ready(ready) {}
    const char* ClassName() const override { return m_name; }
    // Being added to the bus initialises an adapter, so each expected list below either starts
    // with "init" or has that entry skipped or erased first.
    void Init() override { got.push_back("init"); }
    bool IsInitialized() override { return ready; }
    // Throws before anything is written down, so a failed event leaves no trace in `got` and the
    // lists show just what was delivered.
    void SendEvent(const std::string& e) override {
        if (e == "boom") throw std::runtime_error("cannot convert");
        got.push_back(e);
    }
    void SendLevelStart(const EventParams& p) override { Typed("LevelStart", p); }
    void SendLevelFinish(const EventParams& p) override { Typed("LevelFinish", p); }
    void SendLevelFunnel(const EventParams& p) override { Typed("LevelFunnel", p); }
    void SendRateUs(const EventParams& p) override { Typed("RateUs", p); }
    void SendAdjustOriginRequest(const EventParams& p) override { Typed("AdjustOriginRequest", p); }
    void SendCASAdRevenue(const EventParams& p) override { Typed("CASAdRevenue", p); }
    void SendAdImpression(const EventParams& p) override { Typed("AdImpression", p); }
    void SendAdjustAdRevenue(const EventParams& p) override { Typed("AdjustAdRevenue", p); }
    // This operation receives the bare positional values and no named parameters, so they are
    // joined with spaces: {"7"} is written down as "LevelsProgress 7".
    void SendLevelsProgress(const std::vector<std::string>& v) override {
        std::string s = "LevelsProgress";
        for (auto& x : v) s += " " + x;
        got.push_back(s);
    }
    void SendMRecRevenue(const EventParams& p) override { Typed("MRecRevenue", p); }
    // Off unless a test turns it on, which keeps the version, date and day entries out of the
    // other tests' expected lists.
    bool IsEnableUserPrefs() override { return userPrefs; }
    // Becomes the tail of the preference keys: an adapter named "R" stores its first version under
    // "initial_app_version_R".
    std::string GetProviderId() override { return std::string("_") + m_name; }
    void OnUpdateInitialAppVersion(const std::string& v) override { got.push_back("version " + v); }
    void OnUpdateDAU() override { got.push_back("dau"); }
    void OnUpdateStartPlayDate(const std::string& d) override { got.push_back("date " + d); }

    // Flattens a typed call into one line, the operation followed by " key=value" for each
    // parameter in the order it arrived. Comparing whole lines therefore checks the parameters'
    // names, values and order, and shows when one was left out.
    void Typed(const char* op, const EventParams& p) {
        std::string s = op;
        for (auto& [k, v] : p) s += " " + k + "=" + v;
        got.push_back(s);
    }

    const char* m_name;
    // Public so that a test can make the adapter ready between two frames.
    bool ready;
    bool userPrefs = false;
    std::vector<std::string> got;
};

// Base for the tests that need hand-made adapters. The tests hold raw pointers to look into the
// recorders while the controller owns them.
class BusTest : public test::AnalyticsFixture {
protected:
    /// A controller with no service adapters of its own and the given test adapters after its start.
    AnalyticsController* Bus(std::initializer_list<Recorder*> adapters) {
        // The order matters: the controller creates its own adapters in its first frame, so that
        // frame has to pass before the test adapters are added behind them. On return each
        // recorder has seen "init" and nothing else.
        NewWorld();
        AnalyticsController* ac = AddController();
        Frames(1);
        // Ownership passes to the controller here. A test must not delete its recorder, nor hand
        // the same one to a second bus.
        for (Recorder* r : adapters) ac->AddAnalyticsProvider(std::unique_ptr<Recorder>(r));
        return ac;
    }
};

TEST_F(BusTest, AnAdapterThatBecomesReadyLaterGetsItsBacklogInOrderBeforeTheNextEvent) {
    auto* ready = new Recorder("Ready", true);
    auto* late = new Recorder("Late", false);
    AnalyticsController* ac = Bus({ready, late});
    ac->SendEvent("a");
    ac->SendEvent("b");
    EXPECT_EQ(ready->got, (std::vector<std::string>{"init"})) << "sends only queue";
    // One frame drains the ready adapter. The other adapter's copies of "a" and "b" stay in its
    // own buffer, which is why the count below is 2.
    Frames(1);
    EXPECT_EQ(ready->got, (std::vector<std::string>{"init", "a", "b"}));
    EXPECT_EQ(late->got, (std::vector<std::string>{"init"}));
    EXPECT_EQ(ac->BufferedCount("Late"), 2u);

    // Readiness alone sends nothing: three idle frames leave the backlog where it is, because a
    // flush is asked for by queueing an event and not by an adapter becoming ready.
    late->ready = true;
    Frames(3);
    EXPECT_EQ(late->got, (std::vector<std::string>{"init"})) << "nothing new was queued, so nothing is flushed";
    // The new event triggers the flush, and the late adapter gets its backlog first, so "c"
    // arrives after "a" and "b". The ready adapter must not receive the first two again.
    ac->SendEvent("c");
    Frames(1);
    EXPECT_EQ(late->got, (std::vector<std::string>{"init", "a", "b", "c"}));
    EXPECT_EQ(ready->got, (std::vector<std::string>{"init", "a", "b", "c"}));
}

TEST_F(BusTest, AnAdapterThatThrowsLosesOnlyThatEventAndTheFlushGoesOn) {
    auto* first = new Recorder("First", true);
    auto* second = new Recorder("Second", true);
    AnalyticsController* ac = Bus({first, second});
    LogCapture cap;
    ac->SendEvent("a");
    // Placed between two good events so that the lists show both that the flush continues past the
    // exception within one adapter and that it goes on to the next adapter.
    ac->SendEvent("boom");
    ac->SendEvent("b");
    Frames(1);
    EXPECT_EQ(first->got, (std::vector<std::string>{"init", "a", "b"}));
    EXPECT_EQ(second->got, (std::vector<std::string>{"init", "a", "b"}));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "ANALYTICS: First could not send boom: cannot convert")) << cap.Joined();
    // The failed event has left the buffers as well: it is dropped and not kept for another try at
    // the next flush.
    EXPECT_EQ(ac->BufferedCount("First") + ac->BufferedCount("Second"), 0u);
}

// Each row gives an event, its positional values and the line the recorder must end up with. Names
// are assigned by position, so a value beyond the known ones is dropped ("extra" after the stars)
// and an empty one removes its parameter without shifting the rest: the eighth funnel value is
// empty, and level_name still gets "valves_2".
TEST_F(BusTest, PositionalValuesBecomeTheSendersNamedParameters) {
    struct Case {
        const char* event;
        std::vector<std::string> values;
        // Chooses between the two ways of queueing, so that "rate_us" is tried both with values
        // and without any.
        bool withValues;
        const char* received;
    };
    const Case cases[] = {
        {"rate_us", {"4", "extra"}, true, "RateUs stars=4"},
        {"rate_us", {}, false, "RateUs"},
        {"level_start", {"3", "Valves", "False", "True", "False", "valves_2", "0"}, true,
         "LevelStart level=3 leveltype=Valves is_first=False is_middle=True is_last=False level_name=valves_2 level_stage=0"},
        {"level_funnel", {"3", "Valves", "False", "True", "False", "PlayGame", "1", "", "valves_2", "0"}, true,
         "LevelFunnel level=3 leveltype=Valves is_first=False is_middle=True is_last=False step_str=PlayGame step_num=1 "
         "level_name=valves_2 level_stage=0"},
        {"ad_revenue", {"max", "", "unit7", "INTER", "0.5", "0.0005", "exact", "between_levels", "4"}, true,
         "CASAdRevenue provider=max manager_id=unit7 ad_type=INTER revenue=0.5 cpm2=0.0005 price_accuracy=exact "
         "placement=between_levels level=4"},
        {"ad_impression_app_open", {"google", "google", "app_open", "0.01", "EUR", "PRECISE", "2", "app_open"}, true,
         "AdImpression provider=google network=google ad_type=app_open revenue=0.01 currency=EUR price_accuracy=PRECISE "
         "level=2 placement=app_open"},
        {"adj_revenue", {"0.2", "AppLovin", "unit"}, true, "AdjustAdRevenue revenue=0.2 network=AppLovin ad_type=unit"},
        {"ad_revenue_mrec", {"Applovin", "net", "0.1", "exact", "3", "mrec"}, true,
         "MRecRevenue provider=Applovin network=net revenue=0.1 price_accuracy=exact level=3 placement=mrec"},
        {"adjust_original_request", {"Attributes error!"}, true, "AdjustOriginRequest original_request=Attributes error!"},
        {"levels_progress", {"7"}, true, "LevelsProgress 7"},
        {"level_finish_15", {"ignored"}, true, "level_finish_15"},
    };
    // A fresh bus and recorder for every row, so nothing from the row before can be left in the
    // buffers or in `got`.
    for (const Case& c : cases) {
        auto* r = new Recorder("R", true);
        AnalyticsController* ac = Bus({r});
        if (c.withValues) ac->SendEventParams(c.event, c.values);
        else ac->SendEvent(c.event);
        Frames(1);
        // "init" and exactly one call. It is an ASSERT because the next line reads the second
        // entry, which would be out of range if nothing had arrived.
        ASSERT_EQ(r->got.size(), 2u) << c.event;
        EXPECT_EQ(r->got[1], c.received) << c.event;
    }
}

// The suffix is lower-cased and each character outside the alphabet becomes one underscore, so "No
// fill: 204" turns into "no_fill__204", the colon and the space giving one each. In the last row
// the line break, both quotes, the semicolon and the space give five. No separator is put between
// name and suffix, hence "failedno_fill".
TEST_F(BusTest, ComposedNamesTakeTheirSuffixInTheEventNameAlphabet) {
    struct Case {
        const char* name;
        const char* suffix;
        const char* sent;
    };
    const Case cases[] = {
        {"video_", "5", "video_5"},
        {"int_try_show_from_", "between_levels", "int_try_show_from_between_levels"},
        {"app_open_ad_show_failed", "No fill: 204", "app_open_ad_show_failedno_fill__204"},
        {"app_open_ad_show_failed", "x\n\"'; DROP", "app_open_ad_show_failedx_____drop"},
    };
    for (const Case& c : cases) {
        auto* r = new Recorder("R", true);
        AnalyticsController* ac = Bus({r});
        ac->SendEvent(c.name, c.suffix);
        Frames(1);
        EXPECT_EQ(r->got.back(), c.sent) << c.suffix;
    }
}

// With N for MAX_EVENTS, N + 5 events are queued, e0 to e(N+4). The buffer keeps the newest N, so
// e0 to e4 are gone after the first frame.
TEST_F(BusTest, AnAdapterThatNeverBecomesReadyKeepsOnlyItsNewestEvents) {
    auto* never = new Recorder("Never", false);
    AnalyticsController* ac = Bus({never});
    LogCapture cap;
    const size_t extra = 5;
    for (size_t i = 0; i < EventsBuffer::MAX_EVENTS + extra; ++i) ac->SendEvent("e" + std::to_string(i));
    Frames(1);
    EXPECT_EQ(ac->BufferedCount("Never"), EventsBuffer::MAX_EVENTS);
    // Five events overflow, yet the line appears once, so an adapter that stays unready does not
    // fill the log.
    EXPECT_EQ(cap.Count("Never is not ready and holds"), 1) << "said once";
    never->ready = true;
    // Triggers the flush and also needs a place in the full buffer, which pushes out e5. That is
    // why the first event delivered is e6, `extra + 1`, and the total is still MAX_EVENTS after
    // "init".
    ac->SendEvent("last");
    Frames(1);
    ASSERT_EQ(never->got.size(), 1 + EventsBuffer::MAX_EVENTS);
    EXPECT_EQ(never->got[1], "e" + std::to_string(extra + 1)) << "the oldest went first";
    EXPECT_EQ(never->got.back(), "last");
}

// The properties follow the events of the first flush, so "a" comes before the version, the date
// and the day entry, and the second flush brings "b" alone.
TEST_F(BusTest, UserPropertiesArePushedOncePerRunWithTheFirstVersionAndDateKept) {
    auto* r = new Recorder("R", true);
    // Set before the first flush, since the properties are pushed with it and not repeated in that
    // run.
    r->userPrefs = true;
    AnalyticsController* ac = Bus({r});
    ac->SendEvent("a");
    Frames(1);
    ac->SendEvent("b");
    Frames(1);
    EXPECT_EQ(r->got, (std::vector<std::string>{"init", "a", "version 1.0.0", "date 2024:03:10", "dau", "b"}));
    EXPECT_EQ(Preferences::GetString("initial_app_version_R"), "1.0.0");
    EXPECT_EQ(Preferences::GetString("start_play_date_R"), "2024:03:10");

    // A later run of a newer version, days later: the first values stand.
    Application::Facts().version = "1.1.0";
    // Moves the clock five days on, with the same one-hour offset from UTC. Version and date must
    // still come from the stored keys, while "dau" is pushed again because it belongs to the run.
    WallClock::SetForTesting(kNoon + 5 * 86400, 3600);
    auto* again = new Recorder("R", true);
    again->userPrefs = true;
    ac = Bus({again});
    ac->SendEvent("c");
    Frames(1);
    EXPECT_EQ(again->got, (std::vector<std::string>{"init", "c", "version 1.0.0", "date 2024:03:10", "dau"}));
    // The facts are shared by the whole process and not tied to a world, so the version is put
    // back for whatever runs next.
    Application::Facts().version = "1.0.0";
}

// --- The level funnel -------------------------------------------------------------------------------------

class FunnelTest : public BusTest {
protected:
    /// A game manager at `level` (from 0), playing entry `inChapter` of a chapter of `count` levels.
    GameManager* At(int level, int inChapter, int count, Recorder* r) {
        // Comes first because it makes the new world; a game manager created before it would
        // belong to the old one.
        Bus({r});
        GameManager* gm = m_world->CreateObject("GameManager")->AddComponent<GameManager>();
        gm->UserProgress().SetLevelCurrent(level);
        // Starts from blank entries in every case. The level info below keeps pointers into this
        // vector, so it must not be resized again while that info is in use.
        m_chapter.Levels.assign(count, {});
        // The name carries the level counted from 0 while the events report it counted from 1:
        // level 14 is sent as level=15 with level_name=hoglava_14.
        m_chapter.Levels[inChapter].Name = "hoglava_" + std::to_string(level);
        auto info = std::make_shared<ChapterListSettings::LevelInfo>();
        info->LevelInChapter = inChapter;
        info->StageInLevel = 1;
        info->ChapterDesc = &m_chapter;
        info->ChapterLevelDesc = &m_chapter.Levels[inChapter];
        gm->CurrentLevelInfo = info;
        return gm;
    }
    // A member and not a local of At, because the level info points into it until the test ends.
    ChapterListSettings::Chapter m_chapter;
};

// Milestones exist for levels 15 and 30; level 16 shows that others get just the finish and the
// Complete step. The three rows also take the middle, last and first entry of a three-level
// chapter, and the type stays None because no level controller is set.
TEST_F(FunnelTest, ALevelFinishComesWithItsMilestoneAndTheCompleteStepInThatOrder) {
    struct Case {
        int level, inChapter, count;
        std::vector<std::string> expected;
    };
    const std::string facts15 = " level=15 leveltype=None is_first=False is_middle=True is_last=False level_name=hoglava_14 level_stage=1";
    const std::string facts30 = " level=30 leveltype=None is_first=False is_middle=False is_last=True level_name=hoglava_29 level_stage=1";
    const std::string facts16 = " level=16 leveltype=None is_first=True is_middle=False is_last=False level_name=hoglava_15 level_stage=1";
    // Builds the expected Complete step. Its play time stands between step_num and level_name, the
    // place of the eighth positional value.
    auto complete = [](int level, const char* firstMiddleLast, int name) {
        return "LevelFunnel level=" + std::to_string(level) + " leveltype=None " + firstMiddleLast +
               " step_str=Complete step_num=3 level_play_time=12 level_name=hoglava_" + std::to_string(name) + " level_stage=1";
    };
    const Case cases[] = {
        {14, 1, 3, {"LevelFinish" + facts15, "level_finish_15", complete(15, "is_first=False is_middle=True is_last=False", 14)}},
        {29, 2, 3, {"LevelFinish" + facts30, "level_finish_30", complete(30, "is_first=False is_middle=False is_last=True", 29)}},
        {15, 0, 3, {"LevelFinish" + facts16, complete(16, "is_first=True is_middle=False is_last=False", 15)}},
    };
    for (const Case& c : cases) {
        auto* r = new Recorder("R", true);
        At(c.level, c.inChapter, c.count, r);
        AnalyticsController* ac = AnalyticsController::Instance();
        // Must follow At, since the timer's object is created in the world that is current at the
        // call.
        ac->StartLevelPlayTimer();
        // 12.5 seconds are reported as 12: the play time is cut to whole seconds, not rounded.
        test::StepSeconds(*m_world, 12.5);
        ac->SendAnalyticsCompleteLevel();
        Frames(1);
        // Drops "init" so that the remaining calls can be compared as a whole, which also rules
        // out additional events.
        r->got.erase(r->got.begin());
        EXPECT_EQ(r->got, c.expected) << "level " << c.level + 1;
    }
}

TEST_F(FunnelTest, StepsOtherThanCompleteCarryNoPlayTimeAndProgressCountsAnswers) {
    auto* r = new Recorder("R", true);
    // The only entry of a one-level chapter is first and last at once, and therefore not middle.
    At(0, 0, 1, r);
    AnalyticsController* ac = AnalyticsController::Instance();
    LogCapture cap;
    ac->SendAnalyticsStartLevelProlog();
    ac->SendAnalyticsShowReward();
    ac->SendAnalyticsStartPlayLevel();  // no level controller: refused
    // At level 0 the values are 2 × 0 + 1 = 1 with the answer and 0 without it.
    ac->SendLevelProgress(true);
    ac->SendLevelProgress(false);
    Frames(1);
    const std::string facts = " level=1 leveltype=None is_first=True is_middle=False is_last=True";
    EXPECT_EQ(r->got, (std::vector<std::string>{
                          "init",
                          "LevelFunnel" + facts + " step_str=Prolog step_num=0 level_name=hoglava_0 level_stage=1",
                          "LevelFunnel" + facts + " step_str=Reward step_num=8 level_name=hoglava_0 level_stage=1",
                          "LevelsProgress 1", "LevelsProgress 0"}));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "GAME MANAGER: Send Level Playtime: LevelController is null!"));
}

// --- Once per install, days of play, ids ----------------------------------------------------------------

TEST_F(BusTest, OncePerInstallEventsGoOutOnceAcrossRuns) {
    Analytics().enableFirebase = true;
    Analytics().enableByteBrew = true;
    // Each pass stands for one launch: world and controller are new, the stored preferences stay.
    // The first pass must send each event once, the second none.
    for (int run = 0; run < 2; ++run) {
        NewWorld();
        GameObject* fb = m_world->CreateObject("Firebase");
        fb->AddComponent<FirebaseInitializer>();
        AnalyticsController* ac = AddController();
        Frames(1);
        ac->SendEventAdsIntReady();
        // The repeated call checks that the event is also held to one within a single run, before
        // any restart.
        ac->SendEventAdsIntReady();
        ac->SendEventAdsRewReady();
        EXPECT_NE(m_world->Find("firstopensender"), nullptr) << "waits for ByteBrew";
        // The first-open sender needs both services, so its object stays in the world until
        // ByteBrew is started here; the frames after it give the sender time to send and remove
        // itself.
        sdk::ByteBrew::InitializeByteBrew();
        Frames(4);
        EXPECT_EQ(m_world->Find("firstopensender"), nullptr) << "gone once its services are ready";
        std::vector<std::string> firebase = Sent("Firebase");
        // Counts entries equal to the whole text, so an event logged with anything added to its
        // name would not be counted.
        auto count = [&](const char* name) { return std::count(firebase.begin(), firebase.end(), std::string("Firebase:LogEvent:") + name); };
        EXPECT_EQ(count("ads_interstitial_ready"), run == 0 ? 1 : 0) << "run " << run;
        EXPECT_EQ(count("ads_reward_ready"), run == 0 ? 1 : 0) << "run " << run;
        EXPECT_EQ(count("mv_first_open"), run == 0 ? 1 : 0) << "run " << run;
    }
}

TEST_F(BusTest, APlayDayIsCountedAtTheFirstStartOfEachLaterCalendarDay) {
    struct Run {
        int64_t at;
        int days;
    };
    // Local midnight of the first day (UTC+1) is 23:00 UTC of the day before noon.
    const int64_t midnight = kNoon - 13 * 3600;
    // A new day needs strictly more than 24 hours since the stored local midnight: 86400 seconds
    // is still day 1, 86460 is day 2. The new day's own midnight is stored then, so two hours
    // after it nothing is added. Days without a start are not made up for: the jump to the fifth
    // day adds one and gives 3.
    const Run runs[] = {
        {kNoon, 1},                          // the first run ever
        {kNoon + 3600, 1},                   // the same day
        {midnight + 86399, 1},               // 23:59:59 that day
        {midnight + 86400, 1},               // exactly 24 h after the stored midnight is not more
        {midnight + 86400 + 60, 2},          // the next day
        {midnight + 86400 + 7200, 2},        // later that day
        {midnight + 5 * 86400, 3},           // days later
    };
    // The rows build on each other through the stored midnight and count, so their order is part
    // of the test. A new world per row makes the check run again, since it belongs to the
    // controller's start.
    for (const Run& r : runs) {
        WallClock::SetForTesting(r.at, 3600);
        NewWorld();
        AddController();
        Frames(1);
        EXPECT_EQ(Preferences::GetInt("playDayCount", 0), r.days) << r.at - midnight << " s after the first midnight";
    }
    // Stored as ticks of local time: the UTC seconds plus the 3600 of the offset, scaled to ticks
    // and shifted from the Unix epoch to the origin of the tick count.
    int64_t stored = std::stoll(Preferences::GetString("startPlayDateTime"));
    EXPECT_EQ(stored, (midnight + 5 * 86400 + 3600) * WallClock::TICKS_PER_SECOND + WallClock::UNIX_EPOCH_TICKS)
        << "the local midnight of the last counted day";

    // The unreadable start affects only the date: the count goes on from 3 to 4 and does not fall
    // back to 1.
    Preferences::SetString("startPlayDateTime", "yesterday");
    LogCapture cap;
    NewWorld();
    AddController();
    Frames(1);
    EXPECT_EQ(Preferences::GetInt("playDayCount", 0), 4) << "a stored start that is no number begins a new day";
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "'yesterday' is not a number"));
}

TEST_F(BusTest, TheProfileIdIsMVAndAnUpperCaseGuidKeptForEveryRun) {
    NewWorld();
    AnalyticsController* ac = AddController();
    std::string id = ac->UserProfileID();
    // 2 characters for "MV" and 36 for the GUID, 32 hex digits and 4 dashes. It is an ASSERT
    // because the checks below index into the text.
    ASSERT_EQ(id.size(), 38u) << id;
    EXPECT_EQ(id.substr(0, 2), "MV");
    const std::string guid = id.substr(2);
    for (size_t i = 0; i < guid.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_TRUE(dash ? guid[i] == '-' : std::isxdigit(static_cast<unsigned char>(guid[i])) && !std::islower(guid[i]))
            << id << " at " << i;
    }
    EXPECT_EQ(Preferences::GetString("user_uid"), id);
    // The new controller has no id in memory, so getting the same one back proves that it was read
    // from the preferences.
    NewWorld();
    ac = AddController();
    EXPECT_EQ(ac->UserProfileID(), id);
    EXPECT_EQ(ac->UserId(AnalyticsController::UserIdType::CustomId), id);
    // Count is no real kind of id; it is answered with the profile id, like CustomId.
    EXPECT_EQ(ac->UserId(AnalyticsController::UserIdType::Count), id);
    EXPECT_EQ(ac->UserId(AnalyticsController::UserIdType::D2DId), "") << "DevToDev is off";
    // The game's random source repeats under a seed; two installs must still get two ids.
    Preferences::DeleteAll();
    // The same seed is set before both ids are made, so an id drawn from the game's random source
    // would come out twice the same. Deleting the preferences in between plays the second install,
    // although the controller is the same.
    Random::InitState(7);
    std::string seeded = ac->UserProfileID();
    Preferences::DeleteAll();
    Random::InitState(7);
    EXPECT_NE(ac->UserProfileID(), seeded);
}

// The rows are a platform without an id, a plain id, and one whose owner has switched tracking
// off, which is returned between asterisks.
TEST_F(BusTest, TheAdvertisingIdIsAskedForOnceAndLoggedOnlyInShortForm) {
    struct Case {
        const char* deviceId;
        bool tracking;
        const char* expected;
    };
    const Case cases[] = {
        {"", true, ""},
        {"38400000-8cf0-11bd-b23e-10b96e40000d", true, "38400000-8cf0-11bd-b23e-10b96e40000d"},
        {"38400000-8cf0-11bd-b23e-10b96e40000d", false, "*38400000-8cf0-11bd-b23e-10b96e40000d*"},
    };
    for (const Case& c : cases) {
        // The facts are set before the new world and before the first question, because the answer
        // is kept in a static once it has come.
        Application::Facts().advertisingId = c.deviceId;
        Application::Facts().advertisingTrackingEnabled = c.tracking;
        NewWorld();
        AnalyticsController* ac = AddController();
        LogCapture cap;
        std::optional<std::string> first = AnalyticsController::GetAdvId();
        // Checked only when there is an id: without one the platform may refuse at once, and then
        // the first call already returns "".
        if (*c.deviceId) { EXPECT_FALSE(first) << "pending until the platform answers"; }
        Frames(1);
        // The "?" tells an answer that is still missing from the empty id, which is a valid answer
        // here.
        EXPECT_EQ(AnalyticsController::GetAdvId().value_or("?"), c.expected);
        EXPECT_EQ(ac->UserId(AnalyticsController::UserIdType::AdvId), c.expected);
        if (!*c.deviceId) {
            EXPECT_TRUE(cap.Contains(LogLevel::Error, "ADVID: request not available"));
        } else {
            // The id has been asked for three times by now, twice directly and once through
            // UserId, but it is logged once.
            EXPECT_EQ(cap.Count("ADVID = "), 1);
        }
        // "8cf0" is the second group of the test id, so finding it in a captured line would mean
        // that more than the short form was logged.
        for (const auto& l : cap.Lines()) EXPECT_EQ(l.text.find("8cf0"), std::string::npos) << l.text;
    }
    Application::Facts().advertisingId.clear();
}

}  // namespace
}  // namespace tp
