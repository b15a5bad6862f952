#pragma once
/// A glass-pipe level: reads its level number from the stage parameter, loads the maze sheet and
/// the background story, plays or skips the prologue, builds the maze when play begins and sends
/// the hero (and the heroine behind him) in. Every finished turn lets the hero swim on as far as
/// the corridor is open; once he has passed the finish he swims out, the ending plays and the
/// stage is won. The level cannot be lost.
#include <memory>

#include "core/GameManager.h"
#include "core/levels/LevelProcessorWithParameters.h"
#include "minigames/pipes/PipesNavigation.h"
#include "minigames/pipes/PipesSettings.h"

namespace tp {

class PipesMazeController;
class PipeStoryController;
struct SkeletonEvent;

class LevelProcessorGlassPipes : public LevelProcessorWithParameters {
public:
    using LevelProcessorBase::StartLevel;

    Ref<Transform> fishRoot;
    Ref<Transform> girlRoot;

    /// "fishRoot", "girlRoot" (refs).
    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    void Clear() override {}
    /// Taps on the maze are ignored from now on.
    void Deactivate() override;

    const PipesSettings::PipeLevel& CurrentSettings() const { return m_currentSettings; }
    PipesMazeController* Maze() const { return m_mazeController.Get(); }
    PipesNavigation& HeroNavigation() { return *m_naviHero; }
    PipesNavigationGirl& GirlNavigation() { return *m_naviGirl; }
    bool Started() const { return m_started; }
    /// The level's entry was read and the level goes on.
    bool LevelRead() const { return m_levelRead; }

protected:
    /// Enable: true; Disable: false; Auto: the level entry's `tutorial`.
    bool IsTutorialActive() const override;
    void AnimateProlog(bool outside) override;
    void OnEnding(bool animate) override;

private:
    void OnStoryEvent(const std::string& clip, const SkeletonEvent& e);
    void OnGameStateChanged(GameManager::eGameState state);
    void OnCompletePrologInside();
    void OnCompletePrologOutside();
    void BeginGame();
    void OnClickPipe(const std::vector<Transform*>& connected, bool finish);
    void OnCompletePath();
    void OnCompleteGirlPath();
    void OnCompleteFinish();
    void End();

    Ref<PipesMazeController> m_mazeController;
    std::unique_ptr<PipesNavigation> m_naviHero = std::make_unique<PipesNavigation>();
    std::unique_ptr<PipesNavigationGirl> m_naviGirl = std::make_unique<PipesNavigationGirl>();
    Ref<PipeStoryController> m_storyController;
    PipesSettings::PipeLevel m_currentSettings;
    bool m_started = false;
    bool m_levelRead = false;
    bool m_stateHeard = false;
    bool m_clicksHeard = false;
};

}  // namespace tp
