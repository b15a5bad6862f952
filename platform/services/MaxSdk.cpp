#include "platform/services/MaxSdk.h"

#include "platform/services/ServiceState.h"

namespace tp::sdk {
namespace {
struct MaxWorld {
    bool initialized = false;
    bool consent = false, consentSet = false;
    Event<> onInitialized;
};
std::shared_ptr<MaxWorld> Max() { return ServiceState<MaxWorld>(); }
}  // namespace

bool MaxSdk::IsInitialized() { return Max()->initialized; }
Event<>& MaxSdk::OnSdkInitializedEvent() { return Max()->onInitialized; }
bool MaxSdk::HasUserConsent() { return Max()->consent; }
bool MaxSdk::IsUserConsentSet() { return Max()->consentSet; }

void MaxSdk::SetInitialized() {
    auto s = Max();
    if (s->initialized) return;
    s->initialized = true;
    if (s->onInitialized.HasSubscribers()) s->onInitialized.Invoke();
}

void MaxSdk::SetUserConsent(bool consent) {
    auto s = Max();
    s->consent = consent;
    s->consentSet = true;
}

}  // namespace tp::sdk
