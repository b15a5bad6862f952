#pragma once
/// The painter level: plays the level's story (an optional prologue, then the background), hands the
/// easels to the paint board with the panel, and wins once every easel is painted. It never fails.
#include "core/levels/LevelProcessorBase.h"
#include "minigames/painter/PainterSettings.h"

namespace tp {

class GameObject;
class LevelStoryController;
class PaintBoardManager;
class PainterStoryController;
class UIPanelLevelPainter;

class LevelProcessorPainter : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<LevelStoryController> storyController;
    Ref<PaintBoardManager> boardManager;
    Ref<UIPanelLevelPainter> uiPanel;

    void StartLevel(LevelSettings* ls) override;
    void StartMainScene() override;
    void Clear() override {}

    const PainterSettings::PainterLevel* CurrentSettings() const { return m_currentSettings; }
    PainterStoryController* Story() const { return m_story.Get(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    /// The instance of a skeleton template, or null (logged).
    GameObject* LoadSkeleton(const std::shared_ptr<Template>& tmpl);
    void StartBackground();
    void OnPrologueComplete();
    void OnBackgroundIntroComplete();
    void OnCompletePainting();
    void OnStoryEvent(const std::string& clip, const SkeletonEvent& e) { OnRaisedEventAnimation(clip, e); }
    Task WaitFireworkAndWin();

    Ref<PainterStoryController> m_story;
    const PainterSettings::PainterLevel* m_currentSettings = nullptr;
    Ref<GameObject> m_prologueSkeleton;
};

}  // namespace tp
