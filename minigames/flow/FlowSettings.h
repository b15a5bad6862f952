#pragma once
/// The colour-flow levels: for each, its grid definition, its background story and whether the
/// tutorial hand and the heroine appear. Loaded once by the game manager from "flowsettings";
/// stage parameter n plays entry n - 1.
#include <string>
#include <vector>

#include "platform/Fields.h"

namespace tp {

struct FlowSettings {
    struct FlowLevel {
        /// Display state of the settings editor; no meaning in play.
        bool m_foldout = false;
        /// The tutorial hand may appear on this level.
        bool tutorial = false;
        /// The grid definition under "FlowLevels/".
        std::string DataSheetName;
        /// The story skeleton under "flowbg/".
        std::string BackgroundName;
        /// The heroine is shown.
        bool HeroAndGirl = false;

        void Fields(FieldReader& f);
    };

    std::vector<FlowLevel> FlowLevels;

    /// The level at `index` (from 0); any other index logs "FLOW SETTINGS: Wrong ID: <index>" and
    /// gives the first level (an empty list gives a level of the defaults, with a log line).
    const FlowLevel& GetLevel(int index) const;

    void Fields(FieldReader& f) { f("FlowLevels", FlowLevels); }
};

}  // namespace tp
