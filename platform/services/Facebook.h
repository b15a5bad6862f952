#pragma once
/// Stand-in for the Facebook SDK: initialisation (completed in a later frame), the app activation
/// and app events, recorded in the events file. Only the calls the game makes.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tp::sdk {

class FB {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static bool IsInitialized();
    /// Starts the initialisation; `onInitComplete` runs on the main thread once it is done.
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    /// An app event, optionally with a value to sum; recorded only once initialised.
    static void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                            const Parameters& parameters = {});
    /// Tests: the next initialisation fails (the service stays uninitialised).
    static void FailInitForTesting(bool fail);
};

}  // namespace tp::sdk
