#pragma once
/// The in-level coin counter. While a level runs the player's coins grow by themselves in small
/// ticks, at a pace that rises with the level number; level logic raises the pace for a while
/// (`SetCounterSpeed`) whenever something good happens, and it then slides back to its base.
/// `RoundMoney` rounds the coins up at the end of a won level. A bonus factor multiplies the pace
/// up to a given level and shows an "x2" badge.
#include "platform/Component.h"
#include "platform/Coroutine.h"

namespace tp {

class UIMoneyAnimator2;
class UIMoneyFlyAnimation;
namespace ui {
class Text;
}

class UIPanelMoneyCounter : public Component {
public:
    Ref<GameObject> container;
    Ref<UIMoneyAnimator2> moneyAnimator;
    /// Shown while a bonus holds (may be absent).
    Ref<GameObject> x2Sign;
    /// The "x2" text that flies up when a bonus starts.
    Ref<ui::Text> x2Label;
    /// The counter's coin flight; reward widgets reach it through the counter.
    Ref<UIMoneyFlyAnimation> flyAnimation;

    /// Seconds between two ticks: 0.1 at base pace, 0.05 at a fast pace.
    float counterRefreshRate = 0.1f;
    /// Share of the pace above 10 that survives each tick while sliding back (clamped to 0..1).
    float ScoreDeceleration = 0.8f;
    /// Coins per second at level 0 without bonus.
    float CounterSpeed = 0.0f;
    /// Seconds left at the fast pace; negative: no limit.
    float CounterMaxTime = 0.0f;
    /// The pace is sliding back towards 10.
    bool decelerate = false;
    float BonusFactor = 1.0f;
    /// Last level number for which the bonus holds.
    int BonusUntilLevel = -1;

    void Fields(FieldReader& f) override;
    void Update() override;

    /// Shows the counter (from level 1 on) and starts counting (from level 0 on); nothing at all
    /// when the settings switch money counting off.
    void Show();
    void StartMoneyCounter();
    void Hide();
    void StopMoneyCounter() { m_started = false; }
    void Pause(bool pause) { m_started = !pause; }
    /// At the end of this frame: pace 10, no fast time, ticks of 0.1 s, no highlight.
    void ResetCounterSpeed();
    /// A new pace `maxValue` for `maxTime` seconds (negative: until the next call). A longer fast
    /// time already running stays when the new pace is fast.
    void SetCounterSpeed(float maxValue, float maxTime);
    void SetCounterBonus(float factor, int untilLevel);
    bool HasBonus() const;
    /// Rounds the player's coins up to the step of the current level (10 .. 1000).
    void RoundMoney();

    bool IsCounting() const { return m_started; }
    /// Coins carried over while one tick yields less than one coin.
    float CarriedMoney() const { return m_currentMoney; }

private:
    void Tick();
    Task ResetSpeedAtEndOfFrame();
    bool m_started = false;
    float m_currentTime = 0.0f;
    float m_currentMoney = 0.0f;
    CoroutineHandle m_reset;
};

}  // namespace tp
