#pragma once
/// A predefined glass-pipe maze, loaded from "pipelevels/" + the level's sheet name: its size, its
/// turning sense and one record per cell, row by row from the top row down, each row from left to
/// right (the record of cell (x, y) is at Width × (Height − 1 − y) + x).
#include <memory>
#include <string>
#include <vector>

#include "minigames/pipes/PipeTypes.h"
#include "platform/Fields.h"

namespace tp {

struct PipesDataSheet {
    struct PipeData {
        bool IsMainCorridor = false;
        bool IsStart = false;
        bool IsFinish = false;
        ePipeType Type = ePipeType::None;
        /// Kept with the sheet; the game does not read it.
        float AngleCorrect = 0.0f;
        /// The angle the pipe shows when the field is built (degrees, counter-clockwise).
        float AnglePredefined = 0.0f;
        ePipeCellDirection enterDirection = ePipeCellDirection::None;
        ePipeCellDirection exitDirection = ePipeCellDirection::None;

        void Fields(FieldReader& f);
    };

    /// A tap turns the pipes clockwise (true) or counter-clockwise (false).
    bool IsClockWise = false;
    int Width = 0;
    int Height = 0;
    std::vector<PipeData> list;

    /// "IsClockWise", "Width", "Height", "list".
    void Fields(FieldReader& f);

    /// Empty when the sheet describes a whole maze (a size of at least one cell, a record per
    /// cell, a start, a finish, a shape for every corridor record); otherwise what is wrong.
    std::string Problem() const;
    /// The sheet "pipelevels/" + `name`, or null for an empty name or one with no such resource
    /// (the maze is then generated).
    static std::shared_ptr<PipesDataSheet> LoadDataSheet(const std::string& name);
    /// Index in `list` of cell (x, y).
    int RecordIndex(PipeGridPos p) const { return Width * (Height - 1 - p.y) + p.x; }
};

}  // namespace tp
