/*
 * Boots the game: creates the persistent manager objects, counts the play session, sets up A/B
 * groups and analytics, then asks GameManager to start. Awake does the synchronous part, and Start
 * launches StartSequence, which in turn launches LoadRemoteConfigDevToDev. The remote-config
 * coroutines lead to StartGameOnce, where m_startGameCalled lets just the first call through. The
 * selectors pass group choices on as Preferences values or, for the leaderboard, as GameSettings
 * flags.
 */
#include "core/DataLoader.h"

#include "analytics/ABTestManager.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/DevToDevInitializer.h"
#include "analytics/FirebaseInitializer.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/services/ByteBrew.h"
#include "platform/services/Firebase.h"

namespace tp {

TP_REGISTER_COMPONENT(DataLoader);

// Fills the template pointers that Awake instantiates; Awake copes with any left unset.
void DataLoader::Fields(FieldReader& f) {
    f("adsManagerTemplate", adsManagerTemplate);
    f("gameManagerTemplate", gameManagerTemplate);
    f("uiManagerTemplate", uiManagerTemplate);
    f("analyticsControllerTemplate", analyticsControllerTemplate);
    f("prefabManagerTemplate", prefabManagerTemplate);
    f("achievementManagerTemplate", achievementManagerTemplate);
    f("audioManagerTemplate", audioManagerTemplate);
    f("localizatorTemplate", localizatorTemplate);
    f("smartGeneratorTemplate", smartGeneratorTemplate);
}

void DataLoader::Awake() {
    MDebug::LogTag(MDebug::TAG_GAME_RUN, "DATA LOADER: Awake!");
    GameSettings* gs = GameSettings::Instance();
    if (AnalyticsSettings* analytics = gs ? gs->Analytics() : nullptr) analytics->Instantiate();
    else Log::Warning("DATA LOADER: no analytics settings; no analytics service is started");

    // Holds pointers to the template fields, so no shared_ptr is copied. Row order is creation
    // order, and the text serves only the error log.
    const std::pair<const char*, std::shared_ptr<Template>*> managers[] = {
        {"ads manager", &adsManagerTemplate},
        {"game manager", &gameManagerTemplate},
        {"user-interface manager", &uiManagerTemplate},
        {"analytics controller", &analyticsControllerTemplate},
        {"resource cache", &prefabManagerTemplate},
        {"achievement manager", &achievementManagerTemplate},
        {"audio manager", &audioManagerTemplate},
        {"localiser", &localizatorTemplate},
        {"name generator", &smartGeneratorTemplate},
    };
    World* world = World::Current();
    for (const auto& [what, tmpl] : managers) {
        if (!*tmpl) {
            Log::Error(std::string("DATA LOADER: no template for the ") + what + "; it will be missing");
            continue;
        }
        // The managers must survive the change from the boot scene to the next one.
        if (GameObject* go = world->Instantiate(**tmpl)) DontDestroyOnLoad(go);
    }

    // A missing key reads as 0, so the first run stores 1; a stored 7 becomes 8.
    Preferences::SetInt(Constants::USER_PLAY_SESSION, Preferences::GetInt(Constants::USER_PLAY_SESSION, 0) + 1);
    Preferences::Save();
}

void DataLoader::Start() { StartCoroutine(StartSequence()); }

// Counts from this component's first update, not from the start of the coroutine that reads it.
void DataLoader::Update() { m_waitBytebrewTime += Time::DeltaTime(); }

Task DataLoader::StartSequence() {
    // The group is fixed here, so every launch overwrites the stored flags with 1 and 1 and the
    // levels with 20 and 0.
    MrecABSelector("AM");
    GameSettings* gs = GameSettings::Instance();
    ABTestManager* ab = ABTestManager::Instance();
    // Subscribe before Init, so that a group chosen during Init still reaches the handler.
    if (gs && gs->PublishID == "KANDEL")
        ab->OnSelectGroup.Add(Event<const std::string&>::Function(&DataLoader::LeaderBoardABSelector));
    ab->Init();
    Log::Info("DATA LOADER: Wait Inits Complete! Load Main Scene!");
    sdk::ByteBrew::InitializeByteBrew();
    Preferences::SetInt(Constants::KEY_PREFS_GLUED_LEVELS, 0);
    Preferences::SetInt(Constants::KEY_PREFS_TIMERFIX, 1);
    Preferences::Save();
    // Runs as its own coroutine, so the Firebase wait below does not delay the game start.
    StartCoroutine(LoadRemoteConfigDevToDev());
    // The loader's part ends here; it only outlives the wait for Firebase (ended by the next scene).
    co_await WaitUntil([] {
        FirebaseInitializer* fb = FirebaseInitializer::Instance();
        return fb && fb->IsInitialized();
    });
}

Task DataLoader::LoadRemoteConfigDevToDev() {
    // Yields first, so even the disabled path, which starts the game at once, does not run inside
    // StartSequence's StartCoroutine call.
    co_await WaitForEndOfFrame();
    GameSettings* gs = GameSettings::Instance();
    AnalyticsSettings* analytics = gs ? gs->Analytics() : nullptr;
    if (!analytics || !analytics->enableDevToDevRemoteConfig) {
        MDebug::LogTag(MDebug::TAG_DEV2DEV, "DevToDev remote config disabled");
        StartGameOnce();
        co_return;
    }
    MDebug::LogTag(MDebug::TAG_DEV2DEV, "Try load remote configs");
    // Bounded: remote configuration that never arrives must not keep the game in the boot scene.
    double start = Time::RealtimeSinceStartup();
    float timeout = gs->Loader.StartWaitTimeout;
    bool timedOut = false;
    while (true) {
        DevToDevInitializer* d2d = DevToDevInitializer::Instance();
        // Without an initializer there is nothing to wait for. Receipt is tested before the time
        // limit, so a config that arrives on the last frame still counts.
        if (!d2d || d2d->IsRemoteConfigReceived()) break;
        // With a start of 2.0 and a timeout of 5, the wait ends on the first frame past 7.0.
        if (Time::RealtimeSinceStartup() - start > timeout) {
            timedOut = true;
            break;
        }
        co_await NextFrame();
    }
    if (timedOut)
        Log::Warning("DATA LOADER: remote config timed out after " + std::to_string(timeout) + " s, starting without it");
    else
        MDebug::LogTag(MDebug::TAG_DEV2DEV, "Remote config loaded");
    MDebug::LogTag(MDebug::TAG_DEV2DEV, "Start game");
    StartGameOnce();
}

Task DataLoader::LoadRemoteConfigFirebase() {
    Log::Info("FIREBASE: Try load Remote Configs");
    while (true) {
        FirebaseInitializer* fb = FirebaseInitializer::Instance();
        // The limit applies to the loader's total running time: entered at 3.0, this loop waits at
        // most about one more second.
        if ((fb && fb->IsInitialized()) || m_waitBytebrewTime >= 4.0) break;
        co_await NextFrame();
    }
    sdk::FirebaseRemoteConfig* rc = sdk::FirebaseRemoteConfig::DefaultInstance();
    if (!rc) {
        MDebug::LogTag(MDebug::TAG_ANALYTICS, "FIREBASE: No Remote config");
        StartGameOnce();
        co_return;
    }
    Log::Info("FIREBASE: Try to fetch with time: " + std::to_string(m_waitBytebrewTime));
    // The callbacks can outlive the loader, so they hold a Ref and check Get() before using it.
    Ref<DataLoader> self(this);
    // Zero cache expiration asks for fresh values. The success flag is ignored here and in
    // activation, so a failed fetch still goes on to start the game.
    rc->FetchAsync(0.0, [self](bool) {
        sdk::FirebaseRemoteConfig* instance = sdk::FirebaseRemoteConfig::DefaultInstance();
        if (!instance) return;
        // Activation finishes on a worker thread; the rest is handed back to the main thread.
        instance->ActivateAsync([self](bool) {
            Application::PostToMainThread([self] {
                Log::Info("FIREBASE: Firebase Config updated ");
                ABTestManager::Instance()->UpdateConfig([self] {
                    Log::Info("FIREBASE: Start game");
                    if (DataLoader* loader = self.Get()) loader->StartGameOnce();
                });
            });
        });
    });
}

// The test and the set are separate steps with no lock, so call this on the main thread only.
void DataLoader::StartGameOnce() {
    if (m_startGameCalled) return;
    // Set before StartGame, so a nested call returns early. It also stays set when no game manager
    // exists, so later calls do not retry.
    m_startGameCalled = true;
    if (GameManager* gm = GameManager::Instance()) gm->StartGame();
    else Log::Error("DATA LOADER: no game manager to start the game");
}

// Writes the app-open level for every group, but the MREC level only for "AM"; other groups keep
// the stored one. An unknown group turns both formats off.
void DataLoader::MrecABSelector(const std::string& group) {
    Preferences::SetInt(Constants::KEY_PREFS_APPOPEN_LVL, 20);
    if (group == "A") {
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN, 1);
        Preferences::SetInt(Constants::KEY_PREFS_MREC, 0);
    } else if (group == "M") {
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN, 0);
        Preferences::SetInt(Constants::KEY_PREFS_MREC, 1);
    } else if (group == "AM") {
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN, 1);
        Preferences::SetInt(Constants::KEY_PREFS_MREC, 1);
        Preferences::SetInt(Constants::KEY_PREFS_MREC_LVL, 0);
    } else {
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN, 0);
        Preferences::SetInt(Constants::KEY_PREFS_MREC, 0);
    }
    Preferences::Save();
}

// Group "0" leaves the stored level untouched, "A" sets 20, and any other name enables app-open
// with level 11.
void DataLoader::AppOpenABSelector(const std::string& group) {
    Log::Warning("ABTEST: OnSelectGroup " + group);
    if (group == "0") {
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN, 0);
    } else if (group == "A") {
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN, 1);
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN_LVL, 20);
    } else {
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN, 1);
        Preferences::SetInt(Constants::KEY_PREFS_APPOPEN_LVL, 11);
    }
    Preferences::Save();
}

// Registered without an instance, so it must stay static. "A" turns both flags off and any other
// group turns them on; nothing is written to Preferences.
void DataLoader::LeaderBoardABSelector(const std::string& group) {
    GameSettings* gs = GameSettings::Instance();
    if (!gs) return;
    bool on = group != "A";
    gs->MoneyCounting = on;
    gs->Leaderboard = on;
}

}  // namespace tp
