/*
 * Reads the fields of a level and looks levels up by index, answering a wrong index with a usable
 * level instead of failing.
 */
#include "minigames/circles/CirclesSettings.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"

namespace tp {

void ReadByteField(FieldReader& f, const char* name, uint8_t& value) {
    if (!f.Has(name)) return;
    // Read through an int so that an out-of-range number is still visible: 300 is reported here,
    // where a plain cast would turn it into 44.
    int raw = value;
    f(name, raw);
    if (raw < 0 || raw > 255) {
        f.Error(std::string(name) + ": " + std::to_string(raw) + " is not a count of 0 to 255");
        return;
    }
    value = static_cast<uint8_t>(raw);
}

void CirclesSettings::CirclesLevel::Fields(FieldReader& f) {
    f("backgroundSkeleton", backgroundSkeleton);
    f("timeout", timeout);
    f("innerCircleComplete", innerCircleComplete);
    f("isTutorial", isTutorial);
    ReadByteField(f, "numberOfCircles", numberOfCircles);
}

const CirclesSettings::CirclesLevel& CirclesSettings::GetLevel(int idx) const {
    if (idx >= 0 && idx < static_cast<int>(Levels.size())) return Levels[static_cast<size_t>(idx)];
    Log::Error("Circles SETTINGS: Wrong ID: " + std::to_string(idx));
    if (!Levels.empty()) return Levels.front();
    // Static, because the caller receives a reference that must outlive this call.
    static const CirclesLevel defaults;
    Log::Error("Circles SETTINGS: no levels, playing one of the defaults");
    return defaults;
}

}  // namespace tp
