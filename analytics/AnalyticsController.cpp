/*
 * Collects analytics events and hands them to the service adapters that the settings enable.
 * SendEvent and SendEventParams go through Queue, which buffers the event and raises a flag; the
 * next Update flushes, and each adapter that is ready empties its own buffer, kept under its class
 * name. An adapter's user properties are set once, after its first delivery. The controller also
 * keeps the start of the play day, the player's own id and the advertising id, most of it in
 * Preferences. Start must create the adapters and register their buffers before a flush has anyone
 * to deliver to.
 */
#include "analytics/AnalyticsController.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <random>

#include "analytics/AdjustAnalyticsProvider.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/AnalyticsText.h"
#include "analytics/AppsflyerAnalyticsProvider.h"
#include "analytics/ByteBrewAnalyticsProvider.h"
#include "analytics/Dev2DevAnalyticsProvider.h"
#include "analytics/FacebookAnalyticsProvider.h"
#include "analytics/FirebaseAnalyticsProvider.h"
#include "analytics/SenderFirstOpenEvent.h"
#include "analytics/TenjinAnalyticsProvider.h"
#include "core/Constants.h"
#include "core/GameManager.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "core/levels/LevelControllerBase.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"
#include "platform/services/AdvertisingId.h"

namespace tp {

TP_REGISTER_COMPONENT(AnalyticsController);

namespace {
void ALog(const std::string& text) { MDebug::LogTag(MDebug::TAG_ANALYTICS, text); }

AnalyticsSettings* Settings() {
    GameSettings* gs = GameSettings::Instance();
    return gs ? gs->Analytics() : nullptr;
}

// Sets the version and variant bits of a random UUID. For example, w[1] = 0x1234ABCD becomes
// 0x12344BCD and prints as "1234-4BCD". The text has 36 characters and its terminator, which fits
// the 40-byte buffer.
std::string NewGuid() {
    // The device's entropy, not the game's seedable random source: two installs must never share an id.
    std::random_device rd;
    uint32_t w[4] = {rd(), rd(), rd(), rd()};
    w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant
    char guid[40];
    std::snprintf(guid, sizeof guid, "%08X-%04X-%04X-%04X-%04X%08X", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                  w[2] & 0xFFFFu, w[3]);
    return guid;
}
}  // namespace

void AnalyticsController::Awake() {
    Singleton<AnalyticsController>::Awake();
    // One controller is one run: the advertising id is asked for again.
    ++s_run;
    _AdvId.reset();
    // The pending flag has to fall here too: an answer to the earlier run's request returns at the
    // run check without lowering it, and GetAdvId would then never ask again.
    s_advIdPending = false;
}

// --- Start-up ------------------------------------------------------------------------------------------------

void AnalyticsController::CreateProviders() {
    AnalyticsSettings* as = Settings();
    if (!as) {
        Log::Warning("ANALYTICS: no analytics settings; no service adapter is created");
        return;
    }
    if (as->enableFacebook) m_providers.push_back(std::make_unique<FacebookAnalyticsProvider>());
    if (as->enableFirebase) m_providers.push_back(std::make_unique<FirebaseAnalyticsProvider>());
    if (as->enableAppsFlyer) m_providers.push_back(std::make_unique<AppsflyerAnalyticsProvider>());
    if (as->enableByteBrew) m_providers.push_back(std::make_unique<ByteBrewAnalyticsProvider>());
    if (as->enableAdjust) m_providers.push_back(std::make_unique<AdjustAnalyticsProvider>());
    if (as->enableDevToDev) m_providers.push_back(std::make_unique<Dev2DevAnalyticsProvider>());
    if (as->enableTenjin) m_providers.push_back(std::make_unique<TenjinAnalyticsProvider>());
}

void AnalyticsController::Start() {
    MDebug::LogTag(MDebug::TAG_ANALYTICS);
    // Fills the table of typed senders that DeliverAll searches by event name.
    m_eventsSenderFunctions.Init(m_eventsSenders);
    GetLevelPlayTimer();
    CreateProviders();
    // All buffers are registered before any adapter is initialised, so an event queued during an
    // Init finds every adapter's buffer in place.
    for (auto& p : m_providers) {
        ALog(p->ClassName());
        m_eventsBufferContrioller.AddAnalyticsProvider(p->ClassName());
    }
    for (auto& p : m_providers) p->Init();
    m_isInitialized = true;
    if (World* w = World::Current()) {
        GameObject* sender = w->CreateObject("firstopensender", GetTransform());
        sender->AddComponent<SenderFirstOpenEvent>();
    }
    // The first start of an install also counts as a new day, so the stored number goes from
    // absent to 1.
    if (CheckNewDay()) {
        MDebug::LogTag(MDebug::TAG_DAU, "new session");
        Preferences::SetInt(PLAY_DAY_COUNT, Preferences::GetInt(PLAY_DAY_COUNT, 0) + 1);
        Preferences::Save();
    }
}

// The buffer is registered under the class name before Init, as in Start. The pointer is moved
// last, because nothing may use it afterwards.
void AnalyticsController::AddAnalyticsProvider(std::unique_ptr<AnalyticsProvider> provider) {
    if (!provider) return;
    m_eventsBufferContrioller.AddAnalyticsProvider(provider->ClassName());
    provider->Init();
    m_providers.push_back(std::move(provider));
}

// --- Queueing and the flush ----------------------------------------------------------------------------------

void AnalyticsController::SendEvent(const std::string& eventName) { Queue(eventName, nullptr); }

// The value becomes part of the name, so each value makes an event of its own, without parameters,
// and DeliverAll looks it up by the joined name.
void AnalyticsController::SendEvent(const std::string& eventName, const std::string& val) {
    Queue(eventName + AnalyticsText::EventNamePart(val), nullptr);
}

// The values are copied once into a shared constant list, so the caller's vector may change or go
// before the flush.
void AnalyticsController::SendEventParams(const std::string& eventName, const std::vector<std::string>& data) {
    Queue(eventName, std::make_shared<const std::vector<std::string>>(data));
}

// Nothing is sent here; delivery waits for the next Update. Null values mean an event without
// parameters, which is not the same as an empty list, since typed senders receive the pointer.
void AnalyticsController::Queue(const std::string& eventName, EventValues values) {
    std::string line = "event_name = " + eventName + "    eventParams = ";
    if (!values) line += "empty";
    else
        for (const std::string& v : *values) line += v + " : ";
    ALog(line);
    m_eventsBufferContrioller.AddEvent(eventName, values);
    m_pending.push_back({eventName, values ? *values : std::vector<std::string>{}});
    m_needFlashEventsBuffer = true;
}

void AnalyticsController::Update() { Flush(); }

void AnalyticsController::Flush() {
    if (!m_needFlashEventsBuffer) return;
    // Lowered before delivery, so an event queued by an adapter while it is being served raises it
    // again for the next frame.
    m_needFlashEventsBuffer = false;
    m_pending.clear();
    ALog("AnalyticsController: flush");
    for (auto& p : m_providers) {
        // Nothing is taken from the buffer of an adapter that is not ready. It is looked at again
        // in a later flush, which needs a newly queued event.
        if (!p->IsInitialized()) continue;
        DeliverAll(*p);
        if (p->IsEnableUserPrefs() && !p->userPrefsUpdated) {
            // Set before the attempt, so a failure is logged once and not repeated at every flush.
            p->userPrefsUpdated = true;
            try {
                UpdateUserPrefs(*p);
            } catch (const std::exception& e) {
                Log::Error(std::string("ANALYTICS: ") + p->ClassName() + " could not set its user properties: " + e.what());
            }
        }
    }
}

void AnalyticsController::DeliverAll(AnalyticsProvider& p) {
    std::string name;
    EventValues values;
    while (m_eventsBufferContrioller.GetNextEvent(p.ClassName(), name, values)) {
        // One adapter's failure costs that one event: the rest of its buffer and the other
        // adapters are still served in this flush.
        try {
            // A name with a typed sender gets its values, or null when it was queued without any.
            // Any other name goes out as a plain event, and its values are not passed on.
            auto it = m_eventsSenders.find(name);
            if (it != m_eventsSenders.end()) it->second(p, values.get());
            else p.SendEvent(name);
        } catch (const std::exception& e) {
            Log::Error(std::string("ANALYTICS: ") + p.ClassName() + " could not send " + name + ": " + e.what());
        }
    }
}

// Version and date are written only when absent, so later releases go on reporting the first ones.
// The provider id ends the key, giving each adapter its own record: "_AJ" would give
// "initial_app_version_AJ". An empty value is not reported.
void AnalyticsController::UpdateUserPrefs(AnalyticsProvider& p) {
    std::string versionKey = "initial_app_version" + p.GetProviderId();
    if (!Preferences::HasKey(versionKey)) Preferences::SetString(versionKey, Application::Version());
    if (std::string v = Preferences::GetString(versionKey); !v.empty()) p.OnUpdateInitialAppVersion(v);
    std::string dateKey = "start_play_date" + p.GetProviderId();
    if (!Preferences::HasKey(dateKey)) Preferences::SetString(dateKey, WallClock::LocalDate(':'));
    if (std::string d = Preferences::GetString(dateKey); !d.empty()) p.OnUpdateStartPlayDate(d);
    Preferences::Save();
    p.OnUpdateDAU();
}

// --- Days of play ----------------------------------------------------------------------------------------------

bool AnalyticsController::CheckNewDay() {
    ALog("AnalyticsController: CheckNewDay");
    // Zero means not read yet, so Preferences is read on the first check only and the value in
    // memory serves afterwards.
    if (m_dayStartTime == 0) {
        std::string stored = Preferences::GetString(START_PLAY_TIME, "0");
        int64_t ticks = 0;
        auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
        // The whole text must be a number: "12x" stops before its end and, like an empty text, is
        // logged and starts a new day.
        if (ec != std::errc() || end != stored.data() + stored.size()) {
            Log::Warning("ANALYTICS: the stored start of the play day '" + stored + "' is not a number; a new day begins");
            ticks = 0;
        }
        m_dayStartTime = ticks;
        if (m_dayStartTime == 0) {
            StoreNewDay();
            return true;
        }
    }
    int64_t elapsed = WallClock::LocalNowTicks() - m_dayStartTime;
    // The start is a local midnight, so play at 23:00 gives 82800 seconds and is the same day,
    // while one second past the next midnight gives 86401 and starts a new one. A clock set back
    // gives a negative time and no new day.
    if (elapsed > int64_t{86400} * WallClock::TICKS_PER_SECOND) {
        StoreNewDay();
        return true;
    }
    return false;
}

// Midnight is stored rather than the present time, so a first play at 22:00 does not push the next
// day's start to 22:00. The ticks are kept as decimal text, which CheckNewDay parses.
void AnalyticsController::StoreNewDay() {
    m_dayStartTime = WallClock::LocalMidnightTicks();
    Preferences::SetString(START_PLAY_TIME, std::to_string(m_dayStartTime));
    Preferences::Save();
}

// --- Once per install ---------------------------------------------------------------------------------------

void AnalyticsController::SendEventAdsIntReady() {
    // The mark is saved before the event is queued, so the event is queued at most once per
    // install, even if the application ends before the flush.
    if (Preferences::GetInt("ads_int_ready", 0) != 0) return;
    Preferences::SetInt("ads_int_ready", 1);
    Preferences::Save();
    SendEvent(Constants::ANALYTICS_EVENT_ADS_INT_READY);
}

void AnalyticsController::SendEventAdsRewReady() {
    if (Preferences::GetInt("ads_rew_ready", 0) != 0) return;
    Preferences::SetInt("ads_rew_ready", 1);
    Preferences::Save();
    SendEvent(Constants::ANALYTICS_EVENT_ADS_REW_READY);
}

// --- Identity ----------------------------------------------------------------------------------------------

std::string AnalyticsController::UserProfileID() {
    m_userProfileID = Preferences::GetString(Constants::KEY_PREFS_USER_UID, "");
    if (!m_userProfileID.empty()) return m_userProfileID;
    m_userProfileID = "MV" + NewGuid();
    Preferences::SetString(Constants::KEY_PREFS_USER_UID, m_userProfileID);
    Preferences::Save();
    return m_userProfileID;
}

std::string AnalyticsController::UserId(UserIdType idType) {
    switch (idType) {
        case UserIdType::D2DId: {
            AnalyticsSettings* as = Settings();
            return as && as->enableDevToDev ? Dev2DevAnalyticsProvider::UserId() : std::string();
        }
        // Empty until the answer has arrived, so a caller that needs the id has to ask again
        // later.
        case UserIdType::AdvId: return GetAdvId().value_or("");
        case UserIdType::CustomId:
        case UserIdType::Count: return UserProfileID();
    }
    return "";
}

// Returns at once, with no value while the request is under way. One request is made per run; its
// answer is kept and returned from then on.
std::optional<std::string> AnalyticsController::GetAdvId() {
    if (!_AdvId && !s_advIdPending) {
        int run = s_run;
        bool taken = sdk::AdvertisingId::RequestAsync([run](const std::string& id, bool tracking, const std::string& error) {
            // An answer to a request from an earlier controller is ignored, so it cannot overwrite
            // the present run's state.
            if (run != s_run) return;
            s_advIdPending = false;
            _AdvId = id;
            if (!error.empty()) Log::Error("ADVID: error get advId " + error);
            // An id whose owner does not allow tracking is kept between asterisks: "abc" becomes
            // "*abc*".
            if (!tracking) _AdvId = "*" + id + "*";
            Log::Error("ADVID = " + AnalyticsText::ShortId(*_AdvId));
        });
        if (taken) {
            s_advIdPending = true;
        } else {
            Log::Error("ADVID: request not available");
            // An empty text, unlike no value, counts as an answer, so a refused request is not
            // repeated in this run.
            _AdvId = "";
        }
    }
    return _AdvId;
}

std::string AnalyticsController::GetScreen(eScreenType screen) {
    switch (screen) {
        case eScreenType::MainMenu: return "main_menu";
        case eScreenType::LevelComplete: return "level_complete";
        case eScreenType::GameOver: return "game_over";
        case eScreenType::GameLevel: return "game_level";
    }
    // Reached only by a value outside the four listed screens.
    return "";
}

}  // namespace tp
