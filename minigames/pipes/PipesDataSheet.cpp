/*
 * Reads a predefined maze from its resource and checks that it can be built. Loading does not
 * validate, so Problem has to be asked before the records are indexed by cell.
 */
#include "minigames/pipes/PipesDataSheet.h"

#include <cstdint>

#include "platform/Resources.h"

namespace tp {

void PipesDataSheet::PipeData::Fields(FieldReader& f) {
    f("IsMainCorridor", IsMainCorridor);
    f("IsStart", IsStart);
    f("IsFinish", IsFinish);
    f("Type", Type);
    f("AngleCorrect", AngleCorrect);
    f("AnglePredefined", AnglePredefined);
    f("enterDirection", enterDirection);
    f("exitDirection", exitDirection);
}

void PipesDataSheet::Fields(FieldReader& f) {
    f("IsClockWise", IsClockWise);
    f("Width", Width);
    f("Height", Height);
    f("list", list);
}

std::string PipesDataSheet::Problem() const {
    if (Width < 1 || Height < 1)
        return "a maze of " + std::to_string(Width) + " x " + std::to_string(Height) + " cells";
    // Widened before multiplying, so that a huge size in the data cannot overflow int.
    int64_t cells = static_cast<int64_t>(Width) * Height;
    if (static_cast<int64_t>(list.size()) < cells)
        return std::to_string(list.size()) + " records for " + std::to_string(cells) + " cells";
    bool start = false, finish = false;
    // Surplus records are allowed but not looked at, so a start flagged beyond the last cell does
    // not count.
    for (int64_t i = 0; i < cells; ++i) {
        const PipeData& d = list[static_cast<size_t>(i)];
        start = start || d.IsStart;
        finish = finish || d.IsFinish;
        // The start and the finish may lack a shape, since the controller then falls back to the
        // corner view.
        if (d.IsMainCorridor && !d.IsStart && !d.IsFinish && d.Type == ePipeType::None)
            return "corridor record " + std::to_string(i) + " has no pipe shape";
    }
    if (!start) return "no start cell";
    if (!finish) return "no finish cell";
    return {};
}

std::shared_ptr<PipesDataSheet> PipesDataSheet::LoadDataSheet(const std::string& name) {
    if (name.empty()) return nullptr;
    return Resources::Load<PipesDataSheet>("pipelevels/" + name);
}

}  // namespace tp
