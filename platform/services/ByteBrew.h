#pragma once
/// Stand-in for the ByteBrew SDK: initialisation (finished in a later frame), custom, progression
/// and ad events and custom user attributes, recorded in the events file.
#include <string>

namespace tp::sdk {

enum class ByteBrewProgressionTypes { Started, Completed, Failed };
enum class ByteBrewAdTypes { Interstitial, Reward, Banner };

class ByteBrew {
public:
    static void InitializeByteBrew();
    /// The library has finished initialising.
    static bool IsByteBrewInitialized();
    static void NewCustomEvent(const std::string& name);
    static void NewCustomEvent(const std::string& name, const std::string& value);
    static void NewProgressionEvent(ByteBrewProgressionTypes type, const std::string& environment,
                                    const std::string& stage);
    static void TrackAdEvent(ByteBrewAdTypes type, const std::string& location, const std::string& adId,
                             const std::string& provider);
    static void SetCustomUserDataAttribute(const std::string& key, const std::string& value);
    static void SetCustomUserDataAttribute(const std::string& key, int value);
};

}  // namespace tp::sdk
