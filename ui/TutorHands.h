#pragma once
/// The interface canvas's pointing hand, which plays its gesture from creation, and the multi-tap
/// watcher that raises an event after a number of quick taps anywhere on the screen.
#include <string>

#include "platform/Component.h"
#include "ui/SceneEvent.h"

namespace tp {

class SkeletonAnimation;

class TutorHand : public Component {
public:
    enum class State { Slide = 0, Click = 1 };
    Ref<SkeletonAnimation> skeletonHand;

    void Show(State state);
    void SetAnimation(State state);
    void SetAnimation(const std::string& name);
    void Hide();

    void Fields(FieldReader& f) override;
    void Start() override { Show(State::Slide); }
};

class MultiTapController : public Component {
public:
    SceneEvent TapEvent;
    float _tapCountToEvent = 2.0f;
    float _tapTimerCheck = 1.0f;

    void OnRaiseTapEvent();
    /// One frame: `tapped` when the primary pointer went down in it.
    void Step(bool tapped, float dt);
    int TapsCount() const { return _tapsCount; }
    int RaisedCount() const { return m_raised; }

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnDisable() override;

private:
    int _tapsCount = 0;
    float _tapTimer = 0.0f;
    int m_raised = 0;
};

}  // namespace tp
