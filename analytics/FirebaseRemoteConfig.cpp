/*
 * Reads three remote switches and turns them into a stored consent flag and a rate-us decision.
 * Start fetches at once or when FirebaseInitializer reports ready; after fetch and activation, the
 * callback only sets a shared atomic flag. Update polls that flag and calls ReadValues, which
 * keeps the decision fields off the worker thread. ReadValues passes the "rtm" text through
 * ParseRtm and the result to DecideRateUs; both are static and depend on their arguments alone.
 */
#include "analytics/FirebaseRemoteConfig.h"

#include <nlohmann/json.hpp>

#include "analytics/FirebaseInitializer.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/services/Firebase.h"

namespace tp {

TP_REGISTER_COMPONENT(FirebaseRemoteConfig);

namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

FirebaseRemoteConfig::RtmParse FirebaseRemoteConfig::ParseRtm(const std::string& text) {
    RtmParse r;
    if (text.empty()) {
        r.ok = true;
        return r;
    }
    // With exceptions switched off, malformed text comes back as a discarded value instead of a
    // throw.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        r.error = "not JSON";
        return r;
    }
    if (doc.is_null()) {
        r.ok = true;
        return r;
    }
    if (!doc.is_object()) {
        r.error = "not a JSON object";
        return r;
    }
    JSONData data;
    auto d = doc.find("data");
    // Absent and null count the same, here and for "platform" and "versions"; a wrong type is an
    // error. Errors return with the value still unset, so a half-read list never gets out.
    if (d != doc.end() && !d->is_null()) {
        if (!d->is_array()) {
            r.error = "\"data\" is not an array";
            return r;
        }
        std::vector<JSONDataPlatform> platforms;
        for (const auto& entry : *d) {
            if (!entry.is_object()) {
                r.error = "an entry of \"data\" is not an object";
                return r;
            }
            JSONDataPlatform p;
            if (auto it = entry.find("platform"); it != entry.end() && !it->is_null()) {
                if (!it->is_string()) {
                    r.error = "a \"platform\" is not a text";
                    return r;
                }
                p.platform = it->get<std::string>();
            }
            if (auto it = entry.find("versions"); it != entry.end() && !it->is_null()) {
                if (!it->is_array()) {
                    r.error = "a \"versions\" is not an array";
                    return r;
                }
                std::vector<std::string> versions;
                for (const auto& v : *it) {
                    if (!v.is_string()) {
                        r.error = "a version is not a text";
                        return r;
                    }
                    versions.push_back(v.get<std::string>());
                }
                p.versions = std::move(versions);
            }
            platforms.push_back(std::move(p));
        }
        data.data = std::move(platforms);
    }
    r.ok = true;
    r.value = std::move(data);
    return r;
}

std::optional<bool> FirebaseRemoteConfig::DecideRateUs(const JSONData* data, bool globalEnabled,
                                                        const std::string& version) {
    if (!data || !data->data) {
        Log::Error("FIREBASE RATEUS: data is null!");
        return std::nullopt;
    }
    Log::Info("FIREBASE RATEUS: android!");
    const JSONDataPlatform* android = nullptr;
    for (const auto& p : *data->data)
        if (p.platform == "android") {
            android = &p;
            break;
        }
    if (!android) {
        Log::Error("FIREBASE RATEUS: platform not found!");
        return std::nullopt;
    }
    Log::Info("FIREBASE RATEUS: app version: " + version);
    bool listed = false;
    // Versions are compared as whole texts: "1.2" in the list does not match "1.2.0". Without a
    // list, no version is withheld.
    if (android->versions)
        for (const auto& v : *android->versions) listed = listed || v == version;
    Log::Info(std::string("FIREBASE RATEUS: rtm disabled: ") + Bool(listed));
    // With the global switch on and only "1.2" listed, 1.2 gets false and 1.3 gets true; with the
    // switch off both get false.
    bool enabled = !listed && globalEnabled;
    Log::Info(std::string("FIREBASE RATEUS: rate us enabled: ") + Bool(enabled));
    return enabled;
}

void FirebaseRemoteConfig::Awake() { DontDestroyOnLoad(GetGameObject()); }

void FirebaseRemoteConfig::Start() {
    FirebaseInitializer* fi = FirebaseInitializer::Instance();
    // Firebase may have come up before this component started; its event has then passed, so the
    // fetch begins here.
    if (fi && fi->IsInitialized()) {
        BeginFetch();
        return;
    }
    if (!fi) {
        Log::Info("FIREBASE RATEUS: no Firebase in this build; the remote switches stay off");
        return;
    }
    m_initializer = fi;
    m_readyHandler = fi->OnInitializedEvent.Add([this] {
        if (FirebaseInitializer* f = m_initializer.Get()) f->OnInitializedEvent.Remove(m_readyHandler);
        m_readyHandler = 0;
        BeginFetch();
    });
}

void FirebaseRemoteConfig::OnDestroy() {
    // The handler captures this and must go before the component does.
    if (FirebaseInitializer* f = m_initializer.Get(); f && m_readyHandler) f->OnInitializedEvent.Remove(m_readyHandler);
    m_readyHandler = 0;
}

void FirebaseRemoteConfig::BeginFetch() {
    sdk::FirebaseRemoteConfig* rc = sdk::FirebaseRemoteConfig::DefaultInstance();
    if (!rc) {
        Log::Warning("FIREBASE RATEUS: no remote configuration instance");
        return;
    }
    // An expiration of 0 makes a development build fetch afresh instead of reusing cached values.
    double cache = Application::IsDevelopmentBuild() ? 0.0 : CACHE_EXPIRATION;
    // The callbacks capture a copy of the shared pointer, not this, so the flag outlives a
    // component destroyed in mid-fetch.
    auto flag = m_responseReceived;
    rc->FetchAsync(cache, [flag](bool) {
        // Activated whether the fetch worked or not: a failed fetch leaves the values of an earlier run.
        if (sdk::FirebaseRemoteConfig* instance = sdk::FirebaseRemoteConfig::DefaultInstance())
            instance->ActivateAsync([flag](bool) { flag->store(true); });
    });
}

void FirebaseRemoteConfig::Update() {
    // Reads and clears in one step, so one finished fetch is read once.
    if (m_responseReceived->exchange(false)) ReadValues();
}

void FirebaseRemoteConfig::ReadValues() {
    sdk::FirebaseRemoteConfig* rc = sdk::FirebaseRemoteConfig::DefaultInstance();
    if (!rc) return;
    // Stored before "rtm" is parsed, so a broken text there does not hold back the consent switch.
    Preferences::SetInt(KEY_GOOGLE_CONSENT, rc->GetBoolean(KEY_GOOGLE_CONSENT) ? 1 : 0);
    m_globalEnabled = rc->GetBoolean(KEY_RATEUS_ENABLED);
    Log::Info(std::string("FIREBASE RATEUS: global rateus enabled: ") + Bool(m_globalEnabled));
    RtmParse parsed = ParseRtm(rc->GetString(KEY_RTM));
    if (!parsed.ok) {
        // Nothing of a broken value is kept: the earlier decision and data stand.
        Log::Error("FIREBASE RATEUS: rtm is not valid: " + parsed.error);
        return;
    }
    // An empty or null text clears the earlier data, but DecideRateUs then gives no answer and the
    // earlier decision stays.
    m_data = std::move(parsed.value);
    if (auto decided = DecideRateUs(m_data ? &*m_data : nullptr, m_globalEnabled, Application::Version()))
        m_rateUsEnabled = *decided;
    // Set even when no decision came out: it says that the values were read, and m_rateUsEnabled
    // may still hold its initial false.
    m_isInitialized = true;
    Log::Info("FIREBASE RATEUS Inited!");
}

}  // namespace tp
