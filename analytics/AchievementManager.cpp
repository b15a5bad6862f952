/*
 * Raises a count in Preferences by one for each ad event it hears from AdsManager and passes the
 * milestone counts to AnalyticsController. Awake subscribes; Clear unsubscribes, both when the
 * count reaches VIDEO_MAX and when the object is destroyed. The count is read from Preferences
 * each time, so no copy in memory has to be kept in step.
 */
#include "analytics/AchievementManager.h"

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "core/Constants.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace tp {

TP_REGISTER_COMPONENT(AchievementManager);

void AchievementManager::Awake() {
    Singleton<AchievementManager>::Awake();
    if (Video50() > VIDEO_MAX) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        Log::Warning("ACHIEVEMENTS: no ads manager; ads are not counted");
        return;
    }
    ads->OnInterstitialDisplayedEvent.Add(this, &AchievementManager::IncreaseInterVideo);
    ads->OnRewardWatchedEvent.Add(this, &AchievementManager::IncreaseRewardVideo);
    m_attached = true;
}

void AchievementManager::OnDestroy() {
    Clear();
    Singleton<AchievementManager>::OnDestroy();
}

int AchievementManager::Video50() const {
    if (!Preferences::HasKey(PREFS_KEY_VIDEO_50)) Preferences::SetInt(PREFS_KEY_VIDEO_50, 0);
    return Preferences::GetInt(PREFS_KEY_VIDEO_50, 0);
}

// The new count is saved before its event is queued, so a milestone is not counted again after a
// restart. Going from 9 to 10 sends "10"; going on to 11 only stores.
void AchievementManager::SetVideo50(int value) {
    Preferences::SetInt(PREFS_KEY_VIDEO_50, value);
    Preferences::Save();
    Log::Info("VIDEO count: " + std::to_string(value));
    switch (value) {
        case 1: case 5: case 10: case 30: case 50: case 100:
            if (AnalyticsController* ac = AnalyticsController::Instance())
                ac->SendEvent(Constants::ANALYTICS_EVENT_NAME_VIDEO, std::to_string(value));
            break;
        default: break;
    }
    if (value == VIDEO_MAX) Clear();
}

void AchievementManager::IncreaseRewardVideo(bool result) {
    // A rewarded video that was closed without its reward arrives as false and is not counted.
    if (result) SetVideo50(Video50() + 1);
}

void AchievementManager::IncreaseInterVideo() { SetVideo50(Video50() + 1); }

void AchievementManager::Clear() {
    // Both SetVideo50 and OnDestroy come here; the flag makes the second call do nothing.
    if (!m_attached) return;
    m_attached = false;
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->OnInterstitialDisplayedEvent.Remove(this, &AchievementManager::IncreaseInterVideo);
        ads->OnRewardWatchedEvent.Remove(this, &AchievementManager::IncreaseRewardVideo);
    }
}

void AchievementManager::ResetProgress() { Preferences::DeleteKey(PREFS_KEY_VIDEO_50); }

}  // namespace tp
