// The loading panel's fill times and its stop without internet, and the in-level panels: the
// answer buttons, the chapter strip and its colours, and the ad-break countdown.
#include <gtest/gtest.h>

#include "analytics/AnalyticsController.h"
#include "core/levels/LevelControllerStandart.h"
#include "tests/levels/LevelProcessorScripted.h"
#include "core/levels/LevelSettings.h"
#include "core/levels/UserButtonsHandler.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "ui/UILevelProgress.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLevel.h"
#include "ui/UIPanelLevelProgress.h"
#include "ui/UIPanelMoneyCounter.h"
#include "ui/UIQuizButton.h"

namespace tp {
namespace {

using State = GameManager::eGameState;

/// The shipped interface over the game's managers.
class InterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Application::Facts() is shared by the whole process, so the values are copied before a
        // test touches them and put back in TearDown; otherwise a test that goes offline would
        // leave the following ones without internet.
        m_facts = Application::Facts();
        Build();
    }
    void TearDown() override { Application::Facts() = m_facts; }
    void Build() {
        root = ui.BuildShippedInterface();
        ASSERT_NE(root, nullptr);
        manager = root->GetComponent<UIManager>();
        ui.Frames(1);
        ui.Progress().GetLevelState(0);
    }
    static void Online(bool on) {
        Application::Facts().reachability = on ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
    }
    GameObject* Find(const char* name) { return ui.GetWorld().Find(name); }
    /// Seconds until the loading panel completes its fill (-1 when it does not within `limit`).
    double FillTime(double limit = 5.0) {
        double t = 0;
        for (; t < limit; t += 1.0 / 60.0) {
            // The check comes before the frame, so a fill that is already complete gives 0. Time
            // is counted in frames of 1/60 s, which makes the result right to about a frame; the
            // comparison with an expected time allows two.
            if (manager->IsLoadLevelAnimationComplete()) return t;
            ui.Frames(1);
        }
        return -1;
    }
    PlatformFacts m_facts;
    test::UiWorld ui;
    GameObject* root = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(InterfaceTest, TheLoadingBarFillsSlowlyForARunsFirstLevelAndEachChapterStart) {
    UIPanelLoadLevel* panel = manager->LoadLevelPanel();
    ASSERT_NE(panel, nullptr);
    ChapterListSettings* list = ui.gm->ChapterSettings();
    ASSERT_NE(list, nullptr);
    int middle = -1, chapterStart = -1;
    // Picks the levels from the chapter list instead of using fixed numbers. The search starts at
    // 1, so the chapter start it finds belongs to a later chapter and is not the very first level.
    for (int i = 1; i < list->GetGameLevelsCount(); ++i) {
        auto info = list->GetLevelInfo(i);
        if (info->IsFirstLevelInChapter() && chapterStart < 0) chapterStart = i;
        if (!info->IsFirstLevelInChapter() && middle < 0) middle = i;
    }
    ASSERT_GE(middle, 0);
    ASSERT_GE(chapterStart, 0);
    struct Case {
        int level;
        float seconds;
        const char* what;
    };
    // The order matters. The same middle level comes twice: as the first showing of the run it
    // takes the full 0.5 s, and the second time 0.5 / 3, about 0.17 s, as a level inside a
    // chapter. The chapter start then shows that the long time comes back.
    const Case cases[] = {{middle, 0.5f, "the run's first showing"},
                          {middle, 0.5f / 3, "in the middle of a chapter"},
                          {chapterStart, 0.5f, "the first level of a chapter"}};
    for (const Case& c : cases) {
        ui.gm->SetupCurrentLevel(c.level, true);
        manager->ShowLoadLevel(nullptr, false);
        EXPECT_FLOAT_EQ(panel->TimeToLoad(), c.seconds) << c.what;
        EXPECT_NEAR(FillTime(), c.seconds, 2.0 / 60.0) << c.what;
        EXPECT_TRUE(manager->IsLoadLevelShowing()) << "without auto-hide the panel stays until the level is ready";
        manager->HideLoadLevel();
        EXPECT_FALSE(manager->IsLoadLevelShowing());
    }
}

TEST_F(InterfaceTest, TheThirdLevelInARowWithoutInternetStopsAtSixtyPercentUntilTheConnectionIsBack) {
    UIPanelLoadLevel* panel = manager->LoadLevelPanel();
    auto* bar = Find("UIPanelLoadLevel")->GetComponentInChildren<UIPanelLoadLevel>(true)->m_progress.Get();
    Online(false);
    // One level load as the panel sees it: OnLoadLevel updates the count of levels without
    // internet, then the showing starts the fill that depends on that count.
    auto loadOne = [&] {
        panel->OnLoadLevel();
        manager->ShowLoadLevel(nullptr, false);
    };
    for (int level = 1; level <= 2; ++level) {
        loadOne();
        EXPECT_GE(FillTime(), 0.0) << "level " << level << " without internet still fills";
        manager->HideLoadLevel();
    }
    loadOne();
    EXPECT_EQ(panel->LevelsWithoutInternet(), 3);
    // Twice the longest normal fill, so a bar at 0.6 by now has stopped and is not just on its
    // way.
    ui.Seconds(1.0);
    EXPECT_FALSE(manager->IsLoadLevelAnimationComplete()) << "the level does not start";
    EXPECT_NEAR(bar->FillAmount(), 0.6f, 1e-4f);
    EXPECT_NE(Find("Popup"), nullptr) << "the no-internet pop-up";
    auto* analytics = ui.GetWorld().CreateObject("Analytics")->AddComponent<AnalyticsController>();
    (void)analytics;
    LogCapture log;
    Online(true);
    ui.Frames(1);
    EXPECT_EQ(Find("Popup"), nullptr) << "closes by itself";
    EXPECT_GE(FillTime(), 0.0) << "and the fill runs again to its end";
    EXPECT_NEAR(bar->FillAmount(), 1.0f, 1e-4f);
    manager->HideLoadLevel();
    // Two levels with internet keep the count; the third clears it.
    for (int expected : {3, 3, 0}) {
        panel->OnLoadLevel();
        EXPECT_EQ(panel->LevelsWithoutInternet(), expected);
    }
}

/// The in-level panels over a scripted answer-button level with `answers` answers.
class LevelBarTest : public InterfaceTest {
protected:
    std::shared_ptr<LevelControllerStandart> Level(int answers, int levelNumber = 1) {
        ui.gm->SetupCurrentLevel(levelNumber, true);
        GameObject* level = ui.GetWorld().CreateObject("Level");
        processor = level->AddComponent<LevelProcessorScripted>();
        settings = level->AddComponent<LevelSettings>();
        settings->LevelType = LevelSettings::eLevelType::StandartButtons;
        settings->LevelAnswer.Data.resize(static_cast<size_t>(answers));
        // Answer 0 is the right one in each level built here, so button 0 is a right tap and the
        // others are wrong ones. The answers argument must therefore be at least 1.
        settings->LevelAnswer.Data[0].isCorrect = true;
        auto* handler = level->AddComponent<UserButtonsHandler>();
        auto c = std::make_shared<LevelControllerStandart>();
        ui.gm->LevelController = c;
        c->Setup(processor, settings, handler, 0, 2, false);
        ui.gm->SetState(State::LevelLoaded);
        return c;
    }
    UIPanelLevel* Panel() { return manager->LevelPanel(); }
    UIQuizButton* Button(size_t i) { return Panel()->_qbuttons[i].Get(); }
    // Both parts are needed: a slot without an answer has its object switched off, while after a
    // tap it is the control that stops being interactable.
    bool Offered(size_t i) { return Button(i)->GetGameObject()->ActiveSelf() && Button(i)->Control()->Interactable(); }
    LevelProcessorScripted* processor = nullptr;
    LevelSettings* settings = nullptr;
};

TEST_F(LevelBarTest, AButtonWithoutAnAnswerIsOffAndATapDisablesEveryButton) {
    auto c = Level(2);
    c->StartMainScene();
    EXPECT_FALSE(Offered(0)) << "the buttons fade in before they take taps";
    ui.Seconds(0.6);
    EXPECT_TRUE(Offered(0));
    EXPECT_TRUE(Offered(1));
    EXPECT_FALSE(Button(2)->GetGameObject()->ActiveSelf()) << "two answers: the third slot stays off";
    std::vector<int> keys;
    Panel()->OnKeyPress = [&](int k) { keys.push_back(k); };
    Button(1)->OnClickButton();
    EXPECT_EQ(keys, std::vector<int>{1});
    EXPECT_EQ(Panel()->CurrentAnswer(), 1);
    for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(Button(i)->Control()->Interactable()) << i;
    EXPECT_NE(Button(1)->imgTint.Get()->GetGameObject(), nullptr);
    EXPECT_TRUE(Button(1)->imgTint.Get()->GetGameObject()->ActiveSelf()) << "the chosen one is tinted";
    // This tap goes through the control, unlike the direct OnClickButton above, because what must
    // stop it is the control no longer being interactable.
    Button(0)->Control()->Press();
    EXPECT_EQ(keys, std::vector<int>{1}) << "a second tap does nothing";
}

TEST_F(LevelBarTest, AButtonMarkedInactiveStaysOffEvenWithAnAnswer) {
    auto c = Level(3);
    // Three answers give this slot an answer of its own, so the mark is what keeps it off. It is
    // set before StartMainScene, which brings the buttons in and has to respect it.
    Button(1)->SetIsActive(false);
    c->StartMainScene();
    ui.Seconds(0.6);
    EXPECT_TRUE(Offered(0));
    EXPECT_FALSE(Button(1)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Offered(2));
}

TEST_F(LevelBarTest, TheResultMarksTheTappedButtonAndARightOneSpeedsTheCounterUp) {
    // The right case runs first, so the second pass also shows that the counter speed raised by a
    // right answer comes back to 20 or less.
    for (bool right : {true, false}) {
        auto c = Level(2);
        c->StartMainScene();
        ui.Seconds(0.6);
        Button(right ? 0 : 1)->OnClickButton();
        manager->ShowResultOnButtons(right);
        UIQuizButton* b = Button(right ? 0 : 1);
        EXPECT_EQ(b->imgCorrect.Get()->GetGameObject()->ActiveSelf(), right);
        EXPECT_EQ(b->imgWrong.Get()->GetGameObject()->ActiveSelf(), !right);
        EXPECT_EQ(manager->MoneyCounter()->CounterSpeed > 20.0f, right);
        c->Detach();
    }
}

TEST_F(LevelBarTest, TheFirstLevelPulsesAHintOnTheFirstButton) {
    auto c = Level(2, 0);
    c->StartMainScene();
    bool seen = false;
    // A pulse may be off in any one frame looked at, so up to 60 frames, about a second, are
    // watched and the first sighting ends the loop.
    for (int i = 0; i < 60 && !seen; ++i) {
        ui.Frames(1);
        seen = Button(0)->GetGameObject()->GetTransform()->Find("Hint")->GetGameObject()->ActiveSelf();
    }
    EXPECT_TRUE(seen);
}

TEST_F(LevelBarTest, TheStripShowsTheChaptersLevelsAndColoursEachDecision) {
    ChapterListSettings* list = ui.gm->ChapterSettings();
    int level = -1;
    for (int i = 0; i < list->GetGameLevelsCount() && level < 0; ++i) {
        auto info = list->GetLevelInfo(i);
        // LevelInChapter counts from 0, so 1 is the second level. With three or more in the
        // chapter the strip has a passed bar, the current one and one not reached, which lets all
        // three colours be checked at once.
        if (info->LevelCountInChapter() >= 3 && info->LevelInChapter == 1) level = i;
    }
    ASSERT_GE(level, 0) << "a chapter of three levels or more";
    auto c = Level(2, level);
    auto* strip = dynamic_cast<UILevelProgressOld*>(manager->ProgressPanel()->progress.Get());
    ASSERT_NE(strip, nullptr);
    int count = list->GetLevelInfo(level)->LevelCountInChapter();
    for (size_t i = 0; i < strip->bars.size(); ++i)
        EXPECT_EQ(strip->bars[i]->GetGameObject()->ActiveSelf(), static_cast<int>(i) < count) << "bar " << i;
    auto colour = [&](int i) { return strip->bars[static_cast<size_t>(i)]->imgColor.Get()->GetColor(); };
    EXPECT_EQ(colour(0), strip->m_HighColor) << "a passed level";
    EXPECT_EQ(colour(1), strip->m_CurrentColor);
    EXPECT_EQ(colour(2), strip->m_LowColor) << "not reached yet";
    EXPECT_FLOAT_EQ(strip->bars[1]->GetTransform()->LocalScale().x, 1.3f) << "the current one is enlarged";
    // ChapterNumber counts from 0 and the label from 1, so chapter 0 reads "Chapter 1".
    EXPECT_EQ(Find("Chapter")->GetComponent<ui::Text>()->GetText(),
              "Chapter " + std::to_string(list->GetLevelInfo(level)->ChapterNumber + 1));
    EXPECT_EQ(ui.Progress().ChapterCurrent(), list->GetLevelInfo(level)->ChapterNumber) << "stored as the chapter played";

    // One level, one stage: a right decision is its last stage's.
    manager->ShowProgressBar();  // shown again: still one subscription
    struct Case {
        bool result;
        bool lastStage;
        Color expected;
    };
    ASSERT_TRUE(ui.gm->CurrentLevelInfo->IsLastStageInLevel());
    for (Case k : {Case{true, true, strip->m_HighColor}, Case{false, true, strip->m_WrongColor}}) {
        LogCapture log;
        c->OnProgressBarActionEvent.Invoke(0, k.result);
        EXPECT_EQ(colour(1), k.expected) << k.result;
        // ShowProgressBar ran again above; had that added a second subscription, this line would
        // be logged twice for one event. The capture is made anew for each case, so the counts do
        // not add up.
        EXPECT_EQ(log.Count("UI LEVEL PROGRESS: User Made Decision!"), 1) << "heard once";
    }
    ui.gm->CurrentLevelInfo->StageInLevel = 0;
    ui.gm->CurrentLevelInfo->LevelDesc = nullptr;  // no stages known: not the last one
    // The bar still has the wrong-answer colour from the last case, so the medium one must come
    // from this event. The same right decision gave the high colour when the stage was the last.
    c->OnProgressBarActionEvent.Invoke(0, true);
    EXPECT_EQ(colour(1), strip->m_MediumColor) << "a right decision on an earlier stage";
}

TEST_F(LevelBarTest, TheAdBreakCountsDownThreeTwoOne) {
    ui.Settings().ShowInterAfterStartLevelDelay = 3.0f;
    // The interface from SetUp was built before the delay was set, so it is thrown away and built
    // again with the delay at 3 s. One frame runs in between, so the removal is done before the
    // new objects are looked up by name.
    Destroy(root);
    ui.Frames(1);
    Build();
    ui.gm->SetupCurrentLevel(1, true);
    UIPanelLevelProgress* bar = manager->ProgressPanel();
    ASSERT_NE(bar->adBreak.Get(), nullptr);
    manager->ShowProgressBar();
    manager->ShowAdBreak();
    auto* label = bar->adBreak.Get()->GetComponentInChildren<ui::Text>(true);
    std::vector<std::string> shown;
    for (int i = 0; i < 60 * 4; ++i) {
        ui.Frames(1);
        // Leaving as soon as the notice goes off keeps whatever text the hidden label holds out of
        // the list. The 240 frames are 4 s, one more than the countdown needs, so the loop also
        // ends if the notice stays up.
        if (!bar->adBreak.Get()->ActiveSelf()) break;
        if (shown.empty() || shown.back() != label->GetText()) shown.push_back(label->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Ads in 3", "Ads in 2", "Ads in 1"}));
    EXPECT_FALSE(bar->adBreak.Get()->ActiveSelf());
}

TEST_F(LevelBarTest, WithoutDelayedAdsTheAdBreakNoticeIsDroppedForGood) {
    ui.Settings().ShowInterAfterStartLevelDelay = 0.0f;
    EXPECT_EQ(manager->ProgressPanel()->adBreak.Get(), nullptr);
    // With no notice to show, the call must come back without starting the timer.
    manager->ShowAdBreak();
    EXPECT_FLOAT_EQ(manager->ProgressPanel()->AdBreakTimer(), 0.0f);
}

}  // namespace
}  // namespace tp
