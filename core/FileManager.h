#pragma once
/// Text files of the player's progress in the persistent data folder, and the XML form of the
/// progress records (element names = record and field names, enumerations by name). Records are
/// read leniently (declaration, indentation and namespace order do not matter) but strictly as to
/// content: a document that is not valid XML of the record reads as "invalid", never as a crash.
#include <concepts>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace tp {

/// A record with an XML form: its root element name and the two directions.
template <class T>
concept XmlRecord = std::default_initializable<T> && requires(const T& c, T& m, pugi::xml_node n, std::string& e) {
    { T::XmlTypeName } -> std::convertible_to<const char*>;
    c.WriteXml(n);
    { m.ReadXml(n, e) } -> std::same_as<bool>;
};

class FileManager {
public:
    enum class LoadResult { Loaded, Missing, Invalid };

    /// The persistent data folder joined with `file`.
    static std::string GetPersistentDataPath(const std::string& file);
    /// The whole file as UTF-8; nothing, with the warning "File doesn't exist: <path>", when absent.
    static std::optional<std::string> LoadTextFile(const std::string& path);
    /// Writes `content` (UTF-8, no byte-order mark) to a temporary file beside `path`, flushes it to
    /// the device and renames it over `path`, so a kill leaves either the old or the new file.
    /// Returns false, with an error line, when it could not; the old file is then untouched.
    static bool SaveTextFile(const std::string& path, const std::string& content);
    /// Renames a damaged file to "<path>.corrupt-<unix time>" (plus a counter when taken), so that it is
    /// kept before anything is written in its place. The new name, or "" (logged) when it cannot.
    static std::string MoveAside(const std::string& path);
    /// Deletes an existing file and logs it; nothing for a missing one.
    static void DeleteFile(const std::string& filepath);

    template <XmlRecord T>
    static std::string SerializeToString(const T& obj) {
        pugi::xml_document doc;
        pugi::xml_node root = BeginDocument(doc, T::XmlTypeName);
        obj.WriteXml(root);
        return DocumentText(doc);
    }
    /// The record, or nothing with the reason in `error`.
    template <XmlRecord T>
    static std::optional<T> TryDeserialize(const std::string& data, std::string& error) {
        pugi::xml_document doc;
        pugi::xml_node root = ParseDocument(doc, data, T::XmlTypeName, error);
        if (!root) return std::nullopt;
        T out;
        if (!out.ReadXml(root, error)) return std::nullopt;
        return out;
    }
    /// The record read from XML text; a new record, with an error line, when the text is not one.
    template <XmlRecord T>
    static T DeserializeData(const std::string& data) {
        std::string error;
        if (auto r = TryDeserialize<T>(data, error)) return std::move(*r);
        ReportInvalid(T::XmlTypeName, "text", error);
        return T{};
    }

    /// Reads `path` into `out`: Missing for an absent or empty file (out = a new record), Invalid
    /// (logged; out = a new record) when the file is not the record's XML.
    template <XmlRecord T>
    static LoadResult TryLoad(const std::string& path, T& out) {
        out = T{};
        auto text = LoadTextFile(path);
        if (!text || text->empty()) return LoadResult::Missing;
        std::string error;
        auto r = TryDeserialize<T>(*text, error);
        if (!r) {
            ReportInvalid(T::XmlTypeName, path, error);
            return LoadResult::Invalid;
        }
        out = std::move(*r);
        return LoadResult::Loaded;
    }
    /// The record in `path`; a new one when the file is missing, empty or invalid.
    template <XmlRecord T>
    static T Load(const std::string& path) {
        T out;
        TryLoad(path, out);
        return out;
    }
    template <XmlRecord T>
    static bool Save(const T& data, const std::string& path) {
        return SaveTextFile(path, SerializeToString(data));
    }

    // Shared by the templates above and by UserProfileUtils.
    static pugi::xml_node BeginDocument(pugi::xml_document& doc, const char* rootName);
    static std::string DocumentText(const pugi::xml_document& doc);
    /// The root element named `rootName`, or an empty node with the reason in `error`.
    static pugi::xml_node ParseDocument(pugi::xml_document& doc, const std::string& data, const char* rootName,
                                        std::string& error);
    static void ReportInvalid(const char* typeName, const std::string& where, const std::string& error);
};

/// The same XML records kept as the text of a device preference instead of a file.
class UserProfileUtils {
public:
    template <XmlRecord T>
    static std::string SerializeObject(const T& toSerialize) {
        return FileManager::SerializeToString(toSerialize);
    }
    template <XmlRecord T>
    static T Deserialize(const std::string& toDeserialize) {
        return FileManager::DeserializeData<T>(toDeserialize);
    }
    /// The record stored under `key`; a new one when the key is absent, or (logged) not the record's XML.
    template <XmlRecord T>
    static T Load(const std::string& key) {
        if (!HasKey(key)) return T{};
        std::string error;
        if (auto r = FileManager::TryDeserialize<T>(GetText(key), error)) return std::move(*r);
        FileManager::ReportInvalid(T::XmlTypeName, "preference \"" + key + "\"", error);
        return T{};
    }
    /// Stores the record's XML under `key` and saves the preferences.
    template <XmlRecord T>
    static void Save(const T& data, const std::string& key) {
        SetTextAndSave(key, SerializeObject(data));
    }

private:
    static bool HasKey(const std::string& key);
    static std::string GetText(const std::string& key);
    static void SetTextAndSave(const std::string& key, const std::string& text);
};

}  // namespace tp
