#pragma once
/// The sound scheme ("soundscheme"): which sound files play for a logical sound name, and the
/// music track of each level number of the older level list.
#include <string>
#include <vector>

#include "platform/Fields.h"

namespace tp {

class SoundScheme {
public:
    struct LevelData {
        /// A label.
        std::string Name;
        /// The level number, from 1.
        int Number = 0;
        /// One of the music track names.
        std::string Music;
        void Fields(FieldReader& f);
    };
    struct EventData {
        std::string Name;
        /// One is chosen at random each time.
        std::vector<std::string> FileNames;
        void Fields(FieldReader& f);
    };

    std::vector<LevelData> Levels;
    /// Sounds of skeletal-animation events.
    std::vector<EventData> Events;
    /// Sounds the code plays by name.
    std::vector<EventData> Miscs;

    void Fields(FieldReader& f);

    /// A file of the first `Miscs` row named exactly `eventname`, at random; "" when none.
    std::string GetFileNameForMiscs(const std::string& eventname) const;
    std::string GetFileNameForEvent(const std::string& eventname) const;
    /// The `Music` of the row whose `Number` is `level` + 1, or "".
    std::string GetTrackNameOld(int level) const;
    /// Orders `Events` and `Miscs` by name.
    void SortLists();
    /// Tool operation: writes "ForSoundMan/soundscheme.xml" beside the data folder. Returns the path.
    std::string SaveToXML() const;
    /// Tool operation; does nothing.
    void LoadFromXML() {}

private:
    static std::string Pick(const std::vector<EventData>& list, const std::string& name);
};

}  // namespace tp
