#pragma once
/// The idle timer of a tutorial hand: counts the seconds since the player's last action (which the
/// owner reports with `UserClicked`) and raises `OnTimeToShowTutorHandEvent` when the span runs
/// out, so that the owner shows the hand again. While the hand shows, the count waits.
#include "core/levels/TutorialHand.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class UserActiveTimer : public Component {
public:
    Event<> OnTimeToShowTutorHandEvent;
    Ref<TutorialHand> tutorHand;

    /// Starts the waiting, when the object is active.
    void StartLevel();
    void SetSpan(float span) { m_span = span; }
    float Span() const { return m_span; }
    /// Moves the hand there and shows its looping click (or slide).
    void ShowTutorClick(Vec2 position);
    void ShowTutorSlide(Vec2 position);
    /// Freezes the count and hides the hand / resumes the count.
    void PauseTutor();
    void UnpauseTutor() { m_pause = false; }
    /// Stops the waiting and hides the hand.
    void StopTutor();
    /// The player acted: the hand goes and the span starts again.
    void UserClicked();
    bool IsWaiting() const { return m_wait.IsRunning(); }

    void Fields(FieldReader& f) override;
    void Start() override;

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
