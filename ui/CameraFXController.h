#pragma once
/// Screen effects of the levels. This form keeps the coin flight the level code asks for and logs
/// it; the flights, shakes and flashes come with the interface.
#include <string>

#include "core/Singleton.h"
#include "platform/Math.h"

namespace tp {

class CameraFXController : public Singleton<CameraFXController> {
public:
    /// Flies `count` coins from a world position to the interface target of that name.
    static void CatchCurrency(int count, Vec2 from, const std::string& target);
    static void Clear();
    /// The big fireworks of a won mini-game: the confetti sound and a short series of haptic pulses.
    static void StartBigFireworks();
};

}  // namespace tp
