/*
 * Checks the base processor's rules in a small world that holds a game manager, an analytics
 * controller and one level object with a probe processor. The fixture installs a chapter of two
 * levels, and the tests move the game manager through it or add tutorials, a handler or a story as
 * they need. Outcomes are read from event counters, active flags and the queue of pending
 * analytics events.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsController.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/levels/ITutorialController.h"
#include "core/levels/LevelProcessorBase.h"
#include "core/levels/UserButtonsHandler.h"
#include "fishlevels/common/PostStoryProjector.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Opens protected operations to the tests and records what the one-argument start sees. The
// using-declaration for StartLevel keeps the two-argument form visible beside the override.
class ProbeProcessor : public LevelProcessorBase {
public:
    using LevelProcessorBase::CompleteStage;
    using LevelProcessorBase::FailStage;
    using LevelProcessorBase::IsTutorialActive;
    using LevelProcessorBase::LoadPostStoryOrCompleteStage;
    using LevelProcessorBase::SetTutorialSettings;
    using LevelProcessorBase::StartLevel;
    void StartLevel(LevelSettings* ls) override {
        LevelProcessorBase::StartLevel(ls);
        // Captures the handler stored at this moment, which in a two-argument start is still the
        // one from before the call.
        handlerSeenByOverride = GetUserHandler();
        ++starts;
    }
    void StartMainScene() override {}
    void Clear() override {}
    LevelUserHandlerBase* handlerSeenByOverride = nullptr;
    int starts = 0;
};

// Keeps the very pointer it is handed, so that tests can compare identity as well as content.
class Tutorial : public Component, public ITutorialController {
public:
    void SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) override { settings = std::move(s); }
    void StartTutorial() override {}
    void StopTutorial() override { ++stops; }
    std::shared_ptr<LevelTutorialSettings> settings;
    int stops = 0;
};

class ProcessorBaseTest : public ::testing::Test {
protected:
    // The order matters: preferences are wiped, the save folder is redirected and the chapter list
    // is installed before GameManager is created, so the components start from this test's data.
    void SetUp() override {
        Preferences::DeleteAll();
        Resources::SetPersistentDir(save.Path());
        settings = std::make_shared<GameSettings>();
        settings->Chapters = std::make_shared<ChapterListSettings>();
        settings->Chapters->Chapters.resize(1);
        // Index 0 is "painter" and index 1 is "l1"; tests pass these indexes to SetupCurrentLevel
        // and edit the entries in place.
        settings->Chapters->Chapters[0].Levels = {{"painter"}, {"l1"}};
        GameSettings::SetInstance(settings);
        gm = world.CreateObject("gm")->AddComponent<GameManager>();
        analytics = world.CreateObject("analytics")->AddComponent<AnalyticsController>();
        level = world.CreateObject("level");
        processor = level->AddComponent<ProbeProcessor>();
        // Becomes child 0 of the level, the object that PreparingForPostStory() deactivates.
        world.CreateObject("content", level->GetTransform());
    }
    // The settings instance is global, so it is cleared to keep this chapter list out of the next
    // test.
    void TearDown() override { GameSettings::SetInstance(nullptr); }
    int Queued(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 or 0, so n ends as the number of events with that name.
        for (const auto& e : analytics->PendingEvents()) n += e.name == name;
        return n;
    }

    test::TempDir save;
    std::shared_ptr<GameSettings> settings;
    World world;
    GameManager* gm = nullptr;
    AnalyticsController* analytics = nullptr;
    GameObject* level = nullptr;
    ProbeProcessor* processor = nullptr;
};

TEST_F(ProcessorBaseTest, TutorialStateComesFromTheChapterListAndIsSharedByAllTutorials) {
    using S = LevelTutorialActiveState;
    auto* a = world.CreateObject("a")->AddComponent<Tutorial>();
    auto* b = world.CreateObject("b")->AddComponent<Tutorial>();
    // Auto and Enable give the same answer because the processor compares with Disable alone.
    for (auto [state, active] : {std::pair{S::Auto, true}, {S::Enable, true}, {S::Disable, false}}) {
        settings->Chapters->Chapters[0].Levels[1].Tutorial = state;
        gm->SetupCurrentLevel(1, true);
        EXPECT_EQ(processor->IsTutorialActive(), active) << static_cast<int>(state);
        processor->SetTutorialSettings();
        ASSERT_TRUE(a->settings);
        EXPECT_EQ(a->settings, b->settings) << "one settings object for every tutorial";
        EXPECT_EQ(a->settings->ActiveState(), active);
    }
}

TEST_F(ProcessorBaseTest, SceneWithoutTutorialsOrStoryCompletesAtOnceAndReportsWithoutListeners) {
    processor->SetTutorialSettings();  // nothing to hand over: fine
    int completes = 0;
    processor->OnCompleteStageEvent.Add([&] { ++completes; });
    processor->LoadPostStoryOrCompleteStage();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(level->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf()) << "nothing hidden without a story";

    ProbeProcessor* silent = world.CreateObject("silent")->AddComponent<ProbeProcessor>();
    silent->CompleteStage();
    silent->FailStage();
    // The completion without a story queued one report, and the silent processor adds one win and
    // one failure: 1 + 2 = 3.
    EXPECT_EQ(Queued("levels_progress"), 3) << "reported even when nobody listens";
}

TEST_F(ProcessorBaseTest, AStoryHidesTheLevelAndCompletesWhenItEnds) {
    auto* handler = world.CreateObject("handler")->AddComponent<UserStubHandler>();
    processor->StartLevel(nullptr, handler);
    world.CreateObject("story")->AddComponent<PostStoryProjector>();
    int completes = 0;
    processor->OnCompleteStageEvent.Add([&] { ++completes; });
    processor->LoadPostStoryOrCompleteStage();
    EXPECT_FALSE(handler->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(level->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf());
    // No story content is set up here, and two frames are enough for the projector to report its
    // end.
    test::StepFrames(world, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(ProcessorBaseTest, TwoArgumentStartRunsTheOverrideThenStoresTheHandler) {
    auto* handler = world.CreateObject("handler")->AddComponent<UserStubHandler>();
    // Raised beforehand, so that the last check shows the start lowering it.
    processor->SetInFinalCorrectAnimation(true);
    processor->StartLevel(nullptr, handler);
    EXPECT_EQ(processor->starts, 1);
    // Null is also the field's initial value, so this check has meaning only together with starts
    // being 1.
    EXPECT_EQ(processor->handlerSeenByOverride, nullptr) << "the override ran before the handler was stored";
    EXPECT_EQ(processor->GetUserHandler(), handler);
    EXPECT_FALSE(processor->InFinalCorrectAnimation()) << "a start begins clean";
}

TEST_F(ProcessorBaseTest, PreviousLevelPainterIsAnExactName) {
    // Setting up level 1 after level 0 turns "painter" into the previous level.
    gm->SetupCurrentLevel(0, true);
    gm->SetupCurrentLevel(1, false);
    EXPECT_TRUE(processor->IsPrevLevelPainter());
    // Renamed without a new setup, so the check also relies on PrevLevelInfo reading this same
    // entry.
    settings->Chapters->Chapters[0].Levels[0].Name = "Painter";
    EXPECT_FALSE(processor->IsPrevLevelPainter());
}

}  // namespace
}  // namespace tp
