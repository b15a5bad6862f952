#pragma once
/// A scroll view: dragging moves the content inside the viewport (vertically, horizontally or
/// both); on release the content glides on (inertia) and springs back inside its bounds (Elastic)
/// or stops at them (Clamped). Normalised positions run 0..1: vertical 1 is the top of the content,
/// 0 its bottom; horizontal 0 is the left edge.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/EventSystemHandlers.h"
#include "platform/ui/UIEvent.h"

namespace tp {
class RectTransform;
namespace ui {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back inside (roughly).
    float elasticity = 0.1f;
    bool inertia = true;
    /// Share of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    /// Raised with the normalised position whenever the content moved.
    UIEvent<Vec2> onValueChanged;

    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* rt) { m_content.Reset(rt); }
    /// The visible area (the scroll view's own rectangle when none is set).
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rt) { m_viewport.Reset(rt); }

    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool Dragging() const { return m_dragging; }

    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 v);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAlong(0, v); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAlong(1, v); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

    /// "content" (ref), "viewport" (ref), "horizontal", "vertical", "movementType", "elasticity",
    /// "inertia", "decelerationRate".
    void Fields(FieldReader& f) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    /// How far the content must move (along the scrolled axes) to sit inside the view after `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    void SetContentPosition(Vec2 anchored);
    bool LocalCursor(const PointerEventData& e, Vec2& out) const;

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    Vec2 m_velocity{};
    bool m_dragging = false;
    Vec2 m_pointerStart{};
    Vec2 m_contentStart{};
    Vec2 m_previousPosition{};
    bool m_hasPrevious = false;
};

}  // namespace ui
}  // namespace tp
