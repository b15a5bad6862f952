#pragma once
/// A picture-rings rig for the tests: an event system, a canvas with the area that receives the
/// rings and the whole-picture image, and a camera with the ring camera, over the shipped ring
/// template; a finger that presses, moves and lifts through the event system.
/// Header only; used by *_test.cpp files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "minigames/circles/CirclesCamera.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestSupport.h"

namespace tp::ringstest {

/// Canvas units are screen pixels here (no scaler).
inline const char* kRig = R"({"name": "Rig", "components": [], "children": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Cam", "id": "cam", "tag": "MainCamera", "position": [0, 0],
   "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#1E3A5F"},
                  {"type": "CirclesCamera", "m_canvas": {"ref": "area"}, "m_bg": {"ref": "picture"}}]},
  {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
     {"name": "Picture", "id": "picture", "active": false,
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "RawImage", "raycastTarget": false}]},
     {"name": "Area", "id": "area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": []}]}]})";

class RingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetDataDir(test::GameDataDir());
        Resources::ClearCache();
        Input::Reset();
        m_screen = Application::Facts();
        SetScreen(1000, 1800);
        auto rig = Template::FromText(kRig, "test: rings rig");
        ASSERT_TRUE(rig);
        world.Instantiate(*rig);
        cam = world.Find("Cam")->GetComponent<CirclesCamera>();
        ASSERT_NE(cam, nullptr);
        level.innerCircleComplete = false;
    }
    void TearDown() override {
        Input::Reset();
        Application::Facts() = m_screen;
    }
    static void SetScreen(int w, int h) {
        Application::Facts().screenWidth = w;
        Application::Facts().screenHeight = h;
    }
    /// Builds `count` rings and shows them with the picture, turned; waits out the start turn.
    void Show(uint8_t count = 4, bool waitTurn = true) {
        circles = cam->Setup(level, 0.0f, count);
        Step(0.05);
        cam->EmployTexture();
        if (waitTurn) Step(1.1);
    }
    Circle* Ring(size_t i) { return (*circles)[i].Get(); }
    /// Screen point `radius` pixels from the screen centre at `degrees`.
    static Vec2 At(float radius, float degrees) {
        Vec2 c{static_cast<float>(Application::ScreenWidth() / 2), static_cast<float>(Application::ScreenHeight() / 2)};
        return c + Vec2{radius, 0.0f}.Rotated(degrees);
    }
    void Touch(TouchPhase phase, Vec2 p) {
        Input::InjectPointer(0, phase, p);
        world.Step(1.0 / 60.0);
    }
    void Step(double s) { test::StepSeconds(world, s, 1.0 / 60.0); }
    static float Upright(Circle* c) { return Circle::SignedAngle({1, 0}, c->GetRedAxis()); }

    World world;
    CirclesCamera* cam = nullptr;
    CirclesSettings::CirclesLevel level;
    std::shared_ptr<LevelProcessorCircles::Circles> circles;

private:
    PlatformFacts m_screen;
};

}  // namespace tp::ringstest
