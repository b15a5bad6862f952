// libFuzzer target: the remote "rtm" value (a JSON text from outside) and the rate-us decision made
// from it. A malformed text must be refused with a reason and leave nothing half-read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analytics/FirebaseRemoteConfig.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (tp::Log::SetEcho(false), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    tp::FirebaseRemoteConfig::RtmParse parsed = tp::FirebaseRemoteConfig::ParseRtm(text);
    if (!parsed.ok) {
        if (parsed.error.empty() || parsed.value) std::abort();  // refused: a reason and no data
        return 0;
    }
    const tp::FirebaseRemoteConfig::JSONData* value = parsed.value ? &*parsed.value : nullptr;
    for (bool global : {false, true}) {
        std::optional<bool> decided = tp::FirebaseRemoteConfig::DecideRateUs(value, global, "1.0.0");
        if (decided && *decided && !global) std::abort();  // never enabled with the global switch off
    }
    return 0;
}
