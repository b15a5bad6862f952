#pragma once
/// The few calls of the AppLovin MAX mediation SDK that the analytics use: whether it is initialised,
/// its initialised event and the player's consent flags. Nothing initialises it in a build without an
/// ad network.
#include "platform/Event.h"

namespace tp::sdk {

class MaxSdk {
public:
    static bool IsInitialized();
    /// Raised once when the SDK has initialised.
    static Event<>& OnSdkInitializedEvent();
    static bool HasUserConsent();
    static bool IsUserConsentSet();

    /// The ad layer (or a test) reports the SDK initialised; raises the event.
    static void SetInitialized();
    static void SetUserConsent(bool consent);
};

}  // namespace tp::sdk
