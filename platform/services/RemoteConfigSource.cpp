#include "platform/services/RemoteConfigSource.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Resources.h"

namespace tp::sdk {
namespace {
std::string g_file;  // main thread only
}  // namespace

void RemoteConfigSource::SetFile(const std::string& path) { g_file = path; }

std::string RemoteConfigSource::FilePath() {
    if (!g_file.empty()) return g_file;
    const std::string& dir = Resources::PersistentDir();
    return dir.empty() ? std::string() : dir + "/" + FILE_NAME;
}

std::optional<RemoteValues> RemoteConfigSource::ReadSection(const std::string& file, const std::string& section,
                                                            std::string& error) {
    if (file.empty()) {
        error = "no remote configuration file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "no remote configuration file " + file;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = file + " is not a JSON object";
        return std::nullopt;
    }
    RemoteValues values;
    auto it = doc.find(section);
    if (it == doc.end()) return values;
    if (!it->is_object()) {
        error = file + ": \"" + section + "\" is not an object";
        return std::nullopt;
    }
    for (auto& [key, value] : it->items())
        values.emplace_back(key, value.is_string() ? value.get<std::string>()
                                                   : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return values;
}

}  // namespace tp::sdk
