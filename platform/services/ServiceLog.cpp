#include "platform/services/ServiceLog.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"

namespace tp::sdk {
namespace {
bool g_keep = false;
std::vector<ServiceRecord> g_records;
std::string g_failedPath;  // reported once per path, so a read-only folder does not flood the log
size_t g_writes = 0;
std::string g_checkedPath;

// The file lives in the player's save folder for good: past a few megabytes it becomes the one
// older file and a new one begins.
void RotateIfLarge(const std::string& path) {
    bool newPath = path != g_checkedPath;
    if (!newPath && ++g_writes % 1000 != 0) return;
    g_checkedPath = path;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size < ServiceLog::MAX_FILE_BYTES) return;
    std::filesystem::rename(path, path.substr(0, path.size() - 6) + ".1.jsonl", ec);
}
}  // namespace

std::string ServiceLog::FilePath() {
    const std::string& dir = Resources::PersistentDir();
    return dir.empty() ? std::string() : dir + "/" + FILE_NAME;
}

std::string ServiceLog::ToJsonLine(const ServiceRecord& r) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const ServiceParam& p : r.parameters) {
        if (p.isNumber && std::isfinite(p.number) && p.number == std::trunc(p.number) && std::fabs(p.number) < 9e15)
            params[p.name] = static_cast<int64_t>(p.number);
        else if (p.isNumber && std::isfinite(p.number)) params[p.name] = p.number;
        else if (p.isNumber) params[p.name] = nullptr;
        else params[p.name] = p.text;
    }
    nlohmann::ordered_json line;
    line["service"] = r.service;
    line["call"] = r.call;
    line["name"] = r.name;
    line["parameters"] = std::move(params);
    line["time"] = std::round(r.time * 1000.0) / 1000.0;
    // Outside text may hold any bytes; a bad sequence is replaced rather than stopping the game.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void ServiceLog::Record(const std::string& service, const std::string& call, const std::string& name,
                        ServiceParams parameters) {
    ServiceRecord r{service, call, name, std::move(parameters), Time::RealtimeSinceStartup()};
    std::string path = FilePath();
    if (!path.empty()) {
        RotateIfLarge(path);
        std::ofstream out(path, std::ios::app | std::ios::binary);
        if (out) {
            out << ToJsonLine(r) << '\n';
        } else if (g_failedPath != path) {
            g_failedPath = path;
            Log::Error("SERVICES: cannot write the events file " + path + "; events are not recorded there");
        }
    }
    if (g_keep) g_records.push_back(std::move(r));
}

void ServiceLog::KeepInMemory(bool keep) {
    g_keep = keep;
    if (!keep) g_records.clear();
}
const std::vector<ServiceRecord>& ServiceLog::Records() { return g_records; }
void ServiceLog::ClearMemory() { g_records.clear(); }

}  // namespace tp::sdk
