#pragma once
/// The fish levels' calls into sound, haptics and the in-level coin counter, in one place, so
/// that actors and detectors do not depend on which manager answers them. Each forwards to the
/// persistent manager when there is one; without one (a bare test world) it only leaves a debug
/// line "FISH FX: ..." that tests can read.
#include <string>

#include "platform/Math.h"

namespace tp::FishFx {

/// A named sound of the "miscs" folder (the audio manager's PlaySoundMisc).
void PlaySoundMisc(const std::string& name);
/// Raises the in-level coin counter's speed for a while (UIPanelMoneyCounter.SetCounterSpeed).
void SetCounterSpeed(float speed, float seconds);
/// Flies `count` coins from a world position to the named interface target.
void CatchCurrency(int count, Vec2 from, const std::string& target);
/// The haptic pattern of a refused action.
void HapticFailure();

}  // namespace tp::FishFx
