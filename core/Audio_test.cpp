// Audio: the sound scheme's picks and its tool export.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "core/SoundScheme.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

SoundScheme Scheme() {
    SoundScheme s;
    s.Miscs = {{"click", {"click_a"}}, {"splash", {"s1", "s2", "s3"}}, {"empty", {}}, {"click", {"second_row"}}};
    s.Events = {{"splash", {"drop"}}};
    s.Levels = {{"one", 1, "Aquarium"}, {"two", 2, "Danger"}};
    return s;
}

TEST(SoundSchemeTest, PicksAFileOfTheFirstRowOfThatExactName) {
    SoundScheme s = Scheme();
    struct Row {
        const char* name;
        const char* file;
    } rows[] = {{"click", "click_a"}, {"Click", ""}, {"", ""}, {"empty", ""}, {"nothing", ""}};
    for (const Row& r : rows) EXPECT_EQ(s.GetFileNameForMiscs(r.name), r.file) << r.name;
    EXPECT_EQ(s.GetFileNameForEvent("splash"), "drop");
    EXPECT_EQ(s.GetFileNameForEvent("click"), "");
    Random::InitState(11);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) seen.insert(s.GetFileNameForMiscs("splash"));
    EXPECT_EQ(seen, (std::set<std::string>{"s1", "s2", "s3"}));
    EXPECT_EQ(s.GetTrackNameOld(1), "Danger");
    EXPECT_EQ(s.GetTrackNameOld(5), "");
}

TEST(SoundSchemeTest, SortsByNameAndExportsTheXmlOfTheSoundTools) {
    SoundScheme s = Scheme();
    s.SortLists();
    EXPECT_EQ(s.Miscs.front().Name, "click");
    EXPECT_EQ(s.Miscs.back().Name, "splash");
    EXPECT_EQ(s.Miscs[1].FileNames.front(), "second_row");  // equal names keep their order
    test::TempDir dir;
    std::string old = Resources::DataDir();
    Resources::SetDataDir(dir.Path() + "/data");
    std::string file = s.SaveToXML();
    Resources::SetDataDir(old);
    EXPECT_EQ(file, dir.Path() + "/ForSoundMan/soundscheme.xml");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<SoundScheme"), std::string::npos);
    EXPECT_NE(text.str().find("<LevelData>"), std::string::npos);
    EXPECT_NE(text.str().find("<FileNames>"), std::string::npos);
    EXPECT_NE(text.str().find("<string>s2</string>"), std::string::npos);
    EXPECT_NE(text.str().find("<Number>2</Number>"), std::string::npos);
}

}  // namespace
}  // namespace tp
