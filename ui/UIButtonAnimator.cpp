/*
 * Repeats a wobble of a button at random gaps. StartAnimation sets the first time, Update waits
 * for it and starts Wobble, and the end of the rotation calls GetNextTime, which sets the next
 * one. The gap thus counts from the end of a wobble, not from its start.
 */
#include "ui/UIButtonAnimator.h"

#include "platform/ComponentRegistry.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(UIButtonAnimator);

void UIButtonAnimator::Start() {
    // StartAnimation may already have run before the first frame; only a fresh animator resets.
    if (!m_started) {
        m_nextTime = 0.0;
        m_isAnimating = false;
    }
}

void UIButtonAnimator::StartAnimation() {
    if (m_started) return;
    m_started = true;
    m_isAnimating = false;
    m_gap = Random::Range(2.0f, 3.0f);
    m_nextTime = Time::GameTime() + m_gap;
}

void UIButtonAnimator::Update() {
    if (m_started && !m_isAnimating && Time::GameTime() >= m_nextTime) Wobble();
}

void UIButtonAnimator::Wobble() {
    m_isAnimating = true;
    Transform* t = GetTransform();
    Tweens::KillAll(t, false);
    // The pulse takes 0.5 s each way and is over before the 2 s rotation, so the rotation's end
    // closes the wobble.
    Tweens::Scale(t, 1.05f, 0.5f).OnComplete([t] { Tweens::Scale(t, 1.0f, 0.5f); });
    Ref<UIButtonAnimator> self(this);
    Tweens::PunchRotation(t, Random::Range(-25.0f, 25.0f), 2.0f, 3, 1.0f).OnComplete([self] {
        if (UIButtonAnimator* a = self.Get()) a->GetNextTime();
    });
}

void UIButtonAnimator::GetNextTime() {
    m_isAnimating = false;
    m_gap = Random::Range(2.0f, 3.0f);
    m_nextTime = Time::GameTime() + m_gap;
}

void UIButtonAnimator::StopAnimation() {
    m_isAnimating = false;
    m_started = false;
    Tweens::KillAll(GetTransform(), true);
}

}  // namespace tp
