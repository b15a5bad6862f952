#pragma once
/// Plays one clip on a side skeleton of a level and calls back at the clip's end (the saw
/// level's valves use it).
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class LevelSubProcessor : public Component {
public:
    Ref<SkeletonAnimation> skeleton;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    /// Starts `anim` on track 0; `callback` runs at the next clip end (the first loop end of a loop).
    void PlayAnimation(const std::string& anim, bool loop, std::function<void()> callback);

private:
    void OnClipComplete(const std::string& clip);
    std::function<void()> m_callback;
};

}  // namespace tp
