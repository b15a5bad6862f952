#pragma once
/// The picture-rings levels, loaded once by the game manager from "circlessettings": for each, its
/// background story, how long the scene runs before the picture is taken, whether the centre ring
/// starts solved, whether the tutorial hand helps, and the ring count used when a level asks for
/// none. Stage parameter n plays entry n - 1.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Fields.h"

namespace tp {

class Template;

struct CirclesSettings {
    struct CirclesLevel {
        /// An object with a skeleton among its children and a CirclesStoryData component.
        std::shared_ptr<Template> backgroundSkeleton;
        /// Seconds the scene runs before the picture is taken.
        float timeout = 0.0f;
        /// The centre ring starts solved.
        bool innerCircleComplete = true;
        /// The tutorial hand helps when the chapter list leaves the choice to the level.
        bool isTutorial = false;
        /// Rings built when the camera is asked for 0.
        uint8_t numberOfCircles = 3;

        void Fields(FieldReader& f);
    };

    std::vector<CirclesLevel> Levels;

    /// The entry at `idx` (from 0); any other index logs "Circles SETTINGS: Wrong ID: <idx>" and
    /// gives the first entry (an empty list gives a level of the defaults, with a log line).
    const CirclesLevel& GetLevel(int idx) const;

    void Fields(FieldReader& f) { f("Levels", Levels); }
};

/// Reads an unsigned 8-bit field; a value outside 0..255 is reported and the field keeps its value.
void ReadByteField(FieldReader& f, const char* name, uint8_t& value);

}  // namespace tp
