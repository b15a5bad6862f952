// The shipped quiz level played from the boot scene with touches on the level panel's answer
// buttons: a wrong answer sends the hero into the shark and fails, the right one sends it home and
// wins, and the golden button skips the level for a level-skip ticket.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "core/GameManager.h"
#include "core/UserProgress.h"
#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventoryManager.h"
#include "core/levels/LevelProcessorStandart.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Selectable.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"
#include "ui/UIManager.h"
#include "ui/UIPanelFail.h"

namespace tp {
namespace {

using LS = UserProgress::eLevelState;

// Serves as the scene to boot at, the scene to wait for and the scene that must still be current
// when nothing is skipped.
constexpr const char* kQuiz = "level_quiz";

// Unlike a fixture that leaves booting to its tests, this one hands every test a quiz whose
// buttons already take taps. The captured log is emptied on each Boot, so a check on a log line
// concerns the current session only.
class PlayQuiz : public ::testing::Test {
protected:
    // A failed ASSERT inside Boot leaves only Boot. The wrapper passes the failure on, and a fatal
    // failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Boot()); }
    /// A player who has won every level before the quiz, at its answer buttons.
    void Boot() {
        // Ends the old session before the next is built, and before the log is cleared, so its
        // closing lines do not remain in the new log.
        game.reset();
        log.Clear();
        game = std::make_unique<test::GameSession>(kQuiz);
        ASSERT_TRUE(game->Booted());
        quizLevel = game->StartLevel();
        ASSERT_TRUE(UntilAnswerable()) << log.Joined();
    }
    /// Until a new quiz scene plays and its answer buttons take taps (they fade in after the hero arrives).
    bool UntilAnswerable() {
        return game->UntilPlayable(kQuiz, 0.0, [this] {
            GameObject* b = game->GetWorld().Find("btnAnswer1");
            auto* button = b ? b->GetComponent<ui::Button>() : nullptr;
            // Both the button component and its interactable state are checked, since the button
            // object exists before it accepts taps.
            return button && button->IsInteractable();
        });
    }
    bool Until(const std::function<bool()>& done, double seconds = 20.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Tested before each step, so at most 1200 frames pass in the default 20 seconds, and
            // none if the condition already holds.
            if (done()) return true;
            game->GetWorld().Step(1.0 / 60.0);
        }
        return false;
    }
    std::string HeroClip() {
        auto* p = game->GetWorld().FindObjectOfType<LevelProcessorStandart>();
        // Without a processor or a skeleton the name is empty, which matches no expected clip and
        // fails the check without a null access.
        return p && p->CurrentSkeleton() ? p->CurrentSkeleton()->CurrentClipName() : std::string();
    }
    Vec2 Where(const std::string& name) {
        GameObject* go = game->GetWorld().Find(name);
        // ASSERT cannot be used in a function that returns a value, so a missing object is
        // recorded as a failure and the zero vector lets the test run on.
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetTransform()->Position() : Vec2{};
    }
    /// Whether the answer button's right or wrong mark is on.
    bool Marked(const std::string& button, const std::string& mark) {
        GameObject* b = game->GetWorld().Find(button);
        // The mark is looked up under its own button, as each answer has marks of the same names.
        // A missing mark counts as off.
        Transform* m = b ? b->GetTransform()->Find(mark) : nullptr;
        return m && m->GetGameObject()->ActiveInHierarchy();
    }
    UserProgress& Progress() { return game->Gm()->UserProgress(); }
    InventoryItemPtr Tickets() { return game->Gm()->Inventory().GetItem(InventoryItemID::SkipTicket); }

    LogCapture log;
    std::unique_ptr<test::GameSession> game;
    int quizLevel = -1;
};

TEST_F(PlayQuiz, TheWrongWayMeetsTheSharkAndFailsThenTheRightWayLeadsHomeAndWins) {
    // Taken before any answer, as the point from which both swims are measured.
    const Vec2 fork = Where("HeroLook");
    const Vec2 shark = Where("SharkLook");
    ASSERT_LT(shark.x, fork.x) << "the shark lurks in way 1, left of the fork";

    game->Tap("btnAnswer0", 1.3);
    EXPECT_EQ(HeroClip(), "fish_quiz_shark");
    Vec2 hero = Where("HeroLook");
    // With the fork at x = 0 the hero must be left of -1.5, so a small sway in place does not pass
    // as a swim.
    EXPECT_LT(hero.x, fork.x - 1.5f) << "the hero swims into way 1";
    // The shark's position is read afresh, because it may have moved since `shark` was stored.
    EXPECT_NEAR(hero.y, Where("SharkLook").y, 0.5f) << "where the shark meets it";
    ASSERT_TRUE(Until([&] { return UIManager::Instance()->FailResult()->IsShown(); })) << log.Joined();
    EXPECT_TRUE(Marked("btnAnswer0", "Wrong"));
    EXPECT_FALSE(Marked("btnAnswer0", "Correct"));

    // The fail panel leads back to the same quiz without a tap. The old session runs on, so the
    // log still holds the loss checked next.
    ASSERT_TRUE(UntilAnswerable()) << "the quiz is played again\n" << log.Joined();
    EXPECT_TRUE(log.Contains("GAME MANAGER: Scene Complete! result: False")) << log.Joined();
    EXPECT_EQ(Progress().LevelCurrent(), quizLevel) << "a wrong answer keeps the level";
    EXPECT_NE(Progress().GetLevelState(quizLevel), LS::Passed);
    EXPECT_FALSE(UIManager::Instance()->FailResult()->IsShown());
    game->Tap("btnAnswer1", 1.8);
    EXPECT_EQ(HeroClip(), "fish_quiz_home");
    hero = Where("HeroLook");
    GameObject* home = game->GetWorld().Find("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_GT(hero.x, fork.x + 1.5f) << "the hero swims into way 2";
    EXPECT_NEAR(hero.y, home->GetTransform()->Position().y, 1.0f) << "down to its home";
    EXPECT_TRUE(Marked("btnAnswer1", "Correct"));
    // The expected index is looked up by scene, so the check does not depend on the quiz's place
    // in the list.
    const int next = test::LevelIndexOfScene("level_slidervalve");
    ASSERT_TRUE(Until([&] { return game->Gm()->SceneCurrent == "level_slidervalve"; })) << log.Joined();
    EXPECT_EQ(Progress().GetLevelState(quizLevel), LS::Passed);
    EXPECT_EQ(Progress().LevelCurrent(), next);
}

TEST_F(PlayQuiz, TheGoldenButtonSkipsTheQuizForATicketElseForAWatchedVideo) {
    struct Case {
        const char* what;
        int tickets;
        bool videoWatched;
        bool skips;
        const char* line;
    } cases[] = {
        {"a ticket is spent first", 2, true, true, "GOLDEN BUTTON TICKET SPENDED"},
        {"without a ticket a watched video skips", 0, true, true, "GOLDEN BUTTON ADS SUCCESS"},
        {"without a ticket or a video nothing is skipped", 0, false, false, "ALL THE ACTIONS FAILED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `c` refers into the array, so its address tells the first case, for which SetUp has
        // already booted. The others need a new session, since a skip leaves the quiz.
        if (&c != &cases[0]) {
            ASSERT_NO_FATAL_FAILURE(Boot());
        }
        ASSERT_NE(Tickets(), nullptr) << "a new player has a level-skip ticket record";
        // Add takes a difference: a player holding 3 who should have 0 gets -3.
        Tickets()->Add(c.tickets - Tickets()->Amount());
        AdsManager::Instance()->IsNoAdsBuild = c.videoWatched;  // a rewarded video then counts as watched
        game->Tap("btnSkipLevel", 0.2);
        EXPECT_TRUE(log.Contains(c.line)) << log.Joined();
        EXPECT_EQ(Tickets()->Amount(), c.tickets > 0 ? c.tickets - 1 : 0);
        if (c.skips) {
            ASSERT_TRUE(Until([&] { return game->Gm()->SceneCurrent == "level_slidervalve"; })) << log.Joined();
            EXPECT_EQ(Progress().GetLevelState(quizLevel), LS::Passed) << "a skipped quiz counts as won";
            EXPECT_FALSE(log.Contains("GAME MANAGER: Scene Complete! result: False"));
        } else {
            // That nothing happens cannot be awaited, so the test lets 3 seconds pass and then
            // checks that the quiz is still the current scene.
            game->Seconds(3.0);
            EXPECT_EQ(game->Gm()->SceneCurrent, kQuiz);
            EXPECT_NE(Progress().GetLevelState(quizLevel), LS::Passed);
            game->Tap("btnAnswer1", 0.2);
            EXPECT_EQ(HeroClip(), "fish_quiz_home") << "the quiz can still be answered";
        }
    }
}

}  // namespace
}  // namespace tp
