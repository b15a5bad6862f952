#pragma once
/// Plays a level's prologue clip "start" on a story skeleton seen through a story camera, then
/// hides it, flashes the screen and reports the end (the painter and circles mini-games).
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"

namespace tp {

class LevelStoryController : public Component {
public:
    Event<> OnCompleteAnimationEvent;
    Ref<Camera> camStory;
    /// Replaced by the first skeleton under the object given to StartProlog.
    Ref<SkeletonAnimation> skeleton;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    /// `story` may be null: the skeleton set in the scene data plays.
    void StartProlog(GameObject* story);

private:
    void OnComplete(const std::string& clip);
};

}  // namespace tp
