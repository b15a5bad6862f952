#pragma once
/// The idle prompt of a tutorial hand: counts the seconds since the player last acted and raises
/// `OnTimeToShowTutorHandEvent` when they exceed the span, so that its owner shows the hand again.
/// The owner subscribes before `StartLevel`, reports every action with `UserClicked` and ends the
/// prompts with `StopTutor`.
#include "core/levels/TutorialHand.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tp {

class UserActiveTimer : public Component {
public:
    Event<> OnTimeToShowTutorHandEvent;
    Ref<TutorialHand> tutorHand;

    /// "tutorHand" (ref), "m_span" (seconds).
    void Fields(FieldReader& f) override;
    void Start() override;

    /// Starts counting (only while the object is active in the scene).
    void StartLevel();
    void SetSpan(float span) { m_span = span; }
    float Span() const { return m_span; }
    /// Moves the hand to a world position and shows its looping "click" / "slide".
    void ShowTutorClick(Vec2 position);
    void ShowTutorSlide(Vec2 position);
    /// Freezes the count (time and click flag kept) and hides the hand.
    void PauseTutor();
    void UnpauseTutor() { m_pause = false; }
    /// Stops counting and hides the hand.
    void StopTutor();
    /// The player acted: the hand hides and the span starts again.
    void UserClicked();
    bool IsCounting() const { return m_wait.IsRunning(); }

private:
    Task WaitForUserClick();
    void HideHand();
    bool HandShown() const;

    bool m_tutorClicked = false;
    float m_span = 5.0f;
    bool m_pause = false;
    CoroutineHandle m_wait;
};

}  // namespace tp
