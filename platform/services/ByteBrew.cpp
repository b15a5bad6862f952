/*
 * Turns events, ad reports and user attributes into service log records, and tracks initialisation
 * in a shared state. Initialisation takes two steps: the call marks the service started, and
 * posted work later marks it initialized. The recording calls look at neither flag, so they work
 * before and during initialisation.
 */
#include "platform/services/ByteBrew.h"

#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceState.h"

namespace tp::sdk {
namespace {
// The two flags differ between the request and the posted work: started is already true while
// initialized is still false.
struct ByteBrewWorld {
    bool started = false;
    bool initialized = false;
};
std::shared_ptr<ByteBrewWorld> Bb() { return ServiceState<ByteBrewWorld>(); }

const char* Name(ByteBrewProgressionTypes t) {
    switch (t) {
        case ByteBrewProgressionTypes::Started: return "Started";
        case ByteBrewProgressionTypes::Completed: return "Completed";
        case ByteBrewProgressionTypes::Failed: return "Failed";
    }
    // Reached just by a value outside the enum, such as a cast integer; the switch has no default,
    // so compilers can warn when a new enumerator lacks a case.
    return "Started";
}
const char* Name(ByteBrewAdTypes t) {
    switch (t) {
        case ByteBrewAdTypes::Interstitial: return "Interstitial";
        case ByteBrewAdTypes::Reward: return "Reward";
        case ByteBrewAdTypes::Banner: return "Banner";
    }
    return "Interstitial";
}
}  // namespace

void ByteBrew::InitializeByteBrew() {
    auto s = Bb();
    // Tests started rather than initialized, so a second call made before the posted work has run
    // does not post it again.
    if (s->started) return;
    s->started = true;
    PostWhileAlive<ByteBrewWorld>(s, [](ByteBrewWorld& w) { w.initialized = true; });
}

bool ByteBrew::IsByteBrewInitialized() { return Bb()->initialized; }

void ByteBrew::NewCustomEvent(const std::string& name) { ServiceLog::Record("ByteBrew", "NewCustomEvent", name); }

void ByteBrew::NewCustomEvent(const std::string& name, const std::string& value) {
    ServiceLog::Record("ByteBrew", "NewCustomEvent", name, {ServiceParam::Text("value", value)});
}

void ByteBrew::NewProgressionEvent(ByteBrewProgressionTypes type, const std::string& environment,
                                   const std::string& stage) {
    ServiceLog::Record("ByteBrew", "NewProgressionEvent", Name(type),
                       {ServiceParam::Text("environment", environment), ServiceParam::Text("stage", stage)});
}

void ByteBrew::TrackAdEvent(ByteBrewAdTypes type, const std::string& location, const std::string& adId,
                            const std::string& provider) {
    ServiceLog::Record("ByteBrew", "TrackAdEvent", Name(type),
                       {ServiceParam::Text("location", location), ServiceParam::Text("ad_id", adId),
                        ServiceParam::Text("provider", provider)});
}

void ByteBrew::SetCustomUserDataAttribute(const std::string& key, const std::string& value) {
    ServiceLog::Record("ByteBrew", "SetCustomUserDataAttribute", key, {ServiceParam::Text("value", value)});
}

void ByteBrew::SetCustomUserDataAttribute(const std::string& key, int value) {
    // Recorded as a number, while the string overload records text under the same parameter name.
    ServiceLog::Record("ByteBrew", "SetCustomUserDataAttribute", key, {ServiceParam::Number("value", value)});
}

}  // namespace tp::sdk
