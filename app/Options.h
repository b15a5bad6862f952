#pragma once
/// The command line of `tidepin`.
#include <optional>
#include <string>

namespace tp {

struct Options {
    bool headless = false;
    bool headlessGiven = false;
    std::string dataDir;
    std::string saveDir;
    long frames = -1;
    double seconds = -1;
    int fps = 60;
    std::optional<unsigned> seed;
    std::string logFile;
    std::string inputFile;
    /// The remote-configuration answer (JSON); empty: "remote_config.json" in the save folder.
    std::string remoteConfigFile;
    int screenWidth = 1080, screenHeight = 1920;
    /// --screen was given: a window opens at that size (else at half the default screen).
    bool screenGiven = false;
    float dpi = 420;
    std::string language;
    bool offline = false;
    std::string appVersion;
    bool development = false;
    bool verbose = false;
    /// A build with simulated ads: the ad simulator overlay stands in for every ad.
    bool fakeAds = false;
};

/// Parses argv; on an error returns nullopt with a message in `error`. `help` is set for --help.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error, bool& help);
const char* UsageText();

}  // namespace tp
