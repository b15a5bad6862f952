#pragma once
/// Coin amounts outside the in-level counter: the plain amount of the level-complete, game-over
/// and main-menu panels (with a flash for a lack of coins), and two badges that slide in from the
/// right and back when the level's coins or the coin multiplier change.
#include <cstdint>
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/UIViews.h"

namespace tp {

class RectTransform;
namespace ui {
class Image;
class Text;
}  // namespace ui

enum class eMoneyAnimatorState { Out = 0, In = 1 };

class UIMoneyAnimator : public Component, public IUpdatableView {
public:
    Ref<ui::Text> txtMoney;
    Ref<ui::Image> imgBackground;
    Ref<ui::Image> icon;
    ui::Image* Icon() const { return icon.Get(); }

    /// Follows the player's coins (only when its object is active).
    void InitView() override;
    void UpdateComponents() override;
    void OnChangedMoney(int64_t money);
    /// The background flashes pink and back (0.1 s each way).
    void DontHaveMoney();

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    bool m_subscribed = false;
};

/// Base of the two sliding badges: `Appear` slides the badge in, waits, and slides it back.
class UISlidingMoneyBadge : public Component, public IUpdatableView {
public:
    eMoneyAnimatorState State() const { return m_state; }
    void Appear(float time, std::function<void()> onAppear);
    void UpdateComponents() override {}
    void Awake() override;

protected:
    /// Units left of the base position that the badge slides to.
    virtual float SlideDistance() const = 0;
    /// The multiplier badge pulses its scale once it is in.
    virtual bool Pulses() const { return false; }

private:
    void Arrived(float time, std::function<void()> onAppear);
    void SlideBack(float time);
    RectTransform* Rect() const;
    Vec2 m_basePos{};
    Vec2 m_targetPos{};
    eMoneyAnimatorState m_state = eMoneyAnimatorState::Out;
};

class UILevelMoneyAnimator : public UISlidingMoneyBadge {
public:
    Ref<ui::Text> txtMoney;
    Ref<ui::Image> imgBackground;
    Ref<ui::Image> icon;
    ui::Image* Icon() const { return icon.Get(); }

    void InitView() override;
    void OnChangedMoney(int64_t money);
    void Fields(FieldReader& f) override;
    void OnDestroy() override;

protected:
    float SlideDistance() const override { return 380.0f; }

private:
    bool m_subscribed = false;
};

class UIMoneyMulAnimator : public UISlidingMoneyBadge {
public:
    Ref<ui::Text> txtMoneyMul;

    void InitView() override;
    void OnChangedMoneyMul(int moneymul);
    void Fields(FieldReader& f) override;
    void OnDestroy() override;

protected:
    float SlideDistance() const override { return 280.0f; }
    bool Pulses() const override { return true; }

private:
    bool m_subscribed = false;
};

}  // namespace tp
