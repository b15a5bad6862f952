#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include "platform/Resources.h"

namespace tp::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "tidepin-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    m_path = made ? made : tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& content) const {
    fs::path p = fs::path(m_path) / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
}

std::string TestDataDir() {
    if (const char* e = std::getenv("TP_TEST_DATA_DIR")) return e;
    return TP_TEST_DATA_DIR;
}

std::string GameDataDir() {
    if (const char* e = std::getenv("TP_DATA_DIR")) return e;
    return TP_SOURCE_DIR "/data";
}

std::string TestGameDataDir() { return TestDataDir() + "/game"; }

void StepFrames(World& w, int frames, double dt) {
    for (int i = 0; i < frames; ++i) w.Step(dt);
}

void StepSeconds(World& w, double seconds, double dt) {
    double t = 0;
    while (t + 1e-9 < seconds) {
        w.Step(dt);
        t += dt;
    }
}

CommandResult RunCommand(const std::string& command) {
    CommandResult r;
    std::string cmd = command + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); !what.empty() && at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace tp::test

namespace {
// Tests never open a real window or audio device, whatever the machine or the developer has set, and a
// test that names no save folder saves into a folder of this run's own: ctest runs the tests in the
// source tree, where a level file left by one run would be read by the next.
struct TestEnvironment {
    tp::test::TempDir save;
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        tp::Resources::SetPersistentDir(save.Path());
    }
} g_testEnvironment;
}  // namespace
