/*
 * Answers readiness from the ad unit ids in the game settings and plays ads through the
 * interface's simulator panel. Setup starts two timers of kShowTime: one ends the banner loading
 * state, the other makes an interstitial ready. Showing an interstitial uses up that readiness,
 * and its end raises the watched event and starts the next load. A rewarded ad has no load step,
 * so an id alone makes it ready.
 */
#include "ads/SimulatedAdsProvider.h"

#include "ads/AdsSimulator.h"
#include "core/GameSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "ui/UIManager.h"

namespace tp {

TP_REGISTER_COMPONENT(SimulatedAdsProvider);

namespace {
const AdsSettings* Ads() {
    GameSettings* gs = GameSettings::Instance();
    return gs ? &gs->Ads() : nullptr;
}
bool HasInterId() {
    const AdsSettings* a = Ads();
    return a && !a->AppLovinInterstitialId().empty();
}
bool HasRewardId() {
    const AdsSettings* a = Ads();
    return a && !a->AppLovinRewardId().empty();
}
AdsSimulator* Simulator() {
    UIManager* ui = UIManager::Instance();
    AdsSimulator* sim = ui ? ui->GetAdsSimulator() : nullptr;
    if (!sim) Log::Error("SIMULATED ADS: the interface holds no ad simulator panel; the ad closes at once");
    return sim;
}
}  // namespace

void SimulatedAdsProvider::Setup() {
    StartCoroutine(WaitBanner());
    LoadInterstitial();
}

Task SimulatedAdsProvider::WaitBanner() {
    co_await WaitForSeconds(kShowTime);
    m_BannerLoading = false;
}

bool SimulatedAdsProvider::IsInterstitialAdsReady() const { return HasInterId() && m_InterLoaded; }
bool SimulatedAdsProvider::IsRewardAdsReady() const { return HasRewardId(); }
// The same test as for rewarded ads: the simulator has no MREC of its own.
bool SimulatedAdsProvider::IsMRecAdsReady() const { return HasRewardId(); }

// Stopping the earlier timer keeps one load pending. Without it, a timer from a previous call
// could set the flag before this load's own 2 s are over.
void SimulatedAdsProvider::LoadInterstitial() {
    m_InterLoaded = false;
    StopCoroutine(m_interLoad);
    m_interLoad = Invoke([self = Ref<SimulatedAdsProvider>(this)] {
        if (SimulatedAdsProvider* p = self.Get()) p->m_InterLoaded = true;
    }, kShowTime);
}

void SimulatedAdsProvider::ShowInterstitialAd(const std::string& placement) {
    m_InterLoaded = false;
    Ref<SimulatedAdsProvider> self(this);
    auto done = [self] {
        SimulatedAdsProvider* p = self.Get();
        if (!p) return;
        Raise(p->OnInterstitialWatchedEvent);
        // The reference is looked up again because a listener of the event may have destroyed the
        // provider.
        if ((p = self.Get())) p->LoadInterstitial();
    };
    if (AdsSimulator* sim = Simulator()) sim->Show(placement, AdsSimulator::AdsType::Interstitial, kShowTime, done, nullptr);
    else done();
}

void SimulatedAdsProvider::ShowRewardAd(const std::string& placement) {
    Ref<SimulatedAdsProvider> self(this);
    auto result = [self](bool earned) {
        if (SimulatedAdsProvider* p = self.Get()) Raise(p->OnRewardWatchedEvent, earned);
    };
    // With no panel the reward is refused, so the caller still gets its answer, whereas an
    // interstitial counts as watched.
    if (AdsSimulator* sim = Simulator())
        sim->Show(placement, AdsSimulator::AdsType::Rewarded, kShowTime, [result] { result(true); }, [result] { result(false); });
    else
        result(false);
}

}  // namespace tp
