/*
 * Pays coins into the user progress over time while a level runs. Update gathers frame time and
 * calls Tick once per refresh interval; Tick turns the speed, the level and the bonus factor into
 * coins. The resting speed is 10: SetCounterSpeed changes it for a while, and Tick then eases a
 * faster one back down. The bonus is kept apart from the speed and is dropped at the first start
 * past its last level.
 */
#include "ui/UIPanelMoneyCounter.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "ui/UIAnim.h"
#include "ui/UIMoneyAnimator2.h"
#include "ui/UIMoneyFlyAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelMoneyCounter);

namespace {
tp::UserProgress* Progress() {
    GameManager* gm = GameManager::Instance();
    return gm ? &gm->UserProgress() : nullptr;
}
int CurrentLevel() {
    tp::UserProgress* up = Progress();
    return up ? up->LevelCurrent() : 0;
}
// Without a GameManager the coins are dropped.
void AddMoney(int64_t coins) {
    if (tp::UserProgress* up = Progress()) up->SetMoney(up->Money() + coins);
}
}  // namespace

void UIPanelMoneyCounter::Fields(FieldReader& f) {
    f("container", container);
    f("moneyAnimator", moneyAnimator);
    f("x2Sign", x2Sign);
    f("x2Label", x2Label);
    f("flyAnimation", flyAnimation);
    f("counterRefreshRate", counterRefreshRate);
    f("ScoreDeceleration", ScoreDeceleration);
}

void UIPanelMoneyCounter::Show() {
    GameSettings* gs = GameSettings::Instance();
    if (!gs || !gs->MoneyCounting) return;
    if (CurrentLevel() > 0) {
        UIAnim::SetActive(container.Get(), true);
        if (UIMoneyAnimator2* a = moneyAnimator.Get()) a->Show();
    }
    // At level 0 coins are counted with the counter unseen.
    StartMoneyCounter();
}

void UIPanelMoneyCounter::StartMoneyCounter() {
    m_started = true;
    // The bonus includes its last level: with BonusUntilLevel 5 it still holds at level 5 and
    // falls back to factor 1 when the counter starts at level 6.
    if (BonusUntilLevel < CurrentLevel()) {
        BonusFactor = 1.0f;
        UIAnim::SetActive(x2Sign.Get(), false);
    } else {
        UIAnim::SetActive(x2Sign.Get(), true);
    }
    ResetCounterSpeed();
}

void UIPanelMoneyCounter::Hide() {
    m_started = false;
    if (UIMoneyAnimator2* a = moneyAnimator.Get()) a->Hide();
    UIAnim::SetActive(container.Get(), false);
}

void UIPanelMoneyCounter::ResetCounterSpeed() {
    if (!GetGameObject()->ActiveInHierarchy()) {
        // No frame to wait for on an inactive object: the reset applies now.
        CounterSpeed = 10.0f;
        CounterMaxTime = 0.0f;
        counterRefreshRate = 0.1f;
        if (UIMoneyAnimator2* a = moneyAnimator.Get()) a->SetHighlight(false);
        return;
    }
    // Because the reset waits for the end of the frame, it also overrides a SetCounterSpeed made
    // later in the same frame.
    m_reset = StartCoroutine(ResetSpeedAtEndOfFrame());
}

Task UIPanelMoneyCounter::ResetSpeedAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    CounterSpeed = 10.0f;
    CounterMaxTime = 0.0f;
    counterRefreshRate = 0.1f;
    if (UIMoneyAnimator2* a = moneyAnimator.Get()) a->SetHighlight(false);
}

void UIPanelMoneyCounter::SetCounterSpeed(float maxValue, float maxTime) {
    CounterSpeed = maxValue;
    // A fast pace keeps a longer fast time already running; a hold without limit (negative)
    // always takes effect, since no time left is longer than it.
    bool keepLonger = maxValue > 20.0f && maxTime >= 0.0f && CounterMaxTime >= 0.0f && CounterMaxTime > maxTime;
    // Only the time is kept, never the old speed: with 3 seconds left, a call with speed 40 and
    // time 1 runs at 40 for those 3 seconds.
    if (!keepLonger) CounterMaxTime = maxTime;
    decelerate = false;
    if (UIMoneyAnimator2* a = moneyAnimator.Get()) a->SetHighlight(maxValue > 20.0f);
    counterRefreshRate = maxValue > 20.0f ? 0.05f : 0.1f;
}

void UIPanelMoneyCounter::Update() {
    if (!m_started) return;
    float dt = Time::DeltaTime();
    m_currentTime += dt;
    // A negative time means no limit. Running out normally leaves the time just below 0, so this
    // block is skipped from then on and the end is handled once.
    if (CounterMaxTime >= 0.0f) {
        CounterMaxTime -= dt;
        if (CounterMaxTime <= 0.0f) {
            decelerate = CounterSpeed > 10.0f;
            if (UIMoneyAnimator2* a = moneyAnimator.Get()) a->SetHighlight(false);
        }
    }
    if (m_currentTime >= counterRefreshRate) {
        // Time beyond the interval is not carried over, so a long frame still pays one tick.
        m_currentTime = 0.0f;
        Tick();
    }
}

void UIPanelMoneyCounter::Tick() {
    if (decelerate) {
        float d = std::clamp(ScoreDeceleration, 0.0f, 1.0f);
        // Shrinks the distance to 10 by the factor on each tick: with 0.5, a speed of 30 becomes
        // 20, 15, 12.5, 11.25 and 10.625, where it stops for being within 1 of the goal. A factor
        // of 1 would never slow down.
        CounterSpeed = 10.0f + (CounterSpeed - 10.0f) * d;
        if (std::fabs(10.0f - CounterSpeed) < 1.0f) decelerate = false;
    }
    int level = CurrentLevel();
    int levelSteps = 3 * level;
    // Each level adds 30 percent of the speed. At level 2 with speed 10, factor 1 and interval 0.1
    // this gives 0.1 * (10 + 1 * 6) = 1.6, paid as 2 coins.
    float gain = counterRefreshRate * (BonusFactor * (CounterSpeed + (CounterSpeed / 10.0f) * static_cast<float>(levelSteps)));
    if (gain >= 1.0f) {
        AddMoney(static_cast<int64_t>(gain + 0.5f));
        return;
    }
    // Gains below one coin add up until they pass 1: three ticks of 0.4 reach 1.2, which pays 1
    // coin and drops the remaining 0.2.
    m_currentMoney += gain;
    if (m_currentMoney > 1.0f) {
        AddMoney(static_cast<int64_t>(m_currentMoney + 0.5f));
        m_currentMoney = 0.0f;
    }
}

bool UIPanelMoneyCounter::HasBonus() const { return BonusUntilLevel >= CurrentLevel(); }

void UIPanelMoneyCounter::SetCounterBonus(float factor, int untilLevel) {
    // Has to be read before the fields below are overwritten; it limits the label animation to a
    // bonus that newly begins.
    bool hadBonus = HasBonus();
    if (factor > 1.0f && !hadBonus) {
        UIAnim::SetActive(x2Sign.Get(), true);
        if (ui::Text* label = x2Label.Get()) {
            Transform* t = label->GetTransform();
            // An animation left from an earlier bonus would fight the new one over position, scale
            // and alpha. The fade belongs to the label and not its transform, so both are cleared.
            Tweens::KillAll(t);
            Tweens::KillAll(label);
            label->GetGameObject()->SetActive(true);
            t->SetLocalPosition({0.0f, 0.0f});
            t->SetLocalScale({1.0f, 1.0f});
            label->SetAlpha(1.0f);
            Ref<ui::Text> ref(label);
            Ref<GameObject> sign = x2Sign;
            Sequence s = Tweens::NewSequence();
            // The label rises and doubles in size for 1.5 seconds, then fades for another 1.5.
            s.Append(Tweens::LocalMoveY(t, 30.0f, 1.5f).SetEase(Ease::OutCubic));
            s.Join(Tweens::Scale(t, Vec2{2.0f, 2.0f}, 1.5f));
            s.Append(Tweens::To(label, [label] { return label->Alpha(); }, [label](float a) { label->SetAlpha(a); }, 0.0f, 1.5f)
                         .SetEase(Ease::OutCubic));
            s.AppendCallback([ref, sign] {
                if (ui::Text* l = ref.Get()) l->GetGameObject()->SetActive(false);
                UIAnim::SetActive(sign.Get(), true);
            });
            s.SetTarget(label);
        }
    } else if (factor > 1.0f) {
        UIAnim::SetActive(x2Sign.Get(), true);
    } else {
        UIAnim::SetActive(x2Sign.Get(), false);
    }
    BonusFactor = factor;
    BonusUntilLevel = untilLevel;
}

// Raises the coins to the next multiple of a step that grows with the level. At level 20 the step
// is 50, so 1230 becomes 1250, while 1250 stays. A negative amount leaves a remainder below 1 and
// is not changed.
void UIPanelMoneyCounter::RoundMoney() {
    tp::UserProgress* up = Progress();
    if (!up) return;
    int level = up->LevelCurrent();
    int64_t step = level > 60 ? 1000 : level >= 46 ? 500 : level >= 26 ? 100 : level >= 14 ? 50 : 10;
    int64_t money = up->Money();
    int64_t r = money % step;
    if (r >= 1) up->SetMoney(money + (step - r));
}

}  // namespace tp
