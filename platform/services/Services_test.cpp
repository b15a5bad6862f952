// The services' stand-ins as a person reads them: the events file's lines, its rotation, and the
// remote-configuration file's sections.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/services/RemoteConfigSource.h"
#include "platform/services/ServiceLog.h"
#include "tests/support/TestSupport.h"

namespace tp::sdk {
namespace {

// A file that cannot be opened gives an empty list, so a missing file shows up as a wrong line
// count.
std::vector<std::string> FileLines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

TEST(ServiceLogTest, EachRecordIsOneJsonLineInTheSaveFolderAndABigFileMakesWayForANewOne) {
    test::TempDir dir;
    Resources::SetPersistentDir(dir.Path());
    // 3 is whole, so ToJsonLine writes it as the integer 3, not 3.0; the 0.25 below stays a
    // fraction.
    ServiceLog::Record("ByteBrew", "SetCustomUserDataAttribute", "play_day_count", {ServiceParam::Number("value", 3)});
    ServiceLog::Record("Firebase", "LogEvent", "ad_impression",
                       {ServiceParam::Text("ad_format", "INTER"), ServiceParam::Number("value", 0.25),
                        ServiceParam::Text("ad_source", std::string("bad \xff byte"))});
    std::vector<std::string> lines = FileLines(dir.File("analytics_events.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    // The whole line is compared as text, so the key order counts too, and the time must round to
    // 0.0 at three decimals.
    EXPECT_EQ(lines[0], R"({"service":"ByteBrew","call":"SetCustomUserDataAttribute","name":"play_day_count","parameters":{"value":3},"time":0.0})");
    EXPECT_EQ(lines[1], "{\"service\":\"Firebase\",\"call\":\"LogEvent\",\"name\":\"ad_impression\",\"parameters\":"
                        "{\"ad_format\":\"INTER\",\"value\":0.25,\"ad_source\":\"bad \xef\xbf\xbd byte\"},\"time\":0.0}")
        << "parameters in their order; a byte that is no text is replaced";

    test::TempDir big;
    Resources::SetPersistentDir(big.Path());
    big.Write("analytics_events.jsonl", std::string(ServiceLog::MAX_FILE_BYTES + 1, 'x'));
    // One byte over the limit is enough. RotateIfLarge measures a newly seen path at once, rather
    // than on a 1000th write, so this single Record first renames the old file and then starts a
    // new one.
    ServiceLog::Record("Tenjin", "SendEvent", "video_5");
    EXPECT_EQ(std::filesystem::file_size(big.File("analytics_events.1.jsonl")), (4u << 20) + 1);
    EXPECT_EQ(FileLines(big.File("analytics_events.jsonl")).size(), 1u);
    // With no folder, FilePath returns "", so later records in this process do not go to this
    // test's directory.
    Resources::SetPersistentDir("");
}

TEST(RemoteConfigSourceTest, ASectionIsReadAsTextsAndABadFileSaysWhy) {
    test::TempDir dir;
    std::string file = dir.Write("remote.json", R"({"firebase": {"rtm": {"data": []}, "on": true, "n": 2, "s": "text"},
                                                  "devtodev": "not an object"})");
    std::string error;
    auto values = RemoteConfigSource::ReadSection(file, "firebase", error);
    ASSERT_TRUE(values);
    // The pairs keep the order of the file, and the nested object comes back as compact JSON text.
    EXPECT_EQ(*values, (RemoteValues{{"rtm", R"({"data":[]})"}, {"on", "true"}, {"n", "2"}, {"s", "text"}}));
    EXPECT_TRUE(RemoteConfigSource::ReadSection(file, "other", error)->empty()) << "a missing section: no values";
    struct Bad {
        std::string file, section, why;
    };
    // A truncated file and a valid array give the same message; absent.json is only named through
    // File, not written.
    const Bad bad[] = {
        {file, "devtodev", "\"devtodev\" is not an object"},
        {dir.Write("list.json", "[1, 2]"), "firebase", "is not a JSON object"},
        {dir.Write("cut.json", R"({"firebase": {)"), "firebase", "is not a JSON object"},
        {dir.File("absent.json"), "firebase", "no remote configuration file"},
    };
    for (const Bad& b : bad) {
        // Cleared so that a message left by the case before cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(RemoteConfigSource::ReadSection(b.file, b.section, error)) << b.file;
        EXPECT_NE(error.find(b.why), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace tp::sdk
