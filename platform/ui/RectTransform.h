#pragma once
/// The transform of interface objects: a rectangle placed inside its parent's rectangle by anchors
/// (fractions of the parent rectangle), a pivot (fraction of its own rectangle) and an anchored
/// position (the pivot's offset from the anchor point). Scene objects with a "rect" member get one:
///   "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
///            "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "offsetMin": [..], "offsetMax": [..]}
/// The rectangle follows its parent at once: every change is passed down to the child rectangles.
/// Setting the plain local position (tweens, SetPosition) moves the anchored position with it.
#include <string>

#include "platform/Event.h"
#include "platform/Transform.h"
#include "platform/render/Affine2.h"

namespace tp {

class Camera;

class RectTransform : public Transform {
public:
    /// Creates an active interface object with a rectangle transform under `parent` in the current world.
    static RectTransform* CreateObject(const std::string& name, Transform* parent = nullptr);

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vec2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vec2 v);
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vec2 v);
    /// Sets both anchors in one change.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_pivot; }
    /// Changes the pivot; like the engine it mirrors, the rectangle moves (the anchored position stays).
    void SetPivot(Vec2 v);
    /// The pivot's offset from the anchor reference point, in parent units.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 v);
    /// Size minus the anchors' span of the parent (the plain size when both anchors meet).
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 v);
    /// Lower-left corner's offset from the lower-left anchor, and the upper-right one's from its anchor.
    Vec2 OffsetMin() const;
    void SetOffsetMin(Vec2 v);
    Vec2 OffsetMax() const;
    void SetOffsetMax(Vec2 v);

    /// The rectangle in local units, relative to the pivot (x, y is its lower-left corner).
    Rect GetRect() const { return m_rect; }
    Vec2 Size() const { return {m_rect.width, m_rect.height}; }
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one parent edge, `inset` units in from it, with this size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in local units: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vec2 out[4]) const;
    /// The same corners in world units (screen pixels under an overlay canvas).
    void GetWorldCorners(Vec2 out[4]) const;
    /// Local units to world units, rotation and scale of every parent included.
    Affine2 LocalToWorld() const;

    /// The canvas camera's view of a screen point on this rectangle's plane, in its local units.
    /// `camera` is null for overlay canvases (world units are screen pixels). False when the point
    /// cannot be mapped (a collapsed transform).
    bool ScreenPointToLocalPoint(Vec2 screen, const Camera* camera, Vec2& local) const;
    /// Whether the screen point falls inside the rectangle as `camera` shows it (null: overlay).
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;

    /// Raised after the rectangle's size changed (its own settings, a parent's, or the screen's).
    Event<> OnDimensionsChanged;

    /// Recomputes the rectangle and the local position from the parent and passes changes down.
    void Refresh();

    void Fields(FieldReader& f) override;

protected:
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

private:
    /// The parent's rectangle, or an empty one at the origin when the parent is a plain transform.
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parent) const;
    /// Takes over a local position set from outside as a new anchored position.
    void Reconcile() const;

    Vec2 m_anchorMin{0.5f, 0.5f};
    Vec2 m_anchorMax{0.5f, 0.5f};
    Vec2 m_pivot{0.5f, 0.5f};
    mutable Vec2 m_anchoredPosition{};
    Vec2 m_sizeDelta{100.0f, 100.0f};
    Rect m_rect{-50.0f, -50.0f, 100.0f, 100.0f};
    mutable Vec2 m_writtenLocal{};  // the local position last written here; anything else was set from outside
};

}  // namespace tp
