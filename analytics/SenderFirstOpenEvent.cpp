/*
 * Checks in each frame whether the switched-on services are ready, then records the first open in
 * the preferences and hands the event to the analytics controller. The stored key decides whether
 * the event goes out at all; m_sended only keeps this instance from acting again before its object
 * is gone.
 */
#include "analytics/SenderFirstOpenEvent.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/FirebaseInitializer.h"
#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "platform/services/ByteBrew.h"

namespace tp {

TP_REGISTER_COMPONENT(SenderFirstOpenEvent);

void SenderFirstOpenEvent::Update() {
    if (m_sended) return;
    GameSettings* gs = GameSettings::Instance();
    AnalyticsSettings* as = gs ? gs->Analytics() : nullptr;
    // With Firebase switched off there is nothing to wait for on its side.
    if (as && as->enableFirebase) {
        FirebaseInitializer* fi = FirebaseInitializer::Instance();
        if (!fi || !fi->IsInitialized()) return;
    }
    if (as && as->enableByteBrew && !sdk::ByteBrew::IsByteBrewInitialized()) return;
    if (Preferences::HasKey(PREFS_KEY_FIRST_OPEN)) {
        Log::Info("Send First Open: has key!");
    } else {
        // The key is saved before the event goes out, so a run cut off in between cannot send it
        // again.
        Preferences::SetString(PREFS_KEY_FIRST_OPEN, PREFS_KEY_FIRST_OPEN);
        Preferences::Save();
        if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEvent(PREFS_KEY_FIRST_OPEN);
        Log::Info("SenderFirstOpenEvent: sended!");
    }
    m_sended = true;
    Destroy(GetGameObject());
}

}  // namespace tp
