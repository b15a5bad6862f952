#pragma once
/// The game's one analytics bus. Sends only queue: each queued event goes into one buffer per
/// service adapter, and every frame the buffers of the adapters whose service is ready are drained,
/// typed events turned into named parameters on the way. Around the bus it keeps the analytics facts
/// that need state: the profile id, the advertising id, the days of play, the once-per-install
/// events, the adapters' user properties and the level funnel with the level's play time.
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "analytics/AnalyticsProvider.h"
#include "analytics/EventsBuffer.h"
#include "analytics/EventsSenderFunctions.h"
#include "core/Singleton.h"

namespace tp {

class LevelPlayTimer;

enum class eScreenType { MainMenu = 0, LevelComplete = 1, GameOver = 2, GameLevel = 3 };

class AnalyticsController : public Singleton<AnalyticsController> {
public:
    enum class LevelStep { Prolog = 0, PlayGame = 1, Epilogue = 2, Complete = 3, Termo = 4, RateMe = 5,
                           Leaderboard = 6, Interstitial = 7, Reward = 8, Loading = 9 };
    enum class UserIdType { AdvId = 0, D2DId = 1, CustomId = 2, Count = 3 };

    static constexpr const char* START_PLAY_TIME = "startPlayDateTime";
    static constexpr const char* PLAY_DAY_COUNT = "playDayCount";

    /// Seconds after the attribution service's start at which it counts as initialised.
    float WAIT_ADJUST_INIT_TIME = 5.0f;
    /// Seconds the Firebase start waits at most for the attribution service.
    float WAIT_FIREBASE_INIT_TIME = 6.0f;

    struct QueuedEvent {
        std::string name;
        std::vector<std::string> values;
    };

    // --- Queueing: nothing is sent at the call ------------------------------------------------------
    void SendEvent(const std::string& eventName);
    /// The event `eventName` + `val` ("video_" and "5" give "video_5"). `val` may be outside text
    /// (an SDK's message): it is reduced to the event-name alphabet first.
    void SendEvent(const std::string& eventName, const std::string& val);
    /// An event with positional values; an empty value leaves its parameter out.
    void SendEventParams(const std::string& eventName, const std::vector<std::string>& data);

    // --- The level funnel and the play timer ------------------------------------------------------------
    void SendAnalyticsStartLevelProlog() { SendLevelStep(LevelStep::Prolog); }
    /// "level_start", then the PlayGame step; an error line and nothing without a controller or handler.
    void SendAnalyticsStartPlayLevel();
    void SendAnalyticsStartLevelEpilog() { SendLevelStep(LevelStep::Epilogue); }
    /// "level_finish", "level_finish_15" / "level_finish_30" on those levels, then the Complete step.
    void SendAnalyticsCompleteLevel();
    void SendAnalyticsShowTermo() { SendLevelStep(LevelStep::Termo); }
    void SendAnalyticsShowLider() { SendLevelStep(LevelStep::Leaderboard); }
    void SendAnalyticsShowInter() { SendLevelStep(LevelStep::Interstitial); }
    void SendAnalyticsShowReward() { SendLevelStep(LevelStep::Reward); }
    void SendAnalyticsShowRateMe() { SendLevelStep(LevelStep::RateMe); }
    void SendAnalyticsShowLoading() { SendLevelStep(LevelStep::Loading); }
    /// Queues "level_funnel" with the ten values of a step of the current level.
    void SendLevelStep(LevelStep step);
    /// The play timer on its own scene object "timer" (made again when missing), started from 0.
    void StartLevelPlayTimer(std::source_location loc = std::source_location::current());
    /// Play time to 0; counting or not stays.
    void ResetLevelPlayTimer();
    LevelPlayTimer* GetLevelPlayTimer();
    /// "levels_progress" with 2 × the current level, plus 1 when `answer`.
    void SendLevelProgress(bool answer);
    static const char* LevelStepName(LevelStep step);

    // --- Once per install ---------------------------------------------------------------------------------
    void SendEventAdsIntReady();
    void SendEventAdsRewReady();

    // --- Identity ---------------------------------------------------------------------------------------
    /// The stored "user_uid"; made ("MV" + a new upper-case GUID) and stored when empty.
    std::string UserProfileID();
    std::string UserId(UserIdType idType);
    /// The advertising id; none while the platform has not answered ("" when it cannot).
    static std::optional<std::string> GetAdvId();
    static std::string GetScreen(eScreenType screen);

    // --- State -------------------------------------------------------------------------------------------
    /// The adapters have been created and initialised (the controller's first frame).
    bool IsInitialized() const { return m_isInitialized; }
    /// The adapters in creation order, which is also the flush order.
    const std::vector<std::unique_ptr<AnalyticsProvider>>& Providers() const { return m_providers; }
    /// Adds an adapter after the others, with its buffer, and initialises it.
    void AddAnalyticsProvider(std::unique_ptr<AnalyticsProvider> provider);
    /// Events waiting for that adapter.
    size_t BufferedCount(const std::string& providerClassName) const { return m_eventsBufferContrioller.Count(providerClassName); }
    /// Events queued since the last flush, oldest first (for tools and tests).
    const std::vector<QueuedEvent>& PendingEvents() const { return m_pending; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Queue(const std::string& eventName, EventValues values);
    void Flush();
    void DeliverAll(AnalyticsProvider& provider);
    void UpdateUserPrefs(AnalyticsProvider& provider);
    /// True when a new play day began (and stores it).
    bool CheckNewDay();
    void StoreNewDay();
    void CreateProviders();

    Ref<LevelPlayTimer> m_levelPlayTimer;
    int64_t m_dayStartTime = 0;
    std::string m_userProfileID;
    bool m_isInitialized = false;
    std::vector<std::unique_ptr<AnalyticsProvider>> m_providers;
    std::map<std::string, EventSender> m_eventsSenders;
    EventsBufferContrioller m_eventsBufferContrioller;
    EventsSenderFunctions m_eventsSenderFunctions;
    bool m_needFlashEventsBuffer = false;
    std::vector<QueuedEvent> m_pending;

    static inline std::optional<std::string> _AdvId;
    static inline bool s_advIdPending = false;
    static inline int s_run = 0;  // answers of an earlier run's request are dropped
};

}  // namespace tp
