#include "analytics/AnalyticsController.h"

#include <cstdio>

#include "core/Constants.h"
#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace tp {

TP_REGISTER_COMPONENT(AnalyticsController);

void AnalyticsController::SendEvent(const std::string& eventName) { SendEventParams(eventName, {}); }

void AnalyticsController::SendEventParams(const std::string& eventName, const std::vector<std::string>& data) {
    m_queue.push_back({eventName, data});
    m_needFlush = true;
}

void AnalyticsController::SendLevelProgress(bool answer) {
    GameManager* gm = GameManager::Instance();
    int level = gm ? gm->UserProgress().LevelCurrent() : 0;
    SendEventParams(Constants::ANALYTICS_EVENT_LEVELS_PROGRESS, {std::to_string(2 * level + (answer ? 1 : 0))});
}

std::string AnalyticsController::UserProfileID() {
    std::string id = Preferences::GetString(Constants::KEY_PREFS_USER_UID, "");
    if (!id.empty()) return id;
    auto& rng = Random::Engine();
    uint32_t w[4] = {static_cast<uint32_t>(rng()), static_cast<uint32_t>(rng()), static_cast<uint32_t>(rng()),
                     static_cast<uint32_t>(rng())};
    w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant
    char guid[40];
    std::snprintf(guid, sizeof guid, "%08X-%04X-%04X-%04X-%04X%08X", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                  w[2] & 0xFFFFu, w[3]);
    id = std::string("MV") + guid;
    Preferences::SetString(Constants::KEY_PREFS_USER_UID, id);
    Preferences::Save();
    return id;
}

std::string AnalyticsController::UserId(UserIdType idType) {
    switch (idType) {
        case UserIdType::CustomId: return UserProfileID();
        case UserIdType::AdvId:
        case UserIdType::D2DId:
        case UserIdType::Count: break;
    }
    return "";
}

void AnalyticsController::Update() {
    if (!m_needFlush) return;
    m_needFlush = false;
    std::vector<QueuedEvent> batch;
    batch.swap(m_queue);
    for (const QueuedEvent& e : batch) {
        std::string line = "ANALYTICS: " + e.name;
        for (size_t i = 0; i < e.values.size(); ++i) line += (i == 0 ? " " : ", ") + e.values[i];
        Log::Info(line);
    }
}

}  // namespace tp
