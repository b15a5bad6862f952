#pragma once
/// The pipes of a pixel flappy run: built from the pipe variants at the spawn point, released one
/// by one at the level's spacing, scrolled left and retired past the left line. A finite level
/// ends with the finish line, half a spacing after its last pipe; an endless one recycles five pipes.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Template.h"

namespace tp {

class Transform;

/// One pipe (or the finish line) with its gap: the inner edges of the upper and lower pipe and a
/// point in the middle of the gap.
class PixelFlappyPipe : public Component {
public:
    Ref<Transform> _upBorder;
    Ref<Transform> _downBorder;
    Ref<Transform> _middlePoint;

    Transform* MiddlePoint() const { return _middlePoint.Get(); }
    /// The middle point goes half-way between the two borders (when both exist).
    void CalculateMiddlePoint();

    void Fields(FieldReader& f) override;
};

class PixelFlappyPipesSpawner : public Component {
public:
    /// From the level's PipesDistance to the spacing of the pipes.
    float DISTANCE_MAX = 2.0f;
    /// The pipe variants; each pipe takes one at random.
    std::vector<std::shared_ptr<Template>> pipePrefabs;
    /// The finish line of the scene.
    Ref<PixelFlappyPipe> finish;
    /// Pipes appear here.
    Ref<Transform> rightPosition;
    /// Pipes left of this x are retired.
    Ref<Transform> leftPosition;

    /// Raised after each release.
    Event<> OnPipeSpawned;

    /// Builds the run's pipes; the first one waits visible at the spawn point.
    void Setup(float speed, float distance, int pipesCount);
    /// Releases the waiting pipe; from now on the pipes scroll and follow one another.
    void StartGame();
    void StopGame();
    void Pause();
    /// Destroys the pipes made for the run (the finish line stays in the scene).
    void Clear();

    PixelFlappyPipe* CurrentPipe() const { return _currentPipe.Get(); }
    PixelFlappyPipe* NextPipe() const { return _nextPipe.Get(); }
    float DistanceBetween() const { return m_distance; }
    const std::vector<Ref<PixelFlappyPipe>>& Pipes() const { return m_pipes; }
    bool IsMoving() const { return m_moving; }

    void Fields(FieldReader& f) override;
    void Update() override;

private:
    void SpawnPipes();
    PixelFlappyPipe* CreatePipe();
    void SpawnPipe();
    Vec2 SpawnPoint() const;

    std::vector<Ref<PixelFlappyPipe>> m_pipes;
    float m_speed = 1.0f;
    float m_distance = 1.0f;
    bool m_moving = false;
    int m_iter = -1;
    int m_nextPipe = 0;
    Ref<PixelFlappyPipe> _currentPipe;
    Ref<PixelFlappyPipe> _nextPipe;
    Ref<PixelFlappyPipe> m_lastPipe;
    int m_pipesCountMax = 0;
    bool m_countless = false;
};

/// An endless strip of wall segments scrolling left; each segment that leaves on the left jumps
/// two widths to the right.
class WallsMover : public Component {
public:
    std::vector<Ref<Transform>> walls;

    void Setup(float speed);
    void StartGame() { m_moving = true; }
    void StopGame() { m_moving = false; }
    /// Segments back at their start places (the motion flag is kept).
    void Clear();
    bool IsMoving() const { return m_moving; }
    float Width() const { return m_width; }

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;

private:
    void SetWidth();
    void SetStartPositions();
    void MoveWalls();

    bool m_moving = false;
    float m_speed = 1.0f;
    float m_width = 1.0f;
    float m_leftBorder = -1.0f;
};

}  // namespace tp
