#pragma once
/// Plays a glass-pipe level's background skeleton: the prologue "start" (the main camera off), the
/// loop "bg", and the finish "end" (the main camera off), and passes the finish's animation events
/// on. The picture rings over a pipe maze use it too.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class Camera;
class SkeletonAnimation;
struct SkeletonEvent;

class PipeStoryController : public Component {
public:
    /// The prologue or the finish has ended.
    Event<> OnCompleteAnimationEvent;
    /// An animation event of the finish (clip name, the event).
    Event<const std::string&, const SkeletonEvent&> OnRisedEventAnimationEvent;
    /// The main game camera, off while the prologue or the finish plays.
    Ref<Camera> cameraMain;
    Ref<SkeletonAnimation> skeletonBackground;

    /// Keeps `bg` as the background, at the world origin, under this object.
    void SetupSkeleton(SkeletonAnimation* bg);
    /// Main camera off, "start" once, a flash; at the end of any clip: "bg" looped, main camera on, reported.
    void StartProlog();
    /// Main camera off, a flash, the skeleton at its set-up pose, "end" once; its end is reported
    /// (the camera stays off) and its animation events are passed on.
    void StartFinish();

    /// "cameraMain" (ref).
    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    void OnPrologClipComplete(const std::string& clip);
    void OnFinishClipComplete(const std::string& clip);
    void OnFinishEvent(const std::string& clip, const SkeletonEvent& e);
    void SetMainCamera(bool on);
    void Report();
    void Unsubscribe();

    bool m_prologHeard = false;
    bool m_finishHeard = false;
    bool m_eventsHeard = false;
};

}  // namespace tp
