// libFuzzer target: the shortening of attribution values for Firebase's 36-character user properties.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analytics/FirebaseInitializer.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (tp::Log::SetEcho(false), true);
    (void)quiet;
    std::string value(reinterpret_cast<const char*>(data), size);
    for (bool identifier : {false, true}) {
        std::optional<std::string> out = tp::FirebaseInitializer::TrimForFirebaseLimit(value, identifier);
        if (value.empty() != !out) std::abort();  // no value exactly for an empty one
        if (!out) continue;
        if (out->size() > tp::FirebaseInitializer::USER_PROPERTY_LIMIT) std::abort();
        for (unsigned char c : *out)
            if (std::isupper(c)) std::abort();
        if (value.size() <= tp::FirebaseInitializer::USER_PROPERTY_LIMIT) {
            std::string lower = value;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (*out != lower) std::abort();  // short values are only lower-cased
        }
    }
    return 0;
}
