#pragma once
/// A rotary valve whose pin is only released, not dragged: at every release the pivot turns, in
/// 2 s, to whichever of `startAngle` and `endAngle` the raw angle comparison picks, and the valve
/// is marked open.
#include "core/levels/MovablePinValve.h"
#include "core/levels/UserValveBase.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

namespace tp {

class UserRoundMovableValve : public UserValveBase {
public:
    /// The player released the pin.
    Event<> OnCompleteTouchEvent;
    /// The valve finished turning after a release.
    Event<> OnCompleteMoveEvent;

    /// Degrees about the view axis: the closed and the open rotation of `pivot`.
    float startAngle = 0.0f;
    float endAngle = 0.0f;
    Ref<Transform> pivot;

    /// When set, a release does not turn the valve.
    bool LockSlider = false;

    bool IsClosed() const override { return m_isClosed; }
    void SetIsClosed(bool closed) override { m_isClosed = closed; }
    void SetCanDrag(bool canDrag);

    MovablePinValve* Pin() const { return m_pin.Get(); }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Dragging does not turn the valve.
    void DragPin(Vec2) {}
    void ReturnPinToCloseEnd();
    /// The pivot's world rotation as the engine reports it: degrees in [0, 360).
    static float NormalizedAngle(float degrees);

private:
    void TouchEnd();
    void OnTurned();

    Ref<MovablePinValve> m_pin;
    bool m_isClosed = true;
    Tween m_turn;
};

}  // namespace tp
