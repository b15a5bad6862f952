#pragma once
/// The device vibration's one global switch, which the game keeps equal to the player's vibration
/// setting. The platform has no haptics yet, so impulses made while the switch is on are only
/// logged at debug level; the audio and haptics manager builds on this.
namespace tp {

class HapticsSwitch {
public:
    static void SetHapticsActive(bool active);
    static bool HapticsActive();
};

}  // namespace tp
