#pragma once
/// One square of the colour-flow field: it knows its grid place and colour, reports the pointer to
/// the field, and draws itself with four layers: the main piece (an end-point disc, a straight
/// segment, a corner or a path's loose end), the connector that joins an end point to its path,
/// the tail cap on a path's loose end, and the faint highlight of a fully connected colour.
#include <memory>
#include <vector>

#include "core/utils/UIBehaviours.h"
#include "minigames/flow/FlowDataSheet.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class Sprite;
class SpriteRenderer;

/// The colour of a main piece (red, green, blue, alpha as the game's table has them; black for
/// None and any value outside the colours).
Color FlowPieceColor(eFlowType type);
/// The colour of the completion highlight (the same hues, alpha 0.125).
Color FlowCompleteColor(eFlowType type);

/// Indices of the main piece's sprites.
enum class eFlowPiece { EndPoint = 0, Straight = 1, Corner = 2, LooseEnd = 3 };

/// Shared by the four views: the renderer they draw with, turned about the view axis.
class FlowViewBase : public Component {
public:
    Ref<SpriteRenderer> flowIcon;
    /// "flowIcon" (ref; the renderer on the view's own object when not set).
    void Fields(FieldReader& f) override;
    void Awake() override;
    void SetRotation(float degrees);
    float Rotation() const;
    /// The renderer's object is active.
    bool IsShown() const;

protected:
    SpriteRenderer* Icon() const;
    void Show(bool shown);
};

class FlowCellView : public FlowViewBase {
public:
    /// 0 end-point disc, 1 straight segment, 2 corner, 3 loose end.
    std::vector<std::shared_ptr<Sprite>> flowElements;
    /// "flowIcon", "flowElements" (sprite paths).
    void Fields(FieldReader& f) override;
    void SetView(int index, float angle, eFlowType color);
    void ResetView();
    void SetColor(eFlowType color);
    /// Drawn as an end-point disc.
    void SetEndPoint(eFlowType color);
    /// The sprite index shown last (-1 after a reset).
    int Index() const { return m_index; }

private:
    int m_index = -1;
};

class FlowConnectorView : public FlowViewBase {
public:
    /// 0 the unconnected look, 1 the stub.
    std::vector<std::shared_ptr<Sprite>> flowElements;
    void Fields(FieldReader& f) override;
    /// Its colour is never changed: only the sprite and the angle.
    void SetView(int index, float angle);
    void ResetView();
    int Index() const { return m_index; }

private:
    int m_index = -1;
};

class FlowTailView : public FlowViewBase {
public:
    void SetView(float angle);
    void ResetView();
};

class FlowCompleteView : public FlowViewBase {
public:
    void SetView(eFlowType color);
    void ResetView();
    void SetColor(eFlowType color);
};

class FlowCell : public OnPointerMoveHelper {
public:
    Ref<FlowCellView> m_view;
    Ref<FlowConnectorView> m_connectorView;
    Ref<FlowTailView> m_tailView;
    Ref<FlowCompleteView> m_completeView;

    /// Grid place, set by the field when the cell is created.
    FlowCoord Cell;
    /// The colour the cell belongs to now; None for an empty cell.
    eFlowType Type = eFlowType::None;

    /// "m_view", "m_connectorView", "m_tailView", "m_completeView" (refs).
    void Fields(FieldReader& f) override;

    /// An end point of `color`, joined to its path neighbour (`next`, else `prev`) when one is given.
    void SetEndPoint(eFlowType color, const FlowCell* next, const FlowCell* prev);
    /// A path segment of `color` between `prev` and `next` (none: the path's loose end).
    void SetFlow(const FlowCell& prev, const FlowCell* next, eFlowType color);
    /// The common drawing step: the colour is stored, the main piece drawn, the tail cap shown
    /// only on a loose end (at the same angle).
    void SetView(int index, float angle, eFlowType color);
    /// Clears the cell: no colour, every view hidden.
    void ResetFlow();
    void SetComplete(eFlowType color);
    void ResetComplete();
    /// Shows the connector and hides the tail cap.
    void SetConnectorView(int index, float angle);
    /// Destroys the main piece's object.
    void Clear();

    /// The piece and angle a path cell at `cell` shows between `prev` and `next` (none: `hasNext` false).
    static void PieceFor(FlowCoord cell, FlowCoord prev, bool hasNext, FlowCoord next, int& index, float& angle);
};

}  // namespace tp
