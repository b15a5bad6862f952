/*
 * Draws one cell of the flow board from up to four views: the piece itself, the connector of an
 * end point, the tail of a loose end and the mark of a completed flow. SetFlow works out the piece
 * from the neighbouring cells with PieceFor and hands it to SetView, while SetEndPoint draws an
 * end point and turns its connector towards a neighbour. Views that are not assigned are skipped.
 * The shared base turns and shows the object that carries the renderer, which need not be the
 * view's own.
 */
#include "minigames/flow/FlowCell.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {

TP_REGISTER_COMPONENT(FlowCell);
TP_REGISTER_COMPONENT(FlowCellView);
TP_REGISTER_COMPONENT(FlowConnectorView);
TP_REGISTER_COMPONENT(FlowTailView);
TP_REGISTER_COMPONENT(FlowCompleteView);

Color FlowPieceColor(eFlowType type) {
    switch (type) {
        case eFlowType::Red: return {1.0f, 0.125f, 0.125f, 1.0f};
        case eFlowType::Green: return {0.125f, 1.0f, 0.125f, 1.0f};
        case eFlowType::Cyan: return {0.125f, 1.125f, 1.0f, 1.0f};
        case eFlowType::Yellow: return {1.0f, 0.92156863f, 0.14068627f, 1.0f};
        case eFlowType::Magenta: return {1.0f, 0.125f, 1.0f, 1.0f};
        case eFlowType::Orange: return {1.0f, 0.62303925f, 0.082352944f, 1.0f};
        case eFlowType::Blue: return {0.082352944f, 0.70539218f, 1.0f, 1.0f};
        default: return {0.0f, 0.0f, 0.0f, 1.0f};
    }
}

// Lighter tints than the piece colours in part, and at an alpha of 0.125, so the mark stays a
// faint layer.
Color FlowCompleteColor(eFlowType type) {
    switch (type) {
        case eFlowType::Red: return {1.0f, 0.25f, 0.25f, 0.125f};
        case eFlowType::Green: return {0.25f, 1.0f, 0.25f, 0.125f};
        case eFlowType::Cyan: return {0.25f, 1.25f, 1.0f, 0.125f};
        case eFlowType::Yellow: return {1.0f, 0.92156863f, 0.26568627f, 0.125f};
        case eFlowType::Magenta: return {1.0f, 0.25f, 1.0f, 0.125f};
        case eFlowType::Orange: return {1.0f, 0.74803925f, 0.082352944f, 0.125f};
        case eFlowType::Blue: return {0.082352944f, 0.83039218f, 1.0f, 0.125f};
        default: return {0.0f, 0.0f, 0.0f, 0.125f};
    }
}

// --- Views -------------------------------------------------------------------------------------------

void FlowViewBase::Fields(FieldReader& f) { f("flowIcon", flowIcon); }

void FlowViewBase::Awake() {
    // An icon set through the fields wins; the renderer on the view's own object is only the
    // default.
    if (!flowIcon) flowIcon = GetComponent<SpriteRenderer>();
}

SpriteRenderer* FlowViewBase::Icon() const {
    if (SpriteRenderer* sr = flowIcon.Get()) return sr;
    // Looked up again here so that the view also works before Awake has run.
    return GetComponent<SpriteRenderer>();
}

namespace {
/// What a view turns and shows: its renderer's object.
Transform* IconTransform(const FlowViewBase& v, SpriteRenderer* icon) {
    // Without a renderer, the view's own transform stands in, so rotation and visibility still
    // have a target.
    return icon ? icon->GetTransform() : v.GetTransform();
}
}  // namespace

void FlowViewBase::SetRotation(float degrees) { IconTransform(*this, Icon())->SetLocalRotation(degrees); }

float FlowViewBase::Rotation() const { return IconTransform(*this, Icon())->LocalRotation(); }

bool FlowViewBase::IsShown() const { return IconTransform(*this, Icon())->GetGameObject()->ActiveSelf(); }

void FlowViewBase::Show(bool shown) {
    GameObject* go = IconTransform(*this, Icon())->GetGameObject();
    // Skipping an unchanged state avoids a needless activation call.
    if (go->ActiveSelf() != shown) go->SetActive(shown);
}

void FlowCellView::Fields(FieldReader& f) {
    FlowViewBase::Fields(f);
    f("flowElements", flowElements);
}

void FlowCellView::SetView(int index, float angle, eFlowType color) {
    SetRotation(angle);
    m_index = index;
    if (SpriteRenderer* sr = Icon()) {
        // An index outside the list keeps the previous sprite, yet m_index, the colour and the
        // visibility still change.
        if (index >= 0 && index < static_cast<int>(flowElements.size())) sr->SetSprite(flowElements[static_cast<size_t>(index)]);
    }
    SetColor(color);
    Show(true);
}

void FlowCellView::ResetView() {
    SetRotation(0.0f);
    // -1 stands for no piece, as 0 is a valid place in flowElements.
    m_index = -1;
    if (SpriteRenderer* sr = Icon()) sr->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    Show(false);
}

void FlowCellView::SetColor(eFlowType color) {
    if (SpriteRenderer* sr = Icon()) sr->SetColor(FlowPieceColor(color));
}

void FlowCellView::SetEndPoint(eFlowType color) { SetView(static_cast<int>(eFlowPiece::EndPoint), 0.0f, color); }

void FlowConnectorView::Fields(FieldReader& f) {
    FlowViewBase::Fields(f);
    f("flowElements", flowElements);
}

void FlowConnectorView::SetView(int index, float angle) {
    SetRotation(angle);
    m_index = index;
    if (SpriteRenderer* sr = Icon())
        if (index >= 0 && index < static_cast<int>(flowElements.size())) sr->SetSprite(flowElements[static_cast<size_t>(index)]);
    Show(true);
}

void FlowConnectorView::ResetView() {
    SetRotation(0.0f);
    m_index = -1;
    Show(false);
}

void FlowTailView::SetView(float angle) {
    SetRotation(angle);
    Show(true);
}

void FlowTailView::ResetView() {
    SetRotation(0.0f);
    Show(false);
}

void FlowCompleteView::SetView(eFlowType color) {
    SetColor(color);
    Show(true);
}

void FlowCompleteView::ResetView() {
    if (SpriteRenderer* sr = Icon()) sr->SetColor({0.0f, 0.0f, 0.0f, 0.125f});
    Show(false);
}

void FlowCompleteView::SetColor(eFlowType color) {
    if (SpriteRenderer* sr = Icon()) sr->SetColor(FlowCompleteColor(color));
}

// --- Cell --------------------------------------------------------------------------------------------

void FlowCell::Fields(FieldReader& f) {
    f("m_view", m_view);
    f("m_connectorView", m_connectorView);
    f("m_tailView", m_tailView);
    f("m_completeView", m_completeView);
}

void FlowCell::SetView(int index, float angle, eFlowType color) {
    // The cell's colour is recorded even when no view is assigned, so Type does not depend on the
    // drawing.
    Type = color;
    if (FlowCellView* v = m_view.Get()) v->SetView(index, angle, color);
    if (FlowTailView* tail = m_tailView.Get()) {
        // The tail belongs to a loose end alone; any other piece hides it, so a flow that grows
        // past this cell leaves no tail behind.
        if (index == static_cast<int>(eFlowPiece::LooseEnd))
            tail->SetView(angle);
        else
            tail->ResetView();
    }
}

// Chooses a piece and its angle from where the flow enters and leaves. Index 3 is an open end, 1 a
// straight and 2 a corner. A corner's angle depends only on the two sides it joins, not on the
// direction: right and higher y give 0, left and higher y 90, left and lower y 180, right and
// lower y -90. The previous cell is expected to share a row or column with this one.
void FlowCell::PieceFor(FlowCoord cell, FlowCoord prev, bool hasNext, FlowCoord next, int& index, float& angle) {
    int x = cell.x, y = cell.y;
    if (prev.y == y) {  // entered from the side
        if (!hasNext) {
            index = 3;
            // Coming from the right, as from (3,2) to (2,2), gives 90; coming from the left gives
            // -90.
            angle = x - prev.x <= 0 ? 90.0f : -90.0f;
        } else if (next.y == y) {
            index = 1;
            angle = 0.0f;
        } else if (x - prev.x <= 0) {
            index = 2;
            angle = next.y > y ? 0.0f : -90.0f;
        } else {
            index = 2;
            // From (1,2) through (2,2) to (2,3) joins left and higher y, hence 90; on to (2,1)
            // instead it gives 180.
            angle = next.y > y ? 90.0f : 180.0f;
        }
        return;
    }
    // Entered from above or below.
    if (!hasNext) {
        index = 3;
        // Coming from a higher y gives 180, from a lower y 0.
        angle = y - prev.y <= 0 ? 180.0f : 0.0f;
    } else if (next.x == x) {
        index = 1;
        angle = 90.0f;
    } else if (y - prev.y <= 0) {
        index = 2;
        // From (2,3) through (2,2) to (1,2) gives 90, the same corner as the opposite run from
        // (1,2) to (2,3).
        angle = next.x <= x ? 90.0f : 0.0f;
    } else {
        index = 2;
        angle = next.x > x ? -90.0f : 180.0f;
    }
}

void FlowCell::SetFlow(const FlowCell& prev, const FlowCell* next, eFlowType color) {
    int index = 0;
    float angle = 0.0f;
    // Without a next cell the blank coordinate is passed but never read, since PieceFor checks
    // hasNext first.
    PieceFor(Cell, prev.Cell, next != nullptr, next ? next->Cell : FlowCoord{}, index, angle);
    SetView(index, angle, color);
}

void FlowCell::SetEndPoint(eFlowType color, const FlowCell* next, const FlowCell* prev) {
    SetView(static_cast<int>(eFlowPiece::EndPoint), 0.0f, color);
    // The next cell takes precedence; the previous one serves when the flow arrives at this end
    // point instead of leaving it.
    const FlowCell* neighbour = next ? next : prev;
    if (!neighbour) {
        // An end point with no flow attached shows connector 0 unturned and loses its completion
        // mark.
        SetConnectorView(0, 0.0f);
        ResetComplete();
        return;
    }
    float angle = 0.0f;
    // The connector points at the neighbour: for a cell at (2,2), (3,2) gives 0, (1,2) gives 180,
    // (2,3) gives 90 and (2,1) gives -90.
    if (neighbour->Cell.y == Cell.y)
        angle = neighbour->Cell.x >= Cell.x ? 0.0f : 180.0f;
    else
        angle = neighbour->Cell.y >= Cell.y ? 90.0f : -90.0f;
    SetConnectorView(1, angle);
}

void FlowCell::SetConnectorView(int index, float angle) {
    if (FlowConnectorView* c = m_connectorView.Get()) c->SetView(index, angle);
    // An end point's connector takes the place of a tail, so the two do not show together.
    if (FlowTailView* tail = m_tailView.Get()) tail->ResetView();
}

void FlowCell::ResetFlow() {
    Type = eFlowType::None;
    if (FlowCellView* v = m_view.Get()) v->ResetView();
    if (FlowConnectorView* c = m_connectorView.Get()) c->ResetView();
    if (FlowTailView* tail = m_tailView.Get()) tail->ResetView();
    // SetView does not touch the completion mark, so emptying the cell has to clear it separately.
    ResetComplete();
}

void FlowCell::SetComplete(eFlowType color) {
    if (FlowCompleteView* v = m_completeView.Get()) v->SetView(color);
}

void FlowCell::ResetComplete() {
    if (FlowCompleteView* v = m_completeView.Get()) v->ResetView();
}

void FlowCell::Clear() {
    // Destroys the object of the piece view, not the cell's own component.
    if (FlowCellView* v = m_view.Get()) Destroy(v->GetGameObject());
}

}  // namespace tp
