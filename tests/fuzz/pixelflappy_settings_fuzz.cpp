// libFuzzer target: the pixel flappy settings and reward layouts read through their field lists,
// every level looked up by index as the processor does, and every draw of the weighted layouts.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "minigames/pixelflappy/PixelFlappyPresetSettings.h"
#include "minigames/pixelflappy/PixelFlappySettings.h"
#include "platform/Fields.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::Log::SetEcho(false);
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    {
        tp::PixelFlappySettings settings;
        tp::FieldReader f(&j, "fuzz");
        f.ReadValue(settings);
        for (int i = -1; i <= static_cast<int>(settings.Levels.size()); ++i)
            if (const auto* level = settings.GetLevel(i)) {
                // What the processor derives from a level: the progress bar's rate and the spacing.
                float d = level->PipesDistance, rate = 0.0f;
                if (level->PipesCount != 0) rate = level->Speed / (d + 2.0f * d * static_cast<float>(level->PipesCount - 1) + 3.7f);
                (void)rate;
            }
    }
    {
        tp::PixelFlappyPresetSettings presets;
        tp::FieldReader f(&j, "fuzz");
        f.ReadValue(presets);
        const int total = presets.TotalWeight();
        for (int r = 1; r <= total && r <= 4096; ++r)
            if (presets.RowForDraw(r) < 0) __builtin_trap();  // every draw in range finds its row
        for (int k = 0; k < 8; ++k) (void)presets.GetRandomPreset();
    }
    return 0;
}
