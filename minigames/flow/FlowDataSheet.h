#pragma once
/// The grid definition of one colour-flow level: its size and, for every cell, the colour of the
/// end point on it (none for an ordinary cell). Loaded from "FlowLevels/" + the level's sheet name.
#include <string>
#include <vector>

#include "platform/Fields.h"

namespace tp {

/// The colours of end points and paths; None marks an ordinary cell.
enum class eFlowType { None = 0, Red = 1, Green = 2, Cyan = 3, Yellow = 4, Magenta = 5, Orange = 6, Blue = 7 };

/// Name of a colour for log lines ("Red"; a number for values outside the list).
std::string FlowTypeName(eFlowType type);

/// A cell's place on the grid: x from 0 at the left, y from 0 at the bottom.
struct FlowCoord {
    int x = 0;
    int y = 0;
    bool operator==(const FlowCoord&) const = default;
};

struct FlowDataSheet {
    struct FlowEndPoint {
        eFlowType Type = eFlowType::None;
        void Fields(FieldReader& f) { f("Type", Type); }
    };

    /// Cells per row.
    int Width = 2;
    /// Rows.
    int Height = 2;
    /// Number of colours, informative only: the colours come from the end points.
    int FlowCount = 1;
    /// One entry per cell, row by row from the top row down, each row from left to right.
    std::vector<FlowEndPoint> EndPoints;

    /// "Width", "Height", "FlowCount", "EndPoints" ([{"Type": n}, ...]).
    void Fields(FieldReader& f);

    /// Empty when the sheet describes a whole grid; otherwise what is wrong with it.
    std::string Problem() const;
    /// The entry of cell (x, y): Width × (Height − 1 − y) + x.
    int CellDataIndex(FlowCoord c) const { return Width * (Height - 1 - c.y) + c.x; }
    /// The colour on cell (x, y) of a sheet without a Problem.
    eFlowType TypeAt(FlowCoord c) const { return EndPoints[static_cast<size_t>(CellDataIndex(c))].Type; }
    /// The colours in order of first appearance among the grid's entries of EndPoints.
    std::vector<eFlowType> Colours() const;
};

}  // namespace tp
