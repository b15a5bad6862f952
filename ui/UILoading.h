#pragma once
/// The screens that cover the game while a level loads: the animated loading panel (a bar with a
/// swimming fish that fills over a short time, waits for an interstitial when the loader mode asks
/// for it, and after several levels started without internet stops at 60 % and shows a retry
/// pop-up until the connection is back), the plain cover of builds without it, and an
/// animator-driven indicator.
#include <functional>

#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace tp {

class AdsManager;
class Animator;
namespace ui {
class Image;
}

class UIPanelLoadLevel : public Component {
public:
    static constexpr const char* LEVELS_WITHOUT_INTERNET = "levels_without_internet";
    static constexpr const char* LEVELS_WITH_INTERNET = "levels_with_internet";
    enum class AnimationState { Idle = 0, Playing = 1, Complete = 2 };

    Ref<GameObject> m_container;
    Ref<ui::Image> m_progress;
    Ref<GameObject> m_fish;
    Ref<GameObject> m_noInternetPopUp;
    Ref<ui::Image> m_btnImg;
    Color m_btnClickColor{0.8f, 0.8f, 0.8f, 1.0f};
    float TIME_TO_LOAD = 0.5f;

    /// Counts the level being started, with or without internet.
    void OnLoadLevel();
    /// Starts a fill; `callback` gets true when it completes, and `autoHide` hides the content then.
    void Show(std::function<void(bool)> callback, bool autoHide);
    /// The bar creeps to full over the start time-out (the start waits for ads).
    void ShowLooped();
    void Hide();
    bool IsAnimationComplete() const { return m_animationState == AnimationState::Complete; }
    /// The retry button of the no-internet pop-up (bound in the data).
    void OnClickTryConnect();

    AnimationState State() const { return m_animationState; }
    float TimeToLoad() const { return timeToLoad; }
    bool WaitsForAds() const { return waitAds; }
    int LevelsWithoutInternet() const { return m_levelsWithoutInternet; }

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowLoadLevel();
    void OnFillComplete(bool hadInternet);
    void ShowNoInternet();
    bool Internet() const;
    float timeToLoad = 0.5f;
    bool firstLoading = true;
    Ref<AdsManager> m_adManager;
    int m_levelsWithoutInternet = 0;
    std::function<void(bool)> m_callback;
    bool m_autoHide = false;
    bool m_needSendAnalytics = false;
    bool m_showlooped = false;
    double m_loopstart = 0.0;
    bool waitAds = false;
    AnimationState m_animationState = AnimationState::Idle;
    Tween m_fill;
};

/// An indicator driven by its animator's "show", "hide" and "idle" states.
class UILoadingProgress : public Component {
public:
    /// Plays "show"; `callback` runs once the state has played to its end.
    void Show(std::function<void()> callback);
    void Hide(bool immediate);

private:
    Animator* Anim();
    Task WaitOfEndAnimation(std::function<void()> callback, std::string state);
    Ref<Animator> m_anim;
};

/// A plain cover shown from start-up until the first level load (builds without the animated loader).
class UILoadingProgressSimple : public Component {
public:
    Ref<GameObject> container;
    void Show();
    void Hide();
    void Fields(FieldReader& f) override;
};

}  // namespace tp
