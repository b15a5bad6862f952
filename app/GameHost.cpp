/*
 * Turns parsed options into a running game: it fills the platform facts, names the data and save
 * folders, prepares an optional input script and window, loads the boot scene and steps the world
 * until something ends the run. The folders and facts are set before the World is made, because
 * the scene loads on top of them. Headless runs advance by a fixed frame time without sleeping,
 * windowed ones by measured time. Script, window and renderer are tied together by callbacks.
 */
#include "app/GameHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <sys/resource.h>

#include "ads/AdsSimulator.h"
#include "core/GameSettings.h"
#include "platform/Application.h"
#include "platform/InputScript.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/services/RemoteConfigSource.h"
#include "platform/ui/ScreenPosition.h"
#include "platform/ui/Selectable.h"
#include "platform/window/Window.h"
#include "tools/screenshot/ScreenshotFiles.h"

namespace tp {
namespace fs = std::filesystem;

namespace {

// A variable that is set but empty counts as unset. With only HOME=/home/player the result is
// /home/player/.local/share/tidepin; with neither variable it is a folder relative to the working
// directory.
std::string DefaultSaveDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tidepin";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tidepin";
    return "tidepin-save";
}

std::string DefaultDataDir() {
    if (const char* d = std::getenv("TIDEPIN_DATA"); d && *d) return d;
    return TP_DEFAULT_DATA_DIR;
}

// Only the prefix counts: ru_RU.UTF-8 gives Russian, while de_DE.UTF-8 or an unset LANG gives
// English.
std::string LanguageFromEnvironment() {
    const char* lang = std::getenv("LANG");
    if (lang && std::string(lang).rfind("ru", 0) == 0) return "Russian";
    return "English";
}

// An empty appVersion leaves the version already in the facts. The screen size set here can be
// replaced later by window.onResize.
void ApplyFacts(const Options& o) {
    PlatformFacts& f = Application::Facts();
    f.screenWidth = o.screenWidth;
    f.screenHeight = o.screenHeight;
    f.dpi = o.dpi;
    f.systemLanguage = o.language.empty() ? LanguageFromEnvironment() : o.language;
    f.reachability = o.offline ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalArea;
    if (!o.appVersion.empty()) f.version = o.appVersion;
    f.developmentBuild = o.development;
}

// A build with simulated ads from the game's data: the ad kinds that carry no unit id get a
// stand-in one, so the simulated provider serves them.
void MakeFakeAdsBuild() {
    GameSettings* gs = GameSettings::Instance();
    if (!gs) {
        Log::Error("TIDEPIN: no game settings; --fake-ads has nothing to switch");
        return;
    }
    gs->IsFakeAdsBuild = true;
    if (gs->Publish) {
        AdsSettings& ids = gs->Publish->Ads;
        if (ids.APPLOVIN_ANDROID_INTERSTITIAL_AD_UNIT_ID.empty()) ids.APPLOVIN_ANDROID_INTERSTITIAL_AD_UNIT_ID = "simulated-interstitial";
        if (ids.APPLOVIN_ANDROID_REWARD_AD_UNIT_ID.empty()) ids.APPLOVIN_ANDROID_REWARD_AD_UNIT_ID = "simulated-rewarded";
    }
    Log::Info("TIDEPIN: simulated ads");
}

// No world, no simulator, a hidden ad and a missing button all give nullopt, so a position comes
// back only while there is a close button to press.
std::optional<Vec2> SimulatedAdCloseButton() {
    World* w = World::Current();
    AdsSimulator* sim = w ? w->FindObjectOfType<AdsSimulator>() : nullptr;
    if (!sim || !sim->IsShown() || !sim->btnClose) return std::nullopt;
    return ScreenPositionOf(sim->btnClose->GetGameObject());
}

std::optional<Vec2> LocateOnScreen(const std::string& name) {
    World* w = World::Current();
    return ScreenPositionOf(w ? w->Find(name) : nullptr);
}

}  // namespace

// Returns 0 after a normal run, 1 for unusable data, a boot scene that does not load or a fatal
// quit error, 2 for an unwritable log file or a bad input script, and 3 when script actions
// failed. A fatal error takes precedence over script failures.
int RunGame(const Options& o) {
    if (o.verbose) Log::SetMinLevel(LogLevel::Debug);
    if (!o.logFile.empty() && !Log::SetFile(o.logFile)) {
        std::fprintf(stderr, "tidepin: cannot write the log file %s\n", o.logFile.c_str());
        return 2;
    }
    // This only asks whether a display is announced. Opening the window can still fail, and
    // headless is then switched on further down.
    bool haveDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    bool headless = o.headless || !haveDisplay;
    ApplyFacts(o);
    // Tests whether a seed was given, not its value, so --seed 0 seeds the source too.
    if (o.seed) Random::InitState(*o.seed);

    std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;
    Resources::SetDataDir(dataDir);
    // The boot scene stands for the whole folder in this test. It runs before the save folder is
    // created, so a mistyped --data leaves no new folder behind.
    if (!fs::is_regular_file(Resources::DataFile("scenes/preloader.json"))) {
        std::fprintf(stderr, "tidepin: %s is not a game data folder (no scenes/preloader.json)\n", dataDir.c_str());
        return 1;
    }
    Layers::LoadProjectFile(Resources::DataFile("project.json"));

    std::string saveDir = o.saveDir.empty() ? DefaultSaveDir() : o.saveDir;
    std::error_code ec;
    // With ec passed in, a folder that cannot be created does not throw out of RunGame.
    fs::create_directories(saveDir, ec);
    Resources::SetPersistentDir(saveDir);
    Preferences::Open(saveDir);
    sdk::RemoteConfigSource::SetFile(o.remoteConfigFile);
    if (o.fakeAds) MakeFakeAdsBuild();
    if (!o.remoteConfigFile.empty() && !fs::is_regular_file(o.remoteConfigFile))
        Log::Warning("TIDEPIN: no remote configuration file " + o.remoteConfigFile + "; the game runs as if offline");

    std::optional<InputScriptRunner> script;
    if (!o.inputFile.empty()) {
        if (fs::is_directory(o.inputFile, ec)) {
            std::fprintf(stderr, "tidepin: the input script %s is a folder, not a file\n", o.inputFile.c_str());
            return 2;
        }
        auto text = Resources::ReadFile(o.inputFile);
        if (!text) {
            std::fprintf(stderr, "tidepin: cannot read the input script %s\n", o.inputFile.c_str());
            return 2;
        }
        std::string error;
        auto actions = ParseInputScript(*text, o.inputFile, error);
        if (!actions) {
            std::fprintf(stderr, "tidepin: %s\n", error.c_str());
            return 2;
        }
        // The hooks look up World::Current() on each call instead of capturing a world, because
        // the World is constructed only after the script is set up.
        InputScriptRunner::Hooks hooks;
        hooks.quit = [] { Application::Quit(); };
        hooks.locate = LocateOnScreen;
        hooks.adCloseButton = SimulatedAdCloseButton;
        hooks.pointer = [](int phase, Vec2 p) { Input::InjectPointer(0, static_cast<TouchPhase>(phase), p); };
        hooks.back = [] { Input::InjectBack(); };
        hooks.key = [](char key) { Input::InjectKey(key); };
        hooks.screenshot = [](const std::string& file) { return Renderer::Get().SaveScreenshot(file); };
        hooks.pause = [](double s) {
            if (World* w = World::Current()) w->Pause(s);
        };
        hooks.activeScene = [] {
            World* w = World::Current();
            return w ? w->ActiveScene().name : std::string();
        };
        hooks.sceneLoads = [] {
            World* w = World::Current();
            return w ? w->SceneLoadCount() : uint64_t{0};
        };
        // Without --input the optional stays empty, and the loop and the stop conditions below
        // test for that.
        script.emplace(std::move(*actions), std::move(hooks));
    }

    // Declared outside the branch because callbacks hold it by reference and it is closed at the
    // end of the run.
    Window window;
    if (!headless) {
        WindowDesc desc;
        // Without --screen the window opens at half the option values: 1080x1920 becomes 540x960.
        desc.width = o.screenGiven ? o.screenWidth : o.screenWidth / 2;
        desc.height = o.screenGiven ? o.screenHeight : o.screenHeight / 2;
        desc.logicalWidth = desc.width;
        desc.logicalHeight = desc.height;
        // The game draws at the window's own pixel size, so the picture is shown as it is drawn.
        window.onResize = [&window](int w, int h) {
            Application::Facts().screenWidth = w;
            Application::Facts().screenHeight = h;
            window.SetLogicalSize(w, h);
        };
        if (!window.Open(desc)) {
            Log::Warning("TIDEPIN: no window could be opened; running headless");
            // From here on the run counts as headless in every respect: fixed frame time, no audio
            // device and the default time limit.
            headless = true;
        }
    }
    Log::Info(std::string("TIDEPIN: starting ") + (headless ? "headless" : "in a window") + ", data " + dataDir +
              ", save " + saveDir);
    World world;
    if (!headless) {
        window.onPointer = [](int id, int phase, Vec2 p) { Input::InjectPointer(id, static_cast<TouchPhase>(phase), p); };
        window.onBack = [] { Input::InjectBack(); };
        window.onKey = [](int key, bool down) {
            // Key releases are dropped, and the range check keeps the cast to char within ASCII.
            if (down && key >= 0 && key < 128) Input::InjectKey(static_cast<char>(key));
        };
        window.onQuit = [] { Application::Quit(); };
        Renderer& renderer = Renderer::Get();
        renderer.SetDrawScreenEveryFrame(true);
        renderer.OnFrameRendered.Add([&window](const Image& frame) { window.Present(frame); });
        AudioDevice::OpenReal();
    }
    if (!world.LoadSceneNow("preloader")) {
        std::fprintf(stderr, "tidepin: the boot scene %s/scenes/preloader.json cannot be loaded (see the log)\n",
                     dataDir.c_str());
        Preferences::Close();
        return 1;
    }

    // Without a stop condition a headless run plays ten seconds.
    long frameLimit = o.frames;
    double secondsLimit = o.seconds;
    if (headless && frameLimit < 0 && secondsLimit < 0 && !script) secondsLimit = 10.0;
    const double dt = 1.0 / o.fps;
    long frame = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    const Clock::time_point runStart = last;
    Clock::time_point nextFrame = last;
    while (!Application::QuitRequested()) {
        double frameSeconds = dt;
        if (!headless) {
            window.PumpEvents();
            // Frames on a fixed cadence (a late frame does not push the later ones back); real time,
            // but never a jump of more than a tenth of a second (a dragged window).
            const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
            nextFrame += step;
            // A frame more than one step behind restarts the schedule, which prevents a burst of
            // catch-up frames. At 60 frames per second a step is about 16.7 ms: a target 10 ms in
            // the past is kept, one 200 ms in the past is moved to now.
            if (nextFrame < Clock::now() - step) nextFrame = Clock::now();
            std::this_thread::sleep_until(nextFrame);
            Clock::time_point now = Clock::now();
            frameSeconds = std::min(0.1, std::chrono::duration<double>(now - last).count());
            last = now;
        }
        // Tested before the step, so --frames 0 runs no frame and --frames 3 steps with frame at
        // 0, 1 and 2, then stops. A negative limit means none.
        if (frameLimit >= 0 && frame >= frameLimit) break;
        // The small tolerance absorbs rounding in the summed frame times; a sum just under the
        // limit would otherwise cost one more frame.
        if (secondsLimit >= 0 && world.GetClock().unscaledTime + 1e-9 >= secondsLimit) break;
        if (script) {
            // The script acts before the step, so the input it injects is there for this frame,
            // and a quit it asks for prevents the step.
            script->Update(world.GetClock().unscaledTime);
            if (Application::QuitRequested()) break;
        }
        world.Step(frameSeconds);
        ++frame;
        // A frame or time limit outranks the end of the script: with either one given, the run
        // goes on until that limit. Otherwise o.fps steps of 1/o.fps add about one second of play.
        if (script && script->Finished() && frameLimit < 0 && secondsLimit < 0) {
            // Let the last action's effects play out for a moment, then stop.
            for (int i = 0; i < o.fps && !Application::QuitRequested(); ++i) world.Step(dt);
            break;
        }
    }
    int failures = script ? script->Failures() : 0;
    std::string fatal = Application::QuitError();
    Log::Info("TIDEPIN: stopped after " + std::to_string(world.GetClock().frameCount) + " frames");
    if (!headless) {
        // What a player's machine paid for the run: frames per second and the game thread's share of a core.
        double wall = std::chrono::duration<double>(Clock::now() - runStart).count();
        rusage self{};
        // RUSAGE_THREAD covers the calling thread alone, so work done on other threads is not in
        // the figure.
        getrusage(RUSAGE_THREAD, &self);
        double cpu = static_cast<double>(self.ru_utime.tv_sec + self.ru_stime.tv_sec) +
                     static_cast<double>(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1e6;
        char line[200];
        // For example, 600 frames in 10 s with 2.5 s of processor time print 60.0 frames per
        // second and 25.0%. The tests on wall avoid dividing by zero.
        std::snprintf(line, sizeof line, "TIDEPIN: %.1f frames per second over %.1f s; game thread %.1f%% of a core",
                      wall > 0 ? static_cast<double>(frame) / wall : 0.0, wall, wall > 0 ? 100.0 * cpu / wall : 0.0);
        Log::Info(line);
    }
    ScreenshotFiles::WaitForWrites();  // the developer's shots still being written
    Preferences::Close();
    AudioDevice::Close();
    window.Close();
    if (!fatal.empty()) {
        std::fprintf(stderr, "tidepin: %s\n", fatal.c_str());
        return 1;
    }
    return failures > 0 ? 3 : 0;
}

}  // namespace tp
