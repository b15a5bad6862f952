#pragma once
/// Starts the Adjust attribution service and reports the player's milestones to it directly: every
/// rewarded video and interstitial, the 1st, 5th, 25th and 50th of each and of both together, and the
/// completion of levels 1, 10, 25, 50, 100 and 250; each also goes to Firebase under a short name
/// when Firebase is ready. Keeps the install's attribution for the Firebase user properties.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"

namespace tp {
namespace sdk {
struct AdjustAttribution;
}

class AdjustAnalyticsController : public Singleton<AdjustAnalyticsController> {
public:
    static constexpr const char* PREFS_KEY_REWARD_COUNT = "adjust_rw";
    static constexpr const char* PREFS_KEY_MV_INTER_COUNT = "mv_inter_count";
    static constexpr const char* PREFS_KEY_MV_VIDEO_COUNT = "mv_video_count";
    static constexpr const char* ATTR_ADGROUP = "adjust_adgroup";
    static constexpr const char* ATTR_CAMPAIGN = "adjust_campaign";
    static constexpr const char* ATTR_CREATIVE = "adjust_creative";
    static constexpr const char* ATTR_ADID = "adjust_adid";
    static constexpr const char* ATTR_NETWORK = "adjust_network";

    /// (Firebase event name, Adjust event token).
    using EventPair = std::pair<std::string, std::string>;
    /// The attribution by key, in key order; a value Adjust did not give is none.
    using Attributes = std::vector<std::pair<std::string, std::optional<std::string>>>;

    bool IsInitialized() const { return m_isInitialized; }
    /// The attribution once received; nullptr before.
    const Attributes* GetPlayerAttributes() const { return m_playerAttr ? &*m_playerAttr : nullptr; }

    void OnCompleteLevel(int level);
    void OnInterWatched();
    void OnRewardWatched(bool result);

    void SaveData();
    void LoadData();
    /// Stores 0 under the three counter keys (no save; the counters in memory stay).
    void Clear();

    /// "adjust_original_request" with the attribution as one text.
    void SendOriginalAttributesToFirebase(const sdk::AdjustAttribution& attribution);
    void SendAttributesErrorToFirebase(const std::string& error);

    int RewardCount() const { return m_rewardCount; }
    int InterCount() const { return m_interCount; }
    int VideoCount() const { return m_videoCount; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Task Launch();
    void OnAttribution(const std::optional<sdk::AdjustAttribution>& attribution);
    void Send(const EventPair& pair);
    EventPair Pair(const char* firebaseName) const;
    void Detach();

    bool m_isInitialized = false;
    bool m_attached = false;
    std::optional<Attributes> m_playerAttr;
    int m_rewardCount = 0;
    int m_interCount = 0;
    int m_videoCount = 0;
    std::map<int, EventPair> m_dictLevels, m_dictRewards, m_dictMVVideo, m_dictMVInter;
    EventPair m_rewards, m_inters;
};

}  // namespace tp
