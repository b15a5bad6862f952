#pragma once
/// The game's one analytics bus. Sends only queue; the queue is flushed from the controller's frame
/// callback. Without the outside services a flush writes each event to the log.
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tp {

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

private:
    std::vector<QueuedEvent> m_queue;
    bool m_needFlush = false;
};

}  // namespace tp
