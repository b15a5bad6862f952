#pragma once
/// The step fish level: binds the board and the player's fish to the level flow. The level number
/// (from 0) comes from the stage parameter, the prologue completes once the level is loaded, a
/// fish at the chest completes the stage and an eaten fish fails it after the fail screen.
#include "core/GameManager.h"
#include "core/levels/LevelProcessorWithParameters.h"
#include "minigames/stepfish/LevelTutorialControllerStepFish.h"
#include "minigames/stepfish/StepFishActors.h"
#include "minigames/stepfish/StepFishBoard.h"

namespace tp {

class LevelProcessorStepFish : public LevelProcessorWithParameters {
public:
    using LevelProcessorWithParameters::StartLevel;

    Ref<StepFish::Fish> m_Fish;
    Ref<StepFish::RowGenerator> m_Level;
    Ref<LevelTutorialControllerStepFish> _tutorial;

    /// "m_Fish", "m_Level", "_tutorial" (refs).
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    /// Reads the switches and the level number, builds row 1 and waits for the level to be loaded.
    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    void Clear() override;
    void Deactivate() override {}

    /// The level id read from the stage parameter at the last start, or -1 when it was refused.
    int LevelId() const { return m_levelId; }
    /// The fail sequence has reported the stage failed (the level flow restarts the level).
    bool IsStageFailed() const { return m_stageFailed; }

protected:
    void AnimateProlog(bool outside) override { (void)outside; }
    void OnEnding(bool animate) override;

private:
    void OnPointsChange() {}
    void OnWin();
    void OnLose();
    void OnGameStateChanged(GameManager::eGameState state);
    Task WaitAndFail();

    int m_levelId = -1;
    bool m_stageFailed = false;
    Event<>::HandlerId m_pointsSubscription = 0;
    CoroutineHandle m_failSequence;
};

}  // namespace tp
