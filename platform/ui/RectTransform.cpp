/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position.
 * Setters follow one order: Reconcile takes in a local position set from outside, the fields
 * change, then Refresh recomputes and passes the result to child rectangles, layout and listeners.
 * m_writtenLocal ties the two together: it holds the last position accounted for, so a different
 * current value reveals an outside move. World corners and point tests combine the stored
 * rectangle with the world matrix.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderable.h"
#include "platform/ui/Layout.h"

namespace tp {

TP_REGISTER_COMPONENT(RectTransform);

namespace {
// Each axis has its own factor; factors outside 0 to 1 extrapolate, which pivots may ask for.
Vec2 Lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

// Returns null without a current world. Refresh fits the new rectangle to its parent before the
// caller sees it.
RectTransform* RectTransform::CreateObject(const std::string& name, Transform* parent) {
    World* w = World::Current();
    if (!w) return nullptr;
    GameObject* go = w->CreateObject(name, parent);
    go->ReplaceTransform(std::make_unique<RectTransform>());
    auto* rt = dynamic_cast<RectTransform*>(go->GetTransform());
    rt->Refresh();
    return rt;
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(Parent())) return p->m_rect;
    return {};
}

// The point, in the parent's units, from which the anchored position is measured; the pivot picks
// a spot between the two anchors. With parent x -100 and width 200, anchors 0 and 1 and pivot
// 0.25, it is -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    Vec2 size{parent.width, parent.height};
    return Vec2{parent.x, parent.y} + Vec2::Scale(size, Lerp2(m_anchorMin, m_anchorMax, m_pivot));
}

// Const because getters call it, so the two fields it writes are mutable. It measures with the
// anchors and pivot now in force; setters must therefore call it before changing them, or an
// outside move would be measured from the wrong point.
void RectTransform::Reconcile() const {
    Vec2 local = LocalPosition();
    if (local == m_writtenLocal) return;
    m_anchoredPosition = local - AnchorReference(ParentRect());
    m_writtenLocal = local;
}

void RectTransform::Refresh() {
    Reconcile();
    Rect parent = ParentRect();
    Vec2 parentSize{parent.width, parent.height};
    // Parent width 200, anchors 0 to 1 and size delta -20 give width 180; pivot 0.5 then puts x at
    // -90.
    Vec2 size = Vec2::Scale(parentSize, m_anchorMax - m_anchorMin) + m_sizeDelta;
    Rect r{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    Vec2 local = AnchorReference(parent) + m_anchoredPosition;
    bool widthChanged = size.x != m_rect.width, heightChanged = size.y != m_rect.height;
    bool sizeChanged = widthChanged || heightChanged;
    bool rectChanged = !(r == m_rect);
    // Stored before the children refresh, since they read it through ParentRect.
    m_rect = r;
    // Must match the position set next, or a later Reconcile would mistake this write for an
    // outside move.
    m_writtenLocal = local;
    if (LocalPosition() != local) SetLocalPosition(local);
    if (rectChanged) {
        auto children = Children();  // a handler may reorder them
        for (Transform* c : children)
            if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Refresh();
    }
    // A pivot change alone shifts the rectangle but keeps its size, so children refresh while
    // layout and listeners hear nothing. Listeners run after the children have been refreshed.
    if (sizeChanged) {
        ui::LayoutNotice::RectSizeChanged(this, widthChanged, heightChanged);
        OnDimensionsChanged.Invoke();
    }
}

void RectTransform::OnTransformParentChanged() { Refresh(); }

void RectTransform::OnTransformChildrenChanged() { ui::LayoutNotice::ChildrenChanged(this); }

void RectTransform::SetAnchorMin(Vec2 v) {
    Reconcile();
    m_anchorMin = v;
    Refresh();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    Reconcile();
    m_anchorMax = v;
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Reconcile();
    m_anchorMin = min;
    m_anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 v) {
    Reconcile();
    m_pivot = v;
    Refresh();
}

Vec2 RectTransform::AnchoredPosition() const {
    Reconcile();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    Reconcile();
    m_anchoredPosition = v;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    Reconcile();
    m_sizeDelta = v;
    Refresh();
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vec2::Scale(m_sizeDelta, m_pivot); }

Vec2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vec2::Scale(m_sizeDelta, Vec2{1, 1} - m_pivot);
}

// Moves one corner and keeps the other. With pivot 0.5, size delta 100 and anchored position 0,
// OffsetMin is -50; setting -30 gives size delta 80 and anchored position 10, so OffsetMax stays
// 50. The OffsetMin call also reconciles.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - OffsetMin();
    m_sizeDelta -= offset;
    m_anchoredPosition += Vec2::Scale(offset, Vec2{1, 1} - m_pivot);
    Refresh();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - OffsetMax();
    m_sizeDelta += offset;
    m_anchoredPosition += Vec2::Scale(offset, m_pivot);
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Reconcile();
    Rect parent = ParentRect();
    // With parent width 200 and anchors 0 to 1, a size of 150 needs a delta of -50.
    if (axis == Axis::Horizontal)
        m_sizeDelta.x = size - parent.width * (m_anchorMax.x - m_anchorMin.x);
    else
        m_sizeDelta.y = size - parent.height * (m_anchorMax.y - m_anchorMin.y);
    Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Reconcile();
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    float anchor = fromEnd ? 1.0f : 0.0f;
    float& aMin = vertical ? m_anchorMin.y : m_anchorMin.x;
    float& aMax = vertical ? m_anchorMax.y : m_anchorMax.x;
    float& delta = vertical ? m_sizeDelta.y : m_sizeDelta.x;
    float& pos = vertical ? m_anchoredPosition.y : m_anchoredPosition.x;
    float pivot = vertical ? m_pivot.y : m_pivot.x;
    aMin = aMax = anchor;
    delta = size;
    // From the right edge, inset 10, size 40 and pivot 0.5 give -10 - 20 = -30; the right side
    // then lies at -30 + 20 = -10, inside the parent.
    pos = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Refresh();
}

void RectTransform::GetLocalCorners(Vec2 out[4]) const {
    const Rect& r = m_rect;
    out[0] = {r.x, r.y};
    out[1] = {r.x, r.yMax()};
    out[2] = {r.xMax(), r.yMax()};
    out[3] = {r.xMax(), r.y};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    GetLocalCorners(out);
    Affine2 m = LocalToWorld();
    for (int i = 0; i < 4; ++i) out[i] = m.Apply(out[i]);
}

Affine2 RectTransform::LocalToWorld() const { return WorldMatrix(this); }

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const {
    Vec2 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    auto inv = LocalToWorld().Inverse();
    // A scale of zero, for one, leaves no inverse; `local` then keeps its old value.
    if (!inv) return false;
    local = inv->Apply(world);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && m_rect.Contains(local);
}

void RectTransform::Fields(FieldReader& f) {
    Reconcile();
    f("anchorMin", m_anchorMin, Range{-10.0f, 10.0f});
    f("anchorMax", m_anchorMax, Range{-10.0f, 10.0f});
    f("pivot", m_pivot, Range{-10.0f, 10.0f});
    f("anchoredPosition", m_anchoredPosition, kPositionRange);
    f("sizeDelta", m_sizeDelta, kPositionRange);
    Refresh();
    // Offsets are derived from the values read above, so they come after those and override them
    // where both are given. The setter keeps the opposite corner in place.
    if (f.Has("offsetMin")) {
        Vec2 v = OffsetMin();
        f("offsetMin", v, kPositionRange);
        SetOffsetMin(v);
    }
    if (f.Has("offsetMax")) {
        Vec2 v = OffsetMax();
        f("offsetMax", v, kPositionRange);
        SetOffsetMax(v);
    }
}

}  // namespace tp
