// The crab, shark and piranha chapter played from the boot scene with touches, as a player would: each shipped
// level is won by its solution and lost by a wrong first move, through the real level flow
// (level controller, input handler on the handles' places on the screen, fail panel, restart).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/UserProgress.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

/// The index of a level (by its chapter-list name) and how many levels there are.
struct LevelIndex {
    // Stays -1 when no level plays the scene; callers must check it before starting a session.
    int index = -1;
    int count = 0;
};

/// The level whose first stage plays `scene`, in the shipped chapter list.
LevelIndex FindLevel(const std::string& scene) {
    auto read = [](const std::string& file) {
        std::ifstream in(test::GameDataDir() + "/resources/" + file);
        // The false turns exceptions off: a missing or malformed file gives a discarded value,
        // which is checked below and ends in index -1 and count 0.
        return nlohmann::json::parse(in, nullptr, false);
    };
    nlohmann::json list = read("chapterlistsettings.json");
    nlohmann::json descs = read("leveldesclistsettings.json");
    LevelIndex found;
    if (list.is_discarded() || descs.is_discarded()) return found;
    // Maps a level's name to the scene of its first stage; a scene used only in a later stage is
    // not found. Each entry must have Name and Stages, because the const operator[] needs the key
    // to exist, whereas SceneName may be absent.
    auto sceneOf = [&descs](const nlohmann::json& name) -> std::string {
        for (const auto& d : descs["Levels"])
            if (d["Name"] == name && !d["Stages"].empty()) return d["Stages"][0].value("SceneName", "");
        return "";
    };
    // Numbers the levels straight through all chapters. With chapters of 3 and 4 levels, the
    // second level of the second chapter gets index 4, and count ends at 7.
    for (const auto& chapter : list["Chapters"])
        for (const auto& level : chapter["Levels"]) {
            // The first match is kept, but the loop runs on because count must cover the whole
            // list.
            if (found.index < 0 && sceneOf(level["Name"]) == scene) found.index = found.count;
            ++found.count;
        }
    return found;
}

/// One touch of a play: a tap on the named handle, or a drag of it by (dx, dy) world units, then
/// `after` seconds for the level to move.
struct Touch {
    const char* handle;
    double after;
    // Left at zero, the touch is a tap; any other value makes it a drag.
    Vec2 drag{};
};

struct Play {
    const char* scene;
    std::vector<Touch> touches;
    bool wins;
    const char* why;
};

void PrintTo(const Play& p, std::ostream* os) { *os << p.scene << " (" << p.why << ")"; }

class PlayCrabSharkPiraniaChapter : public ::testing::TestWithParam<Play> {};

// Starts a session at the level, makes the row's touches and then checks the saved progress. A win
// must be recorded by the time the last touch's wait is over, while a loss is followed on until
// the level can be played again.
TEST_P(PlayCrabSharkPiraniaChapter, TheSolutionWinsAndAWrongMoveLoses) {
    const Play& p = GetParam();
    LevelIndex at = FindLevel(p.scene);
    ASSERT_GE(at.index, 0) << p.scene << " is played by no level of the chapter list";
    LogCapture quiet;
    test::GameSession game(at.index, at.count);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.UntilPlayable(p.scene, 1.0)) << quiet.Joined();
    UserProgress& up = game.Gm()->UserProgress();
    ASSERT_EQ(up.LevelCurrent(), at.index);
    for (const Touch& t : p.touches) {
        if (t.drag == Vec2{}) {
            game.Tap(t.handle, t.after);
        } else {
            // Drag takes no waiting time, unlike Tap, so the wait follows as its own step.
            game.Drag(t.handle, t.drag);
            game.Seconds(t.after);
        }
    }
    if (p.wins) {
        EXPECT_EQ(up.GetLevelState(at.index), UserProgress::eLevelState::Passed) << quiet.Joined();
        // A win moves the player on by one, except on the last level: with 30 levels, index 12
        // leads to 13, but 29 stays 29.
        EXPECT_EQ(up.LevelCurrent(), at.index + 1 < at.count ? at.index + 1 : at.index);
    } else {
        // The hero's clip tells how it ended: horrified, or dead.
        GameObject* hero = game.GetWorld().FindWithTag("hero");
        ASSERT_NE(hero, nullptr);
        // Read before the waits below, since the restart brings the hero back in a fresh state.
        const std::string clip = hero->GetComponentInChildren<SkeletonAnimation>(true)->CurrentClipName();
        // The rfind from position 0 is a prefix test, so it accepts the crush and lava deaths
        // together with their idle clips.
        EXPECT_TRUE(clip == "fish_idle_horror" || clip.rfind("fish_death", 0) == 0) << clip;
        game.Seconds(2.5);
        EXPECT_EQ(up.LevelCurrent(), at.index) << "a loss keeps the level";
        EXPECT_NE(up.GetLevelState(at.index), UserProgress::eLevelState::Passed);
        EXPECT_TRUE(game.UntilPlayable(p.scene)) << "the fail panel restarts the level";
    }
}

// The waits are part of each solution. The last one in a winning row must last until the level is
// passed, and in a losing row until the hero shows horror or death. In level_smartphone Handle01
// comes twice, because its first tap is refused while gate 2 is still shut.
INSTANTIATE_TEST_SUITE_P(
    Shipped, PlayCrabSharkPiraniaChapter,
    ::testing::Values(
        Play{"level_boatcrash", {{"Handle01", 3.0}, {"Handle02", 4.0}}, true, "the stone on the crab, then the pin"},
        Play{"level_boatcrash", {{"Handle02", 1.0}}, false, "the pin first frees the crab"},
        Play{"level_boatcrash", {{"Handle03", 3.5}}, false, "the stone rolls onto the hero"},
        Play{"level_boatcrash2", {{"Handle02", 3.0}, {"Handle01", 5.0, {-3.3f, 0}}}, true,
             "the stone on the crab, then the crate aside"},
        Play{"level_boatcrash2", {{"Handle01", 3.5, {-3.3f, 0}}}, false, "the crate first: into the crab"},
        Play{"level_fieldcross", {{"Handle05", 2.0}, {"Handle01", 2.5}, {"Handle03", 6.0}}, true,
             "lava on the shark, then across"},
        Play{"level_fieldcross", {{"Handle04", 2.0}, {"Handle01", 2.5}, {"Handle03", 6.0}}, true,
             "the shark lured to the bottom field"},
        Play{"level_fieldcross", {{"Handle01", 2.0}, {"Handle03", 1.0}}, false, "into the shark's field"},
        Play{"level_sharkmeat", {{"Handle01", 4.0}, {"Handle03", 5.0}}, true, "meat, button, lava, exit"},
        Play{"level_sharkmeat", {{"Handle02", 1.0}}, false, "the shark dashes down"},
        Play{"level_sharkmeat", {{"Handle03", 4.0}}, false, "the shark sees the hero"},
        Play{"level_sharkmeatold", {{"Handle01", 3.0}, {"Handle05", 3.0}, {"Handle03", 5.0}}, true,
             "meat, lava, exit"},
        Play{"level_sharkmeatold", {{"Handle02", 1.0}}, false, "the shark dashes down"},
        Play{"level_smartphone", {{"Handle01", 0.5}, {"Handle02", 2.5}, {"Handle01", 2.0}, {"Handle03", 9.0}},
             true, "gate 1 refuses before gate 2; then the phone, the dance and the door"},
        Play{"level_smartpirania", {{"Handle03", 2.7}, {"Handle02", 2.1}, {"Handle01", 4.0}}, true,
             "water stuns, lava kills, the door"},
        Play{"level_smartpirania", {{"Handle01", 0.5}}, false, "the door first: the piranha attacks"},
        Play{"level_smartpirania", {{"Handle02", 3.0}, {"Handle01", 0.5}}, false,
             "lava alone: it hides and comes back"},
        Play{"level_twopirania_key", {{"Handle01", 3.5}, {"Handle02", 5.0}}, true, "the fight, then the key"},
        Play{"level_twopirania_key", {{"Handle02", 2.0}}, false, "the bottom piranha reaches the lock first"},
        Play{"level_twopirania_nomask", {{"Handle01", 3.5}, {"Handle02", 4.0}}, true,
             "the fight, then the gate"},
        Play{"level_twopirania_nomask", {{"Handle02", 2.0}}, false, "the bottom piranha reaches the hero"}),
    [](const ::testing::TestParamInfo<Play>& info) {
        // Gives names such as boatcrash_win0 and boatcrash_fail1; the index keeps them unique.
        return std::string(info.param.scene).substr(6) + (info.param.wins ? "_win" : "_fail") + std::to_string(info.index);
    });

// Plays the winning row of this level again, but follows the last move frame by frame, because the
// saved progress doesn't tell where the hero ended up.
TEST(PlayCrabSharkPiraniaChapterScene, TheSmartPiraniaWinEndsWithTheHeroBesideTheGirlPastThePit) {
    LevelIndex at = FindLevel("level_smartpirania");
    ASSERT_GE(at.index, 0);
    LogCapture quiet;
    test::GameSession game(at.index, at.count);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.UntilPlayable("level_smartpirania", 1.0)) << quiet.Joined();
    UserProgress& up = game.Gm()->UserProgress();
    game.Tap("Handle03", 2.7);
    game.Tap("Handle02", 2.1);
    GameObject* girl = game.GetWorld().Find("FishGirl");
    ASSERT_NE(girl, nullptr);
    // Copied as a value before the last tap, so the checks at the end need no object of a scene
    // that may be gone after the win.
    const Vec2 girlAt = girl->GetTransform()->Position();
    // No wait here, so that the loop below sees the hero's whole way.
    game.Tap("Handle01", 0.0);
    // Where the hero is on the last frame of the level.
    Vec2 heroAt{};
    // Runs for at most 360 frames, or 6 s. The position is read before each step and the loop ends
    // once the level is passed, so heroAt comes from the frame before the win and not from
    // whatever is loaded next.
    for (int frame = 0; frame < 60 * 6 && up.GetLevelState(at.index) != UserProgress::eLevelState::Passed; ++frame) {
        // The hero is looked up anew each frame; if he can't be found, the last known position
        // stands.
        if (GameObject* hero = game.GetWorld().FindWithTag("hero")) heroAt = hero->GetTransform()->Position();
        game.Seconds(1.0 / 60.0);
    }
    ASSERT_EQ(up.GetLevelState(at.index), UserProgress::eLevelState::Passed) << quiet.Joined();
    EXPECT_GT(girlAt.x, 2.8f) << "the girl waits past the piranha's pit";
    // Together with the next check this puts the hero within 2 units on the girl's left. At equal
    // height, with her at x 3.5, a hero at 2.0 passes and one at 1.0 does not.
    EXPECT_LT((heroAt - girlAt).Length(), 2.0f) << "the level is won with the hero beside the girl";
    EXPECT_LT(heroAt.x, girlAt.x) << "the hero comes to her from the pit's side";
}

}  // namespace
}  // namespace tp
