/*
 * Answers an identifier request from the platform facts through a posted main-thread call, or
 * returns false and drops the callback when the facts hold no identifier.
 */
#include "platform/services/AdvertisingId.h"

#include "platform/Application.h"

namespace tp::sdk {

bool AdvertisingId::RequestAsync(std::function<void(const std::string&, bool, const std::string&)> onAnswer) {
    const PlatformFacts& f = Application::Facts();
    if (f.advertisingId.empty()) return false;
    std::string id = f.advertisingId;
    bool tracking = f.advertisingTrackingEnabled;
    Application::PostToMainThread([id, tracking, onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(id, tracking, "");
    });
    return true;
}

}  // namespace tp::sdk
