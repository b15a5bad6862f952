/*
 * While the tutorial is active, a timer counts down each frame and its expiry puts the hand on a
 * randomly drawn pipe. SetTutorialSettings has to come before StartTutorial, which arms nothing
 * without stored settings. Update restarts the expired timer, so hints repeat until Stop.
 */
#include "core/levels/LevelTutorialController9Pipes.h"

#include "platform/ComponentRegistry.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelTutorialController9Pipes);

void LevelTutorialController9Pipes::Fields(FieldReader& f) {
    f("_hand", _hand);
    f("_clickTimer", _clickTimer);
}

void LevelTutorialController9Pipes::Start() { Stop(); }

void LevelTutorialController9Pipes::SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) {
    // The cast yields null for settings of another kind, and StartTutorial then returns early.
    _settings = std::dynamic_pointer_cast<Settings9Pipes>(s);
    _isActive = false;
}

void LevelTutorialController9Pipes::StartTutorial() {
    if (!_settings || !_settings->ActiveState()) return;
    _isActive = true;
    _clickTimer.Start();
    // Removing first keeps a single subscription when StartTutorial runs twice without a Stop
    // between.
    _clickTimer.OnTimerExpired.Remove(this, &LevelTutorialController9Pipes::OnShowHint);
    _clickTimer.OnTimerExpired.Add(this, &LevelTutorialController9Pipes::OnShowHint);
}

void LevelTutorialController9Pipes::Stop() {
    _isActive = false;
    _clickTimer.Stop();
    _clickTimer.OnTimerExpired.Remove(this, &LevelTutorialController9Pipes::OnShowHint);
    if (TutorialHand* h = _hand.Get()) h->HideHand();
}

void LevelTutorialController9Pipes::Update() {
    if (!_isActive) return;
    _clickTimer.Tick(Time::DeltaTime());
    // _isActive is read again because a listener called during Tick may have stopped the tutorial.
    if (_isActive && _clickTimer.IsExpired()) _clickTimer.Start();
}

void LevelTutorialController9Pipes::OnShowHint(games::Timer*) {
    if (!_settings) return;
    const auto& pipes = _settings->Pipes();
    if (pipes.empty()) return;
    // This relies on an exclusive upper bound: nine pipes give 0 to 8.
    Component* pipe = pipes[static_cast<size_t>(Random::Range(0, static_cast<int>(pipes.size())))].Get();
    TutorialHand* hand = _hand.Get();
    if (!pipe || !hand) return;
    hand->SetPosition(pipe->GetTransform()->Position());
    hand->ShowClick(false);
}

}  // namespace tp
