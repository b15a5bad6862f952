#include "ui/CameraFXController.h"

#include "core/AudioManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/audio/Haptics.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(CameraFXController);

void CameraFXController::CatchCurrency(int count, Vec2 from, const std::string& target) {
    Log::Debug("CAMERA FX: " + std::to_string(count) + " coins from (" + std::to_string(from.x) + ", " +
               std::to_string(from.y) + ") to " + target);
}

void CameraFXController::Clear() {}

void CameraFXController::StartBigFireworks() {
    Log::Info("CAMERA FX: big fireworks");
    if (AudioManager* am = AudioManager::Instance()) am->PlaySoundMisc("confetti");
    Haptics::Medium();
}

}  // namespace tp
