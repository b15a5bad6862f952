#pragma once
/// The analytics and attribution services a build starts, each with its switch and the template of
/// the object that carries it, plus their keys. Reached as `GameSettings.Analytics`. Keys, tokens and
/// the app secret belong to the vendors' accounts: they come with a release build and stay empty in
/// the committed data.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/Fields.h"
#include "platform/Object.h"

namespace tp {

class Template;
namespace sdk {
class AppsFlyerSdkScript;
}

/// The attribution service's app secret: an id and four parts. Never logged.
struct AdjustAppSecret {
    int64_t secretId = 0;
    int64_t info1 = 0, info2 = 0, info3 = 0, info4 = 0;
    bool IsSet() const { return secretId != 0; }
    void Fields(FieldReader& f);
};

class AnalyticsSettings {
public:
    bool enableAppsFlyer = false;
    std::shared_ptr<Template> appsFlyerTemplate;
    std::string APPSFLYER_SDK_KEY;
    std::string APPSFLYER_APP_ID_IOS;
    std::string APPSFLYER_APP_ID_MACOS;
    std::string APPSFLYER_APP_ID_UWP;
    bool enableAdjust = false;
    std::shared_ptr<Template> adjustTemplate;
    std::shared_ptr<Template> adjustControllerTemplate;
    std::string ADJUST_APP_TOKEN;
    AdjustAppSecret ADJUST_APP_SECRET;
    /// Adjust event tokens by event name: the adapter's event names and the attribution controller's
    /// milestones ("lv1", "rw5", "rew", "int", "video1" ...). A missing token reads "".
    std::map<std::string, std::string> ADJUST_EVENT_TOKENS;
    bool enableFirebase = false;
    std::shared_ptr<Template> firebaseTemplate;
    bool enableFacebook = false;
    std::shared_ptr<Template> facebookTemplate;
    bool enableByteBrew = false;
    std::shared_ptr<Template> byteBrewTemplate;
    bool enableDevToDev = false;
    std::shared_ptr<Template> devToDevTemplate;
    /// DevToDev in A/B mode with remote configuration; the start waits for it.
    bool enableDevToDevRemoteConfig = false;
    std::string DevToDev_App_ID_Android;
    std::string DevToDev_App_ID_IOS;
    bool enableTenjin = false;
    std::string TENJIN_SDK_KEY;

    /// Creates the object of every enabled service that has a template, each kept across scene
    /// loads: AppsFlyer (its SDK script given its keys), Adjust (SDK, then its controller), ByteBrew,
    /// Firebase, Facebook, DevToDev.
    void Instantiate();
    std::string AdjustToken(const std::string& eventName) const;

    void Fields(FieldReader& f);
};

/// The SDK objects the settings created.
struct AnalyticsSDKInstances {
    static inline Ref<sdk::AppsFlyerSdkScript> AppsFlyerSDK;
    /// Nothing sets these.
    static inline bool HasUserConsent = false;
    static inline bool AppsFlyerSDKStarted = false;
};

/// The AppsFlyer event "af_level_finish"; nothing calls it.
struct AppsflyerAnalytics {
    static void SendLevelFinish();
};

}  // namespace tp
