#include "core/levels/LevelTutorialControllerValves.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelTutorialControllerValves);

void LevelTutorialControllerValves::SetTutorialSettings(std::shared_ptr<LevelTutorialSettings> s) {
    _tutorialSettings = std::move(s);
    if (!_tutorialSettings)
        StopAndReset();
    else
        _state = State::Hide;
}

void LevelTutorialControllerValves::StartTutorial() {
    Log::Debug("VALVES TUTORIAL: Start");
    StopAndReset();
    _state = State::Hide;
}

void LevelTutorialControllerValves::StopTutorial() {
    Log::Debug("VALVES TUTORIAL: Stop");
    StopAndReset();
}

void LevelTutorialControllerValves::StopAndReset() { _state = State::Stop; }

}  // namespace tp
