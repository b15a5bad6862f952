#pragma once
/// The colour-flow level: reads its level number from the stage parameter, loads the grid
/// definition and the background story, plays the prologue, starts the field and checks once a
/// second whether every colour is connected; then sparks run along the paths, the story plays its
/// end, the hero swims off and the stage is won. There is no failure.
#include <string>

#include "core/levels/LevelProcessorBase.h"
#include "minigames/flow/FlowFieldController.h"
#include "minigames/flow/FlowSettings.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Event.h"

namespace tp {

class Camera;
class SkeletonAnimation;
struct SkeletonEvent;

/// Plays the level's background skeleton: the prologue ("start", the main camera off), a pause
/// ("idle"), and the end ("end"; the main camera goes off again after 1.4 s), and passes the
/// skeleton's animation events on.
class FlowStoryController : public Component {
public:
    /// The current phase has finished.
    Event<> OnCompleteAnimationEvent;
    /// An animation event of the story skeleton (clip name, the event).
    Event<const std::string&, const SkeletonEvent&> OnRisedEventAnimationEvent;
    Ref<Camera> cameraMain;
    Ref<SkeletonAnimation> skeletonBackground;
    static constexpr float _disableMainCameraWaitTime = 1.4f;

    /// "cameraMain" (ref).
    void Fields(FieldReader& f) override;

    /// Keeps the story (the first skeleton of `story`), places it at the world origin under this
    /// object, switches the main camera off and plays "start" once; at its end "idle" loops, the
    /// camera comes back and the phase is reported.
    void StartProlog(GameObject* story);
    /// Plays "idle" once and reports its end.
    void StartComplete();
    /// Plays "end" once and reports its end; 1.4 s in, the screen flashes and the main camera goes off.
    void StartFinish();

private:
    void AttachRelay();
    void Report();
    void OnPrologClipComplete(const std::string& clip);
    void OnIdleClipComplete(const std::string& clip);
    void OnEndClipComplete(const std::string& clip);
    void OnSkeletonEvent(const std::string& clip, const SkeletonEvent& e);
    void SetMainCamera(bool enabled);
    Task DisableMainCameraLater();
    bool m_relayAttached = false;
};

class LevelProcessorFlow : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<Transform> fishRoot;
    Ref<Transform> girlRoot;
    bool showFish = true;

    /// "fishRoot", "girlRoot" (refs), "showFish".
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    void Clear() override {}
    /// Never called by the game.
    void BeginGame() {}

    const FlowSettings::FlowLevel& CurrentSettings() const { return m_currentSettings; }
    FlowFieldController* Field() const { return m_controller.Get(); }

protected:
    /// Every whole second: once every colour is connected, the sparks start and the poll ends.
    virtual Task CheckFreePass();

private:
    void OnStoryEvent(const std::string& clip, const SkeletonEvent& e);
    void OnPrologComplete();
    void OnPathComplete();
    void OnStageComplete();
    void LastMove();
    void OnFinishComplete();

    Ref<FlowFieldController> m_controller;
    Ref<FlowStoryController> m_stageController;
    FlowSettings::FlowLevel m_currentSettings;
};

}  // namespace tp
