#pragma once
// Tests only: a fresh run of the analytics over settings the test switches, with the services'
// records kept in memory and the calendar clock fixed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSettings.h"
#include "core/GameSettings.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "platform/services/ServiceLog.h"
#include "platform/services/ServiceState.h"
#include "tests/support/TestSupport.h"

namespace tp::test {

class AnalyticsFixture : public ::testing::Test {
protected:
    /// 2024-03-10 12:00 UTC, shown in a zone one hour ahead.
    static constexpr int64_t kNoon = 1710072000;

    void SetUp() override {
        Preferences::DeleteAll();
        Resources::SetPersistentDir(m_dir.Path());
        Resources::ClearCache();
        auto gs = std::make_shared<GameSettings>();
        gs->Publish = std::make_shared<PublishSettings>();
        gs->Publish->Analytics = std::make_shared<AnalyticsSettings>();
        m_settings = gs.get();
        GameSettings::SetInstance(gs);
        WallClock::SetForTesting(kNoon, 3600);
        sdk::ServiceLog::KeepInMemory(true);
        Application::RunMainThreadQueue();  // nothing of an earlier test reaches this one
    }
    void TearDown() override {
        m_world.reset();
        sdk::ServiceLog::KeepInMemory(false);
        WallClock::SetForTesting(std::nullopt);
        GameSettings::SetInstance(nullptr);
        Resources::ClearCache();
        Preferences::DeleteAll();
        Application::RunMainThreadQueue();
    }

    AnalyticsSettings& Analytics() { return *m_settings->Publish->Analytics; }
    World& NewWorld() {
        m_world.reset();
        m_world = std::make_unique<World>();
        sdk::ServiceLog::ClearMemory();
        return *m_world;
    }
    /// The controller on its own kept object, as the loader makes it.
    AnalyticsController* AddController() {
        GameObject* go = m_world->CreateObject("AnalyticsController");
        DontDestroyOnLoad(go);
        return go->AddComponent<AnalyticsController>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            sdk::ServiceWorkers::WaitAll();
            m_world->Step(1.0 / 60.0);
        }
    }

    /// "Service:call:name" of every record since the world began, in order (optionally of one service).
    static std::vector<std::string> Sent(const std::string& service = "") {
        std::vector<std::string> out;
        for (const auto& r : sdk::ServiceLog::Records())
            if (service.empty() || r.service == service) out.push_back(r.service + ":" + r.call + ":" + r.name);
        return out;
    }
    /// The first record of that service and name.
    static const sdk::ServiceRecord* Find(const std::string& service, const std::string& name) {
        for (const auto& r : sdk::ServiceLog::Records())
            if (r.service == service && r.name == name) return &r;
        return nullptr;
    }
    /// The first record of that service and call.
    static const sdk::ServiceRecord* FindCall(const std::string& service, const std::string& call) {
        for (const auto& r : sdk::ServiceLog::Records())
            if (r.service == service && r.call == call) return &r;
        return nullptr;
    }
    /// A record's parameters as "name=value" (numbers in their shortest decimal form).
    static std::vector<std::string> Params(const sdk::ServiceRecord* r) {
        std::vector<std::string> out;
        if (!r) return out;
        for (const auto& p : r->parameters) {
            std::string v = p.text;
            if (p.isNumber) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%g", p.number);
                v = buf;
            }
            out.push_back(p.name + "=" + v);
        }
        return out;
    }

    LogCapture m_quiet;
    TempDir m_dir;
    GameSettings* m_settings = nullptr;
    std::unique_ptr<World> m_world;
};

}  // namespace tp::test
