#pragma once
/// The device's vibration, as the game uses it: three impulses, a selection tick, and success
/// and failure patterns, behind one global switch. A desktop has nothing to vibrate: each call
/// that would be felt is logged at Debug level as "HAPTICS: <kind>", and every call is
/// recorded (felt or not) for tests to read. Main thread only.
#include <string>
#include <vector>

namespace tp {

enum class HapticKind { Light = 0, Medium = 1, Heavy = 2, Selection = 3, Success = 4, Failure = 5 };

struct HapticCall {
    HapticKind kind;
    /// False when the switch was off: the call did nothing.
    bool felt;
};

class Haptics {
public:
    static void Light() { Play(HapticKind::Light); }
    static void Medium() { Play(HapticKind::Medium); }
    static void Heavy() { Play(HapticKind::Heavy); }
    static void Selection() { Play(HapticKind::Selection); }
    static void Success() { Play(HapticKind::Success); }
    static void Failure() { Play(HapticKind::Failure); }
    static void Play(HapticKind kind);

    /// The global switch (on at start); while off every call does nothing.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    /// Every call since the last ClearRecord, in order (the latest 1024 or so).
    static const std::vector<HapticCall>& Record();
    /// Only the calls that were felt.
    static std::vector<HapticKind> Felt();
    static void ClearRecord();

    /// "Light", "Medium", "Heavy", "Selection", "Success", "Failure".
    static const char* KindName(HapticKind kind);
};

}  // namespace tp
