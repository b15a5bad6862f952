// Fuzzes the colour-flow grid definition as the game reads it ("FlowLevels/<name>"): its data
// fields, the check that refuses a sheet that does not describe a whole grid, and the field built
// from an accepted one (cells, colours, end points), with one drag across every cell.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "minigames/flow/FlowFieldController.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"

namespace {

/// A cell with its four views, without pictures (the field only needs the structure).
const char* kCell = R"({"name": "FlowCell", "components": [
  {"type": "FlowCell", "m_view": {"ref": "v"}, "m_connectorView": {"ref": "c"}, "m_tailView": {"ref": "t"},
   "m_completeView": {"ref": "h"}}],
  "children": [
    {"id": "v", "name": "Piece", "components": [{"type": "FlowCellView"}, {"type": "SpriteRenderer"}]},
    {"id": "c", "name": "Connector", "components": [{"type": "FlowConnectorView"}, {"type": "SpriteRenderer"}]},
    {"id": "t", "name": "Tail", "components": [{"type": "FlowTailView"}, {"type": "SpriteRenderer"}]},
    {"id": "h", "name": "Complete", "components": [{"type": "FlowCompleteView"}, {"type": "SpriteRenderer"}]}]})";

// Bigger grids are no harder to read; they only make each run slower.
constexpr int64_t kMaxCells = 144;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tp::Log::SetEcho(false), true);
    (void)quiet;
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return 0;
    auto sheet = std::make_shared<tp::FlowDataSheet>();
    tp::FieldReader reader(&j, "fuzz: FlowLevels/sheet");
    reader.ReadValue(*sheet);
    bool whole = sheet->Problem().empty();
    if (whole && static_cast<int64_t>(sheet->Width) * sheet->Height > kMaxCells) return 0;

    tp::World world;
    static std::shared_ptr<tp::Template> cell = tp::Template::FromText(kCell, "fuzz: flow/cell");
    tp::FlowFieldController* field = world.CreateObject("FlowField")->AddComponent<tp::FlowFieldController>();
    field->flowCellPrefab = cell;
    field->DataSheet = sheet;
    field->StartLevel(false);
    if (!whole) {
        // A refused sheet leaves an empty field, which counts as connected.
        if (field->CellCount() != 0 || !field->IsFlowsComplete()) __builtin_trap();
        return 0;
    }

    // One finger from the first cell over every cell, row by row, then lifted.
    tp::PointerEventData press;
    field->OnPointerDown(press);
    for (int y = 0; y < sheet->Height; ++y)
        for (int x = 0; x < sheet->Width; ++x)
            field->OnPointerMove(tp::PointerMoveEvent{{0, 0}, true, field->GetCellHelper({x, y})});
    field->OnPointerUp(press);
    for (tp::eFlowType t : field->Flows()) (void)field->Path(t);
    (void)field->IsFlowsComplete();
    return 0;
}
