/*
 * Shows one step's hand after the screen has stayed untouched for the timer's length. Update
 * drives the states: a touch returns to Hide and hides the hands, and the first free frame moves
 * to Show and starts the timer. Its expiry reaches OnShowHand through the subscription made in
 * Start, and ChooseStep picks the step from the valves' present state.
 */
#include "core/levels/LevelTutorialControllerValves.h"

#include "platform/ComponentRegistry.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelTutorialControllerValves);

bool LevelTutorialControllerValves::TutorialStep::IsActive() const {
    UserValveBase* v = _valve.Get();
    // A step without a valve counts as inactive, so ChooseStep treats it like one already done.
    if (!v) return false;
    bool closed = v->IsClosed();
    return (closed && _activeState == ValveState::ValveIsClosed) || (!closed && _activeState == ValveState::ValveIsOpened);
}

void LevelTutorialControllerValves::TutorialStep::Fields(FieldReader& f) {
    f("_valve", _valve);
    f("_hand", _hand);
    f("_animation", _animation);
    f("_activeState", _activeState);
}

void LevelTutorialControllerValves::Fields(FieldReader& f) {
    f("_tutorialSteps", _tutorialSteps);
    f("_clickTimer", _clickTimer);
    f("_openOrder", _openOrder);
}

void LevelTutorialControllerValves::Start() {
    _clickTimer.OnTimerExpired.Add(this, &LevelTutorialControllerValves::OnShowHand);
}

void LevelTutorialControllerValves::OnDestroy() {
    _clickTimer.OnTimerExpired.Remove(this, &LevelTutorialControllerValves::OnShowHand);
}

void LevelTutorialControllerValves::SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) {
    // Null settings switch the tutorial off, while any others arm it even without a StartTutorial
    // call.
    _tutorialSettings = std::move(s);
    if (!_tutorialSettings)
        StopAndReset();
    else
        _state = State::Hide;
}

void LevelTutorialControllerValves::StartTutorial() {
    StopAndReset();
    _state = State::Hide;
}

void LevelTutorialControllerValves::StopTutorial() { StopAndReset(); }

void LevelTutorialControllerValves::HideHands() {
    for (const TutorialStep& step : _tutorialSteps)
        if (TutorialHand* h = step.Hand()) h->HideHand();
}

void LevelTutorialControllerValves::StopAndReset() {
    _state = State::Stop;
    HideHands();
    _clickTimer.Stop();
}

void LevelTutorialControllerValves::Update() {
    if (_state == State::Stop) return;
    if (Input::TouchCount() > 0) {
        // The idle time counts only while nobody touches the screen.
        _state = State::Hide;
        _clickTimer.Stop();
        HideHands();
        return;
    }
    // The timer starts only on the change from Hide to Show. Starting it every frame would keep it
    // from ever running out.
    if (_state == State::Hide) {
        _state = State::Show;
        _clickTimer.Start();
    }
    _clickTimer.Tick(Time::DeltaTime());
}

int LevelTutorialControllerValves::ChooseStep() const {
    const int n = static_cast<int>(_tutorialSteps.size());
    auto active = [this](int i) { return _tutorialSteps[static_cast<size_t>(i)].IsActive(); };
    switch (_openOrder) {
        case ValvesOrder::AnyFreeStep:
            for (int i = 0; i < n; ++i)
                if (active(i)) return i;
            return -1;
        case ValvesOrder::CheckOneCloseStep:
            // Picks an active step at the border between done and open ones: its predecessor is
            // done and its successor still active. Active, done, active skips step 0, because step
            // 1 is done, and returns 2.
            for (int i = 0; i < n; ++i)
                if (active(i) && (i == 0 || !active(i - 1)) && (i + 1 == n || active(i + 1))) return i;
            return -1;
        case ValvesOrder::StepByStep: {
            int i = 0;
            while (i < n && !active(i)) ++i;
            if (i == n) return -1;
            // Every step after the first active one must be active too. Done, active, active
            // returns 1, but active, done, active returns -1 and no hand is shown.
            for (int k = i + 1; k < n; ++k)
                if (!active(k)) return -1;  // a later step was done out of order
            return i;
        }
    }
    return -1;
}

void LevelTutorialControllerValves::OnShowHand(games::Timer*) {
    if (_tutorialSteps.empty() || !_tutorialSettings || !_tutorialSettings->ActiveState()) return;
    int i = ChooseStep();
    if (i < 0) return;
    const TutorialStep& step = _tutorialSteps[static_cast<size_t>(i)];
    TutorialHand* hand = step.Hand();
    if (!hand) return;
    if (step.Animation() == HandAnim::Slide)
        hand->ShowSlide(true);
    else
        hand->ShowClick(true);
}

}  // namespace tp
