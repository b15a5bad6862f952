#pragma once
/// The background story of a scissors level: an optional pre-start clip, the prologue, the loop
/// behind the cutting and a finale, played on the background's skeleton.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"

namespace tp {

class GameObject;

/// The clip names of a background, on the background object.
class ScissorsStoryData : public Component {
public:
    /// Played before the prologue when not empty.
    std::string PreStartAnimationName;
    std::string StartAnimationName;
    /// Loops after the prologue.
    std::string BGAnimationName;
    std::string FinishAnimationName;
    void Fields(FieldReader& f) override;
};

class ScissorsStoryController : public Component {
public:
    Event<> OnCompleteAnimationEvent;
    /// Every animation event of the background's clips: clip name and event.
    Event<const std::string&, const SkeletonEvent&> OnRisedEventAnimationEvent;
    /// Switched off while a story clip plays (may be none).
    Ref<Camera> cameraMain;
    Ref<SkeletonAnimation> skeletonBackground;

    /// `go` is the background instance, or null: then the prologue completes at the end of the frame.
    void StartProlog(GameObject* go);
    void PauseAnimation();
    void UnpauseAnimation();
    void StartFinish();
    /// Destroys the background skeleton's object.
    void Clear();

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    void OnPreStartComplete(const std::string& clip);
    void OnPrologComplete(const std::string& clip);
    void OnFinishComplete(const std::string& clip);
    void OnSkeletonEvent(const std::string& clip, const SkeletonEvent& e);
    void SetCamera(bool on);
    /// The end of the prologue, at the end of the current frame.
    void Complete();
    Task CompleteAtEndOfFrame();
    void Detach();

    Ref<ScissorsStoryData> m_data;
    bool m_forwarding = false;
};

}  // namespace tp
