#pragma once
/// Game data on disk. `Load<T>(path)` reads "<data>/resources/<path>.<ext>" (no extension in the
/// path) once and caches it; a missing or broken resource returns nullptr and logs once.
/// Data assets are JSON read through the type's field list (Fields.h).
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Fields.h"

namespace tp {

class Template;

/// A text resource (CSV, XML, plain text).
struct TextAsset {
    std::string path;
    std::string text;
};

class Resources {
public:
    /// The read-only data folder (scenes, resources, streaming data). A folder may name a base
    /// folder in "basedata.json" ({"path": "../data"}, relative to the folder): every file it does
    /// not hold itself is then read from the base (a test folder over the shipped data).
    static void SetDataDir(const std::string& dir);
    static const std::string& DataDir();
    /// The base folder named by the data folder, or "" without one.
    static const std::string& BaseDataDir();
    /// "<data>/<relative>" when that exists, else the base folder's copy when that exists, else
    /// "<data>/<relative>" (for messages). Scenes, the build list and the project file come from here.
    static std::string DataFile(const std::string& relative);
    static std::string ResourcesDir();
    /// Read-only files shipped beside the resources ("<data>/streaming").
    static std::string StreamingDir();
    /// The writable folder of the player's files (set from the save folder).
    static void SetPersistentDir(const std::string& dir);
    static const std::string& PersistentDir();

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path);

    /// The full file name of a resource with one of these extensions, or "" (no log).
    static std::string FindFile(const std::string& path, const std::vector<std::string>& extensions);
    static std::optional<std::string> ReadFile(const std::string& file);
    /// Drops cached resources nobody else holds.
    static void UnloadUnused();
    static void ClearCache();

    // Used by Load and the type-specific loaders.
    static std::shared_ptr<void> CacheGet(std::type_index type, const std::string& path);
    static void CachePut(std::type_index type, const std::string& path, std::shared_ptr<void> value);
    /// Logs "RESOURCES: not found: <path>" once per path.
    static void ReportMissing(const std::string& path, const std::string& what);
    /// Reads a JSON file into a data asset through its field list; nullptr and a log line on errors.
    static bool LoadJsonInto(const std::string& file, const std::string& displayPath,
                             const std::function<void(FieldReader&)>& read);
    /// The same for a text already in memory.
    static bool ReadJsonInto(const std::string& text, const std::string& displayPath,
                             const std::function<void(FieldReader&)>& read);
};

/// How a resource type is read from disk. Data assets (types with Fields) use the default;
/// other types (sprites, clips) specialise it.
template <class T>
struct ResourceLoader {
    static std::shared_ptr<T> Load(const std::string& path) {
        static_assert(HasFields<T>, "no ResourceLoader for this type");
        std::string file = Resources::FindFile(path, {".json"});
        if (file.empty()) {
            Resources::ReportMissing(path, "data asset");
            return nullptr;
        }
        auto asset = std::make_shared<T>();
        if (!Resources::LoadJsonInto(file, path, [&](FieldReader& f) { f.ReadValue(*asset); })) return nullptr;
        return asset;
    }
};

template <>
struct ResourceLoader<TextAsset> {
    static std::shared_ptr<TextAsset> Load(const std::string& path);
};
template <>
struct ResourceLoader<Template> {
    static std::shared_ptr<Template> Load(const std::string& path);
};

template <class T>
std::shared_ptr<T> Resources::Load(const std::string& path) {
    if (auto cached = CacheGet(typeid(T), path)) return std::static_pointer_cast<T>(cached);
    auto value = ResourceLoader<T>::Load(path);
    if (value) CachePut(typeid(T), path, value);
    return value;
}

template <class T>
std::shared_ptr<T> LoadResourceForField(const std::string& path) {
    return Resources::Load<T>(path);
}

}  // namespace tp
