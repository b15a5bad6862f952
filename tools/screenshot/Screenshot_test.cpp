/*
 * Checks the screenshot tools at three levels: the naming and writing helpers against temporary
 * folders, the painter's type-dependent settings and mask filling on their own, and both tools
 * inside a running game session driven by injected keys. Writes happen on worker threads, so tests
 * that look at files or log lines call WaitForWrites first. The build kind is switched through
 * DevelopmentFlag, which restores it at the end of the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/Application.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"
#include "tools/screenshot/ScreenShotTools.h"
#include "tools/screenshot/ScreenshotFiles.h"

namespace tp {
namespace {

using test::StepFrames;

namespace fs = std::filesystem;

// Sets the development flag for a scope and puts the former value back. Declare it before the
// world or session: the painter checks the build in Awake, so a flag set later would come too
// late, and this order also keeps it in force until the session is gone.
class DevelopmentFlag {
public:
    explicit DevelopmentFlag(bool on) : m_was(Application::Facts().developmentBuild) {
        Application::Facts().developmentBuild = on;
    }
    ~DevelopmentFlag() { Application::Facts().developmentBuild = m_was; }

private:
    bool m_was;
};

// With the error code a missing folder gives an empty list and no exception, which the release
// test relies on when nothing has created the folder. Sorting makes the order independent of the
// file system.
std::vector<std::string> PngsIn(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".png") out.push_back(e.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(ScreenshotFiles, NamesNeverCollideWithEarlierShotsOrFiles) {
    test::TempDir dir;
    const std::string base = dir.File("level_a_2026-01-01_10-00-00");
    // Two shots within one second, before either file exists.
    EXPECT_EQ(ScreenshotFiles::UniqueName(base), base + ".png");
    // No file exists at this point, so only the set of claimed names can force the suffix; the
    // case below has no claim and depends on the file on disk.
    EXPECT_EQ(ScreenshotFiles::UniqueName(base), base + "_2.png");
    // A file left by an earlier run.
    dir.Write("level_a_FullLevel.png", "x");
    EXPECT_EQ(ScreenshotFiles::UniqueName(dir.File("level_a_FullLevel")), dir.File("level_a_FullLevel_2.png"));
}

TEST(ScreenshotFiles, WritesOnAWorkerAndLogsTheSizeOrTheError) {
    test::TempDir dir;
    LogCapture log;
    // The writer does not look at the content, so 1234 equal bytes serve as a picture whose size
    // is easy to check.
    std::vector<uint8_t> bytes(1234, 7);
    ScreenshotFiles::WriteAsync(dir.File("shot.png"), bytes);
    // The parent folder does not exist, so opening fails and the worker has to log the error
    // itself.
    ScreenshotFiles::WriteAsync(dir.File("missing/folder/shot.png"), bytes);
    ScreenshotFiles::WaitForWrites();
    EXPECT_EQ(fs::file_size(dir.File("shot.png")), 1234u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Wrote screenshot " + dir.File("shot.png") + " of size 1234"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SCREENSHOT: cannot write " + dir.File("missing/folder/shot.png")));
    // A file that appeared after its name was chosen is not replaced.
    dir.Write("taken.png", "old");
    // UniqueName is bypassed on purpose, leaving only the exclusive open to protect the file; its
    // size stays 3, the length of "old".
    ScreenshotFiles::WriteAsync(dir.File("taken.png"), bytes);
    ScreenshotFiles::WaitForWrites();
    EXPECT_EQ(fs::file_size(dir.File("taken.png")), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SCREENSHOT: cannot write " + dir.File("taken.png")));
}

TEST(ScreenShotPainter, WhiteMaskMakesEveryDrawnPixelOpaqueWhiteAndLeavesTheRestClear) {
    Image img(3, 2);
    img.SetPixel(0, 0, {10, 20, 30, 255});
    // Alpha 1 is the smallest value that counts as drawn.
    img.SetPixel(1, 0, {200, 0, 0, 1});
    img.SetPixel(2, 1, {0, 0, 0, 0});
    ScreenShotPainter::FillMaskWhite(img);
    EXPECT_EQ(img.GetPixel(0, 0), Color32(255, 255, 255, 255));
    EXPECT_EQ(img.GetPixel(1, 0), Color32(255, 255, 255, 255));
    EXPECT_EQ(img.GetPixel(2, 1), Color32(0, 0, 0, 0));
    // This pixel was never set, so the check also relies on a new image starting out clear.
    EXPECT_EQ(img.GetPixel(0, 1), Color32(0, 0, 0, 0));
}

TEST(ScreenShotPainter, DepthFormatAndLayersFollowTheShotType) {
    test::TempDir dir;
    Resources::SetDataDir(test::GameDataDir());
    // The masks are built from layer names, so the project's layers must be loaded before Start
    // runs.
    Layers::LoadProjectFile(Resources::DataFile("project.json"));
    DevelopmentFlag dev(true);
    World w;
    auto* p = w.CreateObject("painter")->AddComponent<ScreenShotPainter>();
    // One frame lets Start fill the painter's masks; without it GetCullingMask would return 0 for
    // each type.
    StepFrames(w, 1);
    using T = ScreenShotPainter::eShotType;
    struct Case {
        T type;
        int depth;
        const char* format;
        uint32_t mask;
        const char* name;
    } cases[] = {
        {T::ColorMask, 32, "ARGB32", Layers::GetMask({"UserCollider"}), "ColorMask"},
        {T::WhiteMask, 32, "ARGB32", Layers::GetMask({"UserCollider"}), "WhiteMask"},
        {T::LevelOnly, 24, "RGB24", Layers::GetMask({"Default", "Foreground", "BackGround"}), "LevelOnly"},
        {T::FullLevel, 24, "RGB24", Layers::GetMask({"Default", "Foreground", "BackGround", "UserCollider"}), "FullLevel"},
    };
    for (const Case& c : cases) {
        p->ScreenshotType = c.type;
        EXPECT_EQ(p->GetDepth(), c.depth) << c.name;
        EXPECT_STREQ(p->GetTextureFormat(), c.format) << c.name;
        EXPECT_EQ(p->GetCullingMask(), c.mask) << c.name;
        EXPECT_STREQ(ScreenShotPainter::ShotTypeName(c.type), c.name);
    }
    // Rules out that the loop matched only because both sides were 0.
    EXPECT_NE(Layers::GetMask({"UserCollider"}), 0u);
}

TEST(ScreenshotTools, InADevelopmentBuildTheKeysWriteDistinctShotsOfTheRunningLevel) {
    DevelopmentFlag dev(true);
    test::GameSession s;
    // The session has to be running a level first, since the scene's name becomes the start of
    // each file name.
    ASSERT_TRUE(s.UntilPlayable("level_fluidtutor", 0.5));
    const std::string folder = s.Save().File("screenshots");
    auto* painter = s.GetWorld().FindObjectOfType<ScreenShotPainter>();
    ASSERT_TRUE(painter);
    painter->ScreenshotType = ScreenShotPainter::eShotType::LevelOnly;

    LogCapture log;
    Input::InjectKey('l');  // the case of the letter does not matter
    // Time must pass after each key, because the tools read keys in LateUpdate; two presses
    // without a frame between them could count as one.
    s.Seconds(0.05);
    Input::InjectKey('L');
    s.Seconds(0.05);
    Input::InjectKey('K');
    s.Seconds(0.05);
    Input::InjectKey('K');
    s.Seconds(0.05);
    ScreenshotFiles::WaitForWrites();
    auto files = PngsIn(folder);
    // Two lava shots and two painter shots. If both lava shots fall in the same second, the later
    // one gets the "_2" suffix, so the count holds either way.
    ASSERT_EQ(files.size(), 4u) << log.Joined();
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), 4u);
    // The prefix ends after the scene name, so it matches the log lines of both tools.
    EXPECT_EQ(log.Count("Wrote screenshot " + folder + "/level_fluidtutor_"), 4);

    // The painter: 2048 x 2048 whatever the screen, RGB for the level layers, and the camera keeps
    // rendering only those layers.
    auto level = Image::LoadFile(folder + "/level_fluidtutor_LevelOnly.png");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Width(), 2048);
    EXPECT_EQ(level->Height(), 2048);
    // The second K shot has the same scene and type, so its base name is identical and the number
    // alone tells the files apart.
    EXPECT_TRUE(fs::exists(folder + "/level_fluidtutor_LevelOnly_2.png"));
    ASSERT_TRUE(Camera::Main());
    // TakeShot restores the camera's target but not its layers, so the mask of the last painter
    // shot is still there.
    EXPECT_EQ(Camera::Main()->CullingMask(), Layers::GetMask({"Default", "Foreground", "BackGround"}));

    // The lava tool: the screen's size, named by the time of the shot.
    int lava = 0;
    for (const auto& f : files) {
        // What remains after skipping the painter's files must come from the lava tool, whose
        // names carry a time and no shot type.
        if (f.find("_LevelOnly") != std::string::npos) continue;
        ++lava;
        auto img = Image::LoadFile(f);
        ASSERT_TRUE(img) << f;
        EXPECT_EQ(img->Width(), Application::ScreenWidth());
        EXPECT_EQ(img->Height(), Application::ScreenHeight());
    }
    EXPECT_EQ(lava, 2);

    // A white mask shot: only opaque white and fully clear pixels.
    painter->ScreenshotType = ScreenShotPainter::eShotType::WhiteMask;
    painter->IsScreenSize = true;
    // Calling TakeShot directly returns the exact path, so there is no need to search the folder
    // for the mask.
    std::string mask = painter->TakeShot();
    ScreenshotFiles::WaitForWrites();
    auto img = Image::LoadFile(mask);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->Width(), Application::ScreenWidth());
    // Every seventh pixel in both directions is enough of a sample and checks about 1 in 49.
    for (int y = 0; y < img->Height(); y += 7)
        for (int x = 0; x < img->Width(); x += 7) {
            Color32 c = img->GetPixel(x, y);
            // FillMaskWhite does not touch pixels with alpha 0, so this also requires the
            // background to be rendered with zero colour.
            ASSERT_TRUE(c == Color32(0, 0, 0, 0) || c == Color32(255, 255, 255, 255)) << x << "," << y;
        }
}

TEST(ScreenshotTools, AReleaseBuildTakesNoShots) {
    DevelopmentFlag dev(false);
    test::GameSession s;
    ASSERT_TRUE(s.UntilPlayable("level_fluidtutor", 0.5));
    // The painter destroys its object in Awake when the build is not a development one, so the
    // search has to come back empty.
    EXPECT_FALSE(s.GetWorld().FindObjectOfType<ScreenShotPainter>(true));
    // With the painter gone and a lava tool switching its own object off in Awake, no LateUpdate
    // is left to react to these keys.
    Input::InjectKey('L');
    Input::InjectKey('K');
    s.Seconds(0.1);
    ScreenshotFiles::WaitForWrites();
    EXPECT_TRUE(PngsIn(s.Save().File("screenshots")).empty());
}

}  // namespace
}  // namespace tp
