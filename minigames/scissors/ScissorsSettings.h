#pragma once
/// The scissors levels (resource "scissorssettings", handed out by the game manager): per level the
/// background with its story, and the two paper models cut out in turn.
#include <memory>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "platform/Template.h"

namespace tp {

struct ScissorsSettings {
    struct ScissorsLevel {
        /// The background: a skeleton among its children and a ScissorsStoryData.
        std::shared_ptr<Template> backgroundSkeleton;
        /// Templates carrying a CutModelData: cut first, then second.
        std::shared_ptr<Template> model1;
        std::shared_ptr<Template> model2;
        void Fields(FieldReader& f) {
            f("backgroundSkeleton", backgroundSkeleton);
            f("model1", model1);
            f("model2", model2);
        }
    };
    std::vector<ScissorsLevel> Levels;

    /// The entry at idx; an index outside the list logs "SCISSORS SETTINGS: Wrong ID: <idx>" and gives
    /// the first entry (nullptr only when the list is empty).
    const ScissorsLevel* GetLevel(int idx) const;

    void Fields(FieldReader& f) { f("Levels", Levels); }
};

}  // namespace tp
