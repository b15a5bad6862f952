#pragma once
/// The multiplier thermometer of the leaderboard panels: an arrow swings along a curved scale,
/// faster towards its end 1; the zone under the arrow gives the multiplier and a tap stops it.
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class BezierSpline;
namespace ui {
class Button;
class Image;
}  // namespace ui

class UITermometer : public Component {
public:
    struct ValueItem {
        float range = 0.0f;  ///< the zone's upper end on the path (exclusive)
        float value = 0.0f;  ///< the multiplier
        void Fields(FieldReader& f);
    };

    std::vector<ValueItem> values{{0.2f, 2}, {0.4f, 3}, {0.6f, 5}, {0.8f, 3}, {1.0f, 2}};
    float position = 0.0f;
    float speed = 1.5f;
    bool animated = true;
    int valueIndex = 0;
    Ref<BezierSpline> arrowPath;
    Ref<ui::Image> arrow;
    Ref<ui::Image> stateActive;
    Ref<ui::Image> stateInActive;
    Ref<ui::Button> button;

    Event<> OnClickEvent;
    Event<> OnValueChangedEvent;

    float Value() const;
    void Activate();
    void FixPosition() { animated = false; }
    void UpdateState(bool active);
    int GetValueIndex(float pos) const;
    /// One frame of the swing (the frame step calls it with the frame's duration).
    void Step(float dt);

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    void PlaceArrow();
};

}  // namespace tp
