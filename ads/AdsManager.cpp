#include "ads/AdsManager.h"

#include "analytics/ABTestManager.h"
#include "analytics/AnalyticsController.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"

namespace tp {

TP_REGISTER_COMPONENT(AdsManager);

namespace {

void Run(const AdsManager::Callback& cb) {
    if (cb) cb();
}

// Seconds of background that make a return count as a new session.
constexpr double kNewSessionPause = 15.0;
constexpr double kAppOpenTimeout = 60.0;

}  // namespace

void AdsManager::Fields(FieldReader& f) { f("IsNoAdsBuild", IsNoAdsBuild); }

int AdsManager::CurrentLevel() const {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->UserProgress().LevelCurrent() : 0;
}

bool AdsManager::IsAdsOffByQuests() const {
    GameSettings* gs = GameSettings::Instance();
    return gs && gs->NoAdsCollection && Preferences::GetInt("questsCompletedAll", 0) != 0;
}

void AdsManager::ShowInterstitialAd(const std::string& placement, Callback callback, bool) {
    MDebug::LogTag(MDebug::TAG_ADS, "ShowInterstitialAd: " + placement);
    if (AfterRewardBySkipButton) {
        AfterRewardBySkipButton = false;
        Log::Info("ADS MANAGER: Interstitial skipped after the skip button's reward");
        Run(callback);
        return;
    }
    // Without a provider nothing is ever ready, so the caller goes on at once.
    Run(callback);
}

void AdsManager::ShowRewardAd(const std::string&, Callback callbackSuccess, Callback callbackFailed) {
    if (IsNoAdsBuild) {
        Run(callbackSuccess);
        return;
    }
    if (!IsRewardAdsReady()) {
        Log::Info("ADS MANAGER: Reward is not ready!");
        if (AnalyticsController* ac = AnalyticsController::Instance())
            ac->SendEvent(InternetAvailable() ? Constants::ANALYTICS_EVENT_NAME_ADS_FAIL_BY_REWARD_NOT_LOADED
                                              : Constants::ANALYTICS_EVENT_NAME_ADS_FAIL_BY_REWARD_NOT_LOADED_BY_INET);
        Run(callbackFailed);
        return;
    }
    Run(callbackFailed);
}

void AdsManager::ShowAdsByNextButton(const std::string& placement, Callback callback) {
    if (AfterRewardBySkipButton) {
        AfterRewardBySkipButton = false;
        Log::Info("ADS MANAGER: Skip between-levels ad after the skip button's reward");
        Run(callback);
        return;
    }
    if (IsAdsOffByQuests()) {
        Log::Info("ADS MANAGER: NoAds Collection complete");
        Run(callback);
        return;
    }
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->IsCanShowAds()) {
        Log::Info("ADS MANAGER: Can't show by game!");
        Run(callback);
        return;
    }
    GameSettings* gs = GameSettings::Instance();
    if (gs && gs->ShowInterAfterStartLevelDelay > 0.0f) {
        // The delayed interstitial of the next level needs a provider; there is none to schedule.
        Run(callback);
        return;
    }
    if (gs && CurrentLevel() >= gs->AD_REWARD_LEVEL && IsRewardAdsReady()) {
        ShowRewardAd(placement, callback, callback);
        return;
    }
    ShowInterstitialAd(placement, std::move(callback), false);
}

bool AdsManager::IsCanShowInterstitialAds() const {
    if (!HasProvider()) return false;
    if (IsNoAdsBuild) {
        Log::Info("ADS MANAGER: Is No Ads Build!");
        return false;
    }
    if (AfterRateUsDialog) {
        Log::Info("ADS MANAGER: Skipped By RateMe");
        return false;
    }
    return !IsAdsOffByQuests();
}

bool AdsManager::CanShowMRec() const {
    if (IsNoAdsBuild) return false;
    if (Preferences::GetInt(Constants::KEY_PREFS_MREC, 1) == 0) return false;
    return CurrentLevel() >= Preferences::GetInt(Constants::KEY_PREFS_MREC_LVL, 0);
}

void AdsManager::ShowMRec() {
    if (!CanShowMRec() || !HasProvider()) return;
    if (m_bannerShown) {
        needBanner = true;
        m_bannerShown = false;
    }
}

void AdsManager::HideMRec() {
    if (needBanner) {
        needBanner = false;
        m_bannerShown = true;
    }
}

bool AdsManager::InternetAvailable() const {
    return Application::InternetReachability() != NetworkReachability::NotReachable;
}

float AdsManager::BannerHeight() const {
    float dpi = Application::Dpi();
    if (dpi == 0.0f) dpi = 160.0f;
    return (Application::Facts().isTablet ? 90.0f : 50.0f) * dpi / 160.0f;
}

bool AdsManager::IsAppOpenEnabled() const {
    GameManager* gm = GameManager::Instance();
    return gm && gm->IsTestAppopen() && m_aoprovider && m_aoprovider->IsValid();
}

bool AdsManager::CanShowAppOpen() const {
    if (!IsAppOpenEnabled()) {
        Log::Warning("ADS Manager: AppOpenDisabled!");
        return false;
    }
    if (IsNoAdsBuild) return false;
    int minLevel = Preferences::GetInt(Constants::KEY_PREFS_APPOPEN_LVL, 1);
    if (CurrentLevel() < minLevel) {
        Log::Warning("ADS Manager: AppOpen needs level " + std::to_string(minLevel));
        return false;
    }
    GameManager* gm = GameManager::Instance();
    int minDay = Preferences::GetInt(Constants::KEY_PREFS_APPOPEN_DAY, 0);
    if (gm && gm->UserProgress().PlayDay() < minDay) {
        Log::Warning("ADS Manager: AppOpen needs play day " + std::to_string(minDay));
        return false;
    }
    if (gm && minDay == 0 && gm->UserProgress().SessionCurrent() == 0) {
        Log::Warning("ADS Manager: AppOpen needs a session");
        return false;
    }
    Log::Info("ADS Manager: AppOpenCan be shown!");
    return true;
}

void AdsManager::ShowAppOpen() {
    Log::Info("AppOpen: Show AppOpen ");
    if (!CanShowAppOpen()) return;
    double now = Time::RealtimeSinceStartup();
    if (m_appOpenLastShowTime >= 0.0 && now - m_appOpenLastShowTime < kAppOpenTimeout) {
        Log::Warning("ADS Manager: AppOpen In Timeout!");
        return;
    }
    Ref<AdsManager> self(this);
    m_aoprovider->Show(
        [self] {
            if (self) self->m_appOpenLastShowTime = Time::RealtimeSinceStartup();
        },
        [] {});
}

void AdsManager::IgnoreForegroundTransitions(int count) {
    Log::Info("APPFOCUS: ignore transition count " + std::to_string(count));
    ignoreForegroundTransition = count;
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        isPaused = true;
        pauseTimestamp = Time::RealtimeSinceStartup();
        return;
    }
    if (!isPaused) return;
    isPaused = false;
    if (ignoreForegroundTransition > 0) {
        Log::Info("APPFOCUS: Foreground ignored by transitioncount " + std::to_string(ignoreForegroundTransition));
        --ignoreForegroundTransition;
        return;
    }
    double away = Time::RealtimeSinceStartup() - pauseTimestamp;
    if (away + 1e-6 < kNewSessionPause) {  // clock sums are not exact
        Log::Info("APPFOCUS: back after " + std::to_string(away) + " s");
        return;
    }
    if (m_aoprovider) m_aoprovider->Close();
    Preferences::SetInt(Constants::USER_PLAY_SESSION, Preferences::GetInt(Constants::USER_PLAY_SESSION, 0) + 1);
    Preferences::Save();
    ABTestManager::Instance()->UpdateConfig(nullptr);
    if (IsAppOpenEnabled()) ShowAppOpen();
}

}  // namespace tp
