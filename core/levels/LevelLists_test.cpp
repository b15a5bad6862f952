/*
 * Checks the lists that order the game's levels: chapters with their transitions, music and
 * tutorial flags, the stage descriptions attached to a level by name, and the import of both from
 * the older flat list. Most assets are written as JSON to a temporary directory and read through
 * `Resources`, so field reading and the repair of bad values are exercised along with the lookups.
 * Other tests build the lists in memory to check the authoring operations. The import tests share
 * one old list whose numbering, story entry and final marker were laid out to make the different
 * ways of counting levels disagree. Level indices start at 0, while the numbers in the old list
 * start at 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelDescListSettings.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

using T = ChapterListSettings::Transition;

/// Reads a data asset from JSON text, as the game loads it from resources.
template <class A>
std::shared_ptr<A> LoadAsset(const std::string& json) {
    test::TempDir dir;
    dir.Write("resources/asset.json", json);
    Resources::SetDataDir(dir.Path());
    // Each call uses the same asset name, so without clearing the cache first a second load could
    // return the asset of the one before. Clearing it again afterwards leaves nothing cached from
    // the temporary directory; the returned pointer keeps the asset itself alive.
    Resources::ClearCache();
    auto asset = Resources::Load<A>("asset");
    Resources::ClearCache();
    return asset;
}

// Chapters of 3 and 2 levels; the transitions are picked per case.
std::string TwoChapters(int listLevel, int listChapter, int chapter0, int chapter1, int level1, int level2) {
    // The numbers are written into the JSON as raw enum values, so a case can also pass ones that
    // no enumerator has. `level1` and `level2` set the transitions of `a_1` and `a_2`; the other
    // three levels stay at 0, which is Default.
    auto lvl = [](const std::string& name, int number, int t) {
        return "{\"Name\":\"" + name + "\",\"Number\":" + std::to_string(number) + ",\"Transition\":" + std::to_string(t) + "}";
    };
    return "{\"LevelTransition\":" + std::to_string(listLevel) + ",\"ChapterTransition\":" + std::to_string(listChapter) +
           ",\"Chapters\":[{\"Name\":\"A\",\"ChapterTransition\":" + std::to_string(chapter0) + ",\"Levels\":[" +
           lvl("a_0", 0, 0) + "," + lvl("a_1", 1, level1) + "," + lvl("a_2", 2, level2) + "]}," +
           "{\"Name\":\"B\",\"ChapterTransition\":" + std::to_string(chapter1) + ",\"Levels\":[" + lvl("b_3", 3, 0) + "," +
           lvl("b_4", 4, 0) + "]}]}";
}

TEST(ChapterList, LevelsAreNumberedAcrossChapters) {
    auto list = LoadAsset<ChapterListSettings>(TwoChapters(3, 2, 0, 0, 0, 0));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetGameLevelsCount(), 5);

    // Chapter A holds indices 0 to 2, so index 3 is the first level of chapter B: chapter 1, place
    // 3 - 3 = 0.
    auto third = list->GetLevelInfo(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->ChapterNumber, 1);
    EXPECT_EQ(third->LevelInChapter, 0);
    EXPECT_EQ(third->LevelName(), "b_3");
    EXPECT_EQ(third->ChapterName(), "B");
    EXPECT_TRUE(third->IsFirstLevelInChapter());
    EXPECT_FALSE(third->IsLastLevelInChapter());
    EXPECT_EQ(third->StageInLevel, 0);

    auto fourth = list->GetLevelInfo(4);
    ASSERT_TRUE(fourth);
    EXPECT_TRUE(fourth->IsLastLevelInChapter());
    EXPECT_EQ(fourth->LevelCountInChapter(), 2);

    // The list holds five levels, so 5 is the first index past the end. The lookups answer with an
    // empty result instead of clamping to the last level.
    EXPECT_FALSE(list->GetLevelInfo(5));
    EXPECT_FALSE(list->GetLevel(5));
    EXPECT_FALSE(list->GetChapterForLevel(5));
    EXPECT_EQ(list->GetChapterForLevel(2), list->GetChapter(0));
    EXPECT_EQ(list->GetChapterForLevel(3), list->GetChapter(1));
    EXPECT_FALSE(list->GetChapter(-1));
    EXPECT_FALSE(list->GetChapter(2));
}

TEST(ChapterList, NextLevelTransitionComesFromLevelChapterOrList) {
    struct Case {
        const char* what;
        int listLevel, listChapter, chapter0, level1, level2;
        int idx;
        T expected;
    };
    // Within a row the nonzero transitions all differ, so the result shows which source was used.
    // In the third row `a_2` has 0 and is the last level of its chapter, so the chapter's 4,
    // LevelComplete, is taken rather than the list's 2 or 3. Index 1 is the middle level of
    // chapter A and index 2 its last.
    const Case cases[] = {
        {"own transition wins", 3, 2, 4, 1, 0, 1, T::NextLevel},
        {"middle level without one takes the list's level transition", 4, 2, 5, 0, 0, 1, T::LevelComplete},
        {"last level takes its chapter's transition", 3, 2, 4, 0, 0, 2, T::LevelComplete},
        {"last level with a Default chapter takes the list's chapter transition", 3, 2, 0, 0, 0, 2, T::LeaderBoard},
        {"own transition on a last level wins over the chapter's", 3, 2, 4, 0, 5, 2, T::RateMe},
    };
    for (const Case& c : cases) {
        auto list = LoadAsset<ChapterListSettings>(TwoChapters(c.listLevel, c.listChapter, c.chapter0, 0, c.level1, c.level2));
        ASSERT_TRUE(list) << c.what;
        EXPECT_EQ(list->GetLevelInfo(c.idx)->NextLevelTransition, c.expected) << c.what;
    }
}

TEST(ChapterList, UnusableTransitionsAreFixedWhenTheListIsRead) {
    LogCapture log;
    // List-wide Default and 9, a chapter with 7, a level with -2.
    auto list = LoadAsset<ChapterListSettings>(TwoChapters(0, 9, 7, 0, -2, 0));
    ASSERT_TRUE(list);
    // The two list-wide values have nothing further to fall back on, so a Default there is as
    // unusable as a 9 and both become Interstitital. A bad value on a chapter or a level becomes
    // Default instead, which passes the choice on to the next source.
    EXPECT_EQ(list->LevelTransition, T::Interstitital);
    EXPECT_EQ(list->ChapterTransition, T::Interstitital);
    EXPECT_EQ(list->Chapters[0].ChapterTransition, T::Default);
    EXPECT_EQ(list->Chapters[0].Levels[1].Transition, T::Default);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CHAPTER LIST: unusable LevelTransition 0, using Interstitital"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CHAPTER LIST: unusable ChapterTransition 9, using Interstitital"));
    // One message each for the 0, the 9, the 7 and the -2. The Default of chapter B and of the
    // other levels is valid and is not reported.
    EXPECT_EQ(log.Count("CHAPTER LIST: unusable"), 4);
    // Every level then resolves to something that can be carried out.
    for (int i = 0; i < list->GetGameLevelsCount(); ++i) {
        T t = list->GetLevelInfo(i)->NextLevelTransition;
        EXPECT_GE(static_cast<int>(t), 1) << i;
        EXPECT_LE(static_cast<int>(t), 5) << i;
    }
    // A list-wide RateMe is usable (it makes the dialog due) and is kept.
    auto rate = LoadAsset<ChapterListSettings>(TwoChapters(5, 5, 0, 0, 0, 0));
    EXPECT_EQ(rate->LevelTransition, T::RateMe);
}

TEST(ChapterList, StagesComeFromTheAttachedDescription) {
    auto list = LoadAsset<ChapterListSettings>(TwoChapters(3, 2, 0, 0, 0, 0));
    auto descs = LoadAsset<LevelDescListSettings>(R"({"Levels": [
        {"Name": "a_0", "Stages": [{"SceneName": "s1"}, {"SceneName": "s2", "Parameter": "b"}, {"SceneName": "s3", "Parameter": "x_final"}]}
    ]})");
    ASSERT_TRUE(descs);
    auto info = list->GetLevelInfo(0);
    // `GetLevelInfo` does not fill in the description. Until the caller attaches one, the stage
    // queries give 0, null and empty text instead of failing.
    EXPECT_EQ(info->StageCountInLevel(), 0);
    EXPECT_EQ(info->Stage(), nullptr);
    EXPECT_EQ(info->StageParameter(), "");

    // The info holds a plain pointer into `descs`, so `descs` must outlive it.
    info->LevelDesc = descs->GetLevel(info->LevelName());
    ASSERT_TRUE(info->LevelDesc);
    EXPECT_EQ(info->StageCountInLevel(), 3);
    EXPECT_TRUE(info->IsFirstStageInLevel());
    EXPECT_EQ(info->Stage()->SceneName, "s1");
    info->StageInLevel = 2;
    EXPECT_TRUE(info->IsLastStageInLevel());
    EXPECT_EQ(info->StageParameter(), "x_final");
    // With three stages the valid indices are 0 to 2, so an index equal to the count gives null.
    info->StageInLevel = 3;
    EXPECT_EQ(info->Stage(), nullptr);
}

TEST(ChapterList, MusicFallsBackToStageThenToARandomTrack) {
    ChapterListSettings list;
    list.Chapters.resize(1);
    list.Chapters[0].Levels.resize(1);
    LevelDescription desc;
    desc.Name = "x";
    auto& level = list.Chapters[0].Levels[0];

    auto info = list.GetLevelInfo(0);
    info->LevelDesc = &desc;
    // The info was taken before this assignment and still sees it, so it reads the track from the
    // list's own level and not from a copy.
    level.Music = "Danger";
    EXPECT_EQ(info->Music(), "Danger");
    level.Music = "";
    EXPECT_EQ(info->Music(), "") << "an empty level track is not Undefined";
    level.Music = "Undefined";
    desc.Stages[0].Music = "Funny";
    EXPECT_EQ(info->Music(), "Funny");

    desc.Stages[0].Music = "Undefined";
    const std::set<std::string> tracks = {"Aquarium", "Danger", "Funny", "Tumba", "Main"};
    std::set<std::string> seen;
    // The fixed seed makes the draws repeatable. With 200 draws from five tracks, the set also
    // shows that each track can come up and that nothing outside the five does.
    Random::InitState(7);
    for (int i = 0; i < 200; ++i) seen.insert(info->Music());
    EXPECT_EQ(seen, tracks);
}

// Numbering runs on across chapters: three levels take 0 to 2 and the next two take 3 and 4. A
// name that is empty or begins with `Chapter` is rebuilt from the index and the range, dropping
// whatever followed, while a name such as `Ocean` is kept.
TEST(ChapterList, EnumerateLevelsRenumbersAndNamesChapters) {
    ChapterListSettings list;
    list.Chapters.resize(3);
    list.Chapters[0].Name = "Chapter";
    list.Chapters[0].Levels.resize(3);
    list.Chapters[1].Name = "Chapter 9 (old)";
    list.Chapters[1].Levels.resize(2);
    list.Chapters[2].Name = "Ocean";
    list.EnumerateLevels();
    EXPECT_EQ(list.Chapters[0].Name, "Chapter 0 (0-2)");
    EXPECT_EQ(list.Chapters[1].Name, "Chapter 1 (3-4)");
    EXPECT_EQ(list.Chapters[2].Name, "Ocean");
    EXPECT_EQ(list.Chapters[1].Levels[1].Number, 4);
    EXPECT_EQ(list.Chapters[2].Number, 2);

    list.Chapters[2].Name = "";
    list.EnumerateLevels();
    EXPECT_EQ(list.Chapters[2].Name, "Chapter 2 (no levels)");

    // `AddChapter` names and numbers by the new count, so the fourth chapter gets 4, whereas
    // `EnumerateLevels` numbers chapters by index from 0. The new chapter starts with one level.
    list.AddChapter();
    EXPECT_EQ(list.Chapters.back().Name, "Chapter_4");
    EXPECT_EQ(list.Chapters.back().Number, 4);
    EXPECT_EQ(list.Chapters.back().Levels.size(), 1u);
}

// `pump_1`, `pump_2` and `pump_7` form one family, and the families are remembered across
// chapters, so `pump_7` is disabled although it is in the second one. `UniversalA_3` and
// `universalB_4` share a family through the universal name, matched without regard to case. The
// level without a name is skipped and keeps the Enable set by hand.
TEST(ChapterList, TutorialOnlyOnTheFirstLevelOfEachSceneFamily) {
    ChapterListSettings list;
    list.UniversalLevelNames = {"universal"};
    list.Chapters.resize(2);
    for (const char* n : {"pump_1", "pump_2", "UniversalA_3"}) list.Chapters[0].Levels.push_back({n});
    for (const char* n : {"universalB_4", "", "lava_6", "pump_7"}) list.Chapters[1].Levels.push_back({n});
    list.Chapters[1].Levels[1].Tutorial = LevelTutorialActiveState::Enable;
    list.ActivateFirstTimeLevelTutorial();
    using S = LevelTutorialActiveState;
    std::vector<S> got;
    for (auto& c : list.Chapters)
        for (auto& l : c.Levels) got.push_back(l.Tutorial);
    EXPECT_EQ(got, (std::vector<S>{S::Auto, S::Disable, S::Auto, S::Disable, S::Enable, S::Auto, S::Disable}));

    // The result is the matching entry of the list, not the scene's own name. No match, an empty
    // scene name and a null list all give an empty string.
    EXPECT_EQ(ChapterListSettings::IsUniversalScene("UniversalX", &list.UniversalLevelNames), "universal");
    EXPECT_EQ(ChapterListSettings::IsUniversalScene("", &list.UniversalLevelNames), "");
    EXPECT_EQ(ChapterListSettings::IsUniversalScene("pump", nullptr), "");

    list.DeactivateAllTurorial();
    EXPECT_EQ(list.Chapters[0].Levels[0].Tutorial, S::Disable);
    // Unlike the first-time pass, the two bulk operations also change the level without a name.
    list.ActivateAllTutorial();
    EXPECT_EQ(list.Chapters[1].Levels[1].Tutorial, S::Auto);
}

// The story movie and `lava` both carry the number 2, so a lookup by number needs the type as
// well. `after` stands behind the entry marked final, which some lookups treat as the end of the
// list and others pass over.
const char* kOldList = R"({"Chapters": [
    {"Levels": [
        {"Number": 1, "LevelType": 1, "SceneName": "pump", "Transition": 2},
        {"Number": 2, "LevelType": 0, "SceneName": "story"},
        {"Number": 2, "LevelType": 1, "SceneName": "lava", "Parameter": "p", "PlayStartPrologAnimation": false}
    ]},
    {"Levels": [
        {"Number": 3, "LevelType": 1, "SceneName": "end", "Parameter": "final"},
        {"Number": 4, "LevelType": 1, "SceneName": "after"}
    ]}
]})";

TEST(LevelList, OldListLookups) {
    auto old = LoadAsset<LevelListSettings>(kOldList);
    ASSERT_TRUE(old);
    auto all = old->GetAllGameLevels();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.back()->SceneName, "end") << "the list ends after the final level";
    // Both results are 3 by different routes: the list holds `pump`, `lava` and `end`, while the
    // count leaves out `end` but includes `after`.
    EXPECT_EQ(old->GetGameLevelsCount(), 3) << "the final level is not counted";
    EXPECT_EQ(old->GetGameLevelName(1), "lava");
    EXPECT_EQ(old->GetGameLevelName(9), "");
    EXPECT_EQ(old->GetGameLevelParameter(1), "p");
    EXPECT_FALSE(old->GetGameLevelPlayProlog(1));
    EXPECT_TRUE(old->GetGameLevelPlayProlog(9));

    using LT = LevelListSettings::LevelTransition;
    EXPECT_EQ(old->GetLevelTransition(0), LT::LeaderBoard) << "its own";
    EXPECT_EQ(old->GetLevelTransition(1), LT::LeaderBoard) << "last entry of its chapter";
    // `end` has no transition of its own and is followed by `after` in its chapter, so it gets
    // Interstitital, as does an index beyond the list.
    EXPECT_EQ(old->GetLevelTransition(2), LT::Interstitital);
    EXPECT_EQ(old->GetLevelTransition(9), LT::Interstitital);

    EXPECT_EQ(old->GetChapterIndex(2), 1);
    EXPECT_EQ(old->GetChapterIndex(9), -1);
    // This index counts story entries too. The first chapter has three entries, 0 to 2, so 3 is
    // `end` in the second chapter, and 5 is past the five entries in total. `GetChapterIndex`
    // above counts game levels only, where index 2 is already `end`.
    EXPECT_EQ(old->GetChapterIndexByIndex(3), 1);
    EXPECT_EQ(old->GetChapterIndexByIndex(5), -1);
    EXPECT_EQ(old->GetChapterLevelInOrder(1)->SceneName, "story");
    EXPECT_EQ(old->GetChapterLevel(2, LevelListSettings::ChapterLevel::eLevelType::StoryMovie)->SceneName, "story");
    EXPECT_EQ(old->GetFirstLevelInChapter(1), 2);
    EXPECT_EQ(old->GetFirstLevelInChapter(7), 2) << "beyond the list means the last chapter";
    EXPECT_TRUE(old->IsFirstLevelInChapter(0));
    EXPECT_TRUE(old->IsLastLevelInChapter(1));
    EXPECT_FALSE(old->IsLastLevelInChapter(9));
    // The argument is a level index, not a chapter index. Level 0 lies in the first chapter, which
    // has two game levels because the story movie is not counted.
    EXPECT_EQ(old->GetLevelCountInChapter(0), 2);
    EXPECT_EQ(old->GetLevelCountInChapter(9), -1);
    // The story movie between `pump` and `lava` is skipped, so `lava` is stage 1 and not 2.
    EXPECT_EQ(old->GetStageIndexByLevelName("lava"), 1);
    EXPECT_EQ(old->GetStageCountInChapter("after"), 2);
    EXPECT_EQ(old->GetStageIndexByLevelName("none"), -1);
    // The final level is left out here, though `GetStageCountInChapter` above counts it and gives
    // 2 for the same chapter.
    EXPECT_EQ(old->Chapters[1].GetGameLevelCount(), 1);
    EXPECT_EQ(old->Chapters[1].GetFirstGameLevelNumber(), 2);
}

TEST(LevelList, ImportsBuildDescriptionsAndChapters) {
    auto old = LoadAsset<LevelListSettings>(kOldList);
    LevelDescListSettings descs;
    descs.ImportLevels(*old);
    // The descriptions are `pump_1`, `lava_2` and `end_3`, each named by scene and old number. The
    // story movie is skipped and the import stops after the final level, so `after` gets none.
    ASSERT_EQ(descs.Levels.size(), 3u);
    EXPECT_EQ(descs.Levels[1].Name, "lava_2");
    ASSERT_EQ(descs.Levels[1].Stages.size(), 1u);
    EXPECT_EQ(descs.Levels[1].Stages[0].Parameter, "p");
    EXPECT_FALSE(descs.Levels[1].Stages[0].PlayStartPrologAnimation);
    EXPECT_EQ(descs.GetLevel("end_3")->Stages[0].SceneName, "end");

    ChapterListSettings list;
    list.ImportChapters(*old, [](int number) { return "track" + std::to_string(number); });
    ASSERT_EQ(list.Chapters.size(), 2u);
    EXPECT_EQ(list.Chapters[0].Name, "Chapter 1");
    ASSERT_EQ(list.Chapters[0].Levels.size(), 2u);
    EXPECT_EQ(list.Chapters[0].Levels[0].Name, "pump_1");
    EXPECT_EQ(list.Chapters[0].Levels[0].Transition, T::LeaderBoard);
    EXPECT_EQ(list.Chapters[0].Levels[1].Music, "track2");
    // Renumbering changes which track is asked for: `after` was number 4 in the old list and
    // becomes 3 when counted from 0, so `ImportMusic` requests `m3`.
    list.EnumerateLevels();
    list.ImportMusic([](int number) { return "m" + std::to_string(number); });
    EXPECT_EQ(list.Chapters[1].Levels[1].Music, "m3");
}

TEST(LevelList, ImportFromTheResourcesTakesTheSoundSchemeTracks) {
    test::TempDir dir;
    dir.Write("resources/levellistsettings.json", kOldList);
    // The scheme numbers its rows from 1: an old entry numbered N takes row N + 1.
    dir.Write("resources/soundscheme.json", R"({"Levels": [
        {"Name": "r1", "Number": 1, "Music": "Aquarium"}, {"Name": "r2", "Number": 2, "Music": "Funny"},
        {"Name": "r3", "Number": 3, "Music": "Danger"}, {"Name": "r4", "Number": 4, "Music": "Tumba"}]})");
    Resources::SetDataDir(dir.Path());
    Resources::ClearCache();
    ChapterListSettings list;
    list.ImportChapters();
    ASSERT_EQ(list.Chapters.size(), 2u);
    ASSERT_EQ(list.Chapters[0].Levels.size(), 2u);
    // `pump`, numbered 1, takes row 2, `lava` row 3 and `end` row 4. `after` would need row 5,
    // which the scheme does not have, so its track is left empty and the level is still imported.
    EXPECT_EQ(list.Chapters[0].Levels[0].Music, "Funny");
    EXPECT_EQ(list.Chapters[0].Levels[1].Music, "Danger");
    ASSERT_EQ(list.Chapters[1].Levels.size(), 2u);
    EXPECT_EQ(list.Chapters[1].Levels[0].Music, "Tumba");
    EXPECT_EQ(list.Chapters[1].Levels[1].Music, "") << "no row for that number";

    LogCapture log;
    std::filesystem::remove(dir.Path() + "/resources/soundscheme.json");
    // Without this the scheme read earlier could still come from the cache and its absence would
    // go unnoticed. The import then replaces the chapters, with empty tracks, rather than adding
    // to them.
    Resources::ClearCache();
    list.ImportChapters();
    EXPECT_EQ(list.Chapters[0].Levels[0].Music, "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no soundscheme"));
    // Keeps the old list of this temporary directory from being found by a later test.
    Resources::ClearCache();
}

TEST(LevelDescList, LookupByNameWithDuplicates) {
    LogCapture log;
    auto descs = LoadAsset<LevelDescListSettings>(R"({"Levels": [
        {"Name": "a", "Stages": [{"SceneName": "first"}]},
        {"Name": "a", "Stages": [{"SceneName": "second"}]},
        {"Name": "b"}
    ]})");
    ASSERT_TRUE(descs);
    EXPECT_EQ(descs->GetLevel("a")->Stages[0].SceneName, "first");
    EXPECT_EQ(descs->GetLevel("zzz"), nullptr);
    // Two lookups have run by now, and the duplicate was logged only by the one that built the
    // index.
    EXPECT_EQ(log.Count("LEVEL DESC LIST: duplicate level name: a"), 1) << "the index is built once";
    EXPECT_EQ(descs->GetLevel("b")->Stages.size(), 1u) << "a description without stages holds one new stage";
    EXPECT_EQ(descs->GetLevel("b")->Stages[0].Music, "Undefined");

    descs->AddLevel();
    EXPECT_EQ(descs->Levels.back().Name, "Level_4");
    // The index was already built when the level was added, so `AddLevel` has to make the new name
    // findable. The name uses the new count, 3 + 1 = 4.
    EXPECT_NE(descs->GetLevel("Level_4"), nullptr);
    descs->Levels[0].Stages[0].Music = "Main";
    // Resetting to `Undefined` rather than to empty text matters, since only `Undefined` lets the
    // music choice go on to a random track.
    descs->CleanStageMusic();
    EXPECT_EQ(descs->Levels[0].Stages[0].Music, "Undefined");
}

}  // namespace
}  // namespace tp
