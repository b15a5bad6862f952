/*
 * Displays the player's coins in shortened form and draws attention to changes with scale punches.
 * Show subscribes to the coin event and fades the group in; Hide and OnDestroy unsubscribe. Each
 * change rewrites the text, while BlinkTimeout and m_lastBlinkTime decide whether it also pulses.
 * SetHighlight works through that same pair, so it governs the coin's pulse as well as the text's.
 */
#include "ui/UIMoneyAnimator2.h"

#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIMoneyAnimator2);

namespace {
tp::UserProgress* Progress() {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->UserProgress() : nullptr;
}
}  // namespace

// Digits are cut off, not rounded: 9999 gives "9.99K" and 1234567 gives "1.234M". Thousands end at
// 999998, so 999999 becomes "0.999M". Negative amounts take the plain branch.
std::string UIMoneyAnimator2::MoneyToString(int64_t value) {
    if (value < 9999) return std::to_string(value);
    const bool thousands = value <= 999998;
    const int64_t divisor = thousands ? 1000 : 1000000;
    const char* unit = thousands ? "K" : "M";
    int64_t q = value / divisor;
    int64_t r = value - q * divisor;
    int digits = 2;
    // Millions lose decimals as they grow: 12.345M, 123.45M, 1234.5M, and no decimals from five
    // whole digits on.
    if (!thousands) {
        size_t n = std::to_string(q).size();
        digits = n <= 2 ? 3 : n == 3 ? 2 : n == 4 ? 1 : 0;
    }
    if (digits == 0) return std::to_string(q) + unit;
    int64_t step = divisor;
    for (int i = 0; i < digits; ++i) step /= 10;
    std::string f = std::to_string(r / step);
    // Restores leading zeros of the fraction: 10050 leaves a remainder of 50, cut to "5", and has
    // to read "10.05K", not "10.5K".
    f.insert(0, static_cast<size_t>(digits) - std::min(f.size(), static_cast<size_t>(digits)), '0');
    return std::to_string(q) + "." + f + unit;
}

void UIMoneyAnimator2::Fields(FieldReader& f) {
    f("txtMoney", txtMoney);
    f("iconMoney", iconMoney);
    f("canvasGroup", canvasGroup);
    f("BlinkTimeout", BlinkTimeout);
}

// The flag is cleared even when the manager is already gone, so a later call does nothing.
void UIMoneyAnimator2::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (tp::UserProgress* up = Progress()) up->OnChangedMoneyEvent.Remove(this, &UIMoneyAnimator2::OnChangedMoney);
}

void UIMoneyAnimator2::Show() {
    Unsubscribe();
    if (tp::UserProgress* up = Progress()) {
        up->OnChangedMoneyEvent.Add(this, &UIMoneyAnimator2::OnChangedMoney);
        m_subscribed = true;
    }
    if (CanvasGroup* g = canvasGroup.Get()) {
        UIAnim::FadeGroup(g, 0.0f, 0.0f);
        Tweens::To(g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.5f);
    }
}

void UIMoneyAnimator2::Hide() {
    Unsubscribe();
    if (CanvasGroup* g = canvasGroup.Get()) {
        // A fade-in still running would raise the alpha again after it is set to 0.
        Tweens::KillAll(g);
        g->SetAlpha(0.0f);
    }
}

void UIMoneyAnimator2::OnDestroy() { Unsubscribe(); }

void UIMoneyAnimator2::UpdateComponents() {
    if (tp::UserProgress* up = Progress())
        if (ui::Text* t = txtMoney.Get()) t->SetText(MoneyToString(up->Money()));
}

void UIMoneyAnimator2::OnChangedMoney(int64_t money) {
    if (ui::Text* t = txtMoney.Get()) t->SetText(MoneyToString(money));
    double now = Time::GameTime();
    // The text is already up to date here; just the pulse is limited. With a timeout of 1, a pulse
    // at 10.0 s and changes at 10.8 s and 11.1 s, the second change pulses.
    if (BlinkTimeout <= 0.0f || now - m_lastBlinkTime <= BlinkTimeout) return;
    m_lastBlinkTime = now;
    if (ui::Image* icon = iconMoney.Get()) {
        Transform* it = icon->GetTransform();
        // Finishing the old punch and setting the rest scale keeps punches from adding up. The
        // text below rests at 1.3 because it pulses while highlighted.
        Tweens::CompleteAll(it);
        it->SetLocalScale({1.0f, 1.0f});
        Tweens::PunchScale(it, {0.2f, 0.2f}, 0.3f, 10, 1.0f);
    }
    if (m_blinkText)
        if (ui::Text* t = txtMoney.Get()) {
            Transform* tt = t->GetTransform();
            Tweens::CompleteAll(tt);
            tt->SetLocalScale({1.3f, 1.3f});
            Tweens::PunchScale(tt, {0.3f, 0.3f}, 0.3f, 10, 1.0f);
        }
}

void UIMoneyAnimator2::SetHighlight(bool enable) {
    ui::Text* t = txtMoney.Get();
    if (enable) {
        if (m_blinkText) return;
        // Forgets the last pulse, so that it does not hold back the first one of the highlight.
        m_lastBlinkTime = 0.0;
        if (t) {
            Tweens::CompleteAll(t->GetTransform());
            Tweens::Scale(t->GetTransform(), 1.3f, 0.01f);
        }
        BlinkTimeout = 0.3f;
        m_blinkText = true;
        return;
    }
    if (t) {
        Tweens::CompleteAll(t->GetTransform());
        Tweens::Scale(t->GetTransform(), 1.0f, 1.0f);
    }
    // The negative timeout stops the coin's pulse too, until BlinkTimeout is set again or the
    // highlight returns.
    BlinkTimeout = -1.0f;
    m_blinkText = false;
}

// Without a text the sequence holds the callback alone, so the caller is still told.
void UIMoneyAnimator2::AnimateMoneyFly(std::function<void()> callback) {
    Sequence s = Tweens::NewSequence();
    if (ui::Text* t = txtMoney.Get()) s.Append(Tweens::PunchScale(t->GetTransform(), {0.3f, 0.3f}, 0.3f, 10, 1.0f));
    s.AppendCallback([callback = std::move(callback)] {
        if (callback) callback();
    });
    s.SetTarget(this);
}

}  // namespace tp
