#include "platform/services/Tenjin.h"

#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceState.h"

namespace tp::sdk {
namespace {
struct TenjinWorld {
    TenjinInstance instance;
};
}  // namespace

TenjinInstance* Tenjin::getInstance(const std::string&) {
    // The key only identifies the account; the stand-in keeps one instance per run.
    return &ServiceState<TenjinWorld>()->instance;
}

void TenjinInstance::Connect() {
    m_connected = true;
    ServiceLog::Record("Tenjin", "Connect", "",
                       {ServiceParam::Text("store", m_store == AppStoreType::googleplay ? "googleplay" : "other")});
}

void TenjinInstance::SendEvent(const std::string& name) { ServiceLog::Record("Tenjin", "SendEvent", name); }

}  // namespace tp::sdk
