#pragma once
/// The level-complete panel: celebrates a won level with the fish, the level map and the coins, and
/// offers next, restart and home; a medium-rectangle ad takes the lower part when one is ready.
#include <string>

#include "platform/Component.h"
#include "platform/Coroutine.h"

namespace tp {

class Animator;
class GameManager;
class LevelMapCounter;
class RectTransform;
class SkeletonAnimation;
class UIButtonNoAds;
class UIMoneyAnimator;
class YouAreSmarterCounter;
namespace ui {
class Button;
class Text;
}  // namespace ui

class UIPanelCompleteLevel : public Component {
public:
    Ref<ui::Button> btnNext;
    Ref<ui::Button> btnRestart;
    Ref<ui::Button> btnHome;
    Ref<UIMoneyAnimator> moneyAnimator;
    Ref<ui::Text> txtMoneyForLevel;
    Ref<ui::Text> txtMoneyGlobal;
    Ref<YouAreSmarterCounter> smartCounter;
    Ref<GameObject> container;
    Ref<SkeletonAnimation> skeleton;
    Ref<LevelMapCounter> levelMap;
    Ref<UIButtonNoAds> btnNoAds;
    /// The content area that gives way to the medium-rectangle ad.
    Ref<RectTransform> AdFitter;

    void Show();
    void Hide();
    void UpdateNoAdsButton();
    void StopFireworks();
    void OnClickNext();
    void OnClickRestart();
    void OnClickHome();

    int CurrentLevel() const { return m_currentLevel; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowFireworks();
    Task WaitAndShowFireworks();
    void OnFishClipComplete(const std::string& clip);
    GameManager* Gm();
    Ref<Animator> m_anim;
    Ref<GameManager> m_gm;
    int m_currentLevel = 0;
    bool m_listeningFish = false;
};

}  // namespace tp
