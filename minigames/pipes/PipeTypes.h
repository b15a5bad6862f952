#pragma once
/// The vocabulary of the glass-pipe maze: the sides of a cell (bit flags), the pipe shapes and a
/// cell's place on the grid (x to the right, y upward, from the bottom-left cell).
#include <string>

#include "platform/Math.h"

namespace tp {

/// Sides of a cell; several together are an open-sides set.
enum class ePipeCellDirection : int { None = 0, Up = 1, Right = 2, Bottom = 4, Left = 8, All = 15 };

constexpr ePipeCellDirection operator|(ePipeCellDirection a, ePipeCellDirection b) {
    return static_cast<ePipeCellDirection>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr ePipeCellDirection operator&(ePipeCellDirection a, ePipeCellDirection b) {
    return static_cast<ePipeCellDirection>(static_cast<int>(a) & static_cast<int>(b));
}
/// True when every side of `sides` is in `set` (None is in every set).
constexpr bool HasSides(ePipeCellDirection set, ePipeCellDirection sides) { return (set & sides) == sides; }

/// Up and Bottom, Right and Left swap; None and All (and any mix) give None.
ePipeCellDirection OppositeDirection(ePipeCellDirection d);
/// "Up", "Right|Bottom", "None".
std::string DirectionName(ePipeCellDirection d);

/// The three pipe pieces; None is the shape of a generated pipe, whose look is chosen when built.
enum class ePipeType : int { None = 0, Long = 1, Corner = 2, Tee = 3 };

struct PipeGridPos {
    int x = 0;
    int y = 0;
    bool operator==(const PipeGridPos&) const = default;
};

/// The neighbouring place on that side (the same place for anything but one single side).
PipeGridPos Neighbour(PipeGridPos p, ePipeCellDirection side);

}  // namespace tp
