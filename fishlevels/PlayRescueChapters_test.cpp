// The rescue chapters played from the boot scene with touches, as a player would: each level is
// won by its solution and lost by its trap, and a loss plays the level again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/UserProgress.h"
#include "platform/Log.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

/// The shipped levels in play order, by name.
std::vector<std::string> LevelNames() {
    std::ifstream in(test::GameDataDir() + "/resources/chapterlistsettings.json");
    nlohmann::json list = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& chapter : list["Chapters"])
        for (const auto& level : chapter["Levels"]) names.push_back(level["Name"].get<std::string>());
    return names;
}

/// A touch on a named object, and how long to let the level run after it.
struct Step {
    std::string tap;
    double after;
};

struct LevelPlay {
    const char* level;  // the chapter list's name
    const char* scene;
    double settle;  // seconds from the level's start to the first touch
    std::vector<Step> win;
    std::vector<Step> lose;  // empty: the level has no way to lose
};

const LevelPlay kPlays[] = {
    {"ninepipes_14", "level_ninepipes", 5.0, {{"Pipe5", 3.5}}, {}},
    {"dangerfugu_15", "level_dangerfugu", 1.0, {{"Handle01", 1.5}, {"Handle02", 5.0}}, {{"Handle02", 3.5}}},
    {"piraniacross_16", "level_piraniacross", 1.0, {{"Handle02", 3.5}}, {{"Handle04", 1.0}, {"Handle02", 3.5}}},
    {"arbalet_17", "level_arbalet", 1.0, {{"Handle01", 0.6}, {"Handle02", 2.0}, {"Handle03", 4.5}}, {{"Handle03", 3.5}}},
    {"keyarc_18", "level_keyarc", 1.0, {{"ArcPin", 2.3}, {"Handle01", 7.0}}, {{"Handle01", 5.0}}},
    {"librabubble_19", "level_librabubble", 1.0, {{"Handle02", 2.5}, {"Handle01", 4.0}}, {{"Handle01", 0.3}, {"Handle02", 3.5}}},
    {"mask_20", "level_mask", 1.0, {{"Handle02", 1.0}, {"Handle01", 7.0}}, {{"Handle01", 6.0}}},
    {"maskold_21", "level_maskold", 1.0, {{"Handle01", 1.5}, {"Handle02", 4.0}}, {{"Handle02", 5.0}}},
    {"piraniawaterlava_22", "level_piraniawaterlava", 1.0, {{"Handle01", 1.5}, {"Handle02", 4.0}}, {{"Handle02", 3.5}}},
    {"dangershark_23", "level_dangershark", 4.0, {{"Handle01", 7.0}}, {{"Handle02", 4.5}}},
};

void PrintTo(const LevelPlay& p, std::ostream* os) { *os << p.level; }

class PlayRescueChapters : public ::testing::TestWithParam<LevelPlay> {};

TEST_P(PlayRescueChapters, TheTrapLosesAndTheSolutionWins) {
    const LevelPlay& play = GetParam();
    std::vector<std::string> names = LevelNames();
    auto it = std::find(names.begin(), names.end(), play.level);
    ASSERT_NE(it, names.end()) << play.level << " is not in the chapter list";
    int index = static_cast<int>(it - names.begin());
    LogCapture quiet;
    test::GameSession game{index, static_cast<int>(names.size())};
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.UntilPlayable(play.scene, play.settle)) << quiet.Joined();
    UserProgress& up = game.Gm()->UserProgress();
    if (!play.lose.empty()) {
        for (const Step& s : play.lose) game.Tap(s.tap, s.after);
        EXPECT_EQ(up.LevelCurrent(), index) << "a loss keeps the level";
        EXPECT_EQ(up.GetLevelState(index), UserProgress::eLevelState::Opened);
        EXPECT_GE(quiet.Count("GAME MANAGER: Scene Complete! result: False"), 1);
        ASSERT_TRUE(game.UntilPlayable(play.scene, play.settle)) << "the fail panel plays it again\n" << quiet.Joined();
    }
    for (const Step& s : play.win) game.Tap(s.tap, s.after);
    EXPECT_EQ(up.GetLevelState(index), UserProgress::eLevelState::Passed) << quiet.Joined();
    EXPECT_EQ(quiet.Count("GAME MANAGER: Scene Complete! result: True"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlayRescueChapters, ::testing::ValuesIn(kPlays),
                         [](const ::testing::TestParamInfo<LevelPlay>& p) {
                             std::string n = p.param.level;
                             return n.substr(0, n.find('_'));
                         });

}  // namespace
}  // namespace tp
