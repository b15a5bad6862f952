#pragma once
/// Base of the mini-game processors that take two switches from their stage's parameter text:
/// "Prolog" (play the prologue animation) and "End" (play the ending animation), both true
/// unless the text says otherwise. It fixes one order: switches read at StartLevel, prologue
/// skipped or handed to AnimateProlog, ending handed to OnEnding by StartEnding.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class LevelProcessorWithParameters : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    /// The base StartLevel, then the switches are read from the current stage's parameter.
    void StartLevel(LevelSettings* ls) override;
    /// With the prologue switch off, the prologue completes at once (no analytics step);
    /// otherwise the prologue step is reported and AnimateProlog(outside) plays it.
    void StartProlog(bool outside) override;

    bool GameProlog() const { return m_gameProlog; }
    bool GameEnding() const { return m_gameEnding; }

protected:
    /// Plays the prologue and calls CompleteProlog at its end; with `outside` (the processor runs
    /// beneath an overlay and no controller drives it) it then also starts its own main scene.
    virtual void AnimateProlog(bool outside) = 0;
    /// With `animate`, plays the ending and completes the stage at its end; else completes at once.
    virtual void OnEnding(bool animate) = 0;
    /// OnEnding(m_gameEnding).
    void StartEnding();
    /// Reads "Prolog" and "End" of the current stage's parameter text.
    void SetParameters();

    bool m_gameProlog = true;
    bool m_gameEnding = true;
};

}  // namespace tp
