/*
 * Reads a level's grid definition, checks that it covers the whole grid and lists the colours it
 * uses; Problem should come back empty before cells are looked up by coordinate, as the lookup
 * itself has no range check.
 */
#include "minigames/flow/FlowDataSheet.h"

#include <algorithm>
#include <cstdint>

namespace tp {

std::string FlowTypeName(eFlowType type) {
    switch (type) {
        case eFlowType::None: return "None";
        case eFlowType::Red: return "Red";
        case eFlowType::Green: return "Green";
        case eFlowType::Cyan: return "Cyan";
        case eFlowType::Yellow: return "Yellow";
        case eFlowType::Magenta: return "Magenta";
        case eFlowType::Orange: return "Orange";
        case eFlowType::Blue: return "Blue";
    }
    return std::to_string(static_cast<int>(type));
}

void FlowDataSheet::Fields(FieldReader& f) {
    f("Width", Width);
    f("Height", Height);
    f("FlowCount", FlowCount);
    f("EndPoints", EndPoints);
}

std::string FlowDataSheet::Problem() const {
    if (Width < 1 || Height < 1)
        return "a grid of " + std::to_string(Width) + " x " + std::to_string(Height) + " cells";
    // The product is taken in 64 bits, since two large int sides could overflow int and make a
    // short sheet look long enough.
    int64_t cells = static_cast<int64_t>(Width) * Height;
    if (static_cast<int64_t>(EndPoints.size()) < cells)
        return std::to_string(EndPoints.size()) + " end point entries for " + std::to_string(cells) + " cells";
    return {};
}

std::vector<eFlowType> FlowDataSheet::Colours() const {
    std::vector<eFlowType> out;
    // Entries past the grid's cells belong to no cell.
    int64_t cells = Width < 1 || Height < 1 ? 0 : static_cast<int64_t>(Width) * Height;
    size_t n = static_cast<size_t>(std::min<int64_t>(cells, static_cast<int64_t>(EndPoints.size())));
    for (size_t i = 0; i < n; ++i) {
        eFlowType t = EndPoints[i].Type;
        // A linear search keeps the order of first appearance: entries Red, None, Blue, Red give
        // Red, Blue.
        if (t != eFlowType::None && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
    }
    return out;
}

}  // namespace tp
