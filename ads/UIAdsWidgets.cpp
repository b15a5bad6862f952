#include "ads/UIAdsWidgets.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/AnimationEvents.h"
#include "ui/UIAnim.h"

namespace tp {

TP_REGISTER_COMPONENT(UIPanelNoAds);
TP_REGISTER_COMPONENT(UIAdsLoadingProgress);
TP_REGISTER_COMPONENT(AdsSimulator);
TP_REGISTER_COMPONENT(UIButtonHint);
TP_REGISTER_COMPONENT(UIButtonNoAds);
TP_REGISTER_COMPONENT(UIAdsBubble);
TP_REGISTER_COMPONENT(UIMrecHolder);
TP_ANIMATION_EVENT(UIPanelNoAds, Hide);

void UIPanelNoAds::Show() { UIAnim::Play(this, "show"); }
void UIPanelNoAds::Hide() { UIAnim::Play(this, "hide"); }

void UIAdsLoadingProgress::Show(const std::string& adstype, std::function<void()>, std::function<void()> callbackFailedAds) {
    Log::Info("UI ADS LOADING PROGRESS: no " + adstype + " ad to prepare");
    if (callbackFailedAds) callbackFailedAds();
}

void UIAdsLoadingProgress::Hide() {}

void UIAdsToggledView::ActivateView() {
    m_activeView = true;
    GetGameObject()->SetActive(m_wasActive);
}

void UIAdsToggledView::DeactivateView() {
    m_activeView = false;
    m_wasActive = GetGameObject()->ActiveSelf();
    GetGameObject()->SetActive(false);
}

void UIButtonHint::Show() { GetGameObject()->SetActive(true); }
void UIButtonHint::Hide() { GetGameObject()->SetActive(false); }

}  // namespace tp
