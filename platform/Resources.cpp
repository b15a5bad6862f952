/*
 * Turns resource and data paths into files, reads them, and keeps the loaded objects in one
 * process-wide state that the functions here share. SetDataDir fixes the folders to search, the
 * data folder before its optional base, and empties the cache, so it belongs before the first
 * load. A load runs from FindFile through a type's loader to ReadFile or the JSON readers, and the
 * header's Load stores the result through CachePut.
 */
#include "platform/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Template.h"

namespace tp {
namespace fs = std::filesystem;

namespace {
// Until SetDataDir runs, dataDir is the built-in default and there is no base folder. The cache
// key pairs type with path, so one path can be held both as a text and as a template.
struct ResourceState {
    std::string dataDir = TP_DEFAULT_DATA_DIR;
    std::string baseDir;
    std::string persistentDir;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    std::set<std::string> reported;
};
ResourceState& S() {
    static ResourceState s;
    return s;
}
}  // namespace

namespace {
/// The base folder named by `dir`'s "basedata.json", or "" (logged when the file is unusable).
std::string ReadBaseDir(const std::string& dir) {
    std::string file = dir + "/basedata.json";
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return "";
    std::ifstream in(file);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("path") || !j["path"].is_string()) {
        Log::Error("RESOURCES: " + file + " should hold {\"path\": \"<base data folder>\"}; no base folder used");
        return "";
    }
    fs::path base = fs::path(j["path"].get<std::string>());
    // A relative path counts from the data folder, not the working folder: "../data" in "/x/test"
    // joins to "/x/test/../data" and normalises to "/x/data".
    if (base.is_relative()) base = fs::path(dir) / base;
    base = base.lexically_normal();
    // The directory test comes first because equivalent compares existing files. A path of "."
    // ends here, since a folder that is its own base would only be searched twice.
    if (!fs::is_directory(base, ec) || fs::equivalent(base, dir, ec)) {
        Log::Error("RESOURCES: " + file + ": the base folder " + base.string() + " is not another folder; none used");
        return "";
    }
    std::string out = base.string();
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

bool Exists(const std::string& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}
}  // namespace

void Resources::SetDataDir(const std::string& dir) {
    S().dataDir = dir;
    S().baseDir = ReadBaseDir(dir);
    // Cache keys hold no folder, so entries from the old folder would otherwise answer for the new
    // one.
    ClearCache();
}
const std::string& Resources::DataDir() { return S().dataDir; }
const std::string& Resources::BaseDataDir() { return S().baseDir; }

std::string Resources::DataFile(const std::string& relative) {
    std::string own = S().dataDir + "/" + relative;
    if (S().baseDir.empty() || Exists(own)) return own;
    std::string base = S().baseDir + "/" + relative;
    return Exists(base) ? base : own;
}

std::string Resources::ResourcesDir() { return S().dataDir + "/resources"; }
std::string Resources::StreamingDir() { return DataFile("streaming"); }
void Resources::SetPersistentDir(const std::string& dir) { S().persistentDir = dir; }
const std::string& Resources::PersistentDir() { return S().persistentDir; }

std::string Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) {
    // Paths come from data files: keep them inside the resources folder.
    if (path.empty() || path.find("..") != std::string::npos || path[0] == '/') return "";
    // The folder loop is the outer one, so the data folder wins with whichever extension: its own
    // "a.json" is taken before the base's "a.txt", even when ".txt" is listed first.
    for (const std::string* dir : {&S().dataDir, &S().baseDir}) {
        if (dir->empty()) continue;
        std::string base = *dir + "/resources/" + path;
        for (const std::string& ext : extensions) {
            std::error_code ec;
            if (fs::is_regular_file(base + ext, ec)) return base + ext;
        }
    }
    return "";
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::shared_ptr<void> Resources::CacheGet(std::type_index type, const std::string& path) {
    auto it = S().cache.find({type, path});
    return it == S().cache.end() ? nullptr : it->second;
}

void Resources::CachePut(std::type_index type, const std::string& path, std::shared_ptr<void> value) {
    S().cache[{type, path}] = std::move(value);
}

void Resources::UnloadUnused() {
    auto& c = S().cache;
    for (auto it = c.begin(); it != c.end();) {
        // A count of 1 means the cache is the sole owner. A resource held by another cached one
        // that is erased later in this pass stays until the next call.
        if (it->second.use_count() == 1)
            it = c.erase(it);
        else
            ++it;
    }
}

void Resources::ClearCache() {
    S().cache.clear();
    S().reported.clear();
}

void Resources::ReportMissing(const std::string& path, const std::string& what) {
    // insert reports false for a key already present, which mutes repeats; the same path missing
    // as "text" and as "template" logs once for each.
    if (S().reported.insert(what + ":" + path).second)
        Log::Warning("RESOURCES: not found: " + path + " (" + what + ")");
}

bool Resources::LoadJsonInto(const std::string& file, const std::string& displayPath,
                             const std::function<void(FieldReader&)>& read) {
    auto text = ReadFile(file);
    if (!text) {
        Log::Error("RESOURCES: cannot read " + file);
        return false;
    }
    return ReadJsonInto(*text, displayPath, read);
}

bool Resources::ReadJsonInto(const std::string& text, const std::string& displayPath,
                             const std::function<void(FieldReader&)>& read) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Log::Error("RESOURCES: " + displayPath + ": not valid JSON");
        return false;
    }
    FieldReader f(&j, "RESOURCES: " + displayPath);
    read(f);
    // True means the text parsed; the callback returns nothing, so trouble with single fields does
    // not turn this into a failure.
    return true;
}

std::shared_ptr<TextAsset> ResourceLoader<TextAsset>::Load(const std::string& path) {
    std::string file = Resources::FindFile(path, {".txt", ".csv", ".xml", ".json", ".svg", ".bytes"});
    if (file.empty()) {
        Resources::ReportMissing(path, "text");
        return nullptr;
    }
    auto text = Resources::ReadFile(file);
    if (!text) {
        Resources::ReportMissing(path, "text");
        return nullptr;
    }
    return std::make_shared<TextAsset>(TextAsset{path, std::move(*text)});
}

std::shared_ptr<Template> ResourceLoader<Template>::Load(const std::string& path) {
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) {
        Resources::ReportMissing(path, "template");
        return nullptr;
    }
    return Template::FromFile(file, "resources/" + path + ".json");
}

}  // namespace tp
