#pragma once
/// Level descriptions: every level of the chapter list is played as one or more stages, each a
/// scene with an optional parameter text. `LevelDescListSettings` ("leveldesclistsettings") holds
/// one description per level, found by the level's name.
#include <map>
#include <string>
#include <vector>

#include "platform/Fields.h"

namespace tp {

class LevelListSettings;

struct LevelDescription {
    /// Set by the import; read by nothing at run time.
    enum class StageType { GameLevel = 0, Prolog = 1, Epilog = 2, StoryMovie = 3 };

    struct StageDescription {
        StageType Type = StageType::GameLevel;
        /// The scene loaded for the stage.
        std::string SceneName;
        /// Selects among level settings of one scene; "final" in it marks the last level.
        std::string Parameter;
        /// A music track name, or "Undefined".
        std::string Music = "Undefined";
        bool PlayStartPrologAnimation = true;
        void Fields(FieldReader& f);
    };

    /// Equal to the level's name in the chapter list.
    std::string Name;
    /// In play order; a new description holds one new stage.
    std::vector<StageDescription> Stages = {StageDescription{}};
    void Fields(FieldReader& f);
};

class LevelDescListSettings {
public:
    std::vector<LevelDescription> Levels;

    void Fields(FieldReader& f);

    /// The description of that name, or nullptr. The name index is built on the first call
    /// (a duplicate name is logged; the first one wins) and kept.
    const LevelDescription* GetLevel(const std::string& name) const;

    // Authoring operations.
    void AddLevel();
    void CleanStageMusic();
    /// Rebuilds `Levels` from the older flat list, one single-stage description per game level.
    void ImportLevels(const LevelListSettings& old);
    /// Loads "levellistsettings" and imports it; logs and keeps `Levels` when it is missing.
    void ImportLevels();

private:
    mutable std::map<std::string, size_t> m_index;
    mutable bool m_indexBuilt = false;
};

/// The older, flat level list ("levellistsettings"): chapters of entries, game levels and story
/// movies, numbered from 1. Only the authoring imports and the content tools read it.
class LevelListSettings {
public:
    enum class LevelTransition { Default = 0, NextLevel = 1, LeaderBoard = 2, Interstitital = 3 };

    struct ChapterLevel {
        enum class eLevelType { StoryMovie = 0, GameLevel = 1 };
        /// From 1; a game level numbered n is level index n - 1.
        int Number = 0;
        eLevelType LevelType = eLevelType::GameLevel;
        std::string SceneName;
        std::string Parameter;
        bool PlayStartPrologAnimation = true;
        LevelListSettings::LevelTransition Transition = LevelListSettings::LevelTransition::Default;
        bool IsGameLevel() const { return LevelType == eLevelType::GameLevel; }
        void Fields(FieldReader& f);
    };

    struct Chapter {
        std::vector<ChapterLevel> Levels;
        std::vector<const ChapterLevel*> GetGameLevels() const;
        /// Game levels whose parameter does not contain "final".
        int GetGameLevelCount() const;
        /// The first game level's number - 1, or -1.
        int GetFirstGameLevelNumber() const;
        void Fields(FieldReader& f);
    };

    LevelTransition DefaultTransition = LevelTransition::LeaderBoard;
    std::vector<Chapter> Chapters;

    void Fields(FieldReader& f);

    int GetChapterCount() const { return static_cast<int>(Chapters.size()); }
    std::vector<const ChapterLevel*> GetChapterLevels(int chapter) const;
    /// All game levels in order, ending after the first whose parameter contains "final".
    std::vector<const ChapterLevel*> GetAllGameLevels() const;
    int GetGameLevelsCount() const;
    const ChapterLevel* GetGameLevel(int idx) const;
    std::string GetGameLevelName(int idx) const;
    std::string GetGameLevelParameter(int idx) const;
    bool GetGameLevelPlayProlog(int idx) const;
    LevelTransition GetLevelTransition(int idx) const;
    static LevelTransition _preprocessTransition(LevelTransition value, bool lastLevelInChapter);
    const Chapter* GetChapterByLevel(int lvl) const;
    std::vector<const ChapterLevel*> GetChapterLevelsByLevel(int level) const;
    const Chapter* GetChapterByIndex(int idx) const;
    int GetChapterIndex(int lvl) const;
    int GetChapterIndexByLevelNumber(int number) const;
    int GetChapterIndexByIndex(int idx) const;
    const ChapterLevel* GetChapterLevelInOrder(int idx) const;
    const ChapterLevel* GetChapterLevel(int number, ChapterLevel::eLevelType leveltype) const;
    int GetFirstLevelInChapter(int chapter) const;
    bool IsFirstLevelInChapter(int level) const;
    bool IsLastLevelInChapter(int level) const;
    int GetLevelCountInChapter(int lvl) const;
    int GetStageIndexByLevelName(const std::string& lvlName) const;
    int GetStageCountInChapter(const std::string& lvlName) const;

private:
    /// The chapter holding the game level numbered `number`, or nullptr.
    const Chapter* ChapterOfGameLevel(int number) const;
    const Chapter* ChapterOfGameLevelNamed(const std::string& sceneName) const;
};

}  // namespace tp
