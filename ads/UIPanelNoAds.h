#pragma once
/// The no-ads quests: five quests (win levels in a row, reach a level, play for a while, watch ads,
/// take the fivefold leaderboard reward) whose completion switches the between-level interstitials
/// off. The quest panel computes every quest's progress from the stored counters and owns the stored
/// no-ads state "questsCompletedAll" (0 quests remain, 1 all complete, 2 completion shown).
#include <string>
#include <vector>

#include "platform/Component.h"
#include "ui/UIViews.h"

namespace tp {

class GameManager;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UIPanelNoAds : public Component {
public:
    struct Quest {
        int questNumber = 0;
        Ref<ui::Image> progressBar;
        Ref<ui::Text> progressText;
        Ref<GameObject> progressObject;
        Ref<GameObject> completeIcon;
        Ref<GameObject> myParticles;
        Ref<ui::Text> captiontext;
        float targetValue = 1.0f;
        float currentValue = 0.0f;
        void Fields(FieldReader& f);
    };

    Ref<GameObject> container;
    Ref<GameObject> questsPanel;
    Ref<GameObject> txtAllCompleted;
    Ref<GameObject> downPanelForHideAfterComplete;
    std::vector<Quest> allQuests;
    /// Real seconds since start-up when play time was last added to the stored total.
    double timeFromLastSync = 0.0;

    /// The stored no-ads state.
    static int CompletedState();

    void Show();
    void Hide();
    void UpdateAllQuests();
    bool IsNewQuestsCompleted();
    void UpdateTime();
    void SetAllQuestsCompleted();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool) override { UpdateTime(); }

private:
    void SetCaptions();
    Ref<GameManager> m_gm;
};

/// Opens the quest panel; hidden for good once the completion has been shown.
class UIButtonNoAds : public Component, public IActivatableView {
public:
    Ref<ui::Button> btnMain;
    Ref<GameObject> attentionIcon;

    bool ActiveView() const override { return m_activeView; }
    void ActivateView() override;
    void DeactivateView() override;

    void UpdateButton();
    void UpdateAttentionStatus();
    void OnClickButton();
    void Hide();

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;

private:
    void FindButton();
    bool m_activeView = false;
    bool wasActive = true;
    bool m_hooked = false;
};

/// Lights while a quest was completed since the quest panel was last opened.
class UIAdsAttention : public Component {
public:
    Ref<GameObject> myImage;
    void UpdateMe();
    void Fields(FieldReader& f) override;
    void OnEnable() override { UpdateMe(); }
};

/// An idle wiggle for the no-ads button.
class UIButtonNoAdsAnimator : public Component {
public:
    void Start() override;
    void Update() override;

private:
    float m_gap = 3.0f;
    double m_nextTime = 0.0;
    bool m_isAnimating = false;
    Ref<Transform> m_rectTransform;
};

}  // namespace tp
