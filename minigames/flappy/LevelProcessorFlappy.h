#pragma once
/// The flappy level: the hero fish hangs in the water until the first tap, then every tap makes it
/// jump while pipe pairs cross from the right at a random height. Each gap passed counts a point;
/// any other contact ends the game, reported as a failed stage. No prologue, no finish: the game
/// gets faster in a cycle of ten pipes until the fish touches something.
#include "core/levels/LevelProcessorBase.h"
#include "minigames/flappy/FlappyStateContainer.h"

namespace tp {

class FlappyFish;
class FlappyPipesSpawner;
class SkeletonAnimation;

class LevelProcessorFlappy : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    /// The fish has taken off (first tap).
    Event<> OnStartFlyEvent;
    /// The game has been started or restarted.
    Event<> OnStartGameEvent;

    Ref<FlappyPipesSpawner> pipesSpawner;
    Ref<FlappyFish> fish;
    /// The scrolling background animation.
    Ref<SkeletonAnimation> skeletonBackground;

    /// The fish's count of gaps passed.
    int PipeCounter() const;
    bool IsRestart() const { return m_isRestart; }
    FlappyStateContainer* StateContainer() const { return m_stateContainer; }

    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    /// The game again in this scene: the fish where it died, at rest; the halted pipes move on;
    /// the count carries on.
    void RestartLevel() override;
    void Clear() override {}

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartGame();
    void SetBackgroundSpeed();
    void OnSpawnPipe(float speed);
    void OnStartFly();
    void OnGameOver();
    Task WaitAndFail();

    FlappyStateContainer* m_stateContainer = nullptr;
    /// Stands in for the game manager's state when there is none.
    FlappyStateContainer m_ownState;
    bool m_isRestart = false;
    bool m_hooked = false;
};

}  // namespace tp
