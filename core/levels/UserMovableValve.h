#pragma once
/// A valve opened by dragging its pin along a straight track from `startPoint` to `endPoint`.
/// On release the pin springs to the nearer end; the valve counts as open while `slider` rests
/// within OPEN_DIST of the end (the scene makes `slider` follow the pin).
#include "core/levels/MovablePinValve.h"
#include "core/levels/UserValveBase.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"

namespace tp {

class UserMovableValve : public UserValveBase {
public:
    /// World distance from `endPoint` within which the valve counts as open.
    static constexpr float OPEN_DIST = 0.25f;

    /// The player released the pin (after it was sent back to a track end).
    Event<> OnCompleteTouchEvent;

    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    /// Decides IsClosed by its distance to `endPoint` (the pin's own object when not set).
    Ref<Transform> slider;

    /// The pin may not be dragged open: a drag beyond 20 % of the track sends it back.
    bool LockSlider = false;

    bool IsClosed() const override;
    /// Writing does nothing: the slider's position decides.
    void SetIsClosed(bool) override {}
    void SetCanDrag(bool canDrag);

    MovablePinValve* Pin() const { return m_pin.Get(); }
    /// Track length (set before the first frame).
    float Magnitude() const { return m_magnitude; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Places the pin at the projection of the finger's world position on the track.
    void DragPin(Vec2 p);
    /// Tweens the pin to the nearer end of the track in 0.3 s (ties go to the start).
    void ReturnPinToCloseEnd();

private:
    void TouchEnd();

    Ref<MovablePinValve> m_pin;
    float m_magnitude = 0.0f;
    Vec2 m_distV{};
    Vec2 m_distVnorm{};
    Tween m_return;
};

}  // namespace tp
