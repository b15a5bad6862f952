/*
 * Gates app events on a shared initialized flag that Init sets from posted work. Until that work
 * has run, ActivateApp and LogAppEvent drop their calls silently.
 */
#include "platform/services/Facebook.h"

#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceState.h"

namespace tp::sdk {
namespace {
struct FacebookWorld {
    bool initialized = false;
    bool failInit = false;
};
std::shared_ptr<FacebookWorld> Fbk() { return ServiceState<FacebookWorld>(); }
}  // namespace

bool FB::IsInitialized() { return Fbk()->initialized; }

void FB::Init(std::function<void()> onInitComplete) {
    PostWhileAlive<FacebookWorld>(Fbk(), [onInitComplete = std::move(onInitComplete)](FacebookWorld& w) {
        // The failure switch is read when the posted work runs, not when Init is called. The
        // callback follows either way, so callers must check IsInitialized to learn the outcome.
        if (!w.failInit) w.initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void FB::ActivateApp() {
    if (Fbk()->initialized) ServiceLog::Record("Facebook", "ActivateApp", "");
}

void FB::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) {
    if (!Fbk()->initialized) return;
    ServiceParams params;
    // An absent value adds no parameter, whereas a zero is recorded.
    if (valueToSum) params.push_back(ServiceParam::Number("_valueToSum", *valueToSum));
    for (auto& [k, v] : parameters) params.push_back(ServiceParam::Text(k, v));
    ServiceLog::Record("Facebook", "LogAppEvent", name, std::move(params));
}

void FB::FailInitForTesting(bool fail) { Fbk()->failInit = fail; }

}  // namespace tp::sdk
