/*
 * Records each haptic call together with the switch's state at that moment, and logs those made
 * while the switch is on. The static methods share one state object, created on first use, so
 * changing the switch does not alter earlier entries.
 */
#include "platform/audio/Haptics.h"

#include "platform/Log.h"

namespace tp {
namespace {
constexpr size_t kKeep = 1024;
struct State {
    bool enabled = true;
    std::vector<HapticCall> record;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

const char* Haptics::KindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light: return "Light";
        case HapticKind::Medium: return "Medium";
        case HapticKind::Heavy: return "Heavy";
        case HapticKind::Selection: return "Selection";
        case HapticKind::Success: return "Success";
        case HapticKind::Failure: return "Failure";
    }
    return "Unknown";
}

void Haptics::Play(HapticKind kind) {
    State& s = S();
    // Drops the older half at once, so the costly shift of the vector is rare: at 1024 entries 512
    // go, and the new call makes 513.
    if (s.record.size() >= kKeep) s.record.erase(s.record.begin(), s.record.begin() + kKeep / 2);  // a long session
    s.record.push_back({kind, s.enabled});
    if (s.enabled) Log::Debug(std::string("HAPTICS: ") + KindName(kind));
}

void Haptics::SetEnabled(bool enabled) { S().enabled = enabled; }
bool Haptics::Enabled() { return S().enabled; }
const std::vector<HapticCall>& Haptics::Record() { return S().record; }

std::vector<HapticKind> Haptics::Felt() {
    std::vector<HapticKind> out;
    for (const HapticCall& c : S().record)
        if (c.felt) out.push_back(c.kind);
    return out;
}

void Haptics::ClearRecord() { S().record.clear(); }

}  // namespace tp
