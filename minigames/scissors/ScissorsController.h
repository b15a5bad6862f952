#pragma once
/// Runs the cutting of a scissors level: each model in turn is placed on the table, its guide line
/// fades in, the scissors come to the line's start and run along it while the player holds a finger
/// down (faster the longer it stays down), and the model plays its cut-out animation.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Template.h"

namespace tp {

class CutModelData;
class CutToolBase;
class LevelTutorialControllerScissors;
class SplineLineRenderer;
class SplineLineRendererCutting;
class Transform;
class UIPanelLevelScissors;

class ScissorsController : public Component {
public:
    /// Every model is cut and shown.
    Event<> OnCompleteCuttingEvent;
    Ref<GameObject> container;
    Ref<Transform> table;
    Ref<SplineLineRendererCutting> splineCut;
    Ref<SplineLineRenderer> splineDash;

    /// The base speed makes a line last this many seconds, whatever its length.
    static constexpr float kSecondsPerLine = 9.0f;
    /// Once the scissors are this far along, letting go finishes the line by itself.
    static constexpr float kAutoCompleteFrom = 0.8f;

    void InitCuttingProcess(UIPanelLevelScissors* panel, std::vector<std::shared_ptr<Template>> models,
                            LevelTutorialControllerScissors* tutorial);
    void StartCuttingProcess();
    void CompleteCut();
    void Clear();

    /// (t + current model) / number of models, 0 to 1 over the whole level.
    float Progress() const;
    float NormalizedTime() const { return m_normalizedTime; }
    bool IsCutting() const { return m_isCutting; }
    bool IsAutoComplete() const { return m_isAutoComplete; }
    float Speed() const { return m_speed; }
    float SpeedAccel() const { return m_speedAccel; }
    int CurrentIndex() const { return m_iter; }
    CutModelData* CurrentModel() const;
    CutToolBase* Tool() const { return m_tool.Get(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    void ShowNextModel();
    void SetCurrentModel();
    void ShowDashLine();
    void OnCompleteLineDash();
    void OnToolStartPosition();
    void DoProcessCutting();
    Task WaitAndDo();
    void OnCompleteAnimation();
    void ShowCuttedPiece();
    bool IsLastModel() const { return m_iter + 1 >= static_cast<int>(m_models.size()); }

    float m_speed = 3.0f;
    float m_speedAccel = 0.0f;
    float m_speedAccelMAX = 6.0f;
    bool m_isCutting = false;
    float m_normalizedTime = 0.0f;
    bool m_isAutoComplete = false;
    Ref<CutModelData> m_currentModel;
    int m_iter = 0;
    std::vector<std::shared_ptr<Template>> m_models;
    Ref<CutToolBase> m_tool;
    Ref<UIPanelLevelScissors> m_uiPanel;
    Ref<LevelTutorialControllerScissors> m_tutorialController;
};

}  // namespace tp
