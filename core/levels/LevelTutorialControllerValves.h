#pragma once
/// The valves tutorial: a hand over the valve the player should use next, once the player has
/// been idle for a while. This form keeps the state machine's start and stop; the hands and the
/// idle timer come with the tutorials.
#include <memory>

#include "core/levels/ITutorialController.h"

namespace tp {

class LevelTutorialControllerValves : public LevelTutorialController {
public:
    enum class State { Stop = 0, Hide = 1, Show = 2 };

    void SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) override;
    void StartTutorial() override;
    void StopTutorial() override;

    State CurrentState() const { return _state; }
    const std::shared_ptr<LevelTutorialSettings>& Settings() const { return _tutorialSettings; }

private:
    void StopAndReset();
    State _state = State::Stop;
    std::shared_ptr<LevelTutorialSettings> _tutorialSettings;
};

}  // namespace tp
