#pragma once
/// The leaderboard panel with the multiplier: the coins gathered since the last conversion are
/// offered multiplied by a swinging thermometer for a rewarded ad; on a chapter's last level (from
/// the configured level on) they fly to the player's row, the table rolls up and the coins become
/// leaderboard score. Its animator's states ("Step1", "LoseBonus", "HideHome", "ShowLeader") carry
/// the visual steps and call `ActivateThermo` and `FinalStep2` at their ends.
#include <cstdint>
#include <functional>

#include "ui/leaderboard/UIPanelLeaderboard.h"

namespace tp {

class RectTransform;
class UIButtonLeaderboardClaimReward;
class UIButtonNoAds;
class UIMoneyAnimator2;
class UIMoneyFlyAnimation;
class UITermometer;
namespace ui {
class Button;
class Text;
}  // namespace ui

class UIPanelLeaderboardNew : public UIPanelLeaderboard {
public:
    static constexpr const char* kRewardCountKey = "user_leader_reward_count";
    static constexpr const char* kX5RewardKey = "questX5Reward";

    Ref<ui::Button> btnHome;
    Ref<UIButtonLeaderboardClaimReward> btnReward;
    Ref<UIButtonNoAds> btnNoAds;
    Ref<ui::Button> btnLoseBonus;
    Ref<ui::Button> btnSkip;
    Ref<GameObject> groupThermo;
    Ref<GameObject> groupLeader;
    Ref<ui::Text> moneyText;
    Ref<ui::Text> leaderMoney;
    Ref<UITermometer> thermometer;
    Ref<UIMoneyAnimator2> scores;
    Ref<GameObject> chest;
    Ref<UIMoneyFlyAnimation> mFlyAnim;
    Ref<RectTransform> scoreFrom;
    Ref<RectTransform> scoreTo;

    int64_t totalScore = 0;
    int64_t levelScore = 0;
    int64_t bonusScore = 0;
    int64_t earnedScore = 0;
    bool showLeader = false;

    void Show() override;
    void Hide() override;
    void TryChangeFocus(bool focused) override;

    void ActivateThermo();
    void FinalStep2();
    void MoneyStartAnim();
    void OnClickHome();
    void OnClickReward();
    void OnClickLoseBonus();
    void OnClickSkip();
    int64_t GetBonusScore() const;
    void RollComplete(int64_t bonusScore);
    void WaitAndDo(float delay, std::function<void()> callback);

    /// The reward's outcome (the rewarded ad's callbacks).
    void OnRewardSuccessWatched();
    void OnRewardFail();
    bool IsShown() const;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Update() override {}
    void OnDestroy() override;

private:
    void SetupRewardButton();
    void SetupThermometer();
    void RecomputeBonus();
    void OnThermoValueChanged() { RecomputeBonus(); }
    void OnRewardAvailable();
    void FinalStep();
    void LeaderStep();
    void ShowAmount(int64_t value);
    void MoveAmount(RectTransform* to, float scale);
    void StopAnimator();
    Task WaitAndDoTask(float delay, std::function<void()> callback);

    bool m_listeningThermo = false;
    bool m_listeningAds = false;
    bool m_x5Pending = false;
};

}  // namespace tp
