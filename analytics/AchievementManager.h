#pragma once
/// Counts the ads the player has seen over the life of the install (rewarded videos that earned
/// their reward, and interstitials) and reports the counts 1, 5, 10, 30, 50 and 100 as "video_" events.
#include "core/Singleton.h"

namespace tp {

class AchievementManager : public Singleton<AchievementManager> {
public:
    static constexpr const char* PREFS_KEY_VIDEO_50 = "achievement_video_50";
    static constexpr int VIDEO_MAX = 100;

    /// The stored count (stored as 0 first when absent).
    int Video50() const;
    /// Stores and saves the count; a reported count queues its event, and 100 ends the listening.
    void SetVideo50(int value);
    void IncreaseRewardVideo(bool result);
    void IncreaseInterVideo();
    /// Stops listening to the ads manager.
    void Clear();
    /// Forgets the count.
    void ResetProgress();

    void Awake() override;
    void OnDestroy() override;

private:
    bool m_attached = false;
};

}  // namespace tp
