/*
 * Plays a looping gesture on the hand's skeleton and, separately, counts quick taps. Each frame
 * Update turns mouse and touch input into one yes or no for Step, which raises TapEvent once
 * enough taps fall inside the time window. Animator events can raise it by name as well.
 */
#include "ui/TutorHands.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Input.h"

namespace tp {

TP_REGISTER_COMPONENT(TutorHand);
TP_REGISTER_COMPONENT(MultiTapController);
TP_ANIMATION_EVENT(MultiTapController, OnRaiseTapEvent);

void TutorHand::Fields(FieldReader& f) { f("skeletonHand", skeletonHand); }

void TutorHand::Show(State state) {
    GetGameObject()->SetActive(true);
    SetAnimation(state);
}

void TutorHand::SetAnimation(State state) { SetAnimation(state == State::Click ? "click" : "slide"); }

void TutorHand::SetAnimation(const std::string& name) {
    if (SkeletonAnimation* s = skeletonHand.Get()) s->SetAnimation(name, true);
}

void TutorHand::Hide() {
    if (SkeletonAnimation* s = skeletonHand.Get()) s->ClearTracks();
    GetGameObject()->SetActive(false);
}

void MultiTapController::Fields(FieldReader& f) {
    f("TapEvent", TapEvent);
    f("_tapCountToEvent", _tapCountToEvent);
    f("_tapTimerCheck", _tapTimerCheck);
}

void MultiTapController::OnRaiseTapEvent() {
    ++m_raised;
    InvokeSceneEvent(TapEvent);
}

void MultiTapController::Update() {
    bool down = Input::GetMouseButtonDown(0);
    // Several presses in one frame count as a single tap.
    for (const Touch& t : Input::Touches())
        if (t.phase == TouchPhase::Began) down = true;
    Step(down, Time::DeltaTime());
}

void MultiTapController::Step(bool tapped, float dt) {
    if (tapped) {
        ++_tapsCount;
        // The window runs from the first tap and later taps do not extend it: with the defaults,
        // taps at 0 and 0.6 s raise the event, while one at 1.2 s starts a new count.
        if (_tapsCount == 1) _tapTimer = _tapTimerCheck;
        if (static_cast<float>(_tapsCount) == _tapCountToEvent) {
            OnRaiseTapEvent();
            _tapsCount = 0;
        }
    }
    if (_tapTimer > 0.0f)
        _tapTimer -= dt;
    else
        _tapsCount = 0;
}

void MultiTapController::OnDisable() {
    _tapsCount = 0;
    _tapTimer = 0.0f;
}

}  // namespace tp
