/*
 * Registers the start-up components, keeps the Firebase objects across scene loads, stores the ad
 * count in the preferences and tracks whether ByteBrew was started.
 */
#include "analytics/AnalyticsServices.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace tp {

TP_REGISTER_COMPONENT(FirebaseInitializer);
TP_REGISTER_COMPONENT(DevToDevInitializer);
TP_REGISTER_COMPONENT(FirebaseRemoteConfig);
TP_REGISTER_COMPONENT(AchievementManager);

void FirebaseInitializer::Awake() {
    Singleton<FirebaseInitializer>::Awake();
    DontDestroyOnLoad(GetGameObject());
}

void FirebaseRemoteConfig::Awake() { DontDestroyOnLoad(GetGameObject()); }

// Nothing stored reads as 0.
int AchievementManager::Video50() const { return Preferences::GetInt(PREFS_KEY_VIDEO_50, 0); }
void AchievementManager::SetVideo50(int value) { Preferences::SetInt(PREFS_KEY_VIDEO_50, value); }

namespace {
// Shared by the whole process and never set back, so after one InitializeByteBrew every later
// world finds ByteBrew ready.
bool g_byteBrewStarted = false;
}

void ByteBrew::InitializeByteBrew() {
    g_byteBrewStarted = true;
    Log::Debug("BYTEBREW: initialised (no service in this build)");
}

bool ByteBrew::IsInitialized() { return g_byteBrewStarted; }

}  // namespace tp
