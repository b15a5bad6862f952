#pragma once
/// Where the stand-in remote-configuration services find their answer, in place of the network:
/// a local JSON file named on the command line (`--remote-config FILE`), else "remote_config.json"
/// in the save folder. The file holds one object per service, each a map of keys to values:
///   { "firebase": { "rateus_dialog_enabled": true, "rtm": {...} }, "devtodev": { "group_name": "B" } }
/// Values that are not text (booleans, numbers, objects) are handed over as their JSON text.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tp::sdk {

using RemoteValues = std::vector<std::pair<std::string, std::string>>;

class RemoteConfigSource {
public:
    static constexpr const char* FILE_NAME = "remote_config.json";

    /// The file named on the command line; "" goes back to the save folder's file.
    static void SetFile(const std::string& path);
    /// The file to read now (main thread): the one set, else the save folder's.
    static std::string FilePath();
    /// Reads one service's section of `file`; any thread. A missing file, a file that is not a
    /// JSON object, or a section that is not an object gives nullopt and says why in `error`;
    /// a file without that section gives an empty list.
    static std::optional<RemoteValues> ReadSection(const std::string& file, const std::string& section,
                                                   std::string& error);
};

}  // namespace tp::sdk
