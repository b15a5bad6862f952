#pragma once
/// The in-level counter's amount display: writes large amounts with "K" and "M" and pulses the
/// coin (and, while highlighted, the text) as the amount changes. Its `MoneyToString` is the one
/// amount formatter of the interface.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "ui/UIViews.h"

namespace tp {

class CanvasGroup;
namespace ui {
class Image;
class Text;
}  // namespace ui

class UIMoneyAnimator2 : public Component, public IUpdatableView {
public:
    Ref<ui::Text> txtMoney;
    Ref<ui::Image> iconMoney;
    Ref<CanvasGroup> canvasGroup;
    /// Least seconds between two pulses; 0 or less: no pulse.
    float BlinkTimeout = 1.0f;

    /// Below 9999 the plain number; else thousands ("9.99K") or millions ("1.234M").
    static std::string MoneyToString(int64_t value);

    /// Follows the player's coins and fades in over 0.5 s.
    void Show();
    /// Stops following; alpha 0 at once.
    void Hide();
    void OnChangedMoney(int64_t money);
    /// On: the text grows to 1.3 and pulses every 0.3 s at most. Off: back to 1 over 1 s, no more pulses.
    void SetHighlight(bool enable);
    void SlowDown() { BlinkTimeout = 0.0f; }
    /// One punch of the text, then the callback.
    void AnimateMoneyFly(std::function<void()> callback);
    void InitView() override {}
    void UpdateComponents() override;

    bool IsHighlighted() const { return m_blinkText; }
    double LastBlinkTime() const { return m_lastBlinkTime; }

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    double m_lastBlinkTime = 0.0;
    bool m_blinkText = false;
    bool m_subscribed = false;
};

}  // namespace tp
