/*
 * Moves a content rectangle under a viewport, by drag events while a drag lasts and by LateUpdate
 * after it. Both ask CalculateOffset how far the content lies out of bounds, and both write
 * through SetContentPosition, which holds the axes that may not scroll. OnDrag does nothing until
 * OnBeginDrag has stored the starting points. LateUpdate also measures the drag's speed for the
 * later glide and reports movement by comparing positions between frames.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace tp::ui {

static ComponentRegistration<ScrollRect> g_scrollRectRegistration("ScrollRect");

namespace {

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Put(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// Turns a raw overshoot into a smaller one that nears viewSize but never reaches it, keeping the
// sign. An overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

/// A critically damped spring towards `target` reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // An elasticity of 0 is allowed, so this floor keeps the division below finite.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = m_viewport.Get()) return v;
    return dynamic_cast<RectTransform*>(GetTransform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    Rect r = v ? v->GetRect() : Rect{};
    return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

// Brings the content's corners into the viewport's local space, so the box can be compared with
// ViewBounds even when the content is scaled or turned.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = m_content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return {};
    Vec2 corners[4];
    c->GetWorldCorners(corners);
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 w : corners) {
        Vec2 p = v->InverseTransformPoint(w);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

// Tests the boxes as if the content had already moved by `delta`. With a view of 0..100, content
// at 10..160 gives -10, while content at -20..130 covers the view and gives 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), content = ContentBounds();
    content.min += delta;
    content.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) continue;
        float cmin = Get(content.min, axis), cmax = Get(content.max, axis);
        float vmin = Get(view.min, axis), vmax = Get(view.max, axis);
        // For a view of 0..100 and content at 10..50, the vertical offset is 50 and the horizontal
        // one -10.
        if (cmax - cmin <= vmax - vmin) {
            // Content smaller than the view rests at the view's top (vertical) or left edge.
            Put(offset, axis, axis == 1 ? vmax - cmax : vmin - cmin);
            continue;
        }
        if (cmin > vmin)
            Put(offset, axis, vmin - cmin);
        else if (cmax < vmax)
            Put(offset, axis, vmax - cmax);
    }
    return offset;
}

float ScrollRect::NormalizedAlong(int axis) const {
    Bounds view = ViewBounds(), content = ContentBounds();
    float csize = Get(content.Size(), axis), vsize = Get(view.Size(), axis);
    // Content that fits has nothing to scroll, and dividing by the size difference would fail, so
    // the answer is just one end or the other.
    if (csize <= vsize || Mathf::Approximately(csize, vsize)) return Get(view.min, axis) > Get(content.min, axis) ? 1.0f : 0.0f;
    return (Get(view.min, axis) - Get(content.min, axis)) / (csize - vsize);
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    RectTransform* c = m_content.Get();
    if (!c) return;
    Bounds view = ViewBounds(), content = ContentBounds();
    float hidden = Get(content.Size(), axis) - Get(view.Size(), axis);
    float wantedMin = Get(view.min, axis) - value * hidden;
    Vec2 pos = c->AnchoredPosition();
    Put(pos, axis, Get(pos, axis) + wantedMin - Get(content.min, axis));
    SetContentPosition(pos);
    m_velocity = {};
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalizedAlong(0, v.x);
    SetNormalizedAlong(1, v.y);
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
    RectTransform* c = m_content.Get();
    if (!c) return;
    Vec2 current = c->AnchoredPosition();
    if (!horizontal) anchored.x = current.x;
    if (!vertical) anchored.y = current.y;
    if (anchored != current) c->SetAnchoredPosition(anchored);
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vec2& out) const {
    RectTransform* v = Viewport();
    if (!v) return false;
    Canvas* canvas = GetComponentInParent<Canvas>();
    return v->ScreenPointToLocalPoint(e.position, canvas ? canvas->EventCamera() : nullptr, out);
}

// Stops a running glide, which would otherwise blend into the speed LateUpdate measures during the
// drag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = m_content.Get();
    // The pointer is kept in viewport space, which stays put while the content moves under it.
    if (!c || !LocalCursor(e, m_pointerStart)) return;
    m_contentStart = c->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = m_content.Get();
    Vec2 local;
    if (!m_dragging || !c || !LocalCursor(e, local)) return;
    // Worked out from the drag's start, not from the last event, so the rubber-band reduction does
    // not pile up from one event to the next.
    Vec2 position = m_contentStart + (local - m_pointerStart);
    // The bounds are measured where the content is now, so the offset needs the step from there.
    Vec2 offset = CalculateOffset(position - c->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past the bounds the content follows the finger less and less.
        Bounds view = ViewBounds();
        // Adding the offset put the content on its bound; this pushes it back out by the damped
        // overshoot.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Size().y);
    }
    SetContentPosition(position);
}

// Velocity is kept, so LateUpdate can carry on with the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = m_content.Get();
    if (!c) return;
    // Unscaled time keeps the view moving when game time is slowed or paused.
    float dt = Time::UnscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (!m_dragging && dt > 0 && (offset != Vec2{} || m_velocity != Vec2{})) {
        Vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float v = Get(m_velocity, axis);
            float p = Get(position, axis);
            float off = Get(offset, axis);
            if (movementType == MovementType::Elastic && off != 0) {
                p = SmoothDamp(p, p + off, v, elasticity, dt);
                if (std::fabs(v) < 1.0f) v = 0;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed
                // of 1000 falls to 135 after one second, in however many frames.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.0f) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
            Put(m_velocity, axis, v);
            Put(position, axis, p);
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->AnchoredPosition());
        SetContentPosition(position);
    }
    Vec2 now = c->AnchoredPosition();
    if (m_dragging && inertia && dt > 0 && m_hasPrevious) {
        // Blends in the latest speed, by 20% for a 0.02 s frame, so one jerky frame before release
        // does not decide the glide.
        Vec2 newVelocity = (now - m_previousPosition) / dt;
        m_velocity = Vec2::Lerp(m_velocity, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    // Comparing positions also catches moves made by setters or other code. The first pass only
    // records the position and raises nothing.
    if (!m_hasPrevious || now != m_previousPosition) {
        if (m_hasPrevious) onValueChanged.Invoke(NormalizedPosition());
        m_previousPosition = now;
        m_hasPrevious = true;
    }
}

void ScrollRect::Fields(FieldReader& f) {
    f("content", m_content);
    f("viewport", m_viewport);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("movementType", movementType);
    f("elasticity", elasticity, Range{0.0f, 100.0f});
    f("inertia", inertia);
    f("decelerationRate", decelerationRate, kColorRange);
}

}  // namespace tp::ui
