#pragma once
/// A level's reward layouts with their weights (a data asset). Each row names a layout template,
/// whose root carries a PixelFlappyRewardPreset, and a positive integer weight.
#include <memory>
#include <vector>

#include "platform/Fields.h"
#include "platform/Template.h"

namespace tp {

struct PixelFlappyPresetSettings {
    static constexpr int kMaxWeight = 1000000;

    struct PresetProperty {
        std::shared_ptr<Template> _value;
        int _weight = 1;
        const std::shared_ptr<Template>& Value() const { return _value; }
        int Weight() const { return _weight; }
        /// A weight below 1 is logged and read as 1 (every row stays drawable), one above the cap as the cap.
        void Fields(FieldReader& f);
    };

    std::vector<PresetProperty> _presetProperties;

    /// A layout drawn by weight: a whole number r uniform in [1, total weight], then the first row
    /// whose running sum of weights reaches r. Every row can be drawn, the last one included, each
    /// in proportion to its weight. None for an empty list.
    std::shared_ptr<Template> GetRandomPreset() const;
    /// The row that a draw of r (1 .. total weight) selects; -1 when there is none.
    int RowForDraw(int r) const;
    int TotalWeight() const;

    void Fields(FieldReader& f) { f("_presetProperties", _presetProperties); }
};

}  // namespace tp
