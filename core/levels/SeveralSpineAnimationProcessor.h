#pragma once
/// Repeats every clip that the animation-choice processor on the same object starts on
/// `skeletonMain` on further skeletons (same clip, same track, same loop flag).
#include <string>
#include <vector>

#include "core/levels/LevelProcessorStandart.h"

namespace tp {

class SeveralSpineAnimationProcessor : public Component {
public:
    Ref<SkeletonAnimation> skeletonMain;
    std::vector<Ref<SkeletonAnimation>> skeletons;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPlayAnimation(SkeletonAnimation* skeleton, int track, const std::string& clip, bool loop);
    Ref<LevelProcessorStandart> m_processor;
};

}  // namespace tp
