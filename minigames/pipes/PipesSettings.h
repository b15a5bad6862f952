#pragma once
/// The glass-pipe levels, loaded once by the game manager from "pipessettings": for each, its maze
/// sheet, its background story, whether the tutorial hand, the heroine and the prologue clip are
/// part of it. Stage parameter n plays entry n - 1. The picture rings over a pipe maze use it too.
#include <string>
#include <vector>

#include "platform/Fields.h"

namespace tp {

struct PipesSettings {
    struct PipeLevel {
        /// Display state of the settings editor; no meaning in play.
        bool m_foldout = false;
        /// The tutorial hand helps when the chapter list leaves the choice to the level.
        bool tutorial = false;
        /// The maze sheet under "pipelevels/"; empty, or a name with no such sheet, gives a generated maze.
        std::string DataSheetName;
        /// The background skeleton under "pipesbg/".
        std::string BackgroundName;
        /// The heroine swims behind the hero.
        bool HeroAndGirl = false;
        /// The background's prologue clip plays.
        bool Prolog = false;

        void Fields(FieldReader& f);
    };

    std::vector<PipeLevel> PipeLevels;

    /// The entry at `idx` (from 0); any other index logs "PIPES SETTINGS: Wrong ID: <idx>" and gives
    /// entry 0 (an empty list gives a level of the defaults, with a log line).
    const PipeLevel& GetLevel(int idx) const;

    void Fields(FieldReader& f) { f("PipeLevels", PipeLevels); }
};

}  // namespace tp
