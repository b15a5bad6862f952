/*
 * Provides the side and grid arithmetic of the maze as plain functions that keep no state.
 */
#include "minigames/pipes/PipeTypes.h"

namespace tp {

ePipeCellDirection OppositeDirection(ePipeCellDirection d) {
    switch (d) {
        case ePipeCellDirection::Up: return ePipeCellDirection::Bottom;
        case ePipeCellDirection::Bottom: return ePipeCellDirection::Up;
        case ePipeCellDirection::Right: return ePipeCellDirection::Left;
        case ePipeCellDirection::Left: return ePipeCellDirection::Right;
        // A mix such as Up|Right has the value 3, which matches no case above, so it lands here
        // together with None and All.
        default: return ePipeCellDirection::None;
    }
}

std::string DirectionName(ePipeCellDirection d) {
    if (d == ePipeCellDirection::None) return "None";
    std::string out;
    // The order of this table fixes the order in the text: the value 6 holds Right (2) and Bottom
    // (4) and gives "Right|Bottom".
    const std::pair<ePipeCellDirection, const char*> names[] = {{ePipeCellDirection::Up, "Up"},
                                                                {ePipeCellDirection::Right, "Right"},
                                                                {ePipeCellDirection::Bottom, "Bottom"},
                                                                {ePipeCellDirection::Left, "Left"}};
    for (auto [side, name] : names)
        if (HasSides(d, side)) out += (out.empty() ? "" : "|") + std::string(name);
    return out;
}

// There is no check against the grid's edges: Bottom of (2, 0) gives (2, -1), so the caller must
// test the result.
PipeGridPos Neighbour(PipeGridPos p, ePipeCellDirection side) {
    switch (side) {
        case ePipeCellDirection::Up: return {p.x, p.y + 1};
        case ePipeCellDirection::Right: return {p.x + 1, p.y};
        case ePipeCellDirection::Bottom: return {p.x, p.y - 1};
        case ePipeCellDirection::Left: return {p.x - 1, p.y};
        default: return p;
    }
}

}  // namespace tp
