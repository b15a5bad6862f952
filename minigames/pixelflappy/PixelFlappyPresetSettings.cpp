#include "minigames/pixelflappy/PixelFlappyPresetSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Random.h"

namespace tp {

void PixelFlappyPresetSettings::PresetProperty::Fields(FieldReader& f) {
    f("_value", _value);
    f("_weight", _weight);
    if (_weight < 1) {
        f.Error("_weight " + std::to_string(_weight) + " is below 1; 1 is used");
        _weight = 1;
    }
    // The weights are added up for each draw: keep their sum far from overflowing.
    if (_weight > kMaxWeight) {
        f.Error("_weight " + std::to_string(_weight) + " is above " + std::to_string(kMaxWeight) + "; that is used");
        _weight = kMaxWeight;
    }
}

int PixelFlappyPresetSettings::TotalWeight() const {
    int64_t total = 0;
    for (const PresetProperty& p : _presetProperties) total += p.Weight();
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max() - 1));
}

int PixelFlappyPresetSettings::RowForDraw(int r) const {
    int64_t sum = 0;
    for (size_t i = 0; i < _presetProperties.size(); ++i) {
        sum += _presetProperties[i].Weight();
        if (sum >= r) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<Template> PixelFlappyPresetSettings::GetRandomPreset() const {
    if (_presetProperties.empty()) return nullptr;
    // The whole range, the total included: drawing only below the total would never reach a last
    // row of weight 1 and would shortchange any other last row.
    int r = Random::Range(1, TotalWeight() + 1);
    int row = RowForDraw(r);
    return row < 0 ? nullptr : _presetProperties[static_cast<size_t>(row)].Value();
}

}  // namespace tp
