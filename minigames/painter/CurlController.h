#pragma once
/// The page curl of the painter: once an easel is done the canvas page curls away from one corner
/// to show the picture behind it, and a fresh page is laid back for the next easel. A drag mode lets
/// the player peel the page by hand (the painter keeps it off).
#include <memory>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace tp {

class Camera;
class Sprite;
class SpriteMask;
class SpriteRenderer;
class Template;
class Transform;

class CurlController : public Component {
public:
    enum class State { None = 0, Ready = 1, Dragging = 2, AutoScroll = 3, Complete = 4 };

    /// A peel or a back scroll ended.
    Event<> OnCompleteEffectEvent;
    /// The player pressed on the page in drag mode.
    Event<> OnFirstClickEvent;
    Ref<Transform> startPosition;
    Ref<Transform> endPosition;
    Ref<SpriteRenderer> frontSprite;
    Ref<SpriteRenderer> backSprite;
    Ref<SpriteMask> maskGlobalSprite;
    Ref<SpriteMask> maskFrontSprite;
    /// The curling corner and the fold mask.
    Ref<Transform> FrontTransform;
    Ref<Transform> MaskTransform;

    /// Corner beyond which a drag peels the page by itself (local units on both axes).
    static constexpr float kPeelCorner = 7.0f;

    bool IsDragAvailable() const { return m_dragAvailable; }
    void SetDragAvailable(bool on) { m_dragAvailable = on; }
    State GetState() const { return m_state; }
    float Theta() const { return theta; }

    /// The page with a hole of the shape; the back sprite is not shown.
    void Show(std::shared_ptr<Sprite> front, std::shared_ptr<Sprite> back, const Template* shapeTemplate);
    void Hide();
    void DoAutoScroll();
    void DoAutoBackScroll();
    /// The fold of the corner at its current place (run after the other frame work).
    void UpdateFold();

    void Fields(FieldReader& f) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Drag();
    bool HitCanvas(Vec2& hit) const;

    State m_state = State::None;
    float theta = 0.0f;
    bool m_started = false;
    bool m_dragAvailable = false;
    Ref<Camera> m_cam;
    Vec2 m_touchStartPosition{};
    Vec2 m_touchPrevPosition{};
    uint32_t m_layerMask = 0;
};

}  // namespace tp
