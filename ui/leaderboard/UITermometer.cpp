/*
 * Swings an arrow back and forth along a curve and reports when it enters another multiplier zone.
 * While animated is set, Update passes the frame time to Step, which moves position, places the
 * arrow and refreshes valueIndex, the source for Value. A tap only raises OnClickEvent; the swing
 * runs on until FixPosition is called.
 */
#include "ui/leaderboard/UITermometer.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/BezierSpline.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace tp {

TP_REGISTER_COMPONENT(UITermometer);

void UITermometer::ValueItem::Fields(FieldReader& f) {
    f("range", range);
    f("value", value);
}

void UITermometer::Fields(FieldReader& f) {
    f("values", values);
    f("speed", speed);
    f("arrowPath", arrowPath);
    f("arrow", arrow);
    f("stateActive", stateActive);
    f("stateInActive", stateInActive);
    f("button", button);
}

void UITermometer::Awake() {
    if (ui::Button* b = button.Get())
        b->onClick.AddListener([self = Ref<UITermometer>(this)] {
            if (UITermometer* me = self.Get()) me->OnClickEvent.Invoke();
        });
}

// An index outside the table falls back to the first zone; an empty table gives the neutral
// multiplier 1.
float UITermometer::Value() const {
    if (valueIndex < 0 || valueIndex >= static_cast<int>(values.size())) return values.empty() ? 1.0f : values[0].value;
    return values[static_cast<size_t>(valueIndex)].value;
}

// Needs zones in ascending range, as the first upper end above pos wins: by default 0.2 gives
// index 1. A pos of exactly 1.0 matches none and yields 0.
int UITermometer::GetValueIndex(float pos) const {
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].range > pos) return static_cast<int>(i);
    return 0;
}

void UITermometer::Activate() {
    animated = true;
    position = Random::Value();
    // Set without raising OnValueChangedEvent, so the starting zone must be read through Value.
    valueIndex = GetValueIndex(position);
    PlaceArrow();
}

void UITermometer::UpdateState(bool active) {
    if (ui::Image* i = stateActive.Get()) i->GetGameObject()->SetActive(active);
    if (ui::Image* i = stateInActive.Get()) i->GetGameObject()->SetActive(!active);
    if (ui::Image* i = arrow.Get()) i->GetGameObject()->SetActive(active);
}

void UITermometer::Update() {
    if (animated) Step(Time::DeltaTime());
}

void UITermometer::Step(float dt) {
    // The factor grows from 1 at position 0 to 3 at position 1.
    position += dt * speed * (2.0f * position * position + 1.0f);
    if (position > 1.0f) {
        // Reflects the overshoot, so 1.1 becomes 0.9; the sign of speed holds the direction.
        position = 2.0f - position;
        speed = -speed;
    } else if (position < 0.0f) {
        position = -position;
        speed = -speed;
    }
    PlaceArrow();
    int index = GetValueIndex(position);
    if (index != valueIndex) {
        valueIndex = index;
        OnValueChangedEvent.Invoke();
    }
}

void UITermometer::PlaceArrow() {
    BezierSpline* path = arrowPath.Get();
    ui::Image* a = arrow.Get();
    if (!path || !a || path->Count() < 2) return;
    Transform* t = a->GetTransform();
    t->SetPosition(path->GetPoint(position));
    Vec2 tan = path->GetTangent(position);
    // The tangent crossed with the backward axis: the tangent turned a quarter to the left.
    Vec2 normal{-tan.y, tan.x};
    float angle = 0.0f;
    // Tangent (0, 1) gives normal (-1, 0) and 90 degrees; a zero tangent keeps 0.
    if (normal.Length() >= 1e-15f) angle = std::atan2(-normal.x, normal.y) * 180.0f / 3.14159265f;
    t->SetRotation(angle);
}

}  // namespace tp
