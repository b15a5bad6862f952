#pragma once
/// The platform's advertising-identifier request. A desktop has none to give: the request is refused
/// unless the device facts name one (tests, or a device that has one).
#include <functional>
#include <string>

namespace tp::sdk {

class AdvertisingId {
public:
    /// Asks for the id; the answer (id, whether tracking is allowed, error text) comes on the main
    /// thread in a later frame. False when the platform cannot take the request.
    static bool RequestAsync(std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)> onAnswer);
};

}  // namespace tp::sdk
