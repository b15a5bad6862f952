#pragma once
/// The on-screen parts of the picture rings: the panel shown with the rings (a progress indicator
/// and a pulsing prompt to turn the rings), and on tutorial levels a hand that shows the right
/// turn on the next unsolved ring whenever the player has been idle for 3 s.
#include <memory>
#include <string>

#include "minigames/circles/LevelProcessorCircles.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"

namespace tp {

class Animator;
class CanvasGroup;
class IdleTimer;
class Transform;
namespace ui {
class Image;
class Text;
}

/// The progress of the rings: a bar that fills towards the last value and a percentage.
class UIProgressCircles : public Component {
public:
    Ref<ui::Image> imgFill;
    Ref<ui::Text> txtValue;
    /// Fill per second.
    float m_speed = 2.0f;

    /// Fill 0 and "0%"; the target stays.
    void Setup();
    /// Only values above the current target count; the text shows it to the nearest whole percent.
    void SetValue(float val);
    /// Fades in over 1 s (once).
    void Show();
    /// Gone at once.
    void Hide();
    float Target() const { return m_currentValue; }
    bool IsShown() const { return m_shown; }
    /// "45%" for 0.45: times 100, to the nearest whole number, halves away from zero.
    static std::string FormatPercent(float value);

    /// "imgFill", "txtValue" (refs), "m_speed".
    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_currentValue = 0.0f;
    bool m_shown = false;
    Ref<CanvasGroup> m_canvasGroup;
};

/// The hand's animation: an up-and-down gesture, or riding on a ring's edge.
class TutorHandAnimator : public Component {
public:
    enum class State { UpDown = 0, Follow = 1 };
    static constexpr float DELAY_BEFORE_NEW_SHOW = 3.0f;
    static constexpr const char* NAME_OF_UP_DOWN = "up-down";
    static constexpr const char* NAME_OF_FOLLOW = "follow";

    Ref<ui::Image> imgHand;

    State CurrentState() const { return _currentState; }
    /// A new state stops the old one; an inactive hand comes on and plays the state.
    void Run(State state);
    /// Off, its sequences stopped; after following, the hand image is back in place.
    void Stop();
    void PlayAnimation();
    /// The animator state of the current state.
    std::string GetName() const;
    void RunAnimateUpDown() { Run(State::UpDown); }
    /// Rides on `circle`'s right edge (nothing without a ring or while the hand is on).
    void StartFollowCircle(Circle* circle);
    /// The clip's end (an animation event): the clip plays again 3 s later.
    void OnEndAnimation();
    bool IsShown() const;

    /// "imgHand" (ref).
    void Fields(FieldReader& f) override;
    void Awake() override;

private:
    Task FollowCircle(Ref<Circle> circle);
    Task ShowAgainUpDown();

    Ref<Animator> _animator;
    State _currentState = State::UpDown;
};

/// The tutorial hand of the picture rings, made from "TutorialHands/CircleTutor".
class UICirclesTutorHand : public Component {
public:
    static constexpr float IDLE_TIME_FOR_TUTOR = 3.0f;
    static constexpr float DELAY_BEFORE_NEW_SHOW = 3.0f;
    static constexpr const char* kTemplate = "TutorialHands/CircleTutor";

    Ref<IdleTimer> _idleTimer;
    Ref<TutorHandAnimator> _animatorHandler;
    /// The hand may demonstrate; the template's value unless a tutorial level sets it.
    bool isTutorialActive = false;

    /// A hand under `parent` for these rings, or null (logged) when the template cannot be made.
    static UICirclesTutorHand* Create(Transform* parent, bool isTutorial, std::shared_ptr<LevelProcessorCircles::Circles> circles);
    /// Keeps the rings, ties itself to the first unsolved one and starts idle tracking.
    void Init(bool isTutorial, std::shared_ptr<LevelProcessorCircles::Circles> circles);
    /// The target becomes the first unsolved ring; solving it moves the hand on to the next.
    void TieToCircle();
    /// Every frame of idle tracking: after 3 s without a touch, a demonstration.
    void IdleTracking(float idleTime);
    /// The hand rides on the target while it turns upright and back, then rests 3 s.
    void DemonstrateOfRotateCorrectly();
    /// Not started by the rings' flow: solves the first unsolved ring with the hand on it.
    Task ShowTutorial();
    Circle* Target() const { return _targetCircle.Get(); }

    /// "_idleTimer", "_animatorHandler" (refs), "isTutorialActive".
    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    Task FreezeIdleTracking();

    std::shared_ptr<LevelProcessorCircles::Circles> _circles;
    Ref<Circle> _targetCircle;
    bool m_tracking = false;
};

/// The panel shown with the rings.
class UIPanelLevelCircles : public Component {
public:
    Ref<GameObject> container;
    Ref<UIProgressCircles> progress;
    Ref<UICirclesTutorHand> tutorHand;
    Ref<ui::Text> txtTapToRotate;

    float Progress() const { return m_progress; }
    /// The content on, the indicator reset and shown, the prompt pulsing, the hand made (once).
    void Show(bool isTutorial, std::shared_ptr<LevelProcessorCircles::Circles> circles);
    void Hide();
    void SetProgress(float value);
    void ShowTapToRotate();
    void HideTapToRotate();
    void ShowTutorHand(bool isTutorial, std::shared_ptr<LevelProcessorCircles::Circles> circles);
    void ShowProgress();
    void HideProgress();
    /// Switch the nearest canvas above the panel off and on.
    void DisableCamera();
    void EnableCamera();

    /// "container", "progress", "tutorHand", "txtTapToRotate" (refs).
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    float m_progress = 0.0f;
};

}  // namespace tp
