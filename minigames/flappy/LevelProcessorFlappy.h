#pragma once
/// The flappy mini-game's processor as the level flow sees it. This form only keeps the contract
/// (prologue end once per start, the start and first-flight events, the pipe counter, the in-place
/// restart); the game itself comes with the mini-games.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class LevelProcessorFlappy : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;
    Event<> OnStartGameEvent;
    Event<> OnStartFlyEvent;
    /// Pipes passed.
    int PipeCounter() const { return m_pipeCounter; }

    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    void RestartLevel() override;
    void Clear() override {}

private:
    Task PrologSequence();
    int m_pipeCounter = 0;
};

}  // namespace tp
