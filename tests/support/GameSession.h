#pragma once
/// The shipped game booted from "preloader" over the real data folder with an empty save, played
/// with touches as a player would. Header-only: the engine's own tests link no game library.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/UserProgress.h"
#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelDescListSettings.h"
#include "core/levels/LevelProcessorBase.h"
#include "platform/Application.h"
#include "platform/Layers.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScreenPosition.h"
#include "tests/support/TestSupport.h"

namespace tp::test {

/// The index of the first level of the chapter list whose first stage plays `scene`, and the
/// number of levels, read from the data folder set in Resources; -1 when no level plays it.
inline int LevelIndexOfScene(const std::string& scene, int* levelCount = nullptr) {
    auto chapters = Resources::Load<ChapterListSettings>("chapterlistsettings");
    auto descs = Resources::Load<LevelDescListSettings>("leveldesclistsettings");
    if (levelCount) *levelCount = chapters ? chapters->GetGameLevelsCount() : 0;
    if (!chapters || !descs) return -1;
    for (int i = 0; i < chapters->GetGameLevelsCount(); ++i) {
        const auto* desc = descs->GetLevel(chapters->GetLevel(i)->Name);
        if (desc && !desc->Stages.empty() && desc->Stages.front().SceneName == scene) return i;
    }
    return -1;
}

class GameSession {
public:
    /// A first launch of the game over `dataDir` when `startScene` is empty; else a player who
    /// has won every level before the first level that plays `startScene`, and stands at it.
    explicit GameSession(const std::string& startScene = "", const std::string& dataDir = GameDataDir()) {
        Prepare(dataDir);
        if (!startScene.empty()) {
            int levelCount = 0;
            int startLevel = LevelIndexOfScene(startScene, &levelCount);
            EXPECT_GE(startLevel, 0) << "no level of the chapter list plays " << startScene;
            StandAt(std::max(startLevel, 0), levelCount);
        }
        Boot();
    }
    /// A player who has won every level before `startLevel` of a list of `levelCount` levels
    /// (find the index by name in the chapter list) and stands at it.
    GameSession(int startLevel, int levelCount, const std::string& dataDir = GameDataDir()) {
        Prepare(dataDir);
        if (startLevel >= 0) StandAt(startLevel, levelCount);
        Boot();
    }
    ~GameSession() {
        m_world.reset();
        Input::Reset();
        Resources::ClearCache();
        GameSettings::SetInstance(nullptr);
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    bool Booted() const { return m_booted; }
    /// The level the session started at (its index in the chapter list).
    int StartLevel() const { return m_startLevel; }
    World& GetWorld() { return *m_world; }
    GameManager* Gm() { return GameManager::Instance(); }
    const TempDir& Save() const { return m_save; }

    /// Runs until a new level processor of `scene` plays (and `ready`, when given, holds), then
    /// `settle` seconds more; false after 20 s.
    bool UntilPlayable(const std::string& scene, double settle = 0.0, const std::function<bool()>& ready = {}) {
        for (int i = 0; i < 1200; ++i) {
            auto* p = m_world->FindObjectOfType<LevelProcessorBase>();
            if (p && p->InstanceId() != m_lastProcessor && Gm() && Gm()->SceneCurrent == scene &&
                Gm()->State() == GameManager::eGameState::LevelLoaded && (!ready || ready())) {
                m_lastProcessor = p->InstanceId();
                Seconds(settle);
                return true;
            }
            m_world->Step(kFrame);
        }
        return false;
    }

    /// Runs until an object of that name is active (a panel's button coming in); false after 20 s.
    bool UntilShown(const std::string& name) {
        for (int i = 0; i < 1200; ++i) {
            if (m_world->Find(name)) return true;
            m_world->Step(kFrame);
        }
        return false;
    }

    /// Where the named object shows on screen (a failed expectation when it does not).
    Vec2 ScreenOf(const std::string& name) {
        GameObject* go = m_world->Find(name);
        EXPECT_TRUE(go && go->ActiveInHierarchy()) << name << " is not on screen";
        auto p = ScreenPositionOf(go);
        EXPECT_TRUE(p) << name << " is seen by no camera";
        return p.value_or(Vec2{});
    }
    /// One touch change, then one frame.
    void Touch(TouchPhase phase, Vec2 screen) {
        Input::InjectPointer(0, phase, screen);
        m_world->Step(kFrame);
    }
    void TapAt(Vec2 screen) {
        Touch(TouchPhase::Began, screen);
        Touch(TouchPhase::Ended, screen);
    }
    /// Taps the named object, then lets `after` seconds pass.
    void Tap(const std::string& name, double after = 0.0) {
        TapAt(ScreenOf(name));
        Seconds(after);
    }
    /// Drags a finger from the named object's place by `worldDelta` (world units), in small steps.
    void Drag(const std::string& name, Vec2 worldDelta, int steps = 12) {
        GameObject* go = m_world->Find(name);
        Camera* cam = Camera::Main();
        ASSERT_TRUE(go && cam) << name;
        Vec2 from = go->GetTransform()->Position();
        Touch(TouchPhase::Began, cam->WorldToScreenPoint(from));
        for (int i = 1; i <= steps; ++i)
            Touch(TouchPhase::Moved, cam->WorldToScreenPoint(from + worldDelta * (static_cast<float>(i) / steps)));
        Touch(TouchPhase::Ended, cam->WorldToScreenPoint(from + worldDelta));
    }
    void Seconds(double s) { StepSeconds(*m_world, s, kFrame); }

private:
    void Prepare(const std::string& dataDir) {
        Preferences::DeleteAll();
        Input::Reset();
        Resources::SetDataDir(dataDir);
        // The settings are read once per run; a session over another data folder reads them again.
        GameSettings::SetInstance(nullptr);
        Layers::LoadProjectFile(Resources::DataFile("project.json"));
        Resources::SetPersistentDir(m_save.Path());
        Resources::ClearCache();
    }
    void StandAt(int startLevel, int levelCount) {
        m_startLevel = startLevel;
        UserProgress up;
        up.Setup(levelCount);
        for (int i = 0; i < startLevel; ++i) up.SetLevelState(i, UserProgress::eLevelState::Passed);
        up.SetLevelState(startLevel, UserProgress::eLevelState::Opened);
        up.SetLevelCurrent(startLevel);
        up.SetVersion(Application::Version());  // else the first boot resets the progress
    }
    void Boot() {
        m_world = std::make_unique<World>();
        m_booted = m_world->LoadSceneNow("preloader");
    }

    static constexpr double kFrame = 1.0 / 60.0;
    TempDir m_save;
    std::unique_ptr<World> m_world;
    bool m_booted = false;
    int m_startLevel = 0;
    uint64_t m_lastProcessor = 0;
};

}  // namespace tp::test
