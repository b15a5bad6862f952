/*
 * Passes sound, counter and haptic requests on to their managers. Of these functions,
 * PlaySoundMisc and HapticFailure write a debug line, and do so before forwarding, so it appears
 * whether or not a manager answers.
 */
#include "fishlevels/common/FishFx.h"

#include "core/AudioManager.h"
#include "core/levels/LevelUi.h"
#include "platform/Log.h"
#include "platform/audio/Haptics.h"

namespace tp::FishFx {

void PlaySoundMisc(const std::string& name) {
    Log::Debug("FISH FX: sound " + name);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundMisc(name);
}

void SetCounterSpeed(float speed, float seconds) { LevelUi::SpeedUpMoneyCounter(speed, seconds); }

void CatchCurrency(int count, Vec2 from, const std::string& target) { LevelUi::CatchCurrency(count, from, target); }

void HapticFailure() {
    Log::Debug("FISH FX: haptic failure");
    Haptics::Failure();
}

}  // namespace tp::FishFx
