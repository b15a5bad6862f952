// The interface in the shipped game, played from the boot scene with touches: the level-complete
// panel at a chapter's end, the fail panel after a loss, the game-over panel on the final level and
// the level played again after it, the way home and back, the sounds and the Russian texts.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/levels/CutSceneController.h"
#include "core/levels/LevelProcessorBase.h"
#include "platform/Application.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"
#include "ui/UIManager.h"
#include "ui/UIPanelFail.h"
#include "ui/UIPanelMoneyCounter.h"
#include "ui/UIWaitPanels.h"

namespace tp {
namespace {

using State = GameManager::eGameState;

/// Index of the first level of the shipped list whose stage parameter says "final" (-1: none).
int FinalLevel(GameManager* gm) {
    // A missing chapter list makes the loop condition false at once, so the caller gets -1 just as
    // when no level matches.
    ChapterListSettings* list = gm->ChapterSettings();
    for (int i = 0; list && i < list->GetGameLevelsCount(); ++i) {
        const auto* desc = gm->LevelDescSettings()->GetLevel(list->GetLevel(i)->Name);
        // Only the first stage's parameter is searched, and "final" may stand anywhere in it. A
        // level without a description or without stages is passed over.
        if (desc && !desc->Stages.empty() && desc->Stages.front().Parameter.find("final") != std::string::npos) return i;
    }
    return -1;
}
/// Index of the first level whose transition is the level-complete panel.
int LevelCompleteLevel(GameManager* gm) {
    // The same guard as in FinalLevel: no list gives -1, which the tests turn into a failure
    // through ASSERT_GE(level, 0) before using it as an index.
    ChapterListSettings* list = gm->ChapterSettings();
    for (int i = 0; list && i < list->GetGameLevelsCount(); ++i)
        if (list->GetLevel(i)->Transition == ChapterListSettings::Transition::LevelComplete) return i;
    return -1;
}

/// The scene of the first stage of level `level` of the shipped list.
std::string SceneOf(GameManager* gm, int level) {
    // `level` must be an index inside the shipped list, because the entry is used without a check.
    // An empty string comes back when the level has no description or no stages.
    const auto* desc = gm->LevelDescSettings()->GetLevel(gm->ChapterSettings()->GetLevel(level)->Name);
    return desc && !desc->Stages.empty() ? desc->Stages.front().SceneName : std::string();
}

// Each test boots its own GameSession and drives it in simulated time: a tap, then Until steps the
// world frame by frame to the expected state. Sound names gathered on the way stay in `heard`
// until a test clears them.
class PlayInterface : public ::testing::Test {
protected:
    void TearDown() override {
        // The platform facts outlive a test. The Russian test changes the system language, and
        // without this the tests that run after it in the same process would inherit it.
        Application::Facts() = m_facts;
        Input::Reset();
    }
    void Boot(int level = -1, int count = 0) {
        // The new session is built before the assignment destroys the old one, so a test that
        // boots twice calls game.reset() first to keep the two from overlapping.
        game = std::make_unique<test::GameSession>(level, count);
        ASSERT_TRUE(game->Booted());
    }
    /// A player who has won every level before the first that plays `scene`, standing at it.
    void Boot(const std::string& scene) {
        // A string literal such as "level_choice" picks this overload, since it converts to
        // std::string but not to int.
        game = std::make_unique<test::GameSession>(scene);
        ASSERT_TRUE(game->Booted());
    }
    int LevelCount() {
        // The probe session lives only for this call. The tests ask for the count before their own
        // Boot, so it never runs beside `game`.
        test::GameSession probe;
        return probe.Gm()->ChapterSettings()->GetGameLevelsCount();
    }
    /// Steps until `done`, noting every sound that starts meanwhile; false after `seconds`.
    bool Until(const std::function<bool()>& done, double seconds = 20.0) {
        // The limit counts frames of simulated time, not wall time: 20 seconds are 1200 steps, 3
        // seconds are 180. The condition is tested before each step, so one that already holds
        // costs no time.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Listening comes before the check, so the sounds of the very frame that meets the
            // condition are noted too.
            Listen();
            if (done()) return true;
            game->GetWorld().Step(1.0 / 60.0);
        }
        return false;
    }
    void Listen() {
        // This samples what is playing right now; a clip that starts and ends between two samples
        // goes unnoticed, which is why Until samples on every frame. Entries whose source is gone
        // are skipped.
        if (AudioManager* audio = AudioManager::Instance())
            for (const auto& s : audio->SoundList())
                if (AudioSource* src = s.Get(); src && src->IsPlaying() && src->Clip()) heard.insert(src->Clip()->Name());
    }
    bool Heard(const std::string& part) {
        // One more sample here catches a sound started by a tap just before the call, with no
        // Until in between. The name is matched by part, so "click" fits any clip containing it.
        Listen();
        for (const std::string& h : heard)
            if (h.find(part) != std::string::npos) return true;
        return false;
    }
    // Being found by name or path counts as being on screen. The tests that expect a panel to be
    // gone therefore expect Find to return null.
    bool On(const char* name) { return game->GetWorld().Find(name) != nullptr; }
    UIManager* Ui() { return UIManager::Instance(); }
    bool CounterShown() {
        GameObject* c = Ui()->MoneyCounter()->container.Get();
        // The whole parent chain counts: a container that is itself active but sits under a hidden
        // panel is not shown.
        return c && c->ActiveInHierarchy();
    }
    // Tells a reloaded level from the one before it when the scene name stays the same. It is 0
    // while no processor exists, which also differs from an earlier id, so callers check the
    // LevelLoaded state as well.
    uint64_t ProcessorId() {
        auto* p = game->GetWorld().FindObjectOfType<LevelProcessorBase>();
        return p ? p->InstanceId() : 0;
    }

    // Declared before `game` and so destroyed after it, which keeps the log lines of the session's
    // shutdown captured too.
    LogCapture m_quiet;  // the game's log stays off the test output
    // Copied while the fixture is constructed, before a test body can change the facts; TearDown
    // puts this copy back.
    PlatformFacts m_facts = Application::Facts();
    std::unique_ptr<test::GameSession> game;
    std::set<std::string> heard;
};

TEST_F(PlayInterface, AChapterEndsOnTheLevelCompletePanelAndNextPlaysOn) {
    int count = LevelCount();
    Boot();
    // The index can only be looked up in a running game, so the first session serves to find it
    // and the second starts at that level.
    int level = LevelCompleteLevel(game->Gm());
    ASSERT_GE(level, 0) << "a shipped level ends on the level-complete panel";
    game.reset();
    Boot(level, count);
    ASSERT_TRUE(game->UntilPlayable(SceneOf(game->Gm(), level), 1.0));
    EXPECT_TRUE(CounterShown()) << "the coin counter shows during a level";
    game->Gm()->CompleteLevelForced();  // won as a skip wins it
    ASSERT_TRUE(Until([&] { return On("btnNext"); })) << "the level-complete panel";
    EXPECT_EQ(game->Gm()->State(), State::LevelComplete);
    EXPECT_TRUE(Heard("level_win_jingle"));
    EXPECT_FALSE(CounterShown()) << "no counter over the panel";
    // Forgets the jingle and all earlier sounds, so the click heard next must come from the
    // button.
    heard.clear();
    game->Tap("btnNext");
    EXPECT_TRUE(Heard("click"));
    // Reads the entry after the chapter's last level, so the level found must not be the last of
    // the list.
    const std::string next = SceneOf(game->Gm(), level + 1);
    ASSERT_TRUE(Until([&] {
        GameManager* gm = game->Gm();
        // The scene name alone is not enough: the state must also have left both the complete
        // panel and the loading before the progress is checked.
        return gm->SceneCurrent == next && gm->State() != State::LevelLoading && gm->State() != State::LevelComplete;
    })) << "the next level, " << next;
    EXPECT_EQ(game->Gm()->UserProgress().LevelCurrent(), level + 1);
    EXPECT_FALSE(On("btnNext"));
}

TEST_F(PlayInterface, TheMetronomeStoppedInTheMiddleOfTheCompletePanelDoublesTheNextLevelsCoins) {
    int count = LevelCount();
    Boot();
    int level = LevelCompleteLevel(game->Gm());
    ASSERT_GE(level, 0);
    game.reset();
    Boot(level, count);
    ASSERT_TRUE(game->UntilPlayable(SceneOf(game->Gm(), level), 1.0));
    game->Gm()->CompleteLevelForced();
    ASSERT_TRUE(Until([&] { return On("Metronome"); })) << "the metronome comes in with the panel";
    auto* needle = game->GetWorld().FindObjectOfType<SwingHelper>();
    ASSERT_NE(needle, nullptr);
    // Tap as the needle swings into the middle (it stays there for about 0.2 s).
    ASSERT_TRUE(Until([&] { return needle->ZoneIndex() == 3 || needle->ZoneIndex() == 4; }, 3.0));
    ASSERT_TRUE(Until([&] { return needle->ZoneIndex() == 0; }, 3.0));
    game->Tap("Metronome");
    EXPECT_TRUE(needle->IsPaused());
    EXPECT_EQ(needle->Multiplier, 2);
    EXPECT_TRUE(On("MetronomeWon")) << "the panel tells of the bonus";
    // The pointer is used again after the next scene has loaded, so the test relies on the counter
    // panel outliving the scene change.
    UIPanelMoneyCounter* counter = Ui()->MoneyCounter();
    EXPECT_EQ(counter->BonusFactor, 2.0f);
    game->Seconds(1.2);
    game->Tap("btnNext");
    const std::string next = SceneOf(game->Gm(), level + 1);
    // Both conditions are needed, because the scene can be current before its counter is shown,
    // and the badge below is checked for being active in the hierarchy.
    ASSERT_TRUE(Until([&] { return game->Gm()->SceneCurrent == next && CounterShown(); })) << next;
    EXPECT_TRUE(counter->HasBonus()) << "the next level counts double";
    EXPECT_TRUE(counter->x2Sign->ActiveInHierarchy()) << "and shows the x2 badge";
}

TEST_F(PlayInterface, TheLevelListsFilmButtonPlaysTheStoryAndComesBackToTheList) {
    Boot();
    ASSERT_TRUE(game->UntilPlayable(SceneOf(game->Gm(), 0), 0.2));
    game->Tap("btnHomeLevel");
    ASSERT_TRUE(Until([&] { return On("btnLevelList"); })) << "the main menu";
    game->Seconds(0.3);
    game->Tap("btnLevelList");
    // The full path ties the lookup to the button inside the level list panel, whatever else may
    // be called Story.
    const char* film = "UIManager/Canvas/UIPanelLevelList/Container/Story";
    ASSERT_TRUE(Until([&] { return On(film); }, 1.0)) << "the level list";
    game->Seconds(0.3);
    game->Tap(film);
    ASSERT_TRUE(Until([&] { return game->Gm()->SceneCurrent == "cutscene"; })) << "the cut scene";
    EXPECT_EQ(game->Gm()->StoryCurrent, "intro");
    // The launcher may appear some frames after the scene becomes current, so it is awaited for up
    // to 2 seconds, or 120 steps.
    EXPECT_TRUE(Until([&] { return game->GetWorld().FindObjectOfType<StoryLauncher>() != nullptr; }, 2.0)) << "its story";
    ASSERT_TRUE(Until([&] { return game->Gm()->SceneCurrent == "main" && Ui()->DialogLevelListIsActive(); }))
        << "back to the list once the story ends";
    EXPECT_EQ(game->Gm()->PreviousScene, GameManager::ePrevScene::CutScene);
    // Looks again half a second later, so a list that opens and is closed straight away by the
    // menu would fail.
    game->Seconds(0.5);
    EXPECT_TRUE(On(film)) << "the list is on screen over the main menu";
}

TEST_F(PlayInterface, ALossShowsTheFailPanelThenTheLevelLoadsAgainWithoutWaitingForALoadingFill) {
    Boot("level_choice");
    int level = game->Gm()->UserProgress().LevelCurrent();
    ASSERT_TRUE(game->UntilPlayable("level_choice", 4.9));  // its story, then the two ways to choose
    // Taken before the losing tap. The restart loads the same scene, so only a different processor
    // id shows that the level was really loaded anew.
    uint64_t first = ProcessorId();
    game->Tap("handle02Wrong");
    ASSERT_TRUE(Until([&] { return Ui()->FailResult()->IsShown(); })) << "the fail panel";
    EXPECT_TRUE(On("Mark"));
    EXPECT_TRUE(Heard("fail"));
    ASSERT_TRUE(Until([&] { return game->Gm()->State() == State::LevelLoaded && ProcessorId() != first; }))
        << "the same level again (a restart has no loading fill to wait for)";
    EXPECT_FALSE(Ui()->FailResult()->IsShown());
    EXPECT_EQ(game->Gm()->UserProgress().LevelCurrent(), level);
}

TEST_F(PlayInterface, LosingTheFinalLevelEndsInTheGameOverPanelAndItsSceneLoadsAgain) {
    int count = LevelCount();
    Boot();
    int level = FinalLevel(game->Gm());
    ASSERT_GE(level, 0) << "a shipped final level";
    game.reset();
    Boot(level, count);
    // The level was found by its parameter, but its scene and the valve tapped below are named
    // outright. Shipping another final level means changing both here.
    ASSERT_TRUE(game->UntilPlayable("level_slidervalve", 1.0));
    uint64_t first = ProcessorId();
    game->Tap("Handle02");  // the lava valve first
    ASSERT_TRUE(Until([&] { return game->Gm()->State() == State::GameOver; }));
    game->Seconds(0.1);
    EXPECT_TRUE(On("btnContinueCoins"));
    EXPECT_FALSE(Ui()->FailResult()->IsShown()) << "no fail panel over the game over";
    // The decline button is awaited apart from btnContinueCoins, with up to 8 seconds, because it
    // need not come in together with the rest of the panel.
    ASSERT_TRUE(Until([&] { return On("btnNoThanks"); }, 8.0));
    game->Seconds(0.4);
    game->Tap("btnNoThanks");
    ASSERT_TRUE(Until([&] { return game->Gm()->State() == State::LevelLoaded && ProcessorId() != first; }))
        << "the final level is played again from its start";
    EXPECT_FALSE(On("btnContinueCoins"));
    EXPECT_TRUE(CounterShown()) << "the level's panels are back";
}

TEST_F(PlayInterface, HomeLeadsToTheMainMenuWhosePlayButtonAndBackKeyWork) {
    Boot();
    const std::string first = SceneOf(game->Gm(), 0);
    ASSERT_TRUE(game->UntilPlayable(first, 0.2)) << "a first launch plays the first level";
    game->Tap("btnHomeLevel");
    ASSERT_TRUE(Until([&] { return On("btnPlay"); })) << "the main menu";
    EXPECT_EQ(game->GetWorld().ActiveScene().name, "main");
    Input::InjectBack();
    ASSERT_TRUE(Until([&] { return Ui()->DialogExitIsActive(); }, 1.0)) << "the back key asks to leave";
    game->Seconds(0.3);  // the question's show clip ends; the key is ignored while it runs
    Input::InjectBack();
    ASSERT_TRUE(Until([&] { return !Ui()->DialogExitIsActive(); }, 1.0)) << "and again closes the question";
    game->Seconds(0.3);
    game->Tap("btnPlay");
    EXPECT_TRUE(game->UntilPlayable(first));
}

TEST_F(PlayInterface, TheRussianGameShowsItsPanelsInRussian) {
    // Must precede Boot, so that the game finds the language already set when it starts and picks
    // its texts.
    Application::Facts().systemLanguage = "Russian";
    Boot("level_choice");
    auto info = game->Gm()->ChapterSettings()->GetLevelInfo(game->Gm()->UserProgress().LevelCurrent());
    ASSERT_TRUE(info);
    ASSERT_TRUE(game->UntilPlayable("level_choice", 4.9));
    auto text = [&](const char* object) {
        GameObject* go = game->GetWorld().Find(object);
        ui::Text* t = go ? go->GetComponentInChildren<ui::Text>() : nullptr;
        // A missing object or text yields "?", so the comparison fails with a readable value
        // instead of a null access.
        return t ? t->GetText() : std::string("?");
    };
    // Chapter numbers are stored from zero: ChapterNumber 0 must read "Глава 1".
    EXPECT_EQ(text("Chapter"), "Глава " + std::to_string(info->ChapterNumber + 1));
    // The level's own caption, drawn in the scene, speaks Russian too.
    GameObject* question = game->GetWorld().Find("Question");
    SpriteRenderer* sign = question ? question->GetComponent<SpriteRenderer>() : nullptr;
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->Label(), "Куда плыть? Нажми на пещеру или на море");
    game->Tap("handle02Wrong");
    // The mark belongs to the fail panel, so its appearance tells that the panel's text can be
    // read.
    ASSERT_TRUE(Until([&] { return On("Mark"); }));
    EXPECT_EQ(text("Area"), "Ой! Попробуй ещё раз");
}

}  // namespace
}  // namespace tp
