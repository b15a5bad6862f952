#pragma once
/// The pixel flappy mini-game's processor as the level flow sees it: the contract and the pipe
/// counter; the game itself comes with the mini-games.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class LevelProcessorPixelFlappy : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;
    /// Pipes passed.
    int PipeCounter() const { return m_pipeCounter; }

    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    void Clear() override {}

private:
    Task PrologSequence();
    int m_pipeCounter = 0;
};

}  // namespace tp
