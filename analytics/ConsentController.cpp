/*
 * Logs the mediation SDK's initialisation, either at once when it came before this component woke
 * or later through a subscription that ends with the first call or with the component.
 */
#include "analytics/ConsentController.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/services/MaxSdk.h"

namespace tp {

TP_REGISTER_COMPONENT(ConsentController);

void ConsentController::Awake() {
    Log::Info("CONSENT: COntroller awake");
    if (sdk::MaxSdk::IsInitialized()) {
        OnSdkInitialized();
        return;
    }
    Ref<ConsentController> self(this);
    // The handler holds a Ref and checks it, so a call that finds the component gone does nothing.
    m_handler = sdk::MaxSdk::OnSdkInitializedEvent().Add([self] {
        if (ConsentController* c = self.Get()) c->OnSdkInitialized();
    });
}

void ConsentController::OnSdkInitialized() {
    Log::Info("CONSENT: COntroller callback");
    // Zero means no subscription, as on the direct path from Awake.
    if (m_handler) sdk::MaxSdk::OnSdkInitializedEvent().Remove(m_handler);
    m_handler = 0;
}

void ConsentController::OnDestroy() {
    if (m_handler) sdk::MaxSdk::OnSdkInitializedEvent().Remove(m_handler);
    m_handler = 0;
}

}  // namespace tp
