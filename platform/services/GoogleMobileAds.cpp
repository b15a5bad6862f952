#include "platform/services/GoogleMobileAds.h"

#include <thread>

#include "platform/services/ServiceState.h"

namespace tp::sdk {
namespace {
struct GadWorld {
    std::optional<GadError> updateError, formError;
    bool canRequestAds = true;
    int loadFailures = 0;
    bool showFailure = false;
    bool initialized = false;
    int consentRequests = 0, loads = 0;
    std::weak_ptr<AppOpenAd> showing;
};
std::shared_ptr<GadWorld> Gad() { return ServiceState<GadWorld>(); }
}  // namespace

const char* GadPrecisionName(GadPrecision p) {
    switch (p) {
        case GadPrecision::Unknown: return "Unknown";
        case GadPrecision::Estimated: return "Estimated";
        case GadPrecision::PublisherProvided: return "PublisherProvided";
        case GadPrecision::Precise: return "Precise";
    }
    return "Unknown";
}

void ConsentInformation::Update(bool, std::function<void(std::optional<GadError>)> done) {
    ++Gad()->consentRequests;
    if (done) done(Gad()->updateError);
}

bool ConsentInformation::CanRequestAds() { return Gad()->canRequestAds; }

void ConsentForm::LoadAndShowConsentFormIfRequired(std::function<void(std::optional<GadError>)> done) {
    if (done) done(Gad()->formError);
}

void AppOpenAd::Load(const std::string& unit, std::function<void(std::shared_ptr<AppOpenAd>, std::optional<GadError>)> done) {
    auto s = Gad();
    ++s->loads;
    if (!done) return;
    if (unit.empty() || s->loadFailures > 0) {
        if (s->loadFailures > 0) --s->loadFailures;
        done(nullptr, GadError{"No fill (stand-in network)"});
        return;
    }
    done(std::make_shared<AppOpenAd>(), std::nullopt);
}

void AppOpenAd::Show() {
    auto s = Gad();
    if (s->showFailure || s->showing.lock()) {
        s->showFailure = false;
        if (OnAdFullScreenContentFailed) OnAdFullScreenContentFailed(GadError{"The ad cannot be shown now (stand-in network)"});
        return;
    }
    s->showing = weak_from_this();
    if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
    if (OnAdImpressionRecorded) OnAdImpressionRecorded();
    if (OnAdPaid) OnAdPaid(GadAdValue{1500, "USD", GadPrecision::Estimated});
}

void MobileAds::Initialize(std::function<void()> done) {
    auto s = Gad();
    s->initialized = true;
    if (!done) return;
    std::thread t(std::move(done));
    t.join();
}

bool MobileAds::IsInitialized() { return Gad()->initialized; }

void MobileAds::ScriptConsent(std::optional<GadError> updateError, std::optional<GadError> formError, bool canRequestAds) {
    auto s = Gad();
    s->updateError = std::move(updateError);
    s->formError = std::move(formError);
    s->canRequestAds = canRequestAds;
}

void MobileAds::ScriptLoadFailures(int count) { Gad()->loadFailures = count; }
void MobileAds::ScriptShowFailure() { Gad()->showFailure = true; }

bool MobileAds::CloseShownAd() {
    auto s = Gad();
    auto ad = s->showing.lock();
    s->showing.reset();
    if (!ad) return false;
    if (ad->OnAdFullScreenContentClosed) ad->OnAdFullScreenContentClosed();
    return true;
}

bool MobileAds::IsAdShowing() { return !Gad()->showing.expired(); }
int MobileAds::ConsentRequests() { return Gad()->consentRequests; }
int MobileAds::LoadCount() { return Gad()->loads; }

}  // namespace tp::sdk
