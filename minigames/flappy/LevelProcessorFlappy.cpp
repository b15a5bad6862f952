#include "minigames/flappy/LevelProcessorFlappy.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorFlappy);

void LevelProcessorFlappy::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    Log::Info("LEVEL PROCESSOR FLAPPY: Start Level!");
    StartCoroutine(PrologSequence());
}

Task LevelProcessorFlappy::PrologSequence() {
    co_await NextFrame();
    CompleteProlog();
}

void LevelProcessorFlappy::StartMainScene() {
    Log::Info("LEVEL PROCESSOR FLAPPY: Start Main Scene!");
    if (OnStartGameEvent.HasSubscribers()) OnStartGameEvent.Invoke();
}

void LevelProcessorFlappy::RestartLevel() {
    Log::Info("LEVEL PROCESSOR FLAPPY: Restart Level!");
    m_pipeCounter = 0;
}

}  // namespace tp
