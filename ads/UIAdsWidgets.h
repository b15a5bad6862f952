#pragma once
/// The ad widgets the interface holds: the no-ads quest panel, the ad preloader, the simulated-ads
/// overlay, the skip (hint) and no-ads buttons, the reward bubble and the medium-rectangle slot.
/// This form keeps the calls the interface makes on them; their own work (quests, rewarded skips,
/// the bubble's offers, the ad slot's sizing) comes with the ads.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "ui/UIViews.h"

namespace tp {

/// The no-ads quests. Shown and hidden by its animator.
class UIPanelNoAds : public Component {
public:
    void Show();
    void Hide();
};

/// Covers the screen while an ad is being prepared. This form reports at once that no ad shows.
class UIAdsLoadingProgress : public Component {
public:
    void Show(const std::string& adstype, std::function<void()> callbackShowAds, std::function<void()> callbackFailedAds);
    void Hide();
};

/// The overlay of simulated ads in test builds.
class AdsSimulator : public Component {};

/// A view switched by the game-interface toggle: hidden with the interface, shown again after.
class UIAdsToggledView : public Component, public IActivatableView {
public:
    bool ActiveView() const override { return m_activeView; }
    void ActivateView() override;
    void DeactivateView() override;

protected:
    bool m_activeView = true;
    bool m_wasActive = true;
};

/// The in-level skip (hint) button.
class UIButtonHint : public UIAdsToggledView {
public:
    void Show();
    void Hide();
};

/// The no-ads button of the menus and panels.
class UIButtonNoAds : public UIAdsToggledView {
public:
    void UpdateButton() {}
};

/// The floating reward bubble of the in-level panel.
class UIAdsBubble : public Component {
public:
    void Init() {}
};

/// The medium-rectangle ad slot: raises `OnPauseEvent` while an ad covers the game (true) and
/// after (false); `UpdateSize` fits the slot to the ad.
class UIMrecHolder : public Component {
public:
    Event<bool> OnPauseEvent;
    void UpdateSize() {}
};

}  // namespace tp
