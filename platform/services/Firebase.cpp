#include "platform/services/Firebase.h"

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/WallClock.h"
#include "platform/services/RemoteConfigSource.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceState.h"

namespace tp::sdk {

struct FirebaseRemoteConfig::State {
    mutable std::mutex mutex;
    std::string cacheFile;
    RemoteValues fetched, active;
    int64_t fetchTime = 0;  // unix seconds of the last successful fetch; 0: none

    // Under the lock.
    void Save() const {
        if (cacheFile.empty()) return;
        nlohmann::ordered_json doc;
        doc["fetch_time"] = fetchTime;
        auto& f = doc["fetched"] = nlohmann::ordered_json::object();
        for (auto& [k, v] : fetched) f[k] = v;
        auto& a = doc["active"] = nlohmann::ordered_json::object();
        for (auto& [k, v] : active) a[k] = v;
        std::string tmp = cacheFile + ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            if (!out) return;
            out << doc.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        }
        std::rename(tmp.c_str(), cacheFile.c_str());
    }
    void Load() {
        std::ifstream in(cacheFile, std::ios::binary);
        if (!in) return;
        std::stringstream text;
        text << in.rdbuf();
        auto doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
        if (!doc.is_object()) return;  // a damaged cache is as good as none
        auto read = [&](const char* key, RemoteValues& out) {
            auto it = doc.find(key);
            if (it == doc.end() || !it->is_object()) return;
            for (auto& [k, v] : it->items())
                if (v.is_string()) out.emplace_back(k, v.get<std::string>());
        };
        read("fetched", fetched);
        read("active", active);
        if (auto it = doc.find("fetch_time"); it != doc.end() && it->is_number_integer()) fetchTime = it->get<int64_t>();
    }
    const std::string* Find(const std::string& key) const {
        for (auto& [k, v] : active)
            if (k == key) return &v;
        return nullptr;
    }
};

namespace {

struct FirebaseWorld {
    DependencyStatus nextStatus = DependencyStatus::Available;
    bool available = false;
    bool collection = true;
    std::unique_ptr<FirebaseApp> app;
    std::unique_ptr<FirebaseRemoteConfig> remoteConfig;
};

std::shared_ptr<FirebaseWorld> Fb() { return ServiceState<FirebaseWorld>(); }

}  // namespace

const char* DependencyStatusName(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult) {
    auto s = Fb();
    PostWhileAlive<FirebaseWorld>(s, [onResult = std::move(onResult)](FirebaseWorld& w) {
        DependencyStatus status = w.nextStatus;
        if (status == DependencyStatus::Available) {
            w.available = true;
            if (!w.app) w.app = std::make_unique<FirebaseApp>();
        }
        if (onResult) onResult(status);
    });
}

FirebaseApp* FirebaseApp::DefaultInstance() {
    auto s = Fb();
    return s->available ? s->app.get() : nullptr;
}

void FirebaseApp::SetDependencyStatusForTesting(DependencyStatus status) { Fb()->nextStatus = status; }

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { Fb()->collection = enabled; }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<FirebaseParameter>& parameters) {
    if (!Fb()->collection) return;
    ServiceParams params;
    for (const FirebaseParameter& p : parameters)
        params.push_back(p.isNumber ? ServiceParam::Number(p.name, p.number) : ServiceParam::Text(p.name, p.text));
    ServiceLog::Record("Firebase", "LogEvent", name, std::move(params));
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    if (!Fb()->collection) return;
    ServiceParams params;
    if (value) params.push_back(ServiceParam::Text("value", *value));
    ServiceLog::Record("Firebase", "SetUserProperty", name, std::move(params));
}

FirebaseRemoteConfig* FirebaseRemoteConfig::DefaultInstance() {
    auto s = Fb();
    if (!s->available) return nullptr;
    if (!s->remoteConfig) {
        auto rc = std::make_shared<State>();
        if (!Resources::PersistentDir().empty()) rc->cacheFile = Resources::PersistentDir() + "/" + CACHE_FILE_NAME;
        rc->Load();
        s->remoteConfig = std::make_unique<FirebaseRemoteConfig>(std::move(rc));
    }
    return s->remoteConfig.get();
}

void FirebaseRemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(bool)> onDone) {
    std::string file = RemoteConfigSource::FilePath();
    int64_t now = WallClock::NowUnixSeconds();
    auto state = m_state;
    auto world = Fb();
    ServiceWorkers::Run([state, world, file, now, cacheExpirationSeconds, onDone = std::move(onDone)] {
        bool ok = false;
        std::string error;
        {
            std::lock_guard lock(state->mutex);
            if (state->fetchTime > 0 && cacheExpirationSeconds > 0 &&
                static_cast<double>(now - state->fetchTime) < cacheExpirationSeconds) {
                ok = true;  // fresh enough: the values fetched last time stand
            } else if (auto values = RemoteConfigSource::ReadSection(file, "firebase", error)) {
                state->fetched = std::move(*values);
                state->fetchTime = now;
                state->Save();
                ok = true;
            }
        }
        PostWhileAlive<FirebaseWorld>(world, [ok, error, onDone](FirebaseWorld&) {
            if (!ok) Log::Info("FIREBASE REMOTE CONFIG: fetch failed: " + error);
            if (onDone) onDone(ok);
        });
    });
}

void FirebaseRemoteConfig::ActivateAsync(std::function<void(bool)> onDone) {
    auto state = m_state;
    ServiceWorkers::Run([state, onDone = std::move(onDone)] {
        {
            std::lock_guard lock(state->mutex);
            state->active = state->fetched;
            state->Save();
        }
        if (onDone) onDone(true);
    });
}

bool FirebaseRemoteConfig::GetBoolean(const std::string& key) const {
    std::lock_guard lock(m_state->mutex);
    const std::string* v = m_state->Find(key);
    if (!v) return false;
    std::string s = *v;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s == "1" || s == "true" || s == "t" || s == "yes" || s == "y" || s == "on";
}

std::string FirebaseRemoteConfig::GetString(const std::string& key) const {
    std::lock_guard lock(m_state->mutex);
    const std::string* v = m_state->Find(key);
    return v ? *v : std::string();
}

}  // namespace tp::sdk
