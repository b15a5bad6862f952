/*
 * Turns the loaded analytics settings into live SDK objects and looks up Adjust event tokens. The
 * Fields methods tie names to members through the reader, and Instantiate then acts on those
 * members, so they must be filled and a world must be current before it runs. AppsFlyer alone is
 * handed its keys here, and its script is published through AnalyticsSDKInstances. The other
 * services' objects are created and not touched again in this code.
 */
#include "analytics/AnalyticsSettings.h"

#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/services/AppsFlyer.h"

namespace tp {
namespace {

// Returns null without a current world or a template, so a caller may pass an unset template and
// simply gets no object.
GameObject* Create(const std::shared_ptr<Template>& tmpl) {
    World* w = World::Current();
    if (!w || !tmpl) return nullptr;
    GameObject* go = w->Instantiate(*tmpl);
    if (go) DontDestroyOnLoad(go);
    return go;
}

}  // namespace

void AdjustAppSecret::Fields(FieldReader& f) {
    f("secretId", secretId);
    f("info1", info1);
    f("info2", info2);
    f("info3", info3);
    f("info4", info4);
}

void AnalyticsSettings::Instantiate() {
    if (enableAppsFlyer && appsFlyerTemplate) {
        Log::Info("AppsFlyer Instantiate");
        if (GameObject* go = Create(appsFlyerTemplate)) {
            go->SetName("AppsFlyerObject");
            // A template whose object lacks this script still leaves a kept object, but no keys
            // are written and AppsFlyerSDK is not set.
            if (auto* script = go->GetComponent<sdk::AppsFlyerSdkScript>()) {
                Log::Info("CONSENT: AppsFlyer Instantiated");
                script->devKey = APPSFLYER_SDK_KEY;
                script->appID = APPSFLYER_APP_ID_IOS;
                script->UWPAppID = APPSFLYER_APP_ID_UWP;
                script->macOSAppID = APPSFLYER_APP_ID_MACOS;
                script->isDebug = false;
                AnalyticsSDKInstances::AppsFlyerSDK = script;
            }
        }
    }
    // The controller depends on the SDK's template too: with adjustTemplate unset neither object
    // is made, while an unset adjustControllerTemplate skips just the controller.
    if (enableAdjust && adjustTemplate) {
        Create(adjustTemplate);
        Create(adjustControllerTemplate);
    }
    if (enableByteBrew && byteBrewTemplate) Create(byteBrewTemplate);
    if (enableFirebase && firebaseTemplate) Create(firebaseTemplate);
    if (enableFacebook && facebookTemplate) Create(facebookTemplate);
    if (enableDevToDev && devToDevTemplate) Create(devToDevTemplate);
}

std::string AnalyticsSettings::AdjustToken(const std::string& eventName) const {
    // An unknown name and a name stored with an empty token both read "", so the caller can't tell
    // them apart.
    auto it = ADJUST_EVENT_TOKENS.find(eventName);
    return it == ADJUST_EVENT_TOKENS.end() ? std::string() : it->second;
}

// A member missing from this list is not handed to the reader and keeps its in-class default.
void AnalyticsSettings::Fields(FieldReader& f) {
    f("enableAppsFlyer", enableAppsFlyer);
    f("appsFlyerTemplate", appsFlyerTemplate);
    f("APPSFLYER_SDK_KEY", APPSFLYER_SDK_KEY);
    f("APPSFLYER_APP_ID_IOS", APPSFLYER_APP_ID_IOS);
    f("APPSFLYER_APP_ID_MACOS", APPSFLYER_APP_ID_MACOS);
    f("APPSFLYER_APP_ID_UWP", APPSFLYER_APP_ID_UWP);
    f("enableAdjust", enableAdjust);
    f("adjustTemplate", adjustTemplate);
    f("adjustControllerTemplate", adjustControllerTemplate);
    f("ADJUST_APP_TOKEN", ADJUST_APP_TOKEN);
    f("ADJUST_APP_SECRET", ADJUST_APP_SECRET);
    f("ADJUST_EVENT_TOKENS", ADJUST_EVENT_TOKENS);
    f("enableFirebase", enableFirebase);
    f("firebaseTemplate", firebaseTemplate);
    f("enableFacebook", enableFacebook);
    f("facebookTemplate", facebookTemplate);
    f("enableByteBrew", enableByteBrew);
    f("byteBrewTemplate", byteBrewTemplate);
    f("enableDevToDev", enableDevToDev);
    f("devToDevTemplate", devToDevTemplate);
    f("enableDevToDevRemoteConfig", enableDevToDevRemoteConfig);
    f("DevToDev_App_ID_Android", DevToDev_App_ID_Android);
    f("DevToDev_App_ID_IOS", DevToDev_App_ID_IOS);
    f("enableTenjin", enableTenjin);
    f("TENJIN_SDK_KEY", TENJIN_SDK_KEY);
}

void AppsflyerAnalytics::SendLevelFinish() { sdk::AppsFlyer::sendEvent("af_level_finish"); }

}  // namespace tp
