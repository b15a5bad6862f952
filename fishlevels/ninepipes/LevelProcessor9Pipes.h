#pragma once
/// The nine-pipes level: the camera swims with the hero into a scene with a row of pipes, the
/// pipes pop up one by one in random order and then take turns asking with a question sign; the
/// player taps a pipe, the hero swims into it shrinking, and the stage is complete (after the
/// post story, when the scene has one). Every pick is right. The level runs its own small state
/// machine from its first frame and never reports a prologue.
#include <vector>

#include "core/levels/LevelProcessorBase.h"
#include "platform/Transform.h"
#include "platform/anim/AnimationCurve.h"

namespace tp {

class Camera;
class LevelTutorialController9Pipes;
class PipeController9Pipes;
class SkeletonAnimation;

class LevelProcessor9Pipes : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    enum class State { Intro = 0, WaitSelect = 1, SwimToPipe = 2, Finished = 3 };

    Ref<SkeletonAnimation> Hero;
    /// The intro runs from p1 to p2.
    Ref<Transform> p1;
    Ref<Transform> p2;
    Ref<Camera> camera;
    Ref<LevelTutorialController9Pipes> tutorial;
    /// The right-hand group of pipes, put at the right edge of the view.
    Ref<Transform> rightGroup;
    /// The swim into a pipe: progress along x and y over the swim's normalised time.
    AnimationCurve moveXCurve;
    AnimationCurve moveYCurve;
    std::vector<Ref<PipeController9Pipes>> pipes;

    float fishMoveToPipeScale = 0.65f;
    float startAppearingPipesDelay = 2.0f;
    float appearingPipeDelay = 0.3f;
    float timeToNextSign = 1.0f;
    /// Kept for the scene data; the intro and the swim last kDuration.
    float timeToComplete = 2.0f;

    /// Seconds of the intro and of the swim into a pipe.
    static constexpr float kDuration = 2.0f;

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void StartMainScene() override;
    void Clear() override {}

    /// The touch route: the hero swims to `pipe`. Refused once a swim has begun, so a second tap
    /// neither restarts the swim nor completes the stage again.
    void SwimToPipe(GameObject* pipe);

    State GetState() const { return state; }
    float Time() const { return time; }
    Vec2 Target() const { return target; }

private:
    Task PipeShow();
    Task HidePipes();
    void OnPipePicked(PipeController9Pipes* pipe);
    bool AnySelected() const;

    State state = State::Intro;
    float time = 0.0f;
    Vec2 hero_delta;
    Vec2 initial_pos;
    Vec2 target;
    bool m_listening = false;
};

}  // namespace tp
