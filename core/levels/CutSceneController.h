#pragma once
/// The cut-scene scene: CutSceneController loads the story "stories/<GameManager.StoryCurrent>"
/// and shows it; the story's StoryLauncher plays its clip and returns to the main menu at its end.
/// A story that does not exist is logged and the game goes back to the main menu at once.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class CutSceneController : public Component {
public:
    void Start() override;
    void OnDestroy() override;

    /// The story's instance, while it exists.
    GameObject* Story() const { return skeleton.Get(); }
    /// Back to the main menu, reached from the cut scene.
    static void ReturnToMainScene();

private:
    std::shared_ptr<Template> asset;
    Ref<GameObject> skeleton;
};

/// Placed above a story skeleton: plays `clipName` once and returns to the main menu at its end.
class StoryLauncher : public Component {
public:
    std::string clipName;

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnComplete(const std::string& clip);
    Ref<SkeletonAnimation> m_skeleton;
};

}  // namespace tp
