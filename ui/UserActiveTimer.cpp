/*
 * A single coroutine adds up frame time and raises an event when the idle span has passed; the
 * other methods steer it through flags it reads once a frame. UserClicked sets m_tutorClicked,
 * which the coroutine consumes, and PauseTutor sets m_pause, which holds the sum. The hand is
 * optional: without one it counts as not shown.
 */
#include "ui/UserActiveTimer.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace tp {

TP_REGISTER_COMPONENT(UserActiveTimer);

void UserActiveTimer::Fields(FieldReader& f) {
    f("tutorHand", tutorHand);
    f("m_span", m_span);
}

void UserActiveTimer::Start() { HideHand(); }

void UserActiveTimer::StartLevel() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // Any earlier wait ends first, so two coroutines never count at once.
    StopCoroutine(m_wait);
    m_wait = StartCoroutine(WaitForUserClick());
}

bool UserActiveTimer::HandShown() const {
    TutorialHand* h = tutorHand.Get();
    return h && h->IsShown();
}

void UserActiveTimer::HideHand() {
    if (TutorialHand* h = tutorHand.Get()) h->HideHand();
}

Task UserActiveTimer::WaitForUserClick() {
    for (;;) {
        while (HandShown()) co_await WaitForEndOfFrame();
        float idle = 0.0f;
        for (;;) {
            co_await WaitForEndOfFrame();
            // Skips the click check too, so a click made during a pause stays flagged and resets
            // the count on the first frame after it.
            if (m_pause) continue;
            idle += Time::DeltaTime();
            if (idle > m_span) {
                if (OnTimeToShowTutorHandEvent.HasSubscribers()) OnTimeToShowTutorHandEvent.Invoke();
                // Back to the outer loop, which waits if the listener showed the hand and
                // otherwise counts a new span at once.
                break;
            }
            if (m_tutorClicked) {
                m_tutorClicked = false;
                idle = 0.0f;
            }
        }
    }
}

void UserActiveTimer::ShowTutorClick(Vec2 position) {
    if (TutorialHand* h = tutorHand.Get()) {
        h->SetPosition(position);
        h->ShowClick(true);
    }
}

void UserActiveTimer::ShowTutorSlide(Vec2 position) {
    if (TutorialHand* h = tutorHand.Get()) {
        h->SetPosition(position);
        h->ShowSlide(true);
    }
}

void UserActiveTimer::PauseTutor() {
    m_pause = true;
    HideHand();
}

void UserActiveTimer::StopTutor() {
    StopCoroutine(m_wait);
    HideHand();
}

void UserActiveTimer::UserClicked() {
    m_tutorClicked = true;
    HideHand();
}

}  // namespace tp
