#pragma once
/// Releases the flappy game's pipe pairs from just beyond the right edge of the view at a random
/// height, on the timer and difficulty of the game manager's flappy state: with n pipes released
/// in flight, every max(3 - 0.1 (n mod 10), 1) s at 5 + 0.1 (n mod 10) units per second.
#include <memory>
#include <vector>

#include "minigames/flappy/FlappyStateContainer.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Template.h"

namespace tp {

/// Moves one pipe pair left and retires it past x = -12.
class PipeMover : public Component {
public:
    static constexpr float kRetireX = -12.0f;

    void Setup(float speed);
    void Move() { m_isMoving = true; }
    void Stop() { m_isMoving = false; }
    float Speed() const { return m_speed; }
    bool IsMoving() const { return m_isMoving; }

    void Update() override;

private:
    float m_speed = 5.0f;
    bool m_isMoving = false;
};

class FlappyPipesSpawner : public Component {
public:
    /// The pipe-pair template (a PipeMover at its root).
    std::shared_ptr<Template> pipesPrefab;

    /// Each release: 0.1 x (PipeSpawned mod 10).
    Event<float> OnSpawnPipeEvent;

    /// Releases begin on the container's timer, also before the fish flies.
    void StartGame(FlappyStateContainer* container);
    /// From now on releases count in PipeSpawned.
    void StartFly() { m_isFlying = true; }
    /// Halted pipes move on.
    void Restart();
    /// Releases end; every pipe pair halts where it is.
    void StopPipes();

    /// The world point at the right edge of the view, mid-height.
    Vec2 RightStartPosition() const { return m_rightStartPosition; }
    const std::vector<Ref<PipeMover>>& Pipes() const { return m_pipes; }
    bool IsReleasing() const { return m_gameStarted; }
    bool IsFlying() const { return m_isFlying; }

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

    /// A random float in [-3, 3].
    static float GetRandomHeight();

private:
    void SpawnPipe();
    PipeMover* GetFreePipe();

    std::vector<Ref<PipeMover>> m_pipes;
    Vec2 m_rightStartPosition{};
    FlappyStateContainer* m_stateContainer = nullptr;
    bool m_gameStarted = false;
    bool m_isFlying = false;
};

}  // namespace tp
