#pragma once
/// A prologue ("start") and an epilogue ("end") played on a skeleton inside the level scene
/// while the main camera shows only the layer "BackGround" (the smartphone level).
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"

namespace tp {

class LevelStoryInSceneController : public Component {
public:
    /// Raised at the end of either story.
    Event<> OnCompleteAnimationEvent;
    Ref<Camera> mainCam;
    Ref<SkeletonAnimation> skeleton;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartProlog();
    /// The view stays on the background afterwards: the level ends behind the epilogue.
    void StartEpilog();

private:
    void ShowBackgroundOnly();
    void OnPrologEnd(const std::string& clip);
    void OnEpilogEnd(const std::string& clip);

    uint32_t m_defaultMasks = 0xFFFFFFFFu;
    uint32_t m_bgMask = 0;
};

}  // namespace tp
