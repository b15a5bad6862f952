#pragma once
/// Spray painting: a can follows the finger, slightly above it, and leaves round splats of the
/// level's colour where it points, at most one every 0.1 s of painting motion.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Template.h"
#include "platform/tween/Tween.h"

namespace tp {

class ParticleSystem;
class SpriteRenderer;
class Transform;

/// The growth of one splat: from 0.6 of its final size up to it.
class PaintSplatAnimation : public Component {
public:
    float speed = 3.0f;
    bool isComplete = false;

    void Setup(float factor);
    float Scale() const { return m_scale; }
    float ScaleEnd() const { return m_scaleEnd; }

    void Fields(FieldReader& f) override;
    void Update() override;

private:
    float m_scale = 1.0f;
    float m_scaleEnd = 1.0f;
};

/// The spray can: its flight from its rest to the aimed point and back, its smoke and colours.
class PaintTool : public Component {
public:
    Ref<ParticleSystem> psSmoke;
    Ref<ParticleSystem> psPuff;
    Ref<SpriteRenderer> spriteSpray;
    Ref<SpriteRenderer> spriteCircle;
    Ref<SpriteRenderer> spriteBottle;
    Ref<SpriteRenderer> spriteBottleColor;
    Ref<Transform> startPosition;
    std::vector<Ref<Transform>> autoPosition;

    void SetColor(Color c);
    void EnableTool();
    void DisableTool();
    void EnableSpray();
    void DisableSpray();
    bool IsSprayEnabled() const { return m_sprayEnabled; }
    bool Auto() const { return m_auto; }
    void SetAuto(bool on);
    /// The point the can aims at.
    void SetPaintPosition(Vec2 p) { m_paintPosition = p; }
    Vec2 PaintPosition() const { return m_paintPosition; }
    bool IsInPosition() const { return m_paintInPosition; }
    float CurrentTime() const { return m_currentTime; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;

private:
    Transform* Root() const;
    void SetSpriteShown(SpriteRenderer* r, bool on);

    bool m_sprayEnabled = false;
    bool m_auto = false;
    Vec2 m_paintPosition{};
    float m_currentTime = 0.0f;
    bool m_paintInPosition = false;
    Sequence m_autoTour;
};

class PaintController : public Component {
public:
    static constexpr float SplashRange = 0.4f;
    static constexpr float MinScale = 0.8f;
    static constexpr float MaxScale = 2.0f;
    static constexpr float SprayRate = 0.1f;

    /// A new splat was made.
    Event<> OnCreateSplatEvent;
    /// The finger moved while the spray was on (every such frame).
    Event<> OnGetMouseButtonEvent;
    std::shared_ptr<Template> SplatPrefab;

    void StartPaint(Color color);
    void StopPaint();
    void ClearSplats();
    void FadeSplats();

    bool IsPainting() const { return m_painting; }
    const std::vector<Ref<SpriteRenderer>>& Splats() const { return m_splats; }
    PaintTool* Tool() const { return m_paintTool.Get(); }
    /// Screen pixels between the finger and the aim.
    float ScreenOffset() const { return m_screenOffset; }

    /// Paints one splat near `at` when the spray rate allows (the aim calls it).
    void PaintAt(Vec2 at);

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task WaitAndEnable();
    void Aim(Vec2 screen);

    float m_currentSprayRate = 0.0f;
    std::vector<Ref<SpriteRenderer>> m_splats;
    bool m_painting = false;
    bool m_paintToolActivate = false;
    uint32_t m_layerMask = 0;
    Ref<PaintTool> m_paintTool;
    float m_screenOffset = 0.0f;
    Ref<GameObject> m_paintSplat;
    Color m_color = Color::White();
};

}  // namespace tp
