#pragma once
/// A shipped level scene loaded in a bare world as the game loads it (the game's data, layers and
/// settings, an empty store), with a game manager whose current level is `desc`. The scene must load
/// without a warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/levels/LevelDescListSettings.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "tests/support/TestSupport.h"

namespace tp::test {

/// The game manager, or nullptr when the scene did not load (the failure is recorded).
inline GameManager* LoadShippedLevelScene(World& world, const std::string& scene, LevelDescription& desc) {
    Preferences::DeleteAll();
    Resources::SetDataDir(GameDataDir());
    Resources::ClearCache();
    Layers::LoadProjectFile(GameDataDir() + "/project.json");
    GameSettings::SetInstance(std::make_shared<GameSettings>());
    {
        LogCapture log;
        const bool loaded = world.LoadSceneNow(scene);
        EXPECT_TRUE(loaded) << scene;
        if (!loaded) return nullptr;
        for (const LogLine& l : log.Lines()) EXPECT_LT(l.level, LogLevel::Warning) << "the shipped scene: " << l.text;
    }
    GameManager* gm = world.CreateObject("gm")->AddComponent<GameManager>();
    gm->CurrentLevelInfo = std::make_shared<ChapterListSettings::LevelInfo>();
    gm->CurrentLevelInfo->LevelDesc = &desc;
    return gm;
}

}  // namespace tp::test
