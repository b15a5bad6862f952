#pragma once
/// The player's saved state. It keeps no copy of the stored values: every property reads the device
/// preferences when asked, and every setter writes and saves them before it returns. The level
/// states live in the file "user_level_list" and the quiz answers in the preference
/// "level_stage_answers_list" (both XML); both are loaded on first use and written at each change.
/// One object per run, owned by the game manager.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace pugi {
class xml_node;
}

namespace tp {

class UserProgress {
public:
    enum class eLevelState { None = 0, Locked = 1, Opened = 2, Passed = 3 };
    enum class eConsentStatus { Undefined = 0, Accepted = 1, Declined = 2 };

    /// The file "user_level_list": one state per level, index = level (plus one spare entry).
    struct UserLevelState {
        std::vector<eLevelState> LevelStateList;

        static constexpr const char* XmlTypeName = "UserLevelState";
        void WriteXml(pugi::xml_node root) const;
        bool ReadXml(pugi::xml_node root, std::string& error);
        bool operator==(const UserLevelState&) const = default;
    };
    struct PlayerAnswersData {
        int level = 0;
        int stage = 0;
        int answer = 0;
        bool operator==(const PlayerAnswersData&) const = default;
    };
    /// The preference "level_stage_answers_list": answers in the order stored.
    struct PlayerAnswers {
        std::vector<PlayerAnswersData> playerAnswersData;

        static constexpr const char* XmlTypeName = "PlayerAnswers";
        void WriteXml(pugi::xml_node root) const;
        bool ReadXml(pugi::xml_node root, std::string& error);
        bool operator==(const PlayerAnswers&) const = default;
    };

    /// The number of levels in the chapter list (set by `Setup`); an index at or beyond it is past the list.
    static inline int FLAPPY_LEVEL = 0;

    // Each raised only when it has subscribers.
    Event<bool> OnSoundSwitchEvent;
    Event<> OnResetProgressEvent;
    Event<int, eLevelState> OnLevelStateChangedEvent;
    Event<int64_t> OnChangedMoneyEvent;
    /// Heard by the level-money and multiplier displays; nothing here raises the next two.
    Event<int64_t> OnChangedLevelMoneyEvent;
    Event<int> OnChangedMoneyMulEvent;

    /// "user_level": the current level index, from 0.
    int LevelCurrent();
    void SetLevelCurrent(int value);
    /// "user_chapter".
    int ChapterCurrent();
    void SetChapterCurrent(int value);
    /// "user_money" (decimal text): never below 0; the setter raises `OnChangedMoneyEvent` with the stored value.
    int64_t Money();
    void SetMoney(int64_t value);
    /// "user_score": the leaderboard score.
    int64_t TotalScore();
    void SetTotalScore(int64_t value);
    /// "earned_score".
    int64_t EarnedScore();
    void SetEarnedScore(int64_t value);
    /// "user_sound" == 1; the setter raises `OnSoundSwitchEvent`.
    bool IsSoundEnabled();
    void SetIsSoundEnabled(bool value);
    /// "user_vibro" == 1; the setter first switches the haptics.
    bool IsVibrationEnabled();
    void SetIsVibrationEnabled(bool value);
    /// True while "user_newb" is absent; the setter marks the player as seen whatever the value.
    bool NewestUser();
    void SetNewestUser(bool value);
    /// "user_version": the application version that last ran (never with the development suffix).
    std::string Version();
    void SetVersion(const std::string& value);
    /// "consent_status" by name; `Undefined` when absent or unreadable.
    eConsentStatus UserConsentStatus();
    void SetUserConsentStatus(eConsentStatus value);
    /// "consent_count".
    int UserConsentCount();
    void SetUserConsentCount(int value);
    /// "play_session": raised at each launch and on a long return from the background.
    int SessionCurrent();
    /// The player's day of play, as the analytics count it ("playDayCount"); "play_day_count" when
    /// that is not stored; 0 when neither is.
    int PlayDay();
    /// "anal_flappy_start" is present; the setter stores the value given.
    bool IsRepeatFlappyStart();
    void SetIsRepeatFlappyStart(bool value);
    /// "rate_us_shown" is present; the setter stores the value given.
    bool IsRateUsShown();
    void SetIsRateUsShown(bool value);

    bool IsFlappyLevel() { return LevelCurrent() >= FLAPPY_LEVEL; }
    bool IsLevelBeforeFlappy() { return LevelCurrent() + 1 == FLAPPY_LEVEL; }

    /// `FLAPPY_LEVEL` = levelsCount, and loads the level states (repairing them, see GetLevelState).
    /// Called by the game manager at its creation, before anything reads the current level.
    void Setup(int levelsCount);
    /// The stored state; `None`, with a warning, for an index outside the list. The states load on first
    /// use. The level file and the preferences back each other up: a missing, empty or damaged file
    /// (moved aside) is rebuilt from the copy in the preferences, or else from the current level, and
    /// preferences that lost the player's place take it from the file. Only a save folder with
    /// neither is a first start. Every repair is logged.
    eLevelState GetLevelState(int lvl);
    /// `Opened` on a passed level changes nothing; else sets, writes the file and raises the event.
    /// An index outside the list is logged and ignored.
    void SetLevelState(int lvl, eLevelState state);
    /// Marks the level passed, raises the event, writes the file (an index outside the list is logged).
    void SetLevelPassed(int lvl);
    /// The states themselves, index = level.
    const std::vector<eLevelState>& LevelStateList();
    /// The last level before the first locked one (0 when level 0 is locked; the last index when none is).
    int GetOpenedLevelMax();
    /// Unless the spare entry is passed, marks every level of the list passed, in order.
    void OpenLevels();
    /// Level-state changes made while one of these lives are written to the file once, when the
    /// last one ends (a won level passes one level and opens the next in one write).
    class LevelStateBatch {
    public:
        explicit LevelStateBatch(UserProgress& progress);
        ~LevelStateBatch();
        LevelStateBatch(const LevelStateBatch&) = delete;
        LevelStateBatch& operator=(const LevelStateBatch&) = delete;

    private:
        UserProgress& m_progress;
    };

    /// The stored answer of (level, stage), or -1.
    int GetAnswer(int level, int stage);
    /// Stores the answer unless one is already stored for (lvl, stg).
    void SetAnswer(int lvl, int stg, int ans);
    /// Removes the first stored answer of the level, if any.
    void ResetAnswer(int lvl);

    /// Forgets the analytics lists and the seen-player mark and reloads the level states on next use.
    /// Level, money, scores, switches and answers are kept.
    void Reset();

    static const char* LevelStateName(eLevelState state);
    static const char* ConsentStatusName(eConsentStatus status);
    /// The decimal 64-bit value of a text (blanks around and a sign allowed).
    static bool ParseInt64(const std::string& text, int64_t& out);

private:
    UserLevelState& LevelStates();
    PlayerAnswers& Answers();
    void WriteLevelStates();
    void SaveStatesCopy();
    bool IsLevelIndexValid(int lvl, const char* operation);
    int64_t ReadLong(const char* key);
    void WriteLong(const char* key, int64_t value);

    std::optional<UserLevelState> m_levelStates;
    bool m_loadedOnce = false;
    std::optional<PlayerAnswers> m_answers;
    int m_batchDepth = 0;
    bool m_batchDirty = false;
};

}  // namespace tp
