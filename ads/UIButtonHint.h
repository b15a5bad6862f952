#pragma once
/// Two small widgets of rewarded ads: the in-level skip-level button (from level 5 on, while a
/// rewarded ad is ready, it slides in; watching the ad completes the level at once) and the
/// attraction that keeps a rewarded-ad button wiggling while an ad is ready.
#include "platform/Component.h"
#include "ui/UIViews.h"

namespace tp {

class Animator;
class Transform;
namespace ui {
class Button;
}

class UIButtonHint : public Component, public IActivatableView {
public:
    Ref<Transform> root;
    Ref<Animator> animator;
    Ref<ui::Button> btnMain;
    /// Shared by all skip buttons: while set (a skip bubble is offered) the button does not show.
    static inline bool HideByLogic = false;

    bool ActiveView() const override { return m_activeView; }
    void ActivateView() override;
    void DeactivateView() override;

    void Show();
    void Hide();
    void OnClickButton();
    /// The end of the show clip: the button responds.
    void OnShowComplete();
    void UpdateState();
    void HideButton();
    void OnRewardAvailable();
    void ShowRewardVideo();
    void OnRewardCompleteSuccess();
    void OnRewardCompleteFailed();
    void CompleteLevel();
    bool IsShown() const { return m_shown; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void FindButton();
    void Subscribe(bool on);
    bool m_shown = false;
    Vec2 startPosition;
    bool m_activeView = true;
    bool wasActive = true;
    bool m_subscribed = false;
};

class UIButtonAdsAttraction : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnRewardAvailable();
    void OnRewardWatched(bool);
    float m_gap = 0.2f;
    double m_nextTime = 0.0;
    bool m_isAnimating = false;
    Ref<Transform> m_rectTransform;
    bool m_available = false;
    bool m_subscribed = false;
};

}  // namespace tp
