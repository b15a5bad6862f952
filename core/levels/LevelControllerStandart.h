#pragma once
/// The controller of the animation-choice levels (StandartButtons, StandartValves): wires the
/// answer buttons or answer colliders to the processor, turns the skeletons' animation events
/// into progress steps, fail marks and an early end of the prologue, and reports the stage's end
/// when the answer's animation is over.
#include "core/levels/LevelControllerBase.h"

namespace tp {

class UserProgress;

class LevelControllerStandart : public LevelControllerBase {
public:
    void Setup(LevelProcessorBase* lp, LevelSettings* ls, LevelUserHandlerBase* userHandler, int stageCurrent,
               int stageCount, bool isLast) override;
    void StartLevelProcessor() override;
    void StartMainScene() override;

protected:
    void RegisterHandlers(LevelSettings::Answer& answer) override;
    void SubscribeToLevelProcessor() override;

private:
    void OnKeyPress(int key);
    void StartCorrectAnimation();
    void StartWrongAnimation(const std::string& anim);
    void OnRaisedEvent(const std::string& name);
    void OnCompleteResultAnimation();
    /// The stored answer of this stage, -1 when none (or without progress).
    int StoredAnswer() const;
    /// Replaces the first clip of the first group of that kind.
    void ReplaceFirstClip(LevelSettings::eAnimationGroup group, const std::string& clip);

    bool m_alwaysFirstFails = false;
    bool m_isCompletePrologRaised = false;
};

}  // namespace tp
