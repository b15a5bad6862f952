#pragma once
/// A step fish board for the tests: the camera, the player's fish and the row generator, built in
/// code over the shipped row, slot and chest templates, with a level list made by the test.
/// Header only; used by *_test.cpp files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "minigames/stepfish/StepFishActors.h"
#include "minigames/stepfish/StepFishBoard.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/TestSupport.h"

namespace tp::stepfishtest {

using namespace StepFish;

constexpr double kFrame = 1.0 / 60.0;

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetDataDir(test::GameDataDir());
        Resources::ClearCache();
        Random::InitState(1);
        GameObject* camera = world.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>();
        cam = camera->AddComponent<Cam>();
        GameObject* f = world.CreateObject("Fish");
        f->GetTransform()->SetPosition({-1.5f, 0.0f});
        mesh = world.CreateObject("Mesh", f->GetTransform())->GetTransform();
        fish = f->AddComponent<Fish>();
        fish->_meshHolder = mesh;
        fish->_eatEffect = Resources::Load<Template>("stepfish/eat_fx");
        fish->_levelUpEffect = Resources::Load<Template>("stepfish/levelup_fx");
        GameObject* line = world.CreateObject("DotLine");
        line->AddComponent<SpriteRenderer>()->SetSize({1.0f, 0.2f});
        dotLine = line->AddComponent<DotLine>();
        GameObject* rows = world.CreateObject("Rows");
        generator = rows->AddComponent<RowGenerator>();
        generator->_rowPrefab = Resources::Load<Template>("stepfish/row");
        generator->_chestPrefab = Resources::Load<Template>("stepfish/chest");
        settings = std::make_shared<StepFish::LevelSettings>();
        generator->_levelSettings = settings;
    }

    /// Starts level `level` (alone in the list) from row 1.
    void Play(const StepFish::LevelSettings::Level& level) {
        settings->_levels = {level};
        generator->InitLevel(0);
        fish->Restart();
        Step(0.3);  // the slots settle at their sizes
    }

    std::vector<Slot*> SlotsOf(int row) const {
        std::vector<Slot*> out;
        if (Row* r = generator->GetRow(row))
            for (const Ref<Slot>& s : r->Slots())
                if (s) out.push_back(s.Get());
        return out;
    }
    /// The first slot of the row for which `pick` holds.
    Slot* SlotWhere(int row, const std::function<bool(Slot*)>& pick) const {
        for (Slot* s : SlotsOf(row))
            if (pick(s)) return s;
        return nullptr;
    }
    Slot* Edible(int row) const {
        return SlotWhere(row, [this](Slot* s) { return Fish::CanEat(s->GetSlotType(), s->Points(), fish->Points()); });
    }
    Slot* Inedible(int row) const {
        return SlotWhere(row, [this](Slot* s) { return !Fish::CanEat(s->GetSlotType(), s->Points(), fish->Points()); });
    }

    void Step(double seconds) { test::StepSeconds(world, seconds, kFrame); }
    /// Runs frame by frame for `seconds`, calling `watch` after each frame.
    void Watch(double seconds, const std::function<void()>& watch) {
        for (double t = 0; t + 1e-9 < seconds; t += kFrame) {
            world.Step(kFrame);
            watch();
        }
    }
    int CountNamed(const std::string& name) const {
        int n = 0;
        for (GameObject* go : world.AllObjects(false))
            if (go->Name() == name) ++n;
        return n;
    }

    World world;
    Cam* cam = nullptr;
    Fish* fish = nullptr;
    Transform* mesh = nullptr;
    DotLine* dotLine = nullptr;
    RowGenerator* generator = nullptr;
    std::shared_ptr<StepFish::LevelSettings> settings;
};

/// The first row always offers a bubble (and fish of 12..15 and 15..20 for a fish of 10 points).
inline StepFish::LevelSettings::Level BubbleFirstLevel(int rows) {
    StepFish::LevelSettings::Level l;
    l._rowCount = rows;
    l._firstRowBubbleChance = 100;
    return l;
}

}  // namespace tp::stepfishtest
