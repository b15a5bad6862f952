// What a headless run of the executable reports: the events file in the save folder holds, in order,
// what each service would have been sent while the player won the first level.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// Keeps the parsed events in file order. Of and First read the fields by key without checking for
// them, so they rely on the fields that Read looks for in each line.
struct Events {
    std::vector<nlohmann::json> lines;
    /// "name" (with the funnel's step and level) of one service's calls, in order.
    Lines Of(const std::string& service, const std::string& call) const {
        Lines out;
        for (const auto& e : lines) {
            if (e["service"] != service || e["call"] != call) continue;
            std::string name = e["name"];
            const auto& p = e["parameters"];
            // A funnel event gets its step and level appended, so {"step_str": "Prolog", "level":
            // "1"} becomes "level_funnel:Prolog:1", and an absent key shows as "?". Other events
            // get a level suffix when they carry one as a string; the rest keep their bare name.
            if (name == "level_funnel") name += ":" + p.value("step_str", "?") + ":" + p.value("level", "?");
            else if (p.contains("level") && p["level"].is_string()) name += ":" + p["level"].get<std::string>();
            out.push_back(name);
        }
        return out;
    }
    // Returns a pointer into `lines`, or null when nothing matches. It stays valid while this
    // Events object lives and its vector is not changed.
    const nlohmann::json* First(const std::string& service, const std::string& name) const {
        for (const auto& e : lines)
            if (e["service"] == service && e["name"] == name) return &e;
        return nullptr;
    }
};

Events Read(const std::string& file) {
    Events ev;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // With exceptions turned off, malformed text yields a discarded value that is not an
        // object. Such a line is therefore reported and skipped, and the lines after it are still
        // read.
        auto j = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(j.is_object()) << "not one JSON object per line: " << line;
        if (!j.is_object()) continue;
        for (const char* field : {"service", "call", "name", "parameters", "time"})
            EXPECT_TRUE(j.contains(field)) << field << " missing in " << line;
        ev.lines.push_back(std::move(j));
    }
    return ev;
}

TEST(TidepinExecutable, AHeadlessWonLevelLeavesItsEventsInOrderInTheEventsFile) {
    tp::test::TempDir save;
    // Waiting for the second level before quitting lets its prologue step reach the file, which is
    // the last entry the test expects.
    std::string script = save.Write("win_first.txt",
                                    "0 wait load level_buttons\n"
                                    "+1.5 tap btnAnswer0\n"
                                    "+0 wait load level_valves\n"
                                    "+0.2 quit\n");
    // The answer-button level of the test game (tests/data/game).
    auto r = tp::test::RunCommand(std::string(TIDEPIN_TEST_EXE) + " --headless --data " + tp::test::TestGameDataDir() +
                                  " --input " + script + " --save " + save.Path());
    ASSERT_EQ(r.code, 0) << r.output;
    Events ev = Read(save.File("analytics_events.jsonl"));
    ASSERT_FALSE(ev.lines.empty());

    Lines firebase = ev.Of("Firebase", "LogEvent");
    // The ads report their set-up first (there is no ad network in this game's data).
    const Lines won = {"ad_provider_init_start", "level_funnel:Prolog:1",   "mv_first_open",         "level_start:1",
                       "level_funnel:PlayGame:1", "level_funnel:Epilogue:1", "level_finish:1",
                       "level_funnel:Complete:1", "level_funnel:Prolog:2"};
    // The size is asserted first because the next check builds a range of won.size() entries. Just
    // this prefix is compared, so Firebase may receive further events after it.
    ASSERT_GE(firebase.size(), won.size()) << r.output;
    EXPECT_EQ(Lines(firebase.begin(), firebase.begin() + won.size()), won);

    const nlohmann::json* finish = ev.First("Firebase", "level_finish");
    ASSERT_NE(finish, nullptr);
    // The whole object is compared, so an additional parameter fails the test as well as a wrong
    // one. The flags are the strings "True" and "False", not JSON booleans.
    EXPECT_EQ(finish->at("parameters"),
              nlohmann::json({{"level", "1"}, {"leveltype", "Buttons"}, {"is_first", "True"}, {"is_middle", "False"},
                              {"is_last", "False"}, {"level_name", "buttons_0"}, {"level_stage", "0"}}));
    EXPECT_EQ(ev.Of("ByteBrew", "NewProgressionEvent"), (Lines{"Started", "Completed"}))
        << "the progression of the first level";
    EXPECT_EQ(ev.Of("Facebook", "LogAppEvent"), (Lines{"ad_provider_init_start", "level_start:1", "level_finish:1"}));
    EXPECT_EQ(ev.Of("Firebase", "SetUserProperty").front(), "play_day_count");

    double last = 0;
    for (const auto& e : ev.lines) {
        // Equal times are accepted, as several events can share one moment; a time lower than its
        // predecessor's fails.
        EXPECT_GE(e["time"].get<double>(), last) << e.dump();
        last = e["time"].get<double>();
    }
}

TEST(TidepinExecutable, TheRemoteConfigurationNamedOnTheCommandLineIsWhatTheGameFetches) {
    const std::string fixtures = std::string(TP_SOURCE_DIR) + "/tests/data/remoteconfig/";
    tp::test::TempDir save;
    auto r = tp::test::RunCommand(std::string(TIDEPIN_EXE) + " --headless --frames 30 --remote-config " + fixtures +
                                  "listed_elsewhere.json --save " + save.Path());
    ASSERT_EQ(r.code, 0) << r.output;
    // The fetch runs off the main thread; the game waits for it when it ends, so its result is stored by then.
    std::ifstream in(save.File("remote_config_cache.json"));
    // If the cache was never written, the stream fails to open and the parse gives a discarded
    // value. The next assertion then stops the test with the game's output.
    auto cache = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(cache.is_object()) << r.output;
    EXPECT_EQ(cache["fetched"].value("rateus_dialog_enabled", ""), "true");
    EXPECT_NE(cache["fetched"].value("rtm", "").find("\"ios\""), std::string::npos);

    // A missing configuration file must not fail the run: the exit code stays 0 and the output
    // names the problem. The separate save path keeps this run apart from the cache stored by the
    // first.
    auto missing = tp::test::RunCommand(std::string(TIDEPIN_EXE) + " --headless --frames 5 --remote-config " + fixtures +
                                        "absent.json --save " + save.File("other"));
    EXPECT_EQ(missing.code, 0);
    EXPECT_NE(missing.output.find("no remote configuration file"), std::string::npos) << missing.output;
}

}  // namespace
