#pragma once
/// One ring of the picture rings: it shows its share of the captured picture, follows the finger
/// around the screen centre while pressed, turns up to 18 degrees towards upright on a tap, and
/// locks as solved once its x axis is within 10 degrees of the world x axis.
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystemHandlers.h"

namespace tp {

class GameObject;
class RectTransform;
namespace ui {
class Image;
class RawImage;
}

class Circle : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    static constexpr float BORDER_HIDE_TIME = 0.5f;
    static constexpr float TIME_OF_ROTATE_CORRECTLY = 1.5f;
    static constexpr float TIME_OF_DEMONSTRATION = 3.0f;
    /// Presses shorter than this are taps.
    static constexpr float kTapTime = 0.5f;
    /// Within this angle of upright the ring is solved.
    static constexpr float kSolvedAngle = 10.0f;
    /// How far a tap turns the ring towards upright, in radians (18 degrees).
    static constexpr float kTapStep = 0.31415927f;
    static constexpr float kTapTurnTime = 0.3f;

    /// The visible border; presses hit only where it is at least half opaque.
    Ref<ui::Image> _borderImage;
    /// Shows the captured picture.
    Ref<ui::RawImage> Image;
    /// Shown while the ring is pressed.
    Ref<GameObject> Light;
    /// The ring's own rectangle: its size is the ring's outer size, its rotation the ring's.
    Ref<RectTransform> Border;
    /// The disc that masks the picture to the ring's size.
    Ref<RectTransform> Mask;
    /// Called once when the ring becomes solved, then cleared.
    std::function<void()> onCompleted;

    ui::Image* BorderImage() const { return _borderImage.Get(); }
    bool IsComplete() const { return m_complete; }
    bool IsLocked() const { return m_locked; }
    bool IsPressed() const { return m_mdown; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    /// Solves the ring when its x axis is within 10 degrees of the world x axis; then the in-level
    /// coin counter speeds up.
    void CheckAndComplete();
    /// Solved for good: upright, the border shrinks by 10 units and fades out, the highlight goes.
    void Complete();
    /// Locked while the ring's x axis tweens to `end` over `time`; then `onComplete`.
    void RunToComplete(Vec2 end, std::function<void()> onComplete, float time);
    /// Turns upright over 1.5 s, then solves the ring.
    void RotateCorrectly(std::function<void()> onCompleted);
    /// Turns upright over 1.5 s and back over 1.5 s, locked meanwhile; the ring stays unsolved.
    void DemonstrateOfRotateCorrectly(std::function<void()> onEnded);
    /// Turns to `angle` (degrees) over `time` the shorter way, locked meanwhile: presses during
    /// the random start turn would otherwise meet a ring still near upright and solve it.
    void StartTurn(float angle, float time);
    void HideBorder();
    void DisableBorder();

    /// The ring's x axis (world).
    Vec2 GetRedAxis() const;
    /// A point just inside the ring's right edge that turns with the ring (world).
    Vec2 GetRightCircleWorldPosition() const;
    /// The ring's rotation in degrees.
    float Angle() const;
    /// Unit direction from the screen centre (whole pixels) to `screen`; zero within 1e-5.
    static Vec2 DirectionFromScreenCentre(Vec2 screen);
    /// Signed angle in degrees from `from` to `to`, counter-clockwise positive.
    static float SignedAngle(Vec2 from, Vec2 to);
    /// Unsigned angle in degrees; 0 when either vector has no length.
    static float UnsignedAngle(Vec2 a, Vec2 b);

    /// "_borderImage", "Image", "Light", "Border", "Mask" (refs).
    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    RectTransform* Rect() const;
    void SetAxis(Vec2 axis);
    void ShowLight(bool on);

    bool m_mdown = false;
    bool m_complete = false;
    bool m_locked = false;
    float m_angle = 0.0f;
    double m_downtime = 0.0;
    Tween m_turn;
};

}  // namespace tp
