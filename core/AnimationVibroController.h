#pragma once
/// Haptic impulses on skeletal-animation events of the skeletons under it: "vibra_light",
/// "vibra_medium" and "vibra_hard". Whether they are felt is the haptics switch's business.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class AnimationVibroController : public Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEvent(const std::string& clip, const SkeletonEvent& e);
    std::vector<Ref<SkeletonAnimation>> m_skeletons;
};

}  // namespace tp
