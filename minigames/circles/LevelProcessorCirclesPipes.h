#pragma once
/// The picture rings over a glass-pipe maze: one stage parameter names a rings level and a pipe
/// level; the pipe level's background plays through the pipe story, the maze is built without
/// input as soon as the main scene starts, captured at once, hidden under the rings, and the rings
/// are won as over a fish level.
#include "core/GameManager.h"
#include "minigames/circles/LevelProcessorCircles.h"
#include "minigames/pipes/PipesSettings.h"

namespace tp {

class PipesMazeController;
class PipeStoryController;

class LevelProcessorCirclesPipes : public LevelProcessorCircles {
public:
    void Awake() override;
    void OnDestroy() override;
    /// Builds the maze without input, then arms the capture and starts the poll.
    void StartMainScene() override;

    const PipesSettings::PipeLevel& PipeLevel() const { return m_pipeLevel; }
    PipesMazeController* Maze() const { return m_mazeController.Get(); }

protected:
    /// LoadSettings, StartStory, SetupCamera: no time-out, the main scene takes the picture.
    void StartLevelProcessor() override;
    /// Exactly two level numbers among the parts that are not switches: rings, then pipes.
    bool LoadSettings() override;
    void StartStory() override;
    void AnimateProlog(bool outside) override;
    void OnEnding(bool animate) override;
    void CompleteCircles() override;
    void OnGotScreenshot() override;
    /// The pipe background under "pipesbg/", or "pipesbg/pipe_bg_01" when there is no such one.
    GameObject* LoadBackGround(const std::string& name);
    using LevelProcessorCircles::LoadBackGround;

private:
    /// Handlers of the base are subscribed through the base's own type.
    LevelProcessorCircles* Base() { return this; }
    Task WaitAndGetPipesScreenshot();
    void OnGameStateChanged(GameManager::eGameState state);
    void OnCompletePrologInside();
    void OnCompletePrologOutside();
    void OnCompleteFinish();
    void End();

    PipesSettings::PipeLevel m_pipeLevel;
    Ref<PipesMazeController> m_mazeController;
    Ref<PipeStoryController> m_storyController;
    bool m_stateHeard = false;
};

}  // namespace tp
