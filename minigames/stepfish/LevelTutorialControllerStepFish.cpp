/*
 * Runs a small state machine in Update: Stop does nothing, Hide waits for the screen to be free,
 * and Show counts the idle time. When the timer expires, ShowTutorialHand asks HintSlot for a
 * target at that moment, so the hint fits the fish's current row and points.
 */
#include "minigames/stepfish/LevelTutorialControllerStepFish.h"

#include "platform/ComponentRegistry.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelTutorialControllerStepFish);

void LevelTutorialControllerStepFish::Fields(FieldReader& f) {
    f("_state", _state);
    f("_hand", _hand);
    f("_clickTimer", _clickTimer);
}

void LevelTutorialControllerStepFish::Start() {
    _clickTimer.OnTimerExpired.Add(this, &LevelTutorialControllerStepFish::ShowTutorialHand);
}

void LevelTutorialControllerStepFish::OnDestroy() {
    _clickTimer.OnTimerExpired.Remove(this, &LevelTutorialControllerStepFish::ShowTutorialHand);
}

void LevelTutorialControllerStepFish::SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) {
    // The cast gives null for another settings type, and HintSlot then finds nothing.
    _settings = std::dynamic_pointer_cast<Settings>(s);
}

void LevelTutorialControllerStepFish::StartTutorial() {
    // Clears the old hand and timer first; Hide then makes the next Update without a touch begin a
    // full new wait.
    StopTutorial();
    _state = State::Hide;
}

void LevelTutorialControllerStepFish::StopTutorial() {
    _state = State::Stop;
    HideTutorialHand();
    _clickTimer.Stop();
}

bool LevelTutorialControllerStepFish::ScreenIsPressed() { return Input::TouchCount() > 0; }

void LevelTutorialControllerStepFish::HideTutorialHand() {
    if (TutorialHand* h = _hand.Get()) h->HideHand();
}

void LevelTutorialControllerStepFish::Update() {
    if (_state == State::Stop) return;
    if (ScreenIsPressed()) {
        _state = State::Hide;
        _clickTimer.Stop();
        HideTutorialHand();
        return;
    }
    if (_state == State::Hide) {
        // Show is entered once per free spell, so the timer is not restarted each frame.
        _state = State::Show;
        _clickTimer.Start();
    }
    _clickTimer.Tick(Time::DeltaTime());
}

StepFish::Slot* LevelTutorialControllerStepFish::HintSlot() const {
    if (!_settings || !_settings->ActiveState()) return nullptr;
    StepFish::Fish* fish = _settings->Fish();
    StepFish::RowGenerator* generator = _settings->RowGenerator();
    if (!fish || !generator) return nullptr;
    // Only the row directly ahead counts: on row 0, row 1 is searched. Past the last row there is
    // none, so there is no hint.
    StepFish::Row* next = generator->GetRow(fish->CurrentRow() + 1);
    if (!next) return nullptr;
    for (const Ref<StepFish::Slot>& ref : next->Slots()) {
        StepFish::Slot* slot = ref.Get();
        if (!slot || !slot->IsAlive() || slot->IsDestroyPending()) continue;
        if (StepFish::Fish::CanEat(slot->GetSlotType(), slot->Points(), fish->Points())) return slot;
    }
    return nullptr;
}

void LevelTutorialControllerStepFish::ShowTutorialHand(games::Timer*) {
    StepFish::Slot* slot = HintSlot();
    TutorialHand* hand = _hand.Get();
    // Without an edible slot the expiry passes with no hand shown.
    if (!slot || !hand) return;
    hand->SetPosition(slot->GetTransform()->Position());
    hand->ShowClick(true);
}

}  // namespace tp
