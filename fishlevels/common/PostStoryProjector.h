#pragma once
/// The story shown after a won level, between the win and the stage's completion: a skeletal
/// animation among its children, hidden until ShowStory plays `animationName` once in front of
/// the level, then OnCompleteStoryEvent.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class SkeletonAnimation;

class PostStoryProjector : public Component {
public:
    Event<> OnCompleteStoryEvent;
    std::string animationName;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ShowStory();

    /// Drawn in front of the level while the story plays.
    static constexpr int kStorySortingOrder = 100;

private:
    void OnClipComplete(const std::string& clip);
    Ref<SkeletonAnimation> skeleton;
    bool m_listening = false;
};

}  // namespace tp
