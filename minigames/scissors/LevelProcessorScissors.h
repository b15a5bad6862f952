#pragma once
/// The scissors level: plays the background story, opens the panel, hands the two paper models to
/// the cutting controller and wins the stage once both are cut and the panel's final animation has
/// played. It never fails.
#include "core/levels/LevelProcessorBase.h"
#include "minigames/scissors/ScissorsSettings.h"

namespace tp {

class GameObject;
class LevelTutorialControllerScissors;
class ScissorsController;
class ScissorsStoryController;
class UIPanelLevelScissors;

class LevelProcessorScissors : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<ScissorsController> cutter;
    Ref<UIPanelLevelScissors> uiPanel;
    Ref<LevelTutorialControllerScissors> tutorial;

    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    void Clear() override {}

    const ScissorsSettings::ScissorsLevel* CurrentSettings() const { return m_currentSettings; }
    ScissorsStoryController* Story() const { return m_story.Get(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    /// The background instance, or null (logged) when it cannot be made or has no skeleton.
    GameObject* LoadBackGround(const ScissorsSettings::ScissorsLevel& level);
    void OnCompleteProlog();
    void OnCompleteStartAnimation();
    void CompleteCutting();
    void OnCompleteFinalAnimation();
    void OnStoryEvent(const std::string& clip, const SkeletonEvent& e) { OnRaisedEventAnimation(clip, e); }
    Task WaitFireworkAndWin();

    Ref<ScissorsStoryController> m_story;
    const ScissorsSettings::ScissorsLevel* m_currentSettings = nullptr;
};

}  // namespace tp
