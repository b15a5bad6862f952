#include "minigames/pixelflappy/LevelProcessorPixelFlappy.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorPixelFlappy);

void LevelProcessorPixelFlappy::StartLevel(LevelSettings* ls) {
    LevelProcessorBase::StartLevel(ls);
    Log::Info("LEVEL PROCESSOR PIXEL FLAPPY: Start Level!");
    StartCoroutine(PrologSequence());
}

Task LevelProcessorPixelFlappy::PrologSequence() {
    co_await NextFrame();
    CompleteProlog();
}

void LevelProcessorPixelFlappy::StartMainScene() { Log::Info("LEVEL PROCESSOR PIXEL FLAPPY: Start Main Scene!"); }

}  // namespace tp
