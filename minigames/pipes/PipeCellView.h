#pragma once
/// The look of one glass pipe: its shape, its angle and the sides open at that angle, with two
/// sprites, the empty glass (normal) and the water-filled one (correct), exactly one shown.
#include <array>
#include <functional>
#include <map>

#include "minigames/pipes/PipeTypes.h"
#include "platform/Component.h"
#include "platform/tween/Tween.h"

namespace tp {

class SpriteRenderer;

class PipeCellView : public Component {
public:
    /// Seconds of a quarter turn.
    static constexpr float kTurnTime = 0.3f;
    /// Open sides by shape, then by quarter turn (0, 90, 180, 270 degrees).
    using DirectionsTable = std::map<ePipeType, std::array<ePipeCellDirection, 4>>;

    PipeCellView();

    Ref<SpriteRenderer> spriteNormal;
    Ref<SpriteRenderer> spriteCorrect;
    ePipeType ViewType = ePipeType::Long;

    /// The open sides at the current (or targeted) angle.
    ePipeCellDirection CurrentDirections() const { return m_currentDirections; }
    float Angle() const { return m_angle; }

    /// The open sides of a shape at an angle (degrees counter-clockwise from the template's own
    /// orientation, taken modulo 360 and to the nearest quarter turn); None for ePipeType::None.
    static ePipeCellDirection DirectionsFor(ePipeType type, float angle);

    /// Stores the angle, looks up the open sides and turns the view there at once.
    void SetRotation(float angle);
    /// Stops a turn under way without reporting it; the view stands at that turn's target.
    void StopRotation();
    /// A quarter turn from the current angle (brought into [0, 360)), clockwise or not: the new
    /// angle is stored at once and reached in 0.3 s the shorter way; at the end the open sides
    /// are looked up, a light haptic tap plays and `onComplete` runs.
    void RotateWithAnimation(bool clockWise, std::function<void()> onComplete);
    bool IsRotating() const { return m_turn.IsActive(); }
    /// Shows only the normal or only the correct sprite.
    void SetNormal();
    void SetCorrect();
    /// Both sides are open.
    bool IsCorrectRotation(ePipeCellDirection enter, ePipeCellDirection exit) const;
    /// Stops any turn and stands at 0 degrees.
    void ResetView();

    /// "spriteNormal", "spriteCorrect" (refs), "ViewType".
    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    void Show(SpriteRenderer* sprite, bool shown);
    ePipeCellDirection Lookup(float angle) const;

    /// The shared table of open sides, taken at construction.
    const DirectionsTable* m_DirectionsData = nullptr;
    ePipeCellDirection m_currentDirections = ePipeCellDirection::None;
    float m_angle = 0.0f;
    Tween m_turn;
};

}  // namespace tp
