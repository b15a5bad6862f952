/*
 * Slides a closed gate aside and, when the slide ends, switches off its colliders, reports the
 * opening and hides its sprites. The closed flag drops at the start of the slide, so IsClosed is
 * already false while the colliders are still on. ResetValve goes back to the position stored in
 * Awake and uses the same collider and sprite lists to bring everything back.
 */
#include "fishlevels/common/WaterColliderMover.h"

#include "fishlevels/common/FishFx.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(WaterColliderMover);

void WaterColliderMover::Fields(FieldReader& f) {
    f("endValue", endValue, kPositionRange);
    f("moveDuration", moveDuration, kDurationRange);
}

void WaterColliderMover::Awake() {
    m_startPos = GetTransform()->Position();
    Collect();
}

void WaterColliderMover::Collect() {
    m_colls.clear();
    m_sprites.clear();
    for (Collider2D* c : GetGameObject()->GetComponentsInChildren<Collider2D>(true)) m_colls.emplace_back(c);
    for (SpriteRenderer* s : GetGameObject()->GetComponentsInChildren<SpriteRenderer>(true)) m_sprites.emplace_back(s);
    m_collected = true;
}

void WaterColliderMover::Move() {
    Log::Info("Water Collider Mover: Move!");
    // The flag is cleared before the slide starts, so a second Move during the slide starts no
    // other tween and asks for no more currency.
    if (!m_isClosed) return;
    m_isClosed = false;
    FishFx::PlaySoundMisc("move_damper");
    Transform* t = GetTransform();
    // With a right direction of (1, 0) and endValue 6, a gate at x = 2 slides to x = -4. The
    // callback holds a Ref and tests it, because the gate may be gone when the slide ends.
    m_slide = Tweens::Move(t, t->Position() - t->Right() * endValue, moveDuration)
                  .SetEase(Ease::Linear)
                  .OnComplete([self = Ref<WaterColliderMover>(this)] {
                      if (self) self->CompleteMove();
                  });
    FishFx::CatchCurrency(5, t->Position(), "uiLevelMoney");
}

void WaterColliderMover::CompleteMove() {
    if (!m_collected) Collect();
    for (auto& c : m_colls)
        if (Collider2D* coll = c.Get()) coll->SetEnabled(false);
    // Subscribers run between the two loops: the gate's colliders are already off, its sprites not
    // yet hidden.
    if (OnCompleteMoveEvent.HasSubscribers()) OnCompleteMoveEvent.Invoke();
    for (auto& s : m_sprites)
        if (SpriteRenderer* sprite = s.Get()) sprite->SetEnabled(false);
}

void WaterColliderMover::DoShake() {
    Log::Info("Water Collider Mover: Shake!");
    FishFx::HapticFailure();
    Transform* t = GetTransform();
    Tweens::KillAll(t, true);
    Tweens::PunchPosition(t, t->Right() * 0.1f, 0.5f, 10, 1.0f);
}

void WaterColliderMover::ResetValve() {
    // A slide still running must not open the gate again after the reset.
    m_slide.Kill();
    m_isClosed = true;
    GetTransform()->SetPosition(m_startPos);
    if (!m_collected) Collect();
    for (auto& c : m_colls)
        if (Collider2D* coll = c.Get()) coll->SetEnabled(true);
    for (auto& s : m_sprites)
        if (SpriteRenderer* sprite = s.Get()) sprite->SetEnabled(true);
}

}  // namespace tp
