#pragma once
/// The leaderboard panel with the boost: every visit turns the level's coins into leaderboard score
/// (the coins fly to the player's row and the table rolls), then a thermometer offers a multiplied
/// bonus for a rewarded ad, which flies and rolls a second time. While it animates the player can
/// tap the field to speed the game up, up to four times. Its steps follow the ends of its animator's
/// states ("Show", "ShowButtons", "StopThermo", "LoseBonus", "Final", "Hide").
#include <cstdint>
#include <string>

#include "platform/tween/Tween.h"
#include "ui/leaderboard/UIPanelLeaderboard.h"

namespace tp {

class GameManager;
class UIButtonLeaderboardClaimReward;
class UIButtonNoAds;
class UIDebugFactorButtons;
class UIMoneyAnimator2;
class UIMoneyFlyAnimation;
class UITermometer;
namespace ui {
class Button;
class Text;
}  // namespace ui

class UIPanelLeaderboardOld : public UIPanelLeaderboard {
public:
    enum class Mode { Base = 0, BaseInter = 1, Bonus = 2, BonusReward = 3, Full = 4 };
    static constexpr int cScoreLinesCount = 150;
    static constexpr int cBonusLinesCount = 150;

    Ref<ui::Text> txtLevel;
    Ref<UIButtonLeaderboardClaimReward> btnReward;
    Ref<ui::Button> btnLose;
    Ref<UITermometer> termometer;
    Ref<ui::Button> btnContinue;
    Ref<ui::Button> clickTarget;
    Ref<UIButtonNoAds> btnNoAds;
    Ref<UIMoneyAnimator2> money;
    Ref<UIMoneyAnimator2> moneyBonus;
    Ref<ui::Button> btnHome;
    Ref<UIMoneyFlyAnimation> mFlyAnim;
    Ref<ui::Text> bonusTip;
    Ref<GameObject> attentionIcon;
    Ref<UIDebugFactorButtons> factorButtons;
    Ref<ui::Text> txtScoreBestValue;
    Ref<ui::Text> txtScoreValue;

    int64_t totalScore = 0;
    Mode mode = Mode::Base;
    int m_currentLevel = 0;
    int64_t bonusBaseValue = 0;
    int64_t bonusValue = 0;
    float userTimeScale = 1.0f;

    void Show() override;
    void Hide() override;
    void Close() override;
    void OnShowComplete() override;

    void EnableBoost(bool enable);
    void OnClickField();
    void OnShowButtonsComplete();
    void OnClickReward();
    void OnStopThermoComplete();
    void OnRewardSuccessWatched();
    void OnRewardFail();
    void OnApplyScoreComplete();
    void OnApplyBonusComplete();
    void OnFinalComplete();
    void OnClickLoseBonus();
    void OnLoseBonusComplete();
    void OnClickContinue();
    void OnClickHome();
    void OnClickNoAds();
    void OnFactorModeSelected(int factorMode);
    void ClickOnDebugCompleteAll(int number);
    /// The same, with the number as the scene data's buttons give it.
    void ClickOnDebugCompleteAll(const std::string& number);
    void UpdateNoAdsStatus();
    void OnClickLose();
    void OnStopThermo();
    void OnInterSuccessWatched() { Close(); }
    void PlayBlinkContinue();
    void SetTopScore();
    void SetCurrentScore();
    Task WaitAndContinue();
    bool BoostEnabled() const;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetupClaim();
    void SetupThermometer();
    void Blink(ui::Button* b, float punch, float duration);
    void StopBlink();
    void RequestReward();
    void OnRewardAvailable();
    void OnThermoValueChanged();
    void OnFactorModeApplied();
    Ref<GameManager> m_gm;
    Sequence seqContinue;
    bool m_listeningThermo = false;
    bool m_listeningAds = false;
    bool m_x5Pending = false;
    CoroutineHandle m_autoContinue;
};

}  // namespace tp
