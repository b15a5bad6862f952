#pragma once
/// Facts about the device and the build, set from the command line or by tests, and the few
/// calls into the operating system the game makes.
#include <functional>
#include <string>

#include "platform/Math.h"

namespace tp {

enum class NetworkReachability { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

struct PlatformFacts {
    std::string version = "1.0.0";
    bool developmentBuild = false;
    std::string systemLanguage = "English";
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// In pixels, y up from the bottom of the screen; empty means the whole screen.
    Rect safeArea{};
    float dpi = 420.0f;
    std::string regionCode = "US";
    NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    bool canVibrate = false;
    bool isTablet = false;
    std::string platformName = "Desktop";
    /// The device's advertising identifier; empty where the platform has none (a desktop).
    std::string advertisingId;
    bool advertisingTrackingEnabled = true;
};

class Application {
public:
    static PlatformFacts& Facts();
    static const std::string& Version() { return Facts().version; }
    static bool IsDevelopmentBuild() { return Facts().developmentBuild; }
    static const std::string& SystemLanguage() { return Facts().systemLanguage; }
    static int ScreenWidth() { return Facts().screenWidth; }
    static int ScreenHeight() { return Facts().screenHeight; }
    static Rect SafeArea();
    static float Dpi() { return Facts().dpi; }
    static NetworkReachability InternetReachability() { return Facts().reachability; }

    /// Logs the link; the desktop build opens nothing.
    static void OpenURL(const std::string& url);
    static void Quit();
    /// The game cannot go on with its data (no settings, no levels): logs the message as an error and
    /// quits; the executable prints it and exits with 1. The first message is kept.
    static void QuitWithError(const std::string& message);
    /// The message given to QuitWithError, or "".
    static const std::string& QuitError();
    static bool QuitRequested();
    /// Clears the quit request and its message.
    static void ResetQuit();

    /// Runs `fn` on the main thread at the start of the next frame. Safe from any thread.
    static void PostToMainThread(std::function<void()> fn);
    /// Runs everything posted so far (the world calls this each frame).
    static void RunMainThreadQueue();
};

}  // namespace tp
