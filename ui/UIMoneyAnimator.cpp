/*
 * Shows coin amounts as text and slides two badges in and out of view. The texts follow events of
 * the player's progress: InitView subscribes, OnDestroy unsubscribes, and m_subscribed ties the
 * two together. A badge takes its rest position in Awake, so Awake has to run before Appear. From
 * there Appear, Arrived and SlideBack hand over to one another, partly through tween completions,
 * and the state stays In until the way back has ended.
 */
#include "ui/UIMoneyAnimator.h"

#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tp {

TP_REGISTER_COMPONENT(UIMoneyAnimator);
TP_REGISTER_COMPONENT(UILevelMoneyAnimator);
TP_REGISTER_COMPONENT(UIMoneyMulAnimator);

namespace {
// Null while there is no GameManager, so callers test the result before they read or subscribe.
tp::UserProgress* Progress() {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->UserProgress() : nullptr;
}
const Color kPink{1.0f, 0.753f, 0.753f, 1.0f};
}  // namespace

// --- UIMoneyAnimator -------------------------------------------------------------------------------

void UIMoneyAnimator::Fields(FieldReader& f) {
    f("txtMoney", txtMoney);
    f("imgBackground", imgBackground);
    f("icon", icon);
}

// An inactive object returns before it subscribes. On a repeated call the old subscription is
// removed first, so that one change of the coins still reaches this object once.
void UIMoneyAnimator::InitView() {
    if (!GetGameObject()->ActiveSelf()) return;
    tp::UserProgress* up = Progress();
    if (!up) return;
    if (m_subscribed) up->OnChangedMoneyEvent.Remove(this, &UIMoneyAnimator::OnChangedMoney);
    up->OnChangedMoneyEvent.Add(this, &UIMoneyAnimator::OnChangedMoney);
    m_subscribed = true;
}

void UIMoneyAnimator::OnDestroy() {
    if (!m_subscribed) return;
    if (tp::UserProgress* up = Progress()) up->OnChangedMoneyEvent.Remove(this, &UIMoneyAnimator::OnChangedMoney);
}

void UIMoneyAnimator::UpdateComponents() {
    if (tp::UserProgress* up = Progress())
        if (ui::Text* t = txtMoney.Get()) t->SetText(std::to_string(up->Money()));
}

void UIMoneyAnimator::OnChangedMoney(int64_t money) {
    Log::Debug("On Changed Money: " + std::to_string(money));
    if (ui::Text* t = txtMoney.Get()) t->SetText(std::to_string(money));
}

void UIMoneyAnimator::DontHaveMoney() {
    ui::Image* bg = imgBackground.Get();
    if (!bg) return;
    // An earlier flash may still be running. It is stopped and the colour put back to white, so
    // the new flash starts from a known colour.
    Tweens::KillAll(bg, false);
    bg->SetColor(Color::White());
    auto get = [bg] { return bg->GetColor(); };
    auto set = [bg](Color c) { bg->SetColor(c); };
    // The way back starts 0.1 s later, when the image may be gone; the Ref is checked then.
    Ref<ui::Image> ref(bg);
    Tweens::To(bg, get, set, kPink, 0.1f).OnComplete([ref] {
        if (ui::Image* b = ref.Get())
            Tweens::To(b, [b] { return b->GetColor(); }, [b](Color c) { b->SetColor(c); }, Color::White(), 0.1f);
    });
}

// --- Sliding badges --------------------------------------------------------------------------------

RectTransform* UISlidingMoneyBadge::Rect() const { return dynamic_cast<RectTransform*>(GetTransform()); }

// Both ends of the slide are fixed here. With a base x of 500 and a distance of 380 the badge
// stops at x 120, at the same height.
void UISlidingMoneyBadge::Awake() {
    if (RectTransform* rt = Rect()) m_basePos = rt->AnchoredPosition();
    m_targetPos = {m_basePos.x - SlideDistance(), m_basePos.y};
}

namespace {
// Moves x alone: y is read again at each step, so a change of height during the slide is kept.
Tween SlideX(RectTransform* rt, float x, float seconds) {
    return Tweens::To(
        rt, [rt] { return rt->AnchoredPosition().x; },
        [rt](float v) { rt->SetAnchoredPosition({v, rt->AnchoredPosition().y}); }, x, seconds);
}
}  // namespace

// From Out the badge slides in from its base and Arrived follows after 0.25 s. While it is In,
// even on its way back, the running tweens are stopped, it jumps to the target and the wait starts
// afresh, so repeated calls prolong the stay instead of sliding in again.
void UISlidingMoneyBadge::Appear(float time, std::function<void()> onAppear) {
    RectTransform* rt = Rect();
    if (!rt) return;
    if (m_state == eMoneyAnimatorState::Out) {
        m_state = eMoneyAnimatorState::In;
        rt->SetAnchoredPosition(m_basePos);
        Ref<UISlidingMoneyBadge> self(this);
        SlideX(rt, m_targetPos.x, 0.25f).SetEase(Ease::OutCubic).OnComplete([self, time, onAppear] {
            if (UISlidingMoneyBadge* me = self.Get()) me->Arrived(time, onAppear);
        });
        return;
    }
    Tweens::KillAll(rt, false);
    rt->SetAnchoredPosition(m_targetPos);
    // A pulse stopped halfway would otherwise leave the badge at a scale between 1 and 1.25.
    if (Pulses()) rt->SetLocalScale({1.0f, 1.0f});
    Arrived(time, std::move(onAppear));
}

// Runs at the target position. The pulse, the callback and the wait all start here, so `time`
// counts from the arrival and not from the end of the pulse.
void UISlidingMoneyBadge::Arrived(float time, std::function<void()> onAppear) {
    RectTransform* rt = Rect();
    if (!rt) return;
    if (Pulses()) {
        Ref<RectTransform> ref(rt);
        Tweens::Scale(rt, 1.25f, 0.25f).SetEase(Ease::OutBack).OnComplete([ref] {
            if (RectTransform* r = ref.Get()) Tweens::Scale(r, 1.0f, 0.25f);
        });
    }
    if (onAppear) onAppear();
    SlideBack(time);
}

// The wait is the delay of this tween. The state turns Out at its end, which lets the next Appear
// slide in from the base again.
void UISlidingMoneyBadge::SlideBack(float time) {
    RectTransform* rt = Rect();
    if (!rt) return;
    Ref<UISlidingMoneyBadge> self(this);
    SlideX(rt, m_basePos.x, 0.25f).SetEase(Ease::InCirc).SetDelay(time).OnComplete([self] {
        UISlidingMoneyBadge* me = self.Get();
        if (!me) return;
        if (RectTransform* r = me->Rect()) r->SetAnchoredPosition(me->m_basePos);
        me->m_state = eMoneyAnimatorState::Out;
    });
}

void UILevelMoneyAnimator::Fields(FieldReader& f) {
    f("txtMoney", txtMoney);
    f("imgBackground", imgBackground);
    f("icon", icon);
}

// Unlike the plain amount this subscribes on an inactive object too, and a second call changes
// nothing.
void UILevelMoneyAnimator::InitView() {
    tp::UserProgress* up = Progress();
    if (!up || m_subscribed) return;
    up->OnChangedLevelMoneyEvent.Add(this, &UILevelMoneyAnimator::OnChangedMoney);
    m_subscribed = true;
}

void UILevelMoneyAnimator::OnDestroy() {
    if (!m_subscribed) return;
    if (tp::UserProgress* up = Progress()) up->OnChangedLevelMoneyEvent.Remove(this, &UILevelMoneyAnimator::OnChangedMoney);
}

void UILevelMoneyAnimator::OnChangedMoney(int64_t money) {
    Log::Debug("On Changed Level Money: " + std::to_string(money));
    if (ui::Text* t = txtMoney.Get()) t->SetText(std::to_string(money));
}

void UIMoneyMulAnimator::Fields(FieldReader& f) { f("txtMoneyMul", txtMoneyMul); }

void UIMoneyMulAnimator::InitView() {
    tp::UserProgress* up = Progress();
    if (!up || m_subscribed) return;
    up->OnChangedMoneyMulEvent.Add(this, &UIMoneyMulAnimator::OnChangedMoneyMul);
    m_subscribed = true;
}

void UIMoneyMulAnimator::OnDestroy() {
    if (!m_subscribed) return;
    if (tp::UserProgress* up = Progress()) up->OnChangedMoneyMulEvent.Remove(this, &UIMoneyMulAnimator::OnChangedMoneyMul);
}

// A multiplier of 1 just writes "x1"; 3 writes "x3" and brings the badge in for 10 s.
void UIMoneyMulAnimator::OnChangedMoneyMul(int moneymul) {
    Log::Debug("On Changed Money Mul: " + std::to_string(moneymul));
    if (ui::Text* t = txtMoneyMul.Get()) t->SetText("x" + std::to_string(moneymul));
    if (moneymul > 1) Appear(10.0f, nullptr);
}

}  // namespace tp
