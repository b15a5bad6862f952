// The fish chapter played from the boot scene with touches, as a player would: the game manager
// loads each fish level from the chapter list, the level's input handler takes the taps on the
// handles, and won levels lead to the next one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/UserProgress.h"
#include "core/levels/LevelProcessorBase.h"
#include "platform/Application.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using State = GameManager::eGameState;

/// Index of the fish chapter's first level in the shipped chapter list.
constexpr int kFluidTutorLevel = 4;

class PlayFishChapter : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        Input::Reset();
        Resources::SetDataDir(test::GameDataDir());
        Layers::LoadProjectFile(test::GameDataDir() + "/project.json");
        Resources::SetPersistentDir(save.Path());
        Resources::ClearCache();
        // A player who has won the test chapters and stands at the fish chapter.
        {
            UserProgress up;
            up.Setup(kFluidTutorLevel + 3);
            for (int i = 0; i < kFluidTutorLevel; ++i) up.SetLevelState(i, UserProgress::eLevelState::Passed);
            up.SetLevelState(kFluidTutorLevel, UserProgress::eLevelState::Opened);
            up.SetLevelCurrent(kFluidTutorLevel);
            up.SetVersion(Application::Version());
        }
        world = std::make_unique<World>();
        ASSERT_TRUE(world->LoadSceneNow("preloader"));
    }
    void TearDown() override {
        world.reset();
        Input::Reset();
        Resources::ClearCache();
    }

    GameManager* Gm() { return GameManager::Instance(); }
    /// Runs until a new level scene `scene` is loaded and playing; false after 20 s.
    bool UntilPlayable(const std::string& scene) {
        for (int i = 0; i < 1200; ++i) {
            auto* p = world->FindObjectOfType<LevelProcessorBase>();
            if (p && p->InstanceId() != m_lastProcessor && Gm() && Gm()->SceneCurrent == scene &&
                Gm()->State() == State::LevelLoaded) {
                m_lastProcessor = p->InstanceId();
                Seconds(1.0);
                return true;
            }
            world->Step(1.0 / 60.0);
        }
        return false;
    }
    /// Taps the named world object through the main camera, then lets `after` seconds pass.
    void Tap(const std::string& name, double after = 2.5) {
        GameObject* go = world->Find(name);
        ASSERT_TRUE(go && go->ActiveInHierarchy()) << name << " is not on screen";
        ASSERT_TRUE(Camera::Main());
        Vec2 p = Camera::Main()->WorldToScreenPoint(go->GetTransform()->Position());
        Input::InjectPointer(0, TouchPhase::Began, p);
        world->Step(1.0 / 60.0);
        Input::InjectPointer(0, TouchPhase::Ended, p);
        world->Step(1.0 / 60.0);
        Seconds(after);
    }
    void Seconds(double s) { test::StepSeconds(*world, s); }

    test::TempDir save;
    std::unique_ptr<World> world;
    uint64_t m_lastProcessor = 0;
};

TEST_F(PlayFishChapter, WinTheTutorialLoseTheHogPumpOnceThenWinItAndTheHogLava) {
    LogCapture quiet;
    ASSERT_TRUE(UntilPlayable("level_fluidtutor")) << quiet.Joined();
    UserProgress& up = Gm()->UserProgress();
    EXPECT_EQ(up.LevelCurrent(), kFluidTutorLevel);
    Tap("Handle01");
    ASSERT_TRUE(UntilPlayable("level_hogpipe")) << quiet.Joined();
    EXPECT_EQ(up.LevelCurrent(), kFluidTutorLevel + 1);

    Tap("Handle04");  // the pump still runs: the hero is sucked in
    Seconds(3.0);
    EXPECT_EQ(up.LevelCurrent(), kFluidTutorLevel + 1) << "a loss keeps the level";
    ASSERT_TRUE(UntilPlayable("level_hogpipe")) << "the fail panel restarts the level";
    Tap("Handle01");
    Tap("Handle03");
    Tap("Handle04");
    ASSERT_TRUE(UntilPlayable("level_hoglava")) << quiet.Joined();
    EXPECT_EQ(up.LevelCurrent(), kFluidTutorLevel + 2);

    Tap("Handle01", 3.0);  // the hog falls into the lava and cools it
    Tap("Handle02");
    Seconds(4.0);
    EXPECT_EQ(up.GetLevelState(kFluidTutorLevel + 2), UserProgress::eLevelState::Passed) << quiet.Joined();
}

}  // namespace
}  // namespace tp
