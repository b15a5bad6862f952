#pragma once
/// A glass-pipe maze for the tests, built over the shipped cell and view templates from a corridor
/// written as a list, and a finger that taps cells the way the event system reports it.
/// Header only; used by *_test.cpp files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/pipes/PipeCellView.h"
#include "minigames/pipes/PipesMazeController.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "tests/support/TestSupport.h"

namespace tp::pipestest {

using D = ePipeCellDirection;

/// One corridor record: place, shape, the sides in and out, the angle shown at the start.
struct Piece {
    int x, y;
    ePipeType type;
    ePipeCellDirection enter, exit;
    float angle;
};

/// A sheet whose corridor is `pieces` in path order (the first the start, the last the finish).
inline std::shared_ptr<PipesDataSheet> Sheet(int w, int h, const std::vector<Piece>& pieces, bool clockwise = false) {
    auto sheet = std::make_shared<PipesDataSheet>();
    sheet->Width = w;
    sheet->Height = h;
    sheet->IsClockWise = clockwise;
    sheet->list.resize(static_cast<size_t>(w * h));
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        PipesDataSheet::PipeData& d = sheet->list[static_cast<size_t>(sheet->RecordIndex({p.x, p.y}))];
        d.IsMainCorridor = true;
        d.IsStart = i == 0;
        d.IsFinish = i + 1 == pieces.size();
        d.Type = p.type;
        d.enterDirection = p.enter;
        d.exitDirection = p.exit;
        d.AnglePredefined = p.angle;
    }
    return sheet;
}

/// A straight row: start, `middle` straight pipes standing across the way (90 degrees), finish.
inline std::shared_ptr<PipesDataSheet> Row(int middle) {
    std::vector<Piece> pieces{{0, 0, ePipeType::Long, D::Left, D::Right, 0}};
    for (int i = 1; i <= middle; ++i) pieces.push_back({i, 0, ePipeType::Long, D::Left, D::Right, 90});
    pieces.push_back({middle + 1, 0, ePipeType::Long, D::Left, D::Right, 0});
    return Sheet(middle + 2, 1, pieces);
}

class MazeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetDataDir(test::GameDataDir());
        Resources::ClearCache();
        maze = MakeMaze();
        maze->OnClickPipeEvent.Add([this](const std::vector<Transform*>& connected, bool finish) {
            events.emplace_back(connected, finish);
        });
    }

    /// A field over the shipped templates (the fixture's own is `maze`).
    PipesMazeController* MakeMaze() {
        GameObject* go = world.CreateObject("PipesMaze");
        auto* m = go->AddComponent<PipesMazeController>();
        m->pipeCellPrefab = Resources::Load<Template>("pipes/cell");
        m->pipeViewLongPrefab = Resources::Load<Template>("pipes/view_long");
        m->pipeViewCornerPrefab = Resources::Load<Template>("pipes/view_corner");
        m->pipeViewTeePrefab = Resources::Load<Template>("pipes/view_tee");
        m->exitPrefab = Resources::Load<Template>("pipes/exit");
        m->field = world.CreateObject("Field", go->GetTransform())->GetTransform();
        return m;
    }

    void Build(std::shared_ptr<PipesDataSheet> sheet) {
        maze->DataSheet = std::move(sheet);
        maze->StartLevel(false);
    }
    PipeCell* Cell(int x, int y) {
        GameObject* go = world.Find("PipeCell_" + std::to_string(x) + "_" + std::to_string(y));
        return go ? go->GetComponent<PipeCell>() : nullptr;
    }
    /// What the event system does on a click of the cell's collider.
    void Tap(PipeCell* cell) {
        ASSERT_NE(cell, nullptr);
        PointerEventData e;
        cell->OnPointerClick(e);
    }
    /// Taps and lets the quarter turn finish.
    void TapAndWait(PipeCell* cell, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tap(cell);
            Step(0.35);
        }
    }
    void Step(double seconds) { test::StepSeconds(world, seconds, 1.0 / 60.0); }
    static float Angle(PipeCell* cell) { return Mathf::NormalizeAngle(cell->View()->GetTransform()->LocalRotation()); }

    World world;
    PipesMazeController* maze = nullptr;
    std::vector<std::pair<std::vector<Transform*>, bool>> events;
};

}  // namespace tp::pipestest
