/*
 * Runs the fail screen as a small state machine on m_mode, with RingTimer as a separate countdown
 * display. Show resets the visuals and picks a path: WaitCloseBtn then WaitTap when an ad can be
 * shown, or WaitTime when not. Update moves m_waitTime through these phases, and DoComplete ends
 * them by calling the callback stored through WaitComplete. The ring only mirrors the wait, while
 * the panel's own clock decides when it ends, so OnPauseTimer has to stop both together.
 */
#include "ui/UIPanelFail.h"

#include "ads/AdsManager.h"
#include "ads/UIAdsWidgets.h"
#include "core/AudioManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/audio/Haptics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"
#include "ui/UIWidgets.h"

namespace tp {

TP_REGISTER_COMPONENT(RingTimer);
TP_REGISTER_COMPONENT(UIPanelFail);
// No method of the panel hooks OnClick to a button; it is registered here instead.
TP_ANIMATION_EVENT(UIPanelFail, OnClick);

namespace {
Color Hex(const char* text) {
    Color c = Color::White();
    Color::FromHex(text, c);
    return c;
}
// Ring colours by phase: the first while the close button is still hidden, the second once it can
// be tapped, the last for the final second.
const Color kRingStart = Hex("#50F37E");
const Color kRingTap = Hex("#FFD439");
const Color kRingLast = Hex("#EB0001");

// Both parameters are taken by value, so they live in the coroutine frame and outlast the caller
// during the wait.
Task WaitAndDoSequence(float delay, std::function<void()> callback) {
    co_await WaitForSeconds(delay);
    if (callback) callback();
}
}  // namespace

// --- RingTimer -------------------------------------------------------------------------------------

void RingTimer::Fields(FieldReader& f) {
    f("text", text);
    f("ring", ring);
    // "type" names the component in the data, so the timer's own type is "timerType".
    f("timerType", type);
    f("direction", direction);
    f("maxTime", maxTime);
    f("speed", speed);
}

Color RingTimer::ringColor() const {
    ui::Image* r = ring.Get();
    return r ? r->GetColor() : Color::White();
}

void RingTimer::SetRingColor(Color c) {
    if (ui::Image* r = ring.Get()) r->SetColor(c);
}

// Puts the clock at its starting end, maxTime when counting down and 0 when counting up, without
// starting it.
void RingTimer::InitTimer() {
    if (ui::Image* r = ring.Get()) r->SetFillClockwise(direction == Direction::CCW);
    curTime = type == TimerType::CountDown ? maxTime : 0.0f;
}

void RingTimer::StartTimer() {
    InitTimer();
    m_started = true;
}

// Advances until the clock reaches its end, where it is clamped and m_started cleared. That last
// frame still updates the label and ring, so they rest on the final value.
void RingTimer::Update() {
    if (!m_started) return;
    float dt = Time::DeltaTime() * speed;
    int shown = 0;
    if (type == TimerType::CountDown) {
        curTime -= dt;
        if (curTime < 0.0f) {
            curTime = 0.0f;
            m_started = false;
        }
        // Rounds a partly used second up: 4.2 s left shows 5 and 0.3 s shows 1. The label
        // therefore ends on 1 and not on 0.
        shown = static_cast<int>(curTime) + 1;
    } else {
        curTime += dt;
        if (curTime >= maxTime) {
            curTime = maxTime;
            m_started = false;
        }
        // Counting up shows completed seconds only, so 4.2 s shows 4.
        shown = static_cast<int>(curTime);
    }
    if (ui::Text* t = text.Get()) t->SetText(std::to_string(shown));
    // The test on maxTime avoids a division by zero; a timer without length shows an empty ring.
    if (ui::Image* r = ring.Get()) r->SetFillAmount(maxTime > 0.0f ? curTime / maxTime : 0.0f);
}

// --- UIPanelFail -----------------------------------------------------------------------------------

void UIPanelFail::Fields(FieldReader& f) {
    f("container", container);
    f("imgBlocker", imgBlocker);
    f("imgGameOver", imgGameOver);
    f("closeBtn", closeBtn);
    f("closeBtnCross", closeBtnCross);
    f("WaitCloseBtnTime", WaitCloseBtnTime);
    f("WaitTapTime", WaitTapTime);
    f("WaitTime", WaitTime);
    f("backTimer", backTimer);
    f("mrecHolder", mrecHolder);
}

void UIPanelFail::Awake() { SetEnabled(false); }

void UIPanelFail::OnDestroy() { Unsubscribe(); }

// Returns the mark and the blocker to hidden, so a repeated Show starts from the same picture.
// ShowWrongAnswer activates them again, which is why Show calls this first.
void UIPanelFail::SetElementsOnStart() {
    Log::Info("UI PANEL LEVEL: Set Element On Start!");
    if (ui::Image* mark = imgGameOver.Get()) mark->GetGameObject()->SetActive(false);
    if (ui::Image* b = imgBlocker.Get()) {
        UIAnim::FadeGraphic(b, 0.0f, 0.0f);
        b->GetGameObject()->SetActive(false);
    }
    UIAnim::SetActive(container.Get(), true);
}

// Stamps the mark onto the screen: it shrinks from five times its size to normal while fading in,
// both over 0.15 s, as the blocker darkens to 0.8 alpha in 0.1 s.
void UIPanelFail::ShowWrongAnswer() {
    Log::Info("UI PANEL LEVEL: Show Wrong Answer!");
    if (ui::Image* mark = imgGameOver.Get()) {
        mark->GetGameObject()->SetActive(true);
        UIAnim::FadeGraphic(mark, 0.0f, 0.0f);
        Tweens::To(mark, [mark] { return mark->Alpha(); }, [mark](float a) { mark->SetAlpha(a); }, 1.0f, 0.15f);
        Transform* t = mark->GetTransform();
        // Ends tweens left on the transform by an earlier showing, which would otherwise compete
        // with the new scale.
        Tweens::KillAll(t);
        t->SetLocalScale({5.0f, 5.0f});
        Tweens::Scale(t, 1.0f, 0.15f);
    }
    if (ui::Image* b = imgBlocker.Get()) {
        b->GetGameObject()->SetActive(true);
        UIAnim::FadeGraphic(b, 0.0f, 0.0f);
        Tweens::To(b, [b] { return b->Alpha(); }, [b](float a) { b->SetAlpha(a); }, 0.8f, 0.1f);
    }
}

// Removes the listener from m_pauseSource, the holder that was actually subscribed to, and then
// forgets it. With no subscription it does nothing harmful, so Show, Hide and OnDestroy can call
// it in any state.
void UIPanelFail::Unsubscribe() {
    if (UIMrecHolder* h = m_pauseSource.Get()) h->OnPauseEvent.Remove(this, &UIPanelFail::OnPauseTimer);
    m_pauseSource.Reset();
}

void UIPanelFail::Show() {
    SetEnabled(true);
    SetElementsOnStart();
    Haptics::Failure();
    if (VerticalSplitter* split = GetGameObject()->GetComponentInChildren<VerticalSplitter>(true)) split->SetLayoutVertical();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayFail();
    for (ui::Button* b : {closeBtn.Get(), closeBtnCross.Get()})
        if (b) b->GetGameObject()->SetActive(false);
    if (RingTimer* ring = backTimer.Get()) ring->GetGameObject()->SetActive(false);
    ShowWrongAnswer();
    m_mode = WaitState::None;
    m_waitTime = 0.0f;
    // Shown again without a hide in between, the panel still listens once.
    Unsubscribe();
    if (UIMrecHolder* h = mrecHolder.Get()) {
        h->OnPauseEvent.Add(this, &UIPanelFail::OnPauseTimer);
        m_pauseSource.Reset(h);
    }
    AdsManager* ads = AdsManager::Instance();
    if (ads && ads->IsMRecAdsReady() && ads->CanShowMRec()) {
        ads->ShowMRec();
        if (RingTimer* ring = backTimer.Get()) {
            ring->GetGameObject()->SetActive(true);
            // The ring spans both phases without restarting, whereas m_waitTime goes back to 0
            // between them. With 3 s before the button and 5 s for the tap, the ring runs 8 s.
            ring->maxTime = WaitTapTime + WaitCloseBtnTime;
            ring->SetRingColor(kRingStart);
            ring->StartTimer();
        }
        m_mode = WaitState::WaitCloseBtn;
    } else {
        m_mode = WaitState::WaitTime;
    }
}

// A pause freezes m_waitTime, so the current phase continues where it stopped.
void UIPanelFail::Update() {
    if (m_paused) return;
    m_waitTime += Time::DeltaTime();
    switch (m_mode) {
        case WaitState::WaitCloseBtn:
            if (m_waitTime >= WaitCloseBtnTime) {
                if (ui::Button* b = closeBtn.Get()) b->GetGameObject()->SetActive(true);
                m_waitTime = 0.0f;
                m_mode = WaitState::WaitTap;
                if (RingTimer* ring = backTimer.Get()) ring->SetRingColor(kRingTap);
            }
            break;
        case WaitState::WaitTap:
            // Red covers the last second of the tap phase: with WaitTapTime 5 it starts at 4 s. A
            // value of 1 or less turns the ring red at once.
            if (m_waitTime >= WaitTapTime - 1.0f)
                if (RingTimer* ring = backTimer.Get()) ring->SetRingColor(kRingLast);
            if (m_waitTime >= WaitTapTime) DoComplete();
            break;
        case WaitState::WaitTime:
            if (m_waitTime > WaitTime) DoComplete();
            break;
        default: break;
    }
}

void UIPanelFail::OnClick() {
    if (m_mode == WaitState::WaitTap) DoComplete();
}

// The callback is moved out and the member cleared before the call, so it runs once and may itself
// show the panel or store a new callback. Nothing is touched afterwards, so state set by the
// callback stands.
void UIPanelFail::DoComplete() {
    SetEnabled(false);
    m_mode = WaitState::Complete;
    auto callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    if (callback) callback();
}

// Covers both orders: a callback given during the wait is kept for DoComplete, and one that
// arrives after completion runs immediately.
void UIPanelFail::WaitComplete(std::function<void()> callback) {
    m_closeCallback = std::move(callback);
    if (m_mode == WaitState::Complete) DoComplete();
}

void UIPanelFail::OnPauseTimer(bool pause) {
    m_paused = pause;
    if (RingTimer* ring = backTimer.Get()) ring->SetPause(pause);
}

// Going back to None is what makes IsShown false, since Complete still counts as shown. The stored
// callback is not called here.
void UIPanelFail::Hide() {
    SetEnabled(false);
    m_mode = WaitState::None;
    if (AdsManager* ads = AdsManager::Instance()) ads->HideMRec();
    UIAnim::SetActive(container.Get(), false);
    Unsubscribe();
}

void UIPanelFail::WaitAndDo(float delay, std::function<void()> callback) {
    StartCoroutine(WaitAndDoSequence(delay, std::move(callback)));
}

}  // namespace tp
