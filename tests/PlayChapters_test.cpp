// Plays the game's test chapters from the boot scene with touches, as a player would: the answer
// buttons of the level panel and the answer colliders of the valve level.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/GameManager.h"
#include "core/levels/LevelProcessorScripted.h"
#include "platform/Application.h"
#include "platform/Layers.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using State = GameManager::eGameState;
using LS = UserProgress::eLevelState;

class PlayChapters : public ::testing::Test {
protected:
    void SetUp() override {
        Preferences::DeleteAll();
        Input::Reset();
        Resources::SetDataDir(test::GameDataDir());
        Layers::LoadProjectFile(test::GameDataDir() + "/project.json");
        Resources::SetPersistentDir(save.Path());
        Resources::ClearCache();
        world = std::make_unique<World>();
        ASSERT_TRUE(world->LoadSceneNow("preloader"));
    }
    void TearDown() override {
        world.reset();
        Input::Reset();
        Resources::ClearCache();
    }

    GameManager* Gm() { return GameManager::Instance(); }
    /// Runs until a new level scene (`scene`) is playable; false after 20 s.
    bool UntilPlayable(const std::string& scene) {
        for (int i = 0; i < 1200; ++i) {
            auto* p = FindObjectOfType<LevelProcessorScripted>();
            if (p && p->InstanceId() != m_lastProcessor && p->MainSceneStarted() && Gm()->SceneCurrent == scene &&
                Gm()->State() == State::LevelLoaded) {
                m_lastProcessor = p->InstanceId();
                return true;
            }
            world->Step(1.0 / 60.0);
        }
        return false;
    }
    /// A tap (press, then release a frame later) at a screen point.
    void TapAt(Vec2 p) {
        Input::InjectPointer(0, TouchPhase::Began, p);
        world->Step(1.0 / 60.0);
        Input::InjectPointer(0, TouchPhase::Ended, p);
        world->Step(1.0 / 60.0);
    }
    /// Taps the named object where it shows on screen: interface elements by their rectangle,
    /// world objects through the main camera.
    void Tap(const std::string& name) {
        GameObject* go = world->Find(name);
        ASSERT_TRUE(go && go->ActiveInHierarchy()) << name << " is not on screen";
        if (auto* rt = dynamic_cast<RectTransform*>(go->GetTransform())) {
            Vec2 c[4];
            rt->GetWorldCorners(c);
            TapAt((c[0] + c[2]) * 0.5f);
        } else {
            ASSERT_TRUE(Camera::Main());
            TapAt(Camera::Main()->WorldToScreenPoint(go->GetTransform()->Position()));
        }
    }
    void Seconds(double s) { test::StepSeconds(*world, s); }

    test::TempDir save;
    std::unique_ptr<World> world;
    uint64_t m_lastProcessor = 0;
};

TEST_F(PlayChapters, WinTheButtonLevelLoseTheValveLevelOnceThenWinIt) {
    ASSERT_TRUE(UntilPlayable("level_buttons")) << "the first launch starts at the first level";
    Tap("btnAnswer0");
    ASSERT_TRUE(UntilPlayable("level_valves"));
    UserProgress& up = Gm()->UserProgress();
    EXPECT_EQ(up.LevelCurrent(), 1);

    Tap("handle02Wrong");
    Seconds(1.2);
    EXPECT_EQ(up.LevelCurrent(), 1) << "a loss keeps the level";
    ASSERT_TRUE(UntilPlayable("level_valves")) << "the fail panel restarts the level";
    EXPECT_EQ(up.GetLevelState(1), LS::Opened);

    Tap("handle02Correct");
    ASSERT_TRUE(UntilPlayable("level_stages")) << "the next chapter's first level";

    EXPECT_EQ(Preferences::GetInt("user_level", -1), 2);
    EXPECT_EQ(Preferences::GetInt("user_chapter", -1), 2) << "one per won level";
    EXPECT_EQ(up.GetLevelState(0), LS::Passed);
    EXPECT_EQ(up.GetLevelState(1), LS::Passed);
    EXPECT_EQ(up.GetLevelState(2), LS::Opened);
    EXPECT_EQ(up.GetLevelState(3), LS::Locked);
    EXPECT_TRUE(std::filesystem::exists(save.File("user_level_list"))) << "the level states are stored";
}

TEST(PlayChaptersExecutable, TheShippedScriptWinsLoseAndWinsAgainHeadless) {
    test::TempDir save;
    std::string cmd = std::string(TIDEPIN_EXE) + " --headless --data " + test::GameDataDir() + " --save " + save.Path() +
                      " --input " + test::TestDataDir() + "/input/play_chapters.txt 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
    auto count = [&out](const std::string& text) {
        int n = 0;
        for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("GAME MANAGER: Scene Complete! result: True"), 2) << out;
    EXPECT_EQ(count("GAME MANAGER: Scene Complete! result: False"), 1) << out;
    EXPECT_EQ(count("Load Scene: level_stages"), 1) << out;

    Preferences::Open(save.Path());
    EXPECT_EQ(Preferences::GetInt("user_level", -1), 2);
    EXPECT_EQ(Preferences::GetInt("user_chapter", -1), 2);
    Preferences::Close();
    auto states = Resources::ReadFile(save.File("user_level_list"));
    ASSERT_TRUE(states);
    EXPECT_NE(states->find("<eLevelState>Passed</eLevelState>\n    <eLevelState>Passed</eLevelState>\n    <eLevelState>Opened</eLevelState>"),
              std::string::npos)
        << *states;
}

}  // namespace
}  // namespace tp
