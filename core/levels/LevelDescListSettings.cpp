/*
 * Holds the lookups over two level lists: a flat one searched by level name, and an older one made
 * of chapters, which can be converted into the first. The flat list builds a name index on the
 * first search and drops it whenever its own methods change the levels. In the chapter list,
 * callers mostly pass zero-based indices while the entries store one-based numbers, so many
 * methods add or subtract one. Some searches look at game levels only and others at every entry,
 * so similar methods can give different answers. Returned pointers point into the lists and last
 * only until those are changed.
 */
#include "core/levels/LevelDescListSettings.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp {
namespace {
// Matches the text anywhere and by exact case: "final_2" counts, "Final" does not.
bool HasFinal(const std::string& parameter) { return parameter.find("final") != std::string::npos; }
}  // namespace

void LevelDescription::StageDescription::Fields(FieldReader& f) {
    f("Type", Type);
    f("SceneName", SceneName);
    f("Parameter", Parameter);
    f("Music", Music);
    f("PlayStartPrologAnimation", PlayStartPrologAnimation);
}

void LevelDescription::Fields(FieldReader& f) {
    f("Name", Name);
    f("Stages", Stages);
}

void LevelDescListSettings::Fields(FieldReader& f) {
    f("Levels", Levels);
    // The index holds positions in Levels, which mean nothing once the list has been read anew.
    m_index.clear();
    m_indexBuilt = false;
}

// Finds a level by its name, or gives null for an unknown one. The index is built on the first
// call, so code that changes Levels or a name afterwards must also reset m_indexBuilt and clear
// m_index, as the methods below do.
const LevelDescription* LevelDescListSettings::GetLevel(const std::string& name) const {
    if (!m_indexBuilt) {
        m_indexBuilt = true;
        for (size_t i = 0; i < Levels.size(); ++i) {
            // emplace does not overwrite, so of two equal names the earlier position stays.
            if (!m_index.emplace(Levels[i].Name, i).second)
                Log::Error("LEVEL DESC LIST: duplicate level name: " + Levels[i].Name + " (the first one is used)");
        }
    }
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : &Levels[it->second];
}

void LevelDescListSettings::AddLevel() {
    LevelDescription d;
    // Numbered by the list's length: with three levels present the new one is "Level_4".
    d.Name = "Level_" + std::to_string(Levels.size() + 1);
    Levels.push_back(std::move(d));
    m_indexBuilt = false;
    m_index.clear();
}

void LevelDescListSettings::CleanStageMusic() {
    for (auto& l : Levels)
        for (auto& s : l.Stages) s.Music = "Undefined";
}

// Replaces the whole list with one single-stage level for each game level of the old settings, up
// to and including the first "final" one.
void LevelDescListSettings::ImportLevels(const LevelListSettings& old) {
    std::vector<LevelDescription> levels;
    for (const auto* entry : old.GetAllGameLevels()) {
        LevelDescription d;
        // Scene "Pipes" with number 7 becomes "Pipes_7", so one scene used under several numbers
        // still gets different names.
        d.Name = entry->SceneName + "_" + std::to_string(entry->Number);
        // Relies on a new description already having one stage.
        LevelDescription::StageDescription& s = d.Stages.front();
        s.SceneName = entry->SceneName;
        s.Parameter = entry->Parameter;
        s.PlayStartPrologAnimation = entry->PlayStartPrologAnimation;
        s.Type = entry->IsGameLevel() ? LevelDescription::StageType::GameLevel : LevelDescription::StageType::StoryMovie;
        s.Music = "Undefined";
        levels.push_back(std::move(d));
    }
    // Swapped in only after every entry is converted; until then the old list stays whole.
    Levels = std::move(levels);
    m_indexBuilt = false;
    m_index.clear();
}

void LevelDescListSettings::ImportLevels() {
    auto old = Resources::Load<LevelListSettings>("levellistsettings");
    // If the old settings cannot be loaded, the present list is kept.
    if (!old) {
        Log::Error("LEVEL DESC LIST: Import: no levellistsettings");
        return;
    }
    ImportLevels(*old);
}

// --- LevelListSettings -------------------------------------------------------------------

void LevelListSettings::ChapterLevel::Fields(FieldReader& f) {
    f("Number", Number, kLevelNumberRange);
    f("LevelType", LevelType);
    f("SceneName", SceneName);
    f("Parameter", Parameter);
    f("PlayStartPrologAnimation", PlayStartPrologAnimation);
    f("Transition", Transition);
}

void LevelListSettings::Chapter::Fields(FieldReader& f) { f("Levels", Levels); }

// The pointers lead into Levels, so they must not be kept across a change of that list.
std::vector<const LevelListSettings::ChapterLevel*> LevelListSettings::Chapter::GetGameLevels() const {
    std::vector<const ChapterLevel*> out;
    for (const auto& l : Levels)
        if (l.IsGameLevel()) out.push_back(&l);
    return out;
}

int LevelListSettings::Chapter::GetGameLevelCount() const {
    int n = 0;
    for (const auto& l : Levels)
        if (l.IsGameLevel() && !HasFinal(l.Parameter)) ++n;
    return n;
}

int LevelListSettings::Chapter::GetFirstGameLevelNumber() const {
    for (const auto& l : Levels)
        if (l.IsGameLevel()) return l.Number - 1;
    return -1;
}

void LevelListSettings::Fields(FieldReader& f) {
    f("DefaultTransition", DefaultTransition);
    f("Chapters", Chapters);
}

std::vector<const LevelListSettings::ChapterLevel*> LevelListSettings::GetChapterLevels(int chapter) const {
    const Chapter* c = GetChapterByIndex(chapter);
    return c ? c->GetGameLevels() : std::vector<const ChapterLevel*>{};
}

std::vector<const LevelListSettings::ChapterLevel*> LevelListSettings::GetAllGameLevels() const {
    std::vector<const ChapterLevel*> out;
    for (const auto& c : Chapters)
        for (const auto& l : c.Levels) {
            if (!l.IsGameLevel()) continue;
            out.push_back(&l);
            // Ends the search in all chapters, not just this one: the "final" level is the last
            // entry returned and everything after it is left out.
            if (HasFinal(l.Parameter)) return out;
        }
    return out;
}

// Adds up all chapters without stopping at a "final" level, so the sum can differ from the size of
// GetAllGameLevels.
int LevelListSettings::GetGameLevelsCount() const {
    int n = 0;
    for (const auto& c : Chapters) n += c.GetGameLevelCount();
    return n;
}

// Index 4 finds the game level with number 5. If a number occurs twice, the first in chapter order
// is taken.
const LevelListSettings::ChapterLevel* LevelListSettings::GetGameLevel(int idx) const {
    for (const auto& c : Chapters)
        for (const auto& l : c.Levels)
            if (l.IsGameLevel() && l.Number == idx + 1) return &l;
    return nullptr;
}

std::string LevelListSettings::GetGameLevelName(int idx) const {
    const ChapterLevel* l = GetGameLevel(idx);
    return l ? l->SceneName : std::string();
}

std::string LevelListSettings::GetGameLevelParameter(int idx) const {
    const ChapterLevel* l = GetGameLevel(idx);
    return l ? l->Parameter : std::string();
}

bool LevelListSettings::GetGameLevelPlayProlog(int idx) const {
    const ChapterLevel* l = GetGameLevel(idx);
    // An unknown level counts as playing its prologue.
    return l ? l->PlayStartPrologAnimation : true;
}

LevelListSettings::LevelTransition LevelListSettings::GetLevelTransition(int idx) const {
    for (const auto& c : Chapters)
        for (size_t i = 0; i < c.Levels.size(); ++i) {
            const ChapterLevel& l = c.Levels[i];
            // The last place is judged among all entries of the chapter, so a game level followed
            // by a story movie is not last here, although IsLastLevelInChapter would say it is.
            if (l.IsGameLevel() && l.Number == idx + 1) return _preprocessTransition(l.Transition, i + 1 == c.Levels.size());
        }
    return LevelTransition::Interstitital;
}

LevelListSettings::LevelTransition LevelListSettings::_preprocessTransition(LevelTransition value, bool lastLevelInChapter) {
    // An explicit transition always wins; the position in the chapter matters only for Default.
    if (value != LevelTransition::Default) return value;
    return lastLevelInChapter ? LevelTransition::LeaderBoard : LevelTransition::Interstitital;
}

// Compares numbers of all entries, game levels or not, unlike ChapterOfGameLevel.
const LevelListSettings::Chapter* LevelListSettings::GetChapterByLevel(int lvl) const {
    for (const auto& c : Chapters)
        for (const auto& l : c.Levels)
            if (l.Number == lvl + 1) return &c;
    return nullptr;
}

std::vector<const LevelListSettings::ChapterLevel*> LevelListSettings::GetChapterLevelsByLevel(int level) const {
    const Chapter* c = GetChapterByLevel(level);
    return c ? c->GetGameLevels() : std::vector<const ChapterLevel*>{};
}

const LevelListSettings::Chapter* LevelListSettings::GetChapterByIndex(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(Chapters.size())) return nullptr;
    return &Chapters[idx];
}

int LevelListSettings::GetChapterIndex(int lvl) const { return GetChapterIndexByLevelNumber(lvl + 1); }

int LevelListSettings::GetChapterIndexByLevelNumber(int number) const {
    for (size_t ci = 0; ci < Chapters.size(); ++ci)
        for (const auto& l : Chapters[ci].Levels)
            if (l.Number == number) return static_cast<int>(ci);
    return -1;
}

// The index counts every entry through all chapters. With chapters of 3 and 4 entries, index 5 is
// not below 3, then is below 7, which gives chapter 1.
int LevelListSettings::GetChapterIndexByIndex(int idx) const {
    if (idx < 0) return -1;
    int pos = 0;
    for (size_t ci = 0; ci < Chapters.size(); ++ci) {
        int n = static_cast<int>(Chapters[ci].Levels.size());
        if (idx < pos + n) return static_cast<int>(ci);
        pos += n;
    }
    return -1;
}

const LevelListSettings::ChapterLevel* LevelListSettings::GetChapterLevelInOrder(int idx) const {
    // A negative index would pass the comparison in the first non-empty chapter and read before
    // its start.
    if (idx < 0) return nullptr;
    int pos = 0;
    for (const auto& c : Chapters) {
        int n = static_cast<int>(c.Levels.size());
        // With the chapters of 3 and 4 entries, index 5 leaves 2, the third entry of the second
        // chapter.
        if (idx < pos + n) return &c.Levels[idx - pos];
        pos += n;
    }
    return nullptr;
}

// Needs both number and type to match, so entries of different types may share a number.
const LevelListSettings::ChapterLevel* LevelListSettings::GetChapterLevel(int number, ChapterLevel::eLevelType leveltype) const {
    for (const auto& c : Chapters)
        for (const auto& l : c.Levels)
            if (l.Number == number && l.LevelType == leveltype) return &l;
    return nullptr;
}

int LevelListSettings::GetFirstLevelInChapter(int chapter) const {
    if (Chapters.empty() || chapter < 0) return -1;
    // An index past the end falls back to the last chapter: 7 of 3 chapters becomes 2. Negative
    // indices and an empty list have already returned -1.
    if (chapter >= static_cast<int>(Chapters.size())) chapter = static_cast<int>(Chapters.size()) - 1;
    return Chapters[chapter].GetFirstGameLevelNumber();
}

const LevelListSettings::Chapter* LevelListSettings::ChapterOfGameLevel(int number) const {
    for (const auto& c : Chapters)
        for (const auto& l : c.Levels)
            if (l.IsGameLevel() && l.Number == number) return &c;
    return nullptr;
}

// If several chapters use the scene, the first one is returned, and the stage lookups by name
// below depend on that choice.
const LevelListSettings::Chapter* LevelListSettings::ChapterOfGameLevelNamed(const std::string& sceneName) const {
    for (const auto& c : Chapters)
        for (const auto& l : c.Levels)
            if (l.IsGameLevel() && l.SceneName == sceneName) return &c;
    return nullptr;
}

// Compares with the first game level only, so a story movie in front of it does not matter.
bool LevelListSettings::IsFirstLevelInChapter(int level) const {
    const Chapter* c = ChapterOfGameLevel(level + 1);
    if (!c) return false;
    auto games = c->GetGameLevels();
    return !games.empty() && games.front()->Number == level + 1;
}

bool LevelListSettings::IsLastLevelInChapter(int level) const {
    const Chapter* c = ChapterOfGameLevel(level + 1);
    if (!c) return false;
    auto games = c->GetGameLevels();
    return !games.empty() && games.back()->Number == level + 1;
}

int LevelListSettings::GetLevelCountInChapter(int lvl) const {
    const Chapter* c = ChapterOfGameLevel(lvl + 1);
    // Counts "final" levels too, and gives -1 rather than 0 for an unknown level.
    return c ? static_cast<int>(c->GetGameLevels().size()) : -1;
}

// The result is the zero-based place among the chapter's game levels, with other entries skipped.
// A scene used twice gives its first place.
int LevelListSettings::GetStageIndexByLevelName(const std::string& lvlName) const {
    const Chapter* c = ChapterOfGameLevelNamed(lvlName);
    if (!c) return -1;
    auto games = c->GetGameLevels();
    for (size_t i = 0; i < games.size(); ++i)
        if (games[i]->SceneName == lvlName) return static_cast<int>(i);
    return -1;
}

int LevelListSettings::GetStageCountInChapter(const std::string& lvlName) const {
    const Chapter* c = ChapterOfGameLevelNamed(lvlName);
    return c ? static_cast<int>(c->GetGameLevels().size()) : -1;
}

}  // namespace tp
