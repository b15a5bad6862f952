/*
 * Reads the chapter list and turns a running level index, counted from 0 across the chapters, into
 * a chapter and a level. Reading ends with a repair of the transition values, and resolving a
 * level's transition relies on it when falling back from the level to the chapter or the list.
 * Lookups return pointers into `Chapters`, so adding or importing chapters can leave earlier
 * results dangling. The remaining methods edit the list in place: numbers, names, music and
 * tutorial states.
 */
#include "core/levels/ChapterListSettings.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/PropertyDrawersHelper.h"
#include "core/SoundScheme.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp {
namespace {
using Transition = ChapterListSettings::Transition;

// tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Treats RateMe as the highest value. A transition added after it would be rejected, and replaced
// on reading, until this bound moves.
bool InEnum(Transition t) { return static_cast<int>(t) >= 0 && static_cast<int>(t) <= static_cast<int>(Transition::RateMe); }
}  // namespace

const char* ChapterListSettings::TransitionName(Transition t) {
    switch (t) {
        case Transition::Default: return "Default";
        case Transition::NextLevel: return "NextLevel";
        case Transition::LeaderBoard: return "LeaderBoard";
        case Transition::Interstitital: return "Interstitital";
        case Transition::LevelComplete: return "LevelComplete";
        case Transition::RateMe: return "RateMe";
    }
    // Reached for a number outside the enumeration that was cast to Transition.
    return "Unknown";
}

void ChapterListSettings::ChapterLevel::Fields(FieldReader& f) {
    f("Name", Name);
    f("Number", Number, kLevelNumberRange);
    f("Transition", Transition);
    f("Music", Music);
    f("Tutorial", Tutorial);
}

void ChapterListSettings::Chapter::Fields(FieldReader& f) {
    f("Name", Name);
    f("Number", Number, kLevelNumberRange);
    f("Reset", Reset);
    f("ChapterTransition", ChapterTransition);
    f("ChapterImage", ChapterImage);
    f("Levels", Levels);
}

void ChapterListSettings::Fields(FieldReader& f) {
    f("LevelTransition", LevelTransition);
    f("ChapterTransition", ChapterTransition);
    f("ResetChapter", ResetChapter);
    f("Chapters", Chapters);
    f("UniversalLevelNames", UniversalLevelNames);
    // Must come after the last field, since it checks the chapters and levels just read.
    ValidateTransitions();
}

// Replaces values that can't be carried out and returns how many it replaced; a second run finds
// nothing and returns 0. In a chapter or level, Default is valid and means falling back; list-wide
// there is nothing left to fall back to, so Default is replaced there too.
int ChapterListSettings::ValidateTransitions() {
    int fixes = 0;
    // The list-wide transitions are the last resort of every level: one that cannot be carried
    // out would leave a won level on screen, so it falls back to the between-levels ad.
    auto listWide = [&](Transition& t, const char* what) {
        if (t == Transition::Default || !InEnum(t)) {
            Log::Error(std::string("CHAPTER LIST: unusable ") + what + " " + std::to_string(static_cast<int>(t)) +
                       ", using Interstitital");
            t = Transition::Interstitital;
            ++fixes;
        }
    };
    listWide(LevelTransition, "LevelTransition");
    listWide(ChapterTransition, "ChapterTransition");
    for (auto& c : Chapters) {
        if (!InEnum(c.ChapterTransition)) {
            Log::Error("CHAPTER LIST: unusable ChapterTransition " + std::to_string(static_cast<int>(c.ChapterTransition)) +
                       " of chapter " + c.Name + ", using the list's");
            c.ChapterTransition = Transition::Default;
            ++fixes;
        }
        for (auto& l : c.Levels)
            if (!InEnum(l.Transition)) {
                Log::Error("CHAPTER LIST: unusable Transition " + std::to_string(static_cast<int>(l.Transition)) +
                           " of level " + l.Name + ", using the chapter's");
                l.Transition = Transition::Default;
                ++fixes;
            }
    }
    return fixes;
}

int ChapterListSettings::GetGameLevelsCount() const {
    int n = 0;
    for (const auto& c : Chapters) n += static_cast<int>(c.Levels.size());
    return n;
}

const ChapterListSettings::Chapter* ChapterListSettings::GetChapter(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(Chapters.size())) return nullptr;
    return &Chapters[idx];
}

// `running` is the number of levels up to and including this chapter. With chapters of 3 and 2
// levels, index 2 gives the first (3 > 2), index 3 the second (5 > 3), and index 5 nullptr. An
// empty chapter leaves the sum unchanged and is never returned.
const ChapterListSettings::Chapter* ChapterListSettings::GetChapterForLevel(int idx) const {
    if (idx < 0) return nullptr;
    int running = 0;
    for (const auto& c : Chapters) {
        running += static_cast<int>(c.Levels.size());
        if (running > idx) return &c;
    }
    return nullptr;
}

const ChapterListSettings::ChapterLevel* ChapterListSettings::GetLevel(int idx) const {
    if (idx < 0) return nullptr;
    int first = 0;
    for (const auto& c : Chapters) {
        int n = static_cast<int>(c.Levels.size());
        // `first` is the running index of the chapter's first level. With chapters of 3 and 2
        // levels, index 4 gives the second chapter's entry 4 - 3 = 1.
        if (idx < first + n) return &c.Levels[idx - first];
        first += n;
    }
    return nullptr;
}

// A level's own transition wins. Otherwise the last level of a chapter takes the chapter's and
// then the list's ChapterTransition, while an earlier level takes LevelTransition and ignores the
// chapter's setting.
Transition ChapterListSettings::ResolveTransition(const Chapter& chapter, const ChapterLevel& level, bool lastInChapter) const {
    if (level.Transition != Transition::Default) return level.Transition;
    if (lastInChapter) return chapter.ChapterTransition != Transition::Default ? chapter.ChapterTransition : ChapterTransition;
    return LevelTransition;
}

// Does the same walk as GetLevel but also records the position. LevelDesc is not filled in here;
// while it is null, Stage() gives nullptr.
std::shared_ptr<ChapterListSettings::LevelInfo> ChapterListSettings::GetLevelInfo(int idx) const {
    if (idx < 0) return nullptr;
    int first = 0;
    for (size_t ci = 0; ci < Chapters.size(); ++ci) {
        const Chapter& c = Chapters[ci];
        int n = static_cast<int>(c.Levels.size());
        if (idx < first + n) {
            auto info = std::make_shared<LevelInfo>();
            info->ChapterDesc = &c;
            // The chapter's position counted from 0, not its `Number` field.
            info->ChapterNumber = static_cast<int>(ci);
            info->LevelInChapter = idx - first;
            info->ChapterLevelDesc = &c.Levels[idx - first];
            info->StageInLevel = 0;
            // In a chapter of 3 levels, position 2 is the last, as 2 + 1 == 3.
            info->NextLevelTransition = ResolveTransition(c, *info->ChapterLevelDesc, idx - first + 1 == n);
            return info;
        }
        first += n;
    }
    return nullptr;
}

// Gives nullptr without a level description or with a stage index outside its list, so a
// description without stages has no stage 0 either.
const LevelDescription::StageDescription* ChapterListSettings::LevelInfo::Stage() const {
    if (!LevelDesc || StageInLevel < 0 || StageInLevel >= static_cast<int>(LevelDesc->Stages.size())) return nullptr;
    return &LevelDesc->Stages[StageInLevel];
}

std::string ChapterListSettings::LevelInfo::StageParameter() const {
    const auto* s = Stage();
    return s ? s->Parameter : std::string();
}

// The chapter's entry comes first, then the stage's, then a random track. Only "Undefined" passes
// the choice on from the chapter's entry: an empty string there is returned as it is, while an
// empty stage entry is skipped. With the random fallback, two calls can give different tracks.
std::string ChapterListSettings::LevelInfo::Music() const {
    if (ChapterLevelDesc && ChapterLevelDesc->Music != "Undefined") return ChapterLevelDesc->Music;
    if (const auto* s = Stage(); s && !s->Music.empty() && s->Music != "Undefined") return s->Music;
    return PropertyDrawersHelper::GetRandomMusicTrackName();
}

// Returns the first listed name that the scene name starts with, or an empty string. Only the
// scene name is lowered, so a listed name has to be in lower case to match: "Bridge_12" matches
// "bridge" but not "Bridge".
std::string ChapterListSettings::IsUniversalScene(const std::string& sceneName,
                                                  const std::vector<std::string>* universalSceneNames) {
    if (sceneName.empty() || !universalSceneNames) return "";
    std::string lower = Lower(sceneName);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    for (const auto& u : *universalSceneNames)
        if (lower.rfind(u, 0) == 0) return u;
    return "";
}

// The size is read before the chapter is appended, so a list of 2 gets "Chapter_3" with number 3
// and one default level. EnumerateLevels later replaces both name and number.
void ChapterListSettings::AddChapter() {
    Chapter c;
    c.Name = "Chapter_" + std::to_string(Chapters.size() + 1);
    c.Number = static_cast<int>(Chapters.size()) + 1;
    c.Levels.emplace_back();
    Chapters.push_back(std::move(c));
}

// Numbers chapters and levels from 0, the levels running on across chapters. Chapters of 3 and 2
// levels become "Chapter 0 (0-2)" and "Chapter 1 (3-4)".
void ChapterListSettings::EnumerateLevels() {
    int running = 0;
    for (size_t ci = 0; ci < Chapters.size(); ++ci) {
        Chapter& c = Chapters[ci];
        c.Number = static_cast<int>(ci);
        int firstNumber = running;
        for (auto& l : c.Levels) l.Number = running++;
        // Only empty names and names starting with "Chapter" are rewritten, so a custom name is
        // kept and a generated one is refreshed on the next run.
        if (c.Name.empty() || c.Name.rfind("Chapter", 0) == 0) {
            if (c.Levels.empty())
                c.Name = "Chapter " + std::to_string(c.Number) + " (no levels)";
            else
                c.Name = "Chapter " + std::to_string(c.Number) + " (" + std::to_string(firstNumber) + "-" +
                         std::to_string(running - 1) + ")";
        }
    }
}

// Builds the new chapters aside and then replaces the whole list. Level numbers are not copied
// into `Number`; they stay at their default until EnumerateLevels runs.
void ChapterListSettings::ImportChapters(const LevelListSettings& old, const std::function<std::string(int)>& trackForNumber) {
    std::vector<Chapter> chapters;
    for (size_t ci = 0; ci < old.Chapters.size(); ++ci) {
        Chapter c;
        c.Number = static_cast<int>(ci) + 1;
        c.Name = "Chapter " + std::to_string(c.Number);
        c.Reset = ChapterReset::Default;
        for (const auto* entry : old.Chapters[ci].GetGameLevels()) {
            ChapterLevel l;
            // The part before the first underscore is what ActivateFirstTimeLevelTutorial later
            // groups levels by.
            l.Name = entry->SceneName + "_" + std::to_string(entry->Number);
            l.Music = trackForNumber ? trackForNumber(entry->Number) : std::string();
            int t = static_cast<int>(entry->Transition);
            // Values 1 to 3 are carried over by number; anything else, such as 0 or 7, becomes
            // Default and so falls back to the chapter or the list.
            l.Transition = (t >= 1 && t <= 3) ? static_cast<Transition>(t) : Transition::Default;
            c.Levels.push_back(std::move(l));
        }
        chapters.push_back(std::move(c));
    }
    Chapters = std::move(chapters);
}

// Without the level list the current chapters stay untouched. Without the sound scheme the import
// still runs, and each level gets an empty music name.
void ChapterListSettings::ImportChapters() {
    auto old = Resources::Load<LevelListSettings>("levellistsettings");
    if (!old) {
        Log::Error("CHAPTER LIST: Import: no levellistsettings");
        return;
    }
    auto scheme = Resources::Load<SoundScheme>("soundscheme");
    if (!scheme) {
        Log::Error("CHAPTER LIST: Import: no soundscheme, the levels get no music");
        ImportChapters(*old, {});
        return;
    }
    ImportChapters(*old, [&scheme](int number) { return scheme->GetTrackNameOld(number); });
}

// Looks tracks up by each level's `Number`, so the numbers must be set first, and overwrites the
// music of every level. An empty function changes nothing.
void ChapterListSettings::ImportMusic(const std::function<std::string(int)>& trackForNumber) {
    if (!trackForNumber) return;
    for (auto& c : Chapters)
        for (auto& l : c.Levels) l.Music = trackForNumber(l.Number);
}

void ChapterListSettings::ActivateAllTutorial() {
    for (auto& c : Chapters)
        for (auto& l : c.Levels) l.Tutorial = LevelTutorialActiveState::Auto;
}

void ChapterListSettings::DeactivateAllTurorial() {
    for (auto& c : Chapters)
        for (auto& l : c.Levels) l.Tutorial = LevelTutorialActiveState::Disable;
}

// Leaves the tutorial on Auto for the first level of each scene family and disables it for the
// rest, in list order across all chapters. "bridge_1", "bridge_2", "tower_3" become Auto, Disable,
// Auto. Levels without a name keep their state.
void ChapterListSettings::ActivateFirstTimeLevelTutorial() {
    std::set<std::string> seen;
    for (auto& c : Chapters)
        for (auto& l : c.Levels) {
            if (l.Name.empty()) continue;
            // Without an underscore, find gives npos and the whole name is the family.
            std::string family = l.Name.substr(0, l.Name.find('_'));
            std::string universal = IsUniversalScene(family, &UniversalLevelNames);
            // Joins variants of a universal scene: with "bridge" listed, "Bridge2_5" counts as
            // "bridge". Other families are compared with their case as written.
            if (!universal.empty()) family = universal;
            // `second` is true only when the family was not in the set yet.
            l.Tutorial = seen.insert(family).second ? LevelTutorialActiveState::Auto : LevelTutorialActiveState::Disable;
        }
}

}  // namespace tp
