#pragma once
/// The colour-flow playing field: builds the grid of cells from the level's grid definition, turns
/// the player's drags into one path per colour (a finger that skips cells is followed along the
/// shortest free route), tells when every colour is connected, runs the sparks along the finished
/// paths and drives the tutorial hand.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/UserActiveTimer.h"
#include "minigames/flow/FlowCell.h"
#include "minigames/flow/FlowDataSheet.h"
#include "platform/Component.h"

namespace tp {

class Camera;
class ParticleSystem;
class Template;

class FlowFieldController : public Component {
public:
    /// World units between neighbouring cell centres.
    static constexpr float CellSize = 2.0f;

    /// A cell (an object with a FlowCell and its views).
    std::shared_ptr<Template> flowCellPrefab;
    /// Where cells and sparks are placed.
    Ref<Transform> field;
    Ref<Camera> orthoCamera;
    float CameraOrthographicSizeModifier = 2.7f;
    Ref<UserActiveTimer> userActive;
    /// The spark (a particle system that plays from its creation).
    std::shared_ptr<Template> fxElectricity;

    /// The level's grid definition, set by the processor before the start.
    std::shared_ptr<const FlowDataSheet> DataSheet;

    /// Spark state of one colour.
    struct FlowFx {
        /// The path position the spark leaves next.
        int index = 0;
        Ref<ParticleSystem> fx;
    };

    /// "flowCellPrefab", "fxElectricity" (template paths), "field", "orthoCamera", "userActive" (refs),
    /// "CameraOrthographicSizeModifier".
    void Fields(FieldReader& f) override;

    /// Builds and shows the field; with `tutorialEnabled` the hand shows after an idle span.
    void StartLevel(bool tutorialEnabled);
    /// Places the hero under the bottom-left cell, one cell spacing lower.
    void SetupHero(Transform* hero) const;
    /// Every colour is connected (also when there are none).
    bool IsFlowsComplete() const;
    /// Runs a spark along every path, one cell per 0.2 s, and calls `onComplete` once, when the
    /// last spark has stopped (at once when there are no colours).
    void ShowFx(std::function<void()> onComplete);
    void StopTutorHand();

    // Pointer handlers attached to every cell.
    void OnPointerDown(PointerEventData& e);
    void OnPointerUp(PointerEventData& e);
    void OnPointerMove(const PointerMoveEvent& e);

    // Queries.
    /// Every end point of `color` is on its path.
    bool IsFlowComplete(eFlowType color) const;
    /// One of the level's colours (never None).
    bool IsFlowColor(eFlowType color) const;
    bool IsEndPoint(eFlowType color, FlowCoord c) const;
    /// Position of the cell on the colour's path, -1 when absent.
    int GetPathIndex(eFlowType color, FlowCoord c) const;
    /// The cell, or null outside the grid.
    FlowCell* GetCellHelper(FlowCoord c) const;
    /// The up to four side neighbours that belong to no colour, in creation order.
    std::vector<FlowCoord> GetFreeCellsNear(FlowCoord c) const;
    Vec2 GetWorldPosition(FlowCoord c) const;
    int GetCellDataIndex(FlowCoord c) const;
    /// The shortest route of free cells from `from` to `to` for the colour being drawn, without
    /// `from`'s cell and ending with `to`'s; empty when there is none.
    std::vector<FlowCoord> GetShortPath(FlowCoord from, FlowCoord to) const;

    const std::vector<eFlowType>& Flows() const { return flows; }
    /// The colour's path, from the end point where drawing began.
    std::vector<FlowCoord> Path(eFlowType color) const;
    eFlowType BuildType() const { return buildType; }
    int GridWidth() const { return m_width; }
    int GridHeight() const { return m_height; }
    int CellCount() const { return static_cast<int>(cells.size()); }

private:
    void BuildField();
    void ResetField();
    void CutPath(eFlowType color, size_t keep);
    void UpdatePath(eFlowType color);
    bool PathHasEndPoint(eFlowType color) const;
    void SparkStep(eFlowType color);
    bool AnySparkPlaying() const;
    void FinishFx();
    void ShowTutorHand();
    int IndexOf(FlowCoord c) const;

    std::vector<Ref<FlowCell>> cells;
    std::vector<eFlowType> flows;
    std::map<eFlowType, std::vector<FlowCoord>> endPoints;
    std::map<eFlowType, std::vector<FlowCoord>> path;
    std::map<eFlowType, FlowFx> pathFx;
    bool build = false;
    bool down = false;
    eFlowType buildType = eFlowType::None;
    int m_width = 3;
    int m_height = 3;
    bool m_predefinedLevel = false;
    bool m_isClockWise = false;
    std::vector<FlowCoord> pathShifts{{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    std::function<void()> m_fxComplete;
};

}  // namespace tp
