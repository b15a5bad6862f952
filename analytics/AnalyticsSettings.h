#pragma once
/// The analytics and attribution services a build starts, each with its switch and the template of
/// the object that carries it, plus their keys. Reached as `GameSettings.Analytics`.
#include <memory>
#include <string>

#include "platform/Fields.h"

namespace tp {

class Template;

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
    /// loads: AppsFlyer, Adjust (SDK, then its controller), ByteBrew, Firebase, Facebook, DevToDev.
    void Instantiate();

    void Fields(FieldReader& f);
};

}  // namespace tp
