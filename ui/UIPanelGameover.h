#pragma once
/// The game-over panel, after a loss on a final level: a 6-second countdown offers to continue for
/// a rewarded ad or for coins; otherwise (countdown end, "no thanks") the level restarts after an
/// interstitial, or the home button leads back to the main menu.
#include <string>

#include "platform/Component.h"
#include "platform/Coroutine.h"

namespace tp {

class Animator;
class CanvasGroup;
class UIButtonClaimReward;
class UIButtonContinueForMoney;
class UIButtonMoneyForReward;
class UIMoneyAnimator;
class YouAreSmarterCounter;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UIPanelGameover : public Component {
public:
    static constexpr float TIME_MAX = 6.0f;

    Ref<ui::Button> btnHome;
    Ref<ui::Button> btnNoThanks;
    Ref<UIButtonContinueForMoney> btnContinueForMoney;
    Ref<UIButtonClaimReward> btnContinueForReward;
    Ref<UIMoneyAnimator> moneyAnimator;
    Ref<ui::Image> imgTimer;
    Ref<ui::Text> txtTimer;
    Ref<ui::Text> txtNoThanks;
    Ref<YouAreSmarterCounter> smartCounter;

    void Show();
    void Hide();
    void StopTimer() { m_isTiming = false; }
    void EnableTimer();
    /// The flappy state reset, back to the main menu with the level list over it, the panel hidden.
    void GoToHome();
    /// The panel hidden, the flappy state reset, the level restarted.
    void RestartLevel(bool noads);

    void OnClickHome();
    void OnClickNoThanks();
    void OnClickContinueForMoney();
    void OnClickContinueForReward();

    bool IsTiming() const { return m_isTiming; }
    float TimeLeft() const { return m_timeCurrent; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateTextNoThanks();
    void ShowNoThanks();
    void StopTimerAndRestartLevel();
    void RestartStage();
    void StartCountdown();
    std::string Placement(bool continueOrNoThanks) const;
    void Interstitial(const std::string& placement, void (UIPanelGameover::*then)());
    void RestartWithoutAds() { RestartLevel(true); }
    void OnStartReward();
    void OnCompleteReward(bool result);
    Task TapticTimer();

    Ref<UIButtonMoneyForReward> m_moneyForReward;
    float m_timeCurrent = 0.0f;
    float m_timeCurrentMAX = TIME_MAX;
    bool m_isTiming = false;
    Ref<CanvasGroup> m_groupNoThanks;
    Ref<Animator> m_anim;
};

}  // namespace tp
