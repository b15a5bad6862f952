#pragma once
/// The start-up objects of the outside analytics services, as the start of the game sees them.
/// Without the services' SDKs none ever reports ready: Firebase never initialises and DevToDev
/// never receives its remote configuration, so the start waits end on their time-out.
#include "core/Singleton.h"
#include "platform/Event.h"

namespace tp {

class FirebaseInitializer : public Singleton<FirebaseInitializer> {
public:
    Event<> OnInitializedEvent;
    bool IsInitialized() const { return m_isInitialized; }
    void Awake() override;

private:
    bool m_isInitialized = false;
};

class DevToDevInitializer : public Singleton<DevToDevInitializer> {
public:
    static constexpr const char* USER_LEVELS_PROGRESS = "d2d_levels_progress";
    Event<> OnInitializedEvent;
    bool IsInitialized() const { return m_isInitialized; }
    bool IsRemoteConfigReceived() const { return m_remoteConfigReceived; }

    bool m_isInitialized = false;
    bool m_remoteConfigReceived = false;
};

/// The remote switches; created by the interface manager on "firebaseremote", kept across loads.
class FirebaseRemoteConfig : public Component {
public:
    /// False until the remote values have been parsed (never, without the service).
    bool IsRateUsEnabled() const { return m_rateUsEnabled; }
    /// The remote-configuration service can be asked (false without the SDK).
    static bool IsServiceAvailable() { return false; }
    void Awake() override;

private:
    bool m_rateUsEnabled = false;
};

/// Counts the ads the player has seen; the reports come with the analytics.
class AchievementManager : public Singleton<AchievementManager> {
public:
    static constexpr const char* PREFS_KEY_VIDEO_50 = "achievement_video_50";
    static constexpr int VIDEO_MAX = 100;
    int Video50() const;
    void SetVideo50(int value);
};

/// The ByteBrew service's platform interface.
class ByteBrew {
public:
    static void InitializeByteBrew();
    static bool IsInitialized();
};

}  // namespace tp
