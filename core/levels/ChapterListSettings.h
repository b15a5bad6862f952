#pragma once
/// The play order of the game: chapters, each a list of levels, numbered from 0 across all
/// chapters. For the level being played it builds a `LevelInfo` record that joins the chapter,
/// the level's entry, its description with the stages and the transition to run after it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/levels/LevelDescListSettings.h"
#include "platform/Fields.h"

namespace tp {

class LevelListSettings;

/// Whether a level shows its tutorial (read by the tutorials).
enum class LevelTutorialActiveState { Auto = 0, Disable = 1, Enable = 2 };

class ChapterListSettings {
public:
    /// The step after a won level.
    enum class Transition { Default = 0, NextLevel = 1, LeaderBoard = 2, Interstitital = 3, LevelComplete = 4, RateMe = 5 };
    /// Read by nothing at run time; kept for the data.
    enum class ChapterReset { Default = 0, Level = 1, Chapter = 2 };

    struct ChapterLevel {
        /// Also the name of the level's description; by convention the scene name + "_" + a number.
        std::string Name;
        /// The level's index in the whole list.
        int Number = 0;
        ChapterListSettings::Transition Transition = ChapterListSettings::Transition::Default;
        /// A music track name, or "Undefined".
        std::string Music = "Undefined";
        LevelTutorialActiveState Tutorial = LevelTutorialActiveState::Auto;
        void Fields(FieldReader& f);
    };

    struct Chapter {
        std::string Name;
        int Number = 0;
        ChapterReset Reset = ChapterReset::Default;
        /// After the chapter's last level; `Default` = the list's.
        Transition ChapterTransition = Transition::Default;
        /// Resource path of the chapter's picture in the level list.
        std::string ChapterImage;
        std::vector<ChapterLevel> Levels;
        void Fields(FieldReader& f);
    };

    /// One level being played: a plain record built per level (and per restart of the flow).
    struct LevelInfo {
        int ChapterNumber = 0;
        int LevelInChapter = 0;
        /// The stage being played, from 0; advanced by the game manager.
        int StageInLevel = 0;
        Transition NextLevelTransition = Transition::Interstitital;
        /// Attached by the game manager; nullptr when no description has the level's name.
        const LevelDescription* LevelDesc = nullptr;
        const ChapterLevel* ChapterLevelDesc = nullptr;
        const Chapter* ChapterDesc = nullptr;

        int LevelNumber() const { return ChapterLevelDesc ? ChapterLevelDesc->Number : 0; }
        std::string LevelName() const { return ChapterLevelDesc ? ChapterLevelDesc->Name : std::string(); }
        std::string ChapterName() const { return ChapterDesc ? ChapterDesc->Name : std::string(); }
        LevelTutorialActiveState Tutorial() const {
            return ChapterLevelDesc ? ChapterLevelDesc->Tutorial : LevelTutorialActiveState::Auto;
        }
        int LevelCountInChapter() const { return ChapterDesc ? static_cast<int>(ChapterDesc->Levels.size()) : 0; }
        int StageCountInLevel() const { return LevelDesc ? static_cast<int>(LevelDesc->Stages.size()) : 0; }
        /// The stage at `StageInLevel`; nullptr without a description or beyond its stages.
        const LevelDescription::StageDescription* Stage() const;
        /// The stage's parameter text; empty without a stage.
        std::string StageParameter() const;
        bool IsFirstLevelInChapter() const { return LevelInChapter == 0; }
        bool IsLastLevelInChapter() const { return LevelInChapter + 1 == LevelCountInChapter(); }
        bool IsFirstStageInLevel() const { return StageInLevel == 0; }
        bool IsLastStageInLevel() const { return StageInLevel + 1 == StageCountInLevel(); }
        /// The level's track, else the stage's, else one of the five tracks at random.
        std::string Music() const;
    };

    /// After a level that is not the last of its chapter, when the level names none.
    Transition LevelTransition = Transition::Interstitital;
    /// After the last level of a chapter, when the chapter names none.
    Transition ChapterTransition = Transition::Interstitital;
    ChapterReset ResetChapter = ChapterReset::Chapter;
    std::vector<Chapter> Chapters;
    /// Scene-name prefixes shared by several level families (tutorial authoring).
    std::vector<std::string> UniversalLevelNames;

    /// Reads the list and then checks its transitions (see ValidateTransitions).
    void Fields(FieldReader& f);
    /// Makes every transition usable: list-wide ones outside NextLevel..RateMe become
    /// `Interstitital`, chapter and level ones outside the enum become `Default`; each fix is logged.
    /// Returns the number of fixes.
    int ValidateTransitions();

    int GetGameLevelsCount() const;
    const Chapter* GetChapter(int idx) const;
    const Chapter* GetChapterForLevel(int idx) const;
    const ChapterLevel* GetLevel(int idx) const;
    /// A new record for level `idx` at stage 0, without its description; nullptr beyond the list.
    std::shared_ptr<LevelInfo> GetLevelInfo(int idx) const;
    /// The first universal name that the lower-cased scene name starts with; "" for none.
    static std::string IsUniversalScene(const std::string& sceneName, const std::vector<std::string>* universalSceneNames);

    // Authoring operations of the content tools; the game never calls them.
    void AddChapter();
    void EnumerateLevels();
    /// Rebuilds `Chapters` from the older flat level list; `trackForNumber` answers the sound
    /// scheme's track for an old entry number (empty function: no music).
    void ImportChapters(const LevelListSettings& old, const std::function<std::string(int)>& trackForNumber);
    /// Loads "levellistsettings" and imports it with the tracks of the sound scheme "soundscheme".
    void ImportChapters();
    /// Sets every level's music to the sound scheme's track for its number.
    void ImportMusic(const std::function<std::string(int)>& trackForNumber);
    void ActivateAllTutorial();
    void DeactivateAllTurorial();
    void ActivateFirstTimeLevelTutorial();

    static const char* TransitionName(Transition t);

private:
    /// `NextLevelTransition` as the chapter list resolves it.
    Transition ResolveTransition(const Chapter& chapter, const ChapterLevel& level, bool lastInChapter) const;
};

}  // namespace tp
