#pragma once
/// The valves tutorial: once nobody has touched the screen for a while, a hand shows the valve
/// the player should use next, chosen from the valves' open or closed state. Any touch hides it
/// and the idle time starts again.
#include <memory>
#include <vector>

#include "core/GamesTimer.h"
#include "core/levels/ITutorialController.h"
#include "core/levels/TutorialHand.h"
#include "core/levels/UserValveBase.h"

namespace tp {

class LevelTutorialControllerValves : public LevelTutorialController {
public:
    /// Stop: inactive; Hide: armed, waiting for the screen to be free; Show: idle timer running or hand shown.
    enum class State { Stop = 0, Hide = 1, Show = 2 };
    enum class ValvesOrder { AnyFreeStep = 0, CheckOneCloseStep = 1, StepByStep = 2 };
    enum class HandAnim { Click = 0, Slide = 1 };
    enum class ValveState { ValveIsClosed = 0, ValveIsOpened = 1 };

    /// One hint: the hand over a valve, shown while the valve is in the state the step expects.
    struct TutorialStep {
        Ref<UserValveBase> _valve;
        Ref<TutorialHand> _hand;
        HandAnim _animation = HandAnim::Click;
        ValveState _activeState = ValveState::ValveIsClosed;

        UserValveBase* Valve() const { return _valve.Get(); }
        TutorialHand* Hand() const { return _hand.Get(); }
        HandAnim Animation() const { return _animation; }
        /// The step still wants doing.
        bool IsActive() const;
        void Fields(FieldReader& f);
    };

    /// In the order the valves should be used.
    std::vector<TutorialStep> _tutorialSteps;
    /// The idle time before the hand shows (its range is scene data).
    games::Timer _clickTimer;
    ValvesOrder _openOrder = ValvesOrder::AnyFreeStep;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) override;
    void StartTutorial() override;
    void StopTutorial() override;

    State CurrentState() const { return _state; }
    const std::shared_ptr<LevelTutorialSettings>& Settings() const { return _tutorialSettings; }
    /// The step the order picks now, or -1.
    int ChooseStep() const;

private:
    void StopAndReset();
    void HideHands();
    void OnShowHand(games::Timer* timer);

    State _state = State::Stop;
    std::shared_ptr<LevelTutorialSettings> _tutorialSettings;
};

}  // namespace tp
