/*
 * Runs a thought balloon in a loop that passes between a timer and the balloon's clips. The timer
 * plays the opening clip, whose end shows the sign and sets the timer again; the timer then plays
 * the closing clip, whose end hides the sign and sets the next wait. m_shown tells which half of
 * the loop is on, m_activate lets notices through, and m_listening keeps subscriptions single. The
 * level processor's stop event ends the loop.
 */
#include "fishlevels/common/FishBaloonAnimator.h"

#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/FishFx.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(FishBaloonAnimator);

void FishBaloonAnimator::RandomizedTimer::Start(float min, float max) {
    m_timeSpan = Random::Range(min, max);
    m_timeCurrent = 0.0f;
    m_timing = true;
}

void FishBaloonAnimator::RandomizedTimer::Stop() {
    m_timing = false;
    m_timeCurrent = 0.0f;
}

// Unlike Stop, this ends the wait early and still raises the event.
void FishBaloonAnimator::RandomizedTimer::StopTimer() {
    m_timing = false;
    if (OnTimeEvent.HasSubscribers()) OnTimeEvent.Invoke();
}

void FishBaloonAnimator::RandomizedTimer::Update(float seconds) {
    if (!m_timing) return;
    m_timeCurrent += seconds;
    // The comparison is strict and made only here, so even a span of 0 fires on the first update
    // with a positive frame time and never inside Start.
    if (m_timeCurrent > m_timeSpan) {
        // Cleared before the event, because a handler may start the timer again and clearing it
        // afterwards would cancel that start.
        m_timing = false;
        if (OnTimeEvent.HasSubscribers()) OnTimeEvent.Invoke();
    }
}

void FishBaloonAnimator::Fields(FieldReader& f) {
    f("skeletonSign", skeletonSign);
    f("baloonSide", baloonSide);
}

void FishBaloonAnimator::Awake() {
    skeletonBaloon = GetComponent<SkeletonAnimation>();
    m_timer = std::make_unique<RandomizedTimer>();
    m_lvlProcessor = FindObjectOfType<LevelProcessorBase>();
    if (auto* lp = m_lvlProcessor.Get()) lp->OnStopBubbleAnimationEvent.Add(this, &FishBaloonAnimator::StopBubbleAnimation);
}

void FishBaloonAnimator::Start() {
    if (auto* b = skeletonBaloon.Get()) b->SetAnimation("mind_hidden", false);
    // A stop that came before the first frame holds: a stopped balloon stays closed.
    if (!m_stoppedEarly) StartAnimation(false);
}

void FishBaloonAnimator::Update() {
    if (m_activate) m_timer->Update(Time::DeltaTime());
}

void FishBaloonAnimator::OnDestroy() {
    if (auto* lp = m_lvlProcessor.Get()) lp->OnStopBubbleAnimationEvent.Remove(this, &FishBaloonAnimator::StopBubbleAnimation);
    // m_listening is set only once a timer exists, so m_timer needs no check of its own here.
    if (m_listening) {
        m_timer->OnTimeEvent.Remove(this, &FishBaloonAnimator::OnTimer);
        if (auto* b = skeletonBaloon.Get()) b->OnComplete.Remove(this, &FishBaloonAnimator::OnBaloonComplete);
    }
}

const char* FishBaloonAnimator::StartClip() const {
    return baloonSide == eBaloonSide::Left ? "mind_l_start" : "mind_r_start";
}

const char* FishBaloonAnimator::EndClip() const {
    return baloonSide == eBaloonSide::Left ? "mind_l_end" : "mind_r_end";
}

void FishBaloonAnimator::StartAnimation(bool immediate) {
    if (!m_timer) return;  // not created yet
    // A restart without a stop in between must not answer every notice twice.
    if (!m_listening) {
        m_timer->OnTimeEvent.Add(this, &FishBaloonAnimator::OnTimer);
        if (auto* b = skeletonBaloon.Get()) b->OnComplete.Add(this, &FishBaloonAnimator::OnBaloonComplete);
        m_listening = true;
    }
    if (auto* sign = skeletonSign.Get()) {
        sign->ClearTracks();
        sign->GetGameObject()->SetActive(false);
    }
    m_activate = true;
    if (immediate)
        m_timer->Start(0.0f, 0.0f);
    else
        m_timer->Start(1.0f, 3.0f);
}

void FishBaloonAnimator::StopBubbleAnimation() {
    if (auto* lp = m_lvlProcessor.Get()) lp->OnStopBubbleAnimationEvent.Remove(this, &FishBaloonAnimator::StopBubbleAnimation);
    m_lvlProcessor.Reset();
    // Neither flag is set when StartAnimation has not run yet, so the stop is remembered for
    // Start, which would otherwise open the balloon.
    if (!m_activate && !m_listening) m_stoppedEarly = true;
    Stop();
}

void FishBaloonAnimator::SetSkin(const std::string& skin) {
    if (auto* b = skeletonBaloon.Get()) b->SetSkin(skin);
}

void FishBaloonAnimator::OnTimer() {
    if (!m_activate) return;
    SkeletonAnimation* b = skeletonBaloon.Get();
    // m_shown stays true while the closing clip plays. OnBaloonComplete clears it when that clip
    // ends.
    if (m_shown) {
        if (b) b->SetAnimation(EndClip(), false);
        return;
    }
    m_shown = true;
    FishFx::PlaySoundMisc("think_exit");
    if (b) b->SetAnimation(StartClip(), false);
}

void FishBaloonAnimator::OnBaloonComplete(const std::string& clip) {
    if (!m_activate) return;
    if (clip == StartClip()) {
        ShowSign();
        // One round: the balloon stays open for 1 to 2 s, closes, and opens again 5 to 7 s after
        // the closing clip has ended.
        m_timer->Start(1.0f, 2.0f);
    } else if (clip == EndClip()) {
        m_shown = false;
        HideSign();
        m_timer->Start(5.0f, 7.0f);
    }
}

void FishBaloonAnimator::ShowSign() {
    SkeletonAnimation* sign = skeletonSign.Get();
    if (!sign) return;
    sign->GetGameObject()->SetActive(true);
    sign->ClearTracks();
    sign->SetAnimation("exit_start", false);
    // Queued behind the start clip and looping, so the sign flashes until its tracks are cleared.
    sign->AddAnimation("exit_flashing", true);
}

void FishBaloonAnimator::HideSign() {
    SkeletonAnimation* sign = skeletonSign.Get();
    if (!sign) return;
    sign->ClearTracks();
    sign->SetAnimation("exit_end", false);
}

void FishBaloonAnimator::Stop() {
    m_activate = false;
    if (m_timer) {
        m_timer->OnTimeEvent.Remove(this, &FishBaloonAnimator::OnTimer);
        m_timer->Stop();
    }
    if (auto* b = skeletonBaloon.Get()) b->OnComplete.Remove(this, &FishBaloonAnimator::OnBaloonComplete);
    m_listening = false;
    // The listener is already gone, so the end of the closing clip will not be noticed. The sign
    // and the flag are therefore settled here, and no new wait begins.
    if (m_shown) {
        m_shown = false;
        HideSign();
        if (auto* b = skeletonBaloon.Get()) b->SetAnimation(EndClip(), false);
    }
}

}  // namespace tp
