#include "minigames/pixelflappy/PixelFlappySettings.h"

#include "platform/Log.h"

namespace tp {

void PixelFlappySettings::PixelFlappyLevel::Fields(FieldReader& f) {
    f("m_foldout", m_foldout);
    f("CoinsPresetSettings", CoinsPresetSettings);
    f("IsTutor", IsTutor);
    f("IsContinuous", IsContinuous);
    f("ShowAdsAfterFail", ShowAdsAfterFail);
    f("FadeIn", FadeIn);
    f("FadeOut", FadeOut);
    f("backgroundSkeleton", backgroundSkeleton);
    f("HealthCount", HealthCount);
    f("PipesCount", PipesCount);
    f("PipesDistance", PipesDistance);
    f("Speed", Speed);
    // Values that would build no run, or one that never moves, fall back to the defaults.
    if (PipesCount < 0) {
        f.Error("PipesCount " + std::to_string(PipesCount) + " is below 0; 3 pipes are used");
        PipesCount = 3;
    }
    // Every pipe and every hit point is made up front: a count no level needs would stall the game.
    if (PipesCount > kMaxPipes) {
        f.Error("PipesCount " + std::to_string(PipesCount) + " is above " + std::to_string(kMaxPipes) + "; that many are used");
        PipesCount = kMaxPipes;
    }
    if (HealthCount > kMaxHealth) {
        f.Error("HealthCount " + std::to_string(HealthCount) + " is above " + std::to_string(kMaxHealth) + "; that many are used");
        HealthCount = kMaxHealth;
    }
    if (!(PipesDistance > 0.0f)) {
        f.Error("PipesDistance must be above 0; 1 is used");
        PipesDistance = 1.0f;
    }
    if (!(Speed > 0.0f)) {
        f.Error("Speed must be above 0; 1 is used");
        Speed = 1.0f;
    }
}

const PixelFlappySettings::PixelFlappyLevel* PixelFlappySettings::GetLevel(int idx) const {
    Log::Info(std::to_string(idx));
    if (idx >= 0 && idx < static_cast<int>(Levels.size())) return &Levels[static_cast<size_t>(idx)];
    Log::Error("PIXEL FLAPPY SETTINGS: Wrong ID: " + std::to_string(idx));
    return Levels.empty() ? nullptr : &Levels.front();
}

}  // namespace tp
