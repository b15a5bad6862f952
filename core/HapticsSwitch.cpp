/*
 * Keeps one process-wide flag, on at start, and logs each time it is set.
 */
#include "core/HapticsSwitch.h"

#include "platform/Log.h"

namespace tp {
namespace {
bool g_active = true;
}

void HapticsSwitch::SetHapticsActive(bool active) {
    g_active = active;
    Log::Debug(std::string("HAPTICS: ") + (active ? "on" : "off"));
}

bool HapticsSwitch::HapticsActive() { return g_active; }

}  // namespace tp
