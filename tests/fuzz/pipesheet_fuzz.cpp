// Fuzzes the glass-pipe maze sheet as the game reads it ("pipelevels/<name>"): its data fields,
// the check that refuses a sheet that does not describe a whole maze (the field then generates
// one), the corridor followed along the exit sides, and the field built from it with a tap on
// every cell and the turns run to their end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "minigames/pipes/PipeCell.h"
#include "minigames/pipes/PipesMazeController.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/World.h"

namespace {

/// A cell and the three views, without pictures (the field only needs the structure).
const char* kCell = R"({"name": "PipeCell", "components": [{"type": "PipeCell", "rotateGroup": {"ref": "g"}},
  {"type": "BoxCollider2D", "size": [3.9, 3.9]}], "children": [{"id": "g", "name": "RotateGroup", "components": []}]})";
std::string View(int type) {
    return R"({"name": "PipeView", "components": [{"type": "PipeCellView", "spriteNormal": {"ref": "n"},
      "spriteCorrect": {"ref": "c"}, "ViewType": )" + std::to_string(type) + R"(}], "children": [
      {"id": "n", "name": "Glass", "components": [{"type": "SpriteRenderer"}]},
      {"id": "c", "name": "Water", "components": [{"type": "SpriteRenderer"}]}]})";
}

// Bigger mazes are no harder to read; they only make each run slower.
constexpr int64_t kMaxCells = 144;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (tp::Log::SetEcho(false), true);
    (void)quiet;
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return 0;
    auto sheet = std::make_shared<tp::PipesDataSheet>();
    tp::FieldReader reader(&j, "fuzz: pipelevels/sheet");
    reader.ReadValue(*sheet);
    bool whole = sheet->Problem().empty();
    if (whole && static_cast<int64_t>(sheet->Width) * sheet->Height > kMaxCells) return 0;

    tp::World world;
    static std::shared_ptr<tp::Template> cell = tp::Template::FromText(kCell, "fuzz: pipes/cell");
    static std::shared_ptr<tp::Template> viewLong = tp::Template::FromText(View(1), "fuzz: pipes/view_long");
    static std::shared_ptr<tp::Template> viewCorner = tp::Template::FromText(View(2), "fuzz: pipes/view_corner");
    static std::shared_ptr<tp::Template> viewTee = tp::Template::FromText(View(3), "fuzz: pipes/view_tee");
    tp::PipesMazeController* maze = world.CreateObject("PipesMaze")->AddComponent<tp::PipesMazeController>();
    maze->pipeCellPrefab = cell;
    maze->pipeViewLongPrefab = viewLong;
    maze->pipeViewCornerPrefab = viewCorner;
    maze->pipeViewTeePrefab = viewTee;
    maze->DataSheet = sheet;
    maze->StartLevel(false);
    const tp::PipesMazeGenerator* g = maze->MazeGenerator();
    if (!g) __builtin_trap();
    // A refused sheet gives a generated maze, whose corridor always joins the start to the finish.
    if (!whole && (maze->IsPredefinedLevel() || !g->IsCorridorConnected())) __builtin_trap();
    if (maze->MainCorridor().size() > g->MainCorridor.size()) __builtin_trap();

    // Every cell tapped twice, the second tap cutting the first turn short, then the turns run out.
    for (const auto& c : maze->AllCells())
        if (tp::PipeCell* p = c.Get()) {
            tp::PointerEventData e;
            p->OnPointerClick(e);
            p->OnPointerClick(e);
        }
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);
    return 0;
}
