#include "analytics/AnalyticsSettings.h"

#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"

namespace tp {
namespace {

GameObject* Create(const std::shared_ptr<Template>& tmpl) {
    World* w = World::Current();
    if (!w || !tmpl) return nullptr;
    GameObject* go = w->Instantiate(*tmpl);
    if (go) DontDestroyOnLoad(go);
    return go;
}

}  // namespace

void AnalyticsSettings::Instantiate() {
    if (enableAppsFlyer && appsFlyerTemplate) {
        Log::Info("AppsFlyer Instantiate");
        if (GameObject* go = Create(appsFlyerTemplate)) go->SetName("AppsFlyerObject");
    }
    if (enableAdjust && adjustTemplate) {
        Create(adjustTemplate);
        Create(adjustControllerTemplate);
    }
    if (enableByteBrew) Create(byteBrewTemplate);
    if (enableFirebase) Create(firebaseTemplate);
    if (enableFacebook) Create(facebookTemplate);
    if (enableDevToDev) Create(devToDevTemplate);
}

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

}  // namespace tp
