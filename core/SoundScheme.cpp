/*
 * Maps logical sound names to file names and level numbers to music tracks, from lists that the
 * Fields() methods fill. The lookups scan the lists in order, so with duplicate names the first
 * row decides. SaveToXML() exports the same lists as an XML file and leaves them unchanged.
 */
#include "core/SoundScheme.h"

#include <algorithm>
#include <filesystem>

#include <pugixml.hpp>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace tp {

void SoundScheme::LevelData::Fields(FieldReader& f) {
    f("Name", Name);
    f("Number", Number, kLevelNumberRange);
    f("Music", Music);
}

void SoundScheme::EventData::Fields(FieldReader& f) {
    f("Name", Name);
    f("FileNames", FileNames);
}

void SoundScheme::Fields(FieldReader& f) {
    f("Levels", Levels);
    f("Events", Events);
    f("Miscs", Miscs);
}

// Shared lookup of the two name-based getters. An empty name, an unknown name and a row without
// files all give "", so a caller cannot tell these cases apart.
std::string SoundScheme::Pick(const std::vector<EventData>& list, const std::string& name) {
    if (name.empty()) return {};
    for (const EventData& row : list) {
        if (row.Name != name) continue;
        if (row.FileNames.empty()) return {};
        // The size is passed as the upper bound, so the index is valid only because Range leaves
        // that bound out: three files give 0, 1 or 2.
        return row.FileNames[static_cast<size_t>(Random::Range(0, static_cast<int>(row.FileNames.size())))];
    }
    return {};
}

std::string SoundScheme::GetFileNameForMiscs(const std::string& eventname) const { return Pick(Miscs, eventname); }
std::string SoundScheme::GetFileNameForEvent(const std::string& eventname) const { return Pick(Events, eventname); }

// `level` counts from 0 and `Number` from 1, so level 0 takes the row numbered 1.
std::string SoundScheme::GetTrackNameOld(int level) const {
    for (const LevelData& row : Levels)
        if (row.Number == level + 1) return row.Music;
    return {};
}

void SoundScheme::SortLists() {
    auto byName = [](const EventData& a, const EventData& b) { return a.Name < b.Name; };
    // The stable sort keeps rows of equal name in their order. Pick() takes the first match, so an
    // unstable sort could change which files a duplicated name plays.
    std::stable_sort(Events.begin(), Events.end(), byName);
    std::stable_sort(Miscs.begin(), Miscs.end(), byName);
}

std::string SoundScheme::SaveToXML() const {
    Log::Info("SOUND SCHEME: Save to XML Start!");
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("SoundScheme");
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    pugi::xml_node levels = root.append_child("Levels");
    for (const LevelData& l : Levels) {
        pugi::xml_node n = levels.append_child("LevelData");
        n.append_child("Name").text() = l.Name.c_str();
        n.append_child("Number").text() = l.Number;
        n.append_child("Music").text() = l.Music.c_str();
    }
    auto writeList = [&](const char* name, const std::vector<EventData>& list) {
        pugi::xml_node node = root.append_child(name);
        for (const EventData& e : list) {
            pugi::xml_node n = node.append_child("EventData");
            n.append_child("Name").text() = e.Name.c_str();
            pugi::xml_node files = n.append_child("FileNames");
            for (const std::string& file : e.FileNames) files.append_child("string").text() = file.c_str();
        }
    };
    writeList("Events", Events);
    writeList("Miscs", Miscs);

    // Normalizing first removes "." and ".." parts, so that the parent is the real neighbour
    // folder: "game/data/" becomes "game/data" and the output goes to "game/ForSoundMan".
    std::filesystem::path data = std::filesystem::path(Resources::DataDir()).lexically_normal();
    if (!data.has_filename()) data = data.parent_path();  // "data/" names the folder too
    std::filesystem::path dir = data.parent_path() / "ForSoundMan";
    // An error in creating the folder is not examined here; it surfaces when save_file() fails
    // below, and the method then returns "".
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string file = (dir / "soundscheme.xml").string();
    if (!doc.save_file(file.c_str(), "  ")) {
        Log::Error("SOUND SCHEME: cannot write " + file);
        return {};
    }
    Log::Info("SOUND SCHEME: Save to XML Complete! " + file);
    return file;
}

}  // namespace tp
