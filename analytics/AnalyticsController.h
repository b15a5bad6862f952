#pragma once
/// The game's one analytics bus. Sends only queue; the queue is flushed from the controller's frame
/// callback. Without the outside services a flush writes each event to the log.
#include <source_location>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tp {

class LevelPlayTimer;

class AnalyticsController : public Singleton<AnalyticsController> {
public:
    enum class LevelStep { Prolog = 0, PlayGame = 1, Epilogue = 2, Complete = 3, Termo = 4, RateMe = 5,
                           Leaderboard = 6, Interstitial = 7, Reward = 8, Loading = 9 };
    enum class UserIdType { AdvId = 0, D2DId = 1, CustomId = 2, Count = 3 };

    struct QueuedEvent {
        std::string name;
        std::vector<std::string> values;
    };

    /// Queues the event without values; nothing is sent at the call.
    void SendEvent(const std::string& eventName);
    /// Queues the event with its positional values, flushed on the next frame.
    void SendEventParams(const std::string& eventName, const std::vector<std::string>& data);
    /// Queues "levels_progress" with 2 × the current level, plus 1 when `answer`.
    void SendLevelProgress(bool answer);

    /// The stored "user_uid"; made ("MV" + a new upper-case GUID) and stored when empty.
    std::string UserProfileID();
    /// The identifier of that kind; empty for the advertising and DevToDev ids in this build.
    std::string UserId(UserIdType idType);

    /// Events queued and not yet flushed (oldest first).
    const std::vector<QueuedEvent>& PendingEvents() const { return m_queue; }

    void Update() override;

    // --- The level funnel and the play timer ---------------------------------------------------------
    /// Queues "level_funnel" with the ten values of a step of the current level.
    void SendLevelStep(LevelStep step);
    void SendAnalyticsStartLevelProlog() { SendLevelStep(LevelStep::Prolog); }
    void SendAnalyticsStartLevelEpilog() { SendLevelStep(LevelStep::Epilogue); }
    void SendAnalyticsShowTermo() { SendLevelStep(LevelStep::Termo); }
    void SendAnalyticsShowLider() { SendLevelStep(LevelStep::Leaderboard); }
    void SendAnalyticsShowReward() { SendLevelStep(LevelStep::Reward); }
    void SendAnalyticsShowRateMe() { SendLevelStep(LevelStep::RateMe); }
    /// "level_start" and the PlayGame step; an error line and nothing sent without a controller or handler.
    void SendAnalyticsStartPlayLevel();
    /// "level_finish" (and "level_finish_15" / "level_finish_30"), then the Complete step.
    void SendAnalyticsCompleteLevel();
    /// The level's play timer on the scene object "timer", made on first use, started from 0.
    void StartLevelPlayTimer(std::source_location loc = std::source_location::current());
    void ResetLevelPlayTimer();
    static const char* LevelStepName(LevelStep step);

private:
    LevelPlayTimer* PlayTimer();
    Ref<LevelPlayTimer> m_levelPlayTimer;
    std::vector<QueuedEvent> m_queue;
    bool m_needFlush = false;
};

}  // namespace tp
