#pragma once
/// The ad widgets the interface holds: the ad preloader, the medium-rectangle slot, and (in their own
/// headers) the no-ads quests, the ad simulator overlay, the skip button and the reward bubble.
#include <functional>
#include <string>

#include "ads/AdsSimulator.h"
#include "ads/UIAdsBubble.h"
#include "ads/UIButtonHint.h"
#include "ads/UIPanelNoAds.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class Animator;
namespace ui {
class LayoutElement;
}
class RectTransform;
class SkeletonAnimation;
namespace ui {
class Button;
}

/// A short overlay with a fish that waits, for at most 3 s, until an ad of the requested kind may
/// be shown, then calls the caller's "show" or "failed" callback.
class UIAdsLoadingProgress : public Component {
public:
    Ref<SkeletonAnimation> fish;
    static constexpr double kMaxWait = 3.0;

    void Show(const std::string& adstype, std::function<void()> callbackShowAds, std::function<void()> callbackFailedAds);
    void Hide();

    void Fields(FieldReader& f) override;
    void Awake() override;

private:
    Task Wait(std::string adstype, std::function<void()> show, std::function<void()> failed);
    Task BeginFish();
    void OnFishComplete(const std::string& clip);
    Ref<Animator> m_anim;
    bool m_fishListening = false;
};

/// A slot in a panel's layout that reserves the room of a medium rectangle or a banner, and shows a
/// backdrop and a side button while the ad is visible. `OnPauseEvent` asks the panel to pause its
/// timers while an ad covers the game (true) and to resume them (false).
class UIMrecHolder : public Component {
public:
    enum class BannerType { MRec = 0, Banner = 1 };

    Ref<ui::Button> btnNoAds;
    Ref<GameObject> back;
    Ref<RectTransform> root;
    BannerType bannerType = BannerType::MRec;
    bool expandWidth = true;
    Vec2 mrecSize{300, 250};
    Vec2 bannerPhoneSize{320, 50};
    Vec2 bannerTabletSize{728, 90};
    Vec2 localSize{};
    Vec2 realSize{};
    Ref<ui::LayoutElement> layoutElement;
    /// -1 not decided yet, -2 ads cannot show (for good), 0 ad not visible, 1 ad visible.
    int active = -1;
    Event<bool> OnPauseEvent;

    void UpdateSize();
    bool CanShowAds() const;
    bool IsAdsVisible() const;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowExtras(bool on);
};

}  // namespace tp
