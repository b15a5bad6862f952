/*
 * Starts the Adjust service and turns game and ad events into milestone events for Adjust and
 * Firebase. Awake builds tables from a count or level to an event pair; Launch then waits for
 * GameManager, configures and starts the service, subscribes the handlers and loads the stored
 * counters. Each handler raises its counters, looks the new values up in the tables and passes
 * what it finds to Send. The counters live in memory and are written to Preferences when the
 * application pauses. The service counts as initialised at the first attribution answer or after a
 * fixed wait, whichever comes first, and AdjustAnalyticsProvider relies on that.
 */
#include "analytics/AdjustAnalyticsController.h"

#include <exception>

#include "ads/AdsManager.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/AnalyticsText.h"
#include "analytics/FirebaseInitializer.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/Adjust.h"
#include "platform/services/Firebase.h"

namespace tp {

TP_REGISTER_COMPONENT(AdjustAnalyticsController);

namespace {
void ALog(const std::string& text) { MDebug::LogTag(MDebug::TAG_ANALYTICS, text); }
// Null when there is no GameSettings object; Pair and Launch then work with empty tokens.
AnalyticsSettings* Settings() {
    GameSettings* gs = GameSettings::Instance();
    return gs ? gs->Analytics() : nullptr;
}
}  // namespace

// Looks the token up once, when the tables are built. The name is copied into the pair, so the
// caller's text need not outlive the call.
AdjustAnalyticsController::EventPair AdjustAnalyticsController::Pair(const char* firebaseName) const {
    AnalyticsSettings* as = Settings();
    return {firebaseName, as ? as->AdjustToken(firebaseName) : std::string()};
}

// GameSettings has to exist by now: the tokens are read here and not looked up again, so without
// it every pair keeps an empty token.
void AdjustAnalyticsController::Awake() {
    Singleton<AdjustAnalyticsController>::Awake();
    ALog("ADJUST CONTROLLER: Awake!");
    DontDestroyOnLoad(GetGameObject());
    // The number is both the table key and the end of the event name: 25 gives "lv25" here and
    // "rw25", "video25" and "int25" below, the last three each with a counter of its own.
    for (int n : {1, 10, 25, 50, 100, 250}) m_dictLevels[n] = Pair(("lv" + std::to_string(n)).c_str());
    for (int n : {1, 5, 25, 50}) {
        m_dictRewards[n] = Pair(("rw" + std::to_string(n)).c_str());
        m_dictMVVideo[n] = Pair(("video" + std::to_string(n)).c_str());
        m_dictMVInter[n] = Pair(("int" + std::to_string(n)).c_str());
    }
    // These two have no number: they are sent for every rewarded video and every interstitial,
    // besides any milestone.
    m_rewards = Pair("rew");
    m_inters = Pair("int");
}

void AdjustAnalyticsController::Start() { StartCoroutine(Launch()); }

// Runs as a coroutine because GameManager may appear some frames later, and its level event is
// needed below. The configuration must be complete before the service starts, and the handlers are
// subscribed only after that, since they send to it.
Task AdjustAnalyticsController::Launch() {
    ALog("ADJUST CONTROLLER: Start!");
    while (!GameManager::Instance()) co_await WaitForEndOfFrame();
    AnalyticsSettings* as = Settings();
    std::string token = as ? as->ADJUST_APP_TOKEN : std::string();
    // Leaving here means no service, no subscriptions and an initialised flag that stays false, so
    // the Adjust adapter is not ready in this run.
    if (token.empty()) {
        Log::Error("ADJUST CONTROLLER: App Token is empty!");
        co_return;
    }
    sdk::AdjustConfig config(token, sdk::AdjustEnvironment::Production);
    config.setLogLevel(sdk::AdjustLogLevel::Info);
    config.setSendInBackground(true);
    config.setEventBufferingEnabled(false);
    config.setLaunchDeferredDeeplink(true);
    // The service keeps the delegate and may call it after this object is gone, so the delegate
    // holds a Ref and tests what it gives before use.
    Ref<AdjustAnalyticsController> self(this);
    // Adjust may answer on a thread of its own: the answer is handled on the main thread.
    config.setAttributionChangedDelegate(
        [self](const sdk::AdjustAttribution* a) {
            // The attribution is copied before the hop to the main thread, because the pointer
            // belongs to the callback and the posted work runs later. A null answer travels as an
            // empty optional.
            std::optional<sdk::AdjustAttribution> copy;
            if (a) copy = *a;
            Application::PostToMainThread([self, copy] {
                if (AdjustAnalyticsController* c = self.Get()) c->OnAttribution(copy);
            });
        },
        "Adjust");
    // The settings pointer cannot be null here: without settings the token is empty and the
    // coroutine has already returned.
    const AdjustAppSecret& secret = as->ADJUST_APP_SECRET;
    if (secret.IsSet())
        config.setAppSecret(static_cast<uint32_t>(secret.secretId), static_cast<uint32_t>(secret.info1),
                            static_cast<uint32_t>(secret.info2), static_cast<uint32_t>(secret.info3),
                            static_cast<uint32_t>(secret.info4));
    sdk::Adjust::start(config);

    if (GameManager* gm = GameManager::Instance()) gm->OnCompleteLevelEvent.Add(this, &AdjustAnalyticsController::OnCompleteLevel);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->OnInterstitialDisplayedEvent.Add(this, &AdjustAnalyticsController::OnInterWatched);
        ads->OnRewardWatchedEvent.Add(this, &AdjustAnalyticsController::OnRewardWatched);
    }
    // Lets Detach know there is something to remove. No co_await stands between the subscriptions
    // and LoadData, so the stored counters are in place before the coroutine gives way to other
    // work.
    m_attached = true;
    LoadData();
    ALog("ADJUST CONTROLLER: Start! <<");
    AnalyticsController* ac = AnalyticsController::Instance();
    // Gives the attribution time to arrive, but does not depend on it: if no answer comes, the
    // adapter still becomes ready after this wait, which is 5 seconds when there is no
    // AnalyticsController.
    co_await WaitForSeconds(ac ? ac->WAIT_ADJUST_INIT_TIME : 5.0f);
    m_isInitialized = true;
    ALog("AdjustAnalyticsController initialized!");
}

// Runs on the main thread. A missing attribution leaves the stored one as it was and queues an
// error event; in both cases the service then counts as initialised, so waiting events can go out.
void AdjustAnalyticsController::OnAttribution(const std::optional<sdk::AdjustAttribution>& a) {
    ALog("ADJUST CONTROLLER: Attribution received!");
    if (!a) {
        Log::Error("ADJUST CONTROLLER: attribution is null!");
        SendAttributesErrorToFirebase("Attributes error!");
    } else {
        ALog("ADJUST CONTROLLER: Attribution received! Ok");
        m_playerAttr = Attributes{{ATTR_ADGROUP, a->adgroup},
                                  {ATTR_CAMPAIGN, a->campaign},
                                  {ATTR_CREATIVE, a->creative},
                                  {ATTR_ADID, a->adid},
                                  {ATTR_NETWORK, a->network}};
        MDebug::ErrorTag(MDebug::TAG_ANALYTICS, a->adgroup ? "attrs.adgroup: " + *a->adgroup : "attrs.adgroup: is null");
        MDebug::ErrorTag(MDebug::TAG_ANALYTICS, a->campaign ? "attrs.campaign: " + *a->campaign : "attrs.campaign: is null");
    }
    m_isInitialized = true;
}

// Adjust gets the event in every case. The Firebase copy is skipped, not kept for later, while
// Firebase is not ready.
void AdjustAnalyticsController::Send(const EventPair& pair) {
    sdk::Adjust::trackEvent(sdk::AdjustEvent(pair.second));
    FirebaseInitializer* fi = FirebaseInitializer::Instance();
    if (fi && fi->IsInitialized()) sdk::FirebaseAnalytics::LogEvent(pair.first);
}

// One reward can send up to three events. With 4 rewards and 24 videos counted so far, the next
// one sends "rew", then "rw5", then "video25".
void AdjustAnalyticsController::OnRewardWatched(bool result) {
    if (!result) return;
    Log::Info("ADJUST CONTROLLER: Send Reward!");
    Send(m_rewards);
    ++m_rewardCount;
    if (auto it = m_dictRewards.find(m_rewardCount); it != m_dictRewards.end()) {
        Log::Info("ADJUST CONTROLLER: Send Count Reward: " + std::to_string(m_rewardCount));
        Send(it->second);
    }
    Log::Info("ADJUST CONTROLLER: Send MV Video!");
    // This counter is shared with OnInterWatched, so it counts both kinds of ad together.
    ++m_videoCount;
    if (auto it = m_dictMVVideo.find(m_videoCount); it != m_dictMVVideo.end()) Send(it->second);
}

// Raises the interstitial counter and the shared video counter. With 24 and 49 counted so far, the
// next interstitial sends "int", "int25" and "video50".
void AdjustAnalyticsController::OnInterWatched() {
    Log::Info("ADJUST CONTROLLER: Send Inter!");
    Send(m_inters);
    Log::Info("ADJUST CONTROLLER: Send MV Inter!");
    ++m_interCount;
    if (auto it = m_dictMVInter.find(m_interCount); it != m_dictMVInter.end()) Send(it->second);
    Log::Info("ADJUST CONTROLLER: Send MV Video!");
    ++m_videoCount;
    if (auto it = m_dictMVVideo.find(m_videoCount); it != m_dictMVVideo.end()) Send(it->second);
}

// Only an exact match sends: level 10 sends "lv10", level 11 nothing. No record is kept, so
// completing level 10 again sends it again.
void AdjustAnalyticsController::OnCompleteLevel(int level) {
    auto it = m_dictLevels.find(level);
    if (it == m_dictLevels.end()) return;
    Log::Info("ADJUST CONTROLLER: Send Level: " + std::to_string(level));
    Send(it->second);
}

void AdjustAnalyticsController::SaveData() {
    Preferences::SetInt(PREFS_KEY_REWARD_COUNT, m_rewardCount);
    Preferences::SetInt(PREFS_KEY_MV_INTER_COUNT, m_interCount);
    Preferences::SetInt(PREFS_KEY_MV_VIDEO_COUNT, m_videoCount);
    Preferences::Save();
}

void AdjustAnalyticsController::LoadData() {
    m_rewardCount = Preferences::GetInt(PREFS_KEY_REWARD_COUNT, 0);
    m_interCount = Preferences::GetInt(PREFS_KEY_MV_INTER_COUNT, 0);
    m_videoCount = Preferences::GetInt(PREFS_KEY_MV_VIDEO_COUNT, 0);
}

void AdjustAnalyticsController::Clear() {
    Preferences::SetInt(PREFS_KEY_REWARD_COUNT, 0);
    Preferences::SetInt(PREFS_KEY_MV_INTER_COUNT, 0);
    Preferences::SetInt(PREFS_KEY_MV_VIDEO_COUNT, 0);
}

// A mobile system may end a paused application without further notice, so the counters are written
// now.
void AdjustAnalyticsController::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void AdjustAnalyticsController::Detach() {
    if (!m_attached) return;
    m_attached = false;
    // The managers may be destroyed before this object, so each is looked up again and skipped
    // when gone.
    if (GameManager* gm = GameManager::Instance()) gm->OnCompleteLevelEvent.Remove(this, &AdjustAnalyticsController::OnCompleteLevel);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->OnInterstitialDisplayedEvent.Remove(this, &AdjustAnalyticsController::OnInterWatched);
        ads->OnRewardWatchedEvent.Remove(this, &AdjustAnalyticsController::OnRewardWatched);
    }
}

void AdjustAnalyticsController::OnDestroy() {
    Detach();
    Singleton<AdjustAnalyticsController>::OnDestroy();
}

// Builds the text twice: with the full device id for the event, and with a shortened one for the
// log, so that the log does not carry the full id.
void AdjustAnalyticsController::SendOriginalAttributesToFirebase(const sdk::AdjustAttribution& a) {
    ALog("ADJUST CONTROLLER: Send To Appmetrica");
    std::string text, shown;
    try {
        // A field that was not given becomes empty text but keeps its label, so the order and
        // number of fields stay fixed: without a cost the text holds "costamount:;".
        auto v = [](const std::optional<std::string>& s) { return s.value_or(""); };
        std::string cost = a.costAmount ? AnalyticsText::Number(*a.costAmount) : std::string();
        auto build = [&](const std::string& adid) {
            return "adgroup:" + v(a.adgroup) + ";adid:" + adid + ";campaign:" + v(a.campaign) +
                   ";clicklabel:" + v(a.clickLabel) + ";costamount:" + cost + ";costcurrency:" + v(a.costCurrency) +
                   ";costtype:" + v(a.costType) + ";creative:" + v(a.creative) + ";network:" + v(a.network) +
                   ";trackername:" + v(a.trackerName) + ";trackertoken:" + v(a.trackerToken);
        };
        text = build(v(a.adid));
        shown = build(AnalyticsText::ShortId(v(a.adid)));
    } catch (const std::exception& e) {
        // An exception while building does not drop the event; its message is sent in place of the
        // attribution.
        text = shown = std::string("builder error: ") + e.what();
    }
    Log::Info("ADJUST ATTRIBUTES: " + shown);
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEventParams("adjust_original_request", {text});
}

// Uses the same event name as a successful attribution; only the text of its single value differs.
void AdjustAnalyticsController::SendAttributesErrorToFirebase(const std::string& error) {
    ALog("ADJUST CONTROLLER: Send To Appmetrica");
    if (AnalyticsController* ac = AnalyticsController::Instance()) ac->SendEventParams("adjust_original_request", {error});
}

}  // namespace tp
