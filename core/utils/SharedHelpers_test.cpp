// Tables over the plain countdown, its ranges and the stage parameter text (beyond the processor
// helpers' own tests).
#include <gtest/gtest.h>

#include "core/GamesTimer.h"
#include "core/LevelParameters.h"
#include "platform/Log.h"

namespace tp {
namespace {

using games::Range;
using games::RangeInt;
using games::Timer;

// The first Start draws 5 s. Clear then drops that time and leaves the range at (0, 0), so the
// second Start draws 0 and a tick of zero seconds is already enough to expire.
TEST(TimerTest, ACountdownWithNothingLeftFiresOnItsFirstTick) {
    Timer t(5.0f);
    int fired = 0;
    t.OnTimerExpired.Add([&](Timer*) { ++fired; });
    t.Start();
    EXPECT_EQ(t.NextTime(), 5.0f) << "a fixed duration draws itself";
    t.Clear();
    EXPECT_TRUE(t.IsExpired());
    EXPECT_EQ(t.TimeToEvent().Max(), 0.0f);
    t.Start();  // the cleared range (0, 0) leaves no time to count
    t.Tick(0.0f);
    EXPECT_EQ(fired, 1);
    // Expiry has already been reported, so another tick at zero must stay silent.
    t.Tick(0.0f);
    EXPECT_EQ(fired, 1);
}

TEST(RangeTest, BoundsNeverCross) {
    struct Case {
        const char* what;
        Range r;
        float min, max;
    };
    // The setters change a range in place; this helper runs one on its own copy and returns it, so
    // a table row can be a single expression.
    auto with = [](Range r, auto f) {
        f(r);
        return r;
    };
    // A float bound set past the other carries it along: SetMax(-1) on (2, 4) ends as (-1, -1),
    // not as (2, 2).
    const Case cases[] = {
        {"ordered", Range(0, 2), 0, 2},
        {"swapped", Range(3, 1), 1, 3},
        {"Min past Max drags Max", with(Range(0, 2), [](Range& r) { r.SetMin(5); }), 5, 5},
        {"Min inside", with(Range(0, 2), [](Range& r) { r.SetMin(1); }), 1, 2},
        {"Max below Min drags Min", with(Range(2, 4), [](Range& r) { r.SetMax(-1); }), -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.Min(), c.min) << c.what;
        EXPECT_EQ(c.r.Max(), c.max) << c.what;
    }
    EXPECT_EQ(Range::Zero().Max(), 0.0f);
}

// Unlike Range, an integer bound pushed past the other stops there and the other stays put:
// SetMin(5) on (0, 2) gives (2, 2).
TEST(RangeTest, IntegerBoundsStopAtEachOther) {
    struct Case {
        const char* what;
        RangeInt r;
        int min, max;
    };
    auto with = [](RangeInt r, auto f) {
        f(r);
        return r;
    };
    const Case cases[] = {
        {"swapped", RangeInt(4, 1), 1, 4},
        {"Min never passes Max", with(RangeInt(0, 2), [](RangeInt& r) { r.SetMin(5); }), 2, 2},
        {"Max never below Min", with(RangeInt(3, 6), [](RangeInt& r) { r.SetMax(1); }), 3, 3},
        {"Max inside", with(RangeInt(3, 6), [](RangeInt& r) { r.SetMax(4); }), 3, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.Min(), c.min) << c.what;
        EXPECT_EQ(c.r.Max(), c.max) << c.what;
    }
}

TEST(LevelParametersTest, ParsesKeyValuePiecesAsTheLevelDataWritesThem) {
    struct Case {
        const char* text;
        std::map<std::string, std::string> parameters;
    };
    // Keys lose all their whitespace, even inside ("Final Level" becomes "FinalLevel"), while
    // values keep theirs. A piece without exactly one '=' is dropped, as "x" and "a=b=c" are, but
    // "=v" is stored under an empty key. Of two equal keys the first wins.
    const Case cases[] = {
        {" Prolog = true ;End=false;x", {{"Prolog", " true "}, {"End", "false"}}},
        {"Final Level=1;a=b=c;;=v", {{"FinalLevel", "1"}, {"", "v"}}},
        {"", {}},
        {"stage=2;stage=3", {{"stage", "2"}}},
        {"\tname\n=left side", {{"name", "left side"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelParameters(c.text).Parameters(), c.parameters) << c.text;
}

TEST(LevelParametersTest, ReadsTruthWordsAndFallsBackToFalseWhenItCannot) {
    struct Case {
        const char* text;
        bool start;
        bool expected;
        bool warns;
    };
    // Letter case and surrounding spaces in the value don't matter. A present but unreadable
    // value, even "1", overwrites true with false and warns; only an absent key leaves the
    // variable as it was.
    const Case cases[] = {
        {"Prolog= true ", false, true, false},
        {"Prolog=FALSE", true, false, false},
        {"Prolog=TrUe", false, true, false},
        {"Prolog=yes", true, false, true},
        {"Prolog=1", true, false, true},
        {"End=true", true, true, false},   // absent: unchanged
        {"End=true", false, false, false},
    };
    for (const Case& c : cases) {
        // A capture per row keeps one row's warning from counting for the next.
        LogCapture cap;
        bool v = c.start;
        LevelParameters(c.text).SetBoolValue(LevelParameters::BoolKey::Prolog, v);
        EXPECT_EQ(v, c.expected) << c.text;
        EXPECT_EQ(cap.Contains(LogLevel::Warning, "LEVEL PARAMETERS: Cant parse!"), c.warns) << c.text;
    }
    bool final = false;
    LevelParameters("FinalLevel=True").SetBoolValue(LevelParameters::BoolKey::FinalLevel, final);
    EXPECT_TRUE(final);
}

}  // namespace
}  // namespace tp
