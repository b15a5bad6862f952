#pragma once
/// The device's key-value preferences: small int, float and string values kept by key in the save folder.
/// Reads and writes go to an in-memory table; Save() persists every change since the last Save at once.
/// Main thread only.
#include <string>
#include <vector>

namespace tp {

class Preferences {
public:
    /// Opens (creating if needed) the store file "prefs.db" in saveDir and loads it. A damaged file is moved
    /// aside and replaced by an empty one. A damaged write-ahead log is copied aside and the store keeps
    /// what was saved before the damage. Changes made before Open are kept and written by the next Save.
    /// Returns false (values stay in memory only) when the folder cannot hold a store. Without Open,
    /// values live in memory only.
    static bool Open(const std::string& saveDir);
    /// True when the last Open found the store damaged and lost values saved in it (moved aside, or a
    /// damaged write-ahead log): the player's progress kept elsewhere then has to fill in.
    static bool LastOpenLostValues();
    /// Saves pending changes, closes the store and forgets every value (back to an empty in-memory table).
    static void Close();
    static bool IsOpen();

    /// A key read as a type other than the one it was last written with gives the default.
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static std::string GetString(const std::string& key, const std::string& def = "");

    /// Visible to reads at once; persisted by the next Save. Writing a key with another type retypes it.
    static void SetInt(const std::string& key, int v);
    static void SetFloat(const std::string& key, float v);
    static void SetString(const std::string& key, const std::string& v);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes every change since the last Save in one transaction: after a kill, either all of them or none
    /// are found. Nothing to write costs nothing. On failure the changes stay pending for the next Save.
    static void Save();
    /// Saves, then copies everything in the write-ahead log into the store file and empties the log, so
    /// that the file alone holds every saved value. For safe moments (a level's end, going to the
    /// background); a few milliseconds.
    static void Checkpoint();

    /// Every key, sorted. For developer tools and tests.
    static std::vector<std::string> Keys();
};

}  // namespace tp
