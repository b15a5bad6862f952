// Fuzzes the step fish level list as the game reads it (the row generator's "_levelSettings"):
// its data fields, the choice of a level by id, and the first rows built from each level for a
// few players' points, whatever numbers the list holds.
#include <cstddef>
#include <cstdint>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "minigames/stepfish/StepFishBoard.h"
#include "minigames/stepfish/StepFishSettings.h"
#include "platform/Fields.h"
#include "platform/Log.h"
#include "platform/Random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tp::Log::SetEcho(false), true);
    (void)quiet;
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return 0;
    tp::StepFish::LevelSettings settings;
    tp::FieldReader reader(&j, "fuzz: stepfish/levels");
    reader.ReadValue(settings);
    tp::Random::InitState(7);
    for (int id = -1; id <= std::min(settings.Count(), 8); ++id) {
        const tp::StepFish::LevelSettings::Level& level = settings.GetLevel(id);
        // Slot counts are the data's, bounded so that a run stays short.
        int first = std::clamp(level.FishesInFirstRow(), -1, 32);
        int other = std::clamp(level.FishesInOtherRows().max, -1, 32);
        for (int points : {10, 1, 0, -7, 1000000, 2147483647}) {
            (void)tp::StepFish::Row::MakeSlotParams(level, 1, first, points, false);
            (void)tp::StepFish::Row::MakeSlotParams(level, 2, other, points, false);
            (void)tp::StepFish::Row::MakeSlotParams(level, 3, other, points, true);
        }
    }
    return 0;
}
