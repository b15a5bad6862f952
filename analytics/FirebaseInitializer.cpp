/*
 * Brings Firebase up in one pass: a coroutine waits for Adjust if it is switched on, then asks
 * Firebase to check its dependencies, and the answer arrives in OnDependencies. There the user
 * properties go out first, then the ready flag is set and OnInitializedEvent wakes the analytics
 * adapter and the remote configuration. If the dependencies cannot be resolved, the flag stays
 * false and the event is not raised, so its subscribers stay unready. Attribution values pass
 * through TrimForFirebaseLimit on their way out.
 */
#include "analytics/FirebaseInitializer.h"

#include <algorithm>
#include <cctype>

#include "analytics/AdjustAnalyticsController.h"
#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "analytics/AnalyticsText.h"
#include "core/GameSettings.h"
#include "core/MDebug.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "platform/services/Firebase.h"

namespace tp {

TP_REGISTER_COMPONENT(FirebaseInitializer);

namespace {
// False also when the settings are missing, which skips both the wait and the attribution
// properties.
bool AdjustOn() {
    GameSettings* gs = GameSettings::Instance();
    AnalyticsSettings* as = gs ? gs->Analytics() : nullptr;
    return as && as->enableAdjust;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement is not scanned again and the
    // loop ends even where the new text contains the old.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}
}  // namespace

void FirebaseInitializer::Awake() {
    Singleton<FirebaseInitializer>::Awake();
    DontDestroyOnLoad(GetGameObject());
}

void FirebaseInitializer::Start() { StartCoroutine(WaitAdjustInitialization()); }

Task FirebaseInitializer::WaitAdjustInitialization() {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "FirebaseInitializer: WaitAdjustInitialization");
    if (AdjustOn()) {
        while (true) {
            AdjustAnalyticsController* adjust = AdjustAnalyticsController::Instance();
            // Tested before the first yield, so an Adjust that is already up costs no frame.
            // Otherwise the loop gives up once the summed frame times reach the limit, 6 seconds
            // without an AnalyticsController, and start-up goes on regardless.
            if (adjust && adjust->IsInitialized()) break;
            AnalyticsController* ac = AnalyticsController::Instance();
            float limit = ac ? ac->WAIT_FIREBASE_INIT_TIME : 6.0f;
            if (m_waitPlayerAttributesFromAdjust >= limit) break;
            co_await NextFrame();
            m_waitPlayerAttributesFromAdjust += Time::DeltaTime();
        }
    }
    MDebug::LogTag(MDebug::TAG_ANALYTICS,
                   "timeout!   m_waitPlayerAttributesFromAdjust: " + AnalyticsText::Number(m_waitPlayerAttributesFromAdjust));
    m_isInitialized = false;
    // The answer may come after this object has gone, so the callback holds a Ref and looks the
    // object up again.
    Ref<FirebaseInitializer> self(this);
    sdk::FirebaseApp::CheckAndFixDependenciesAsync([self](sdk::DependencyStatus status) {
        if (FirebaseInitializer* fi = self.Get()) fi->OnDependencies(status);
    });
}

void FirebaseInitializer::OnDependencies(sdk::DependencyStatus status) {
    if (status != sdk::DependencyStatus::Available) {
        Log::Error(std::string("Could not resolve all Firebase dependencies: ") + sdk::DependencyStatusName(status));
        return;
    }
    m_application = sdk::FirebaseApp::DefaultInstance();
    // Goes before the flag and the event, so that the properties are set by the time subscribers
    // start logging.
    SendUserProps();
    m_isInitialized = true;
    if (OnInitializedEvent.HasSubscribers()) OnInitializedEvent.Invoke();
    // Stored only when no version is kept yet: a player who began on 1.0 and updated to 1.2 keeps
    // "1.0".
    if (!Preferences::HasKey("initial_app_version")) {
        Preferences::SetString("initial_app_version", Application::Version());
        Preferences::Save();
        sdk::FirebaseAnalytics::SetUserProperty("initial_app_version", Application::Version());
    }
}

void FirebaseInitializer::SendUserProps() {
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "FIREBASE INITIALIZER: Send User Props!");
    if (AdjustOn()) {
        AdjustAnalyticsController* adjust = AdjustAnalyticsController::Instance();
        const auto* attrs = adjust ? adjust->GetPlayerAttributes() : nullptr;
        if (!attrs) {
            MDebug::LogTag(MDebug::TAG_ANALYTICS, "FIREBASE INITIALIZER: Send User Props: not inited!");
        } else {
            MDebug::LogTag(MDebug::TAG_ANALYTICS, "FIREBASE INITIALIZER: Send User Props: send data.");
            for (const auto& [key, value] : *attrs) {
                // The short form is for the log only; Firebase gets the identifier trimmed like
                // the other values.
                bool id = key == AdjustAnalyticsController::ATTR_ADID;
                std::string shown = value ? (id ? AnalyticsText::ShortId(*value) : *value) : std::string();
                MDebug::LogTag(MDebug::TAG_ANALYTICS, "FIREBASE INITIALIZER: key: " + key + ", value: " + shown);
                sdk::FirebaseAnalytics::SetUserProperty(key, TrimForFirebaseLimit(value, id));
            }
        }
    }
    int days = Preferences::GetInt("playDayCount", 1);
    sdk::FirebaseAnalytics::SetUserProperty("play_day_count", std::to_string(days));
    MDebug::LogTag(MDebug::TAG_DAU, "Play day count: " + std::to_string(days));
}

std::optional<std::string> FirebaseInitializer::TrimForFirebaseLimit(const std::optional<std::string>& value,
                                                                     bool isIdentifier) {
    if (!value || value->empty()) return std::nullopt;
    std::string v = *value;
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto shown = [isIdentifier](const std::string& s) { return isIdentifier ? AnalyticsText::ShortId(s) : s; };
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "TrimForFirebaseLimit: " + shown(v));
    // Values within the limit skip all the shortening and are merely lower-cased.
    if (v.size() > USER_PROPERTY_LIMIT) {
        for (auto [from, to] : {std::pair{"tid", ""}, {"kandel", "r"}, {"_gp_", "_"}, {"_tier", "_t"}, {"2022", "22"},
                                {"2023", "23"}, {"_tiktok_", "_tt_"}, {"_zorvi_", "_zrv_"}})
            ReplaceAll(v, from, to);
        for (int i = 0; i < 2 && !v.empty() && v.front() == '_'; ++i) v.erase(0, 1);
        // Two passes, because one can leave a pair behind: "____" becomes "__", then "_".
        for (int i = 0; i < 2; ++i) ReplaceAll(v, "__", "_");
        // Drops the parenthesis, all that follows it and the one character before it. For "summer
        // (123)" p would be 7, and the first 6 characters, "summer", remain. A parenthesis at the
        // very start is left alone.
        if (size_t p = v.find('('); p != std::string::npos && p >= 1) v = v.substr(0, p - 1);
        v = Trim(v);
        if (v.size() > USER_PROPERTY_LIMIT) v.resize(USER_PROPERTY_LIMIT);
    }
    MDebug::LogTag(MDebug::TAG_ANALYTICS, "TrimForFirebaseLimit: result: " + shown(v));
    return v;
}

}  // namespace tp
