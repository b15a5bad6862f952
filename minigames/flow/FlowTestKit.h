#pragma once
/// A colour-flow field for the tests, built over the shipped cell template from a grid written as
/// text, and a finger that presses, moves over cells and lifts the way the cells report it.
/// Header only; used by *_test.cpp files.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "minigames/flow/FlowFieldController.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "tests/support/TestSupport.h"

namespace tp::flowtest {

/// A grid written row by row from the top: '.' an ordinary cell, R G B Y a colour's end point.
inline std::shared_ptr<FlowDataSheet> Sheet(std::initializer_list<const char*> rows) {
    auto sheet = std::make_shared<FlowDataSheet>();
    sheet->Height = static_cast<int>(rows.size());
    sheet->Width = 0;
    for (const char* row : rows) {
        std::string r(row);
        sheet->Width = static_cast<int>(r.size());
        for (char c : r) {
            eFlowType t = eFlowType::None;
            if (c == 'R') t = eFlowType::Red;
            if (c == 'G') t = eFlowType::Green;
            if (c == 'B') t = eFlowType::Blue;
            if (c == 'Y') t = eFlowType::Yellow;
            sheet->EndPoints.push_back({t});
        }
    }
    return sheet;
}

class FieldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetDataDir(test::GameDataDir());
        Resources::ClearCache();
        GameObject* go = world.CreateObject("FlowField");
        field = go->AddComponent<FlowFieldController>();
        field->flowCellPrefab = Resources::Load<Template>("flow/cell");
        field->fxElectricity = Resources::Load<Template>("flow/spark");
    }

    void Build(std::shared_ptr<FlowDataSheet> sheet) {
        field->DataSheet = std::move(sheet);
        field->StartLevel(false);
    }

    PointerEventData& Data() { return m_data; }
    /// A finger lands on cell `c`: the cell reports the press, then (a frame later) the pointer.
    void Press(FlowCoord c) {
        field->OnPointerDown(m_data);
        Over(c);
    }
    /// The pressed finger is over cell `c`.
    void Over(FlowCoord c) {
        FlowCell* cell = field->GetCellHelper(c);
        ASSERT_NE(cell, nullptr) << c.x << "," << c.y;
        field->OnPointerMove(PointerMoveEvent{{0, 0}, true, cell});
    }
    void Lift() { field->OnPointerUp(m_data); }
    /// Press on the first cell, over every cell in turn, lift.
    void Drag(std::initializer_list<FlowCoord> cells) {
        bool first = true;
        for (FlowCoord c : cells) {
            if (first)
                Press(c);
            else
                Over(c);
            first = false;
        }
        Lift();
    }
    eFlowType TypeAt(FlowCoord c) const { return field->GetCellHelper(c)->Type; }

    World world;
    FlowFieldController* field = nullptr;
    PointerEventData m_data;
};

}  // namespace tp::flowtest
