#include "app/Options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tp {

// The defaults quoted here are plain text, so they have to be changed together with the
// initializers in Options.
const char* UsageText() {
    return "usage: tidepin [options]\n"
           "  --headless            no window and no audio device (the default without a display)\n"
           "  --data DIR            game data folder (default: the shipped data)\n"
           "  --save DIR            where progress is stored (default: ~/.local/share/tidepin)\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of play\n"
           "  --fps N               frames per second (headless frame time is 1/N)\n"
           "  --seed N              seed of the random source\n"
           "  --log FILE            also write the log to FILE\n"
           "  --input FILE          play a script of timed touches (see README)\n"
           "  --remote-config FILE  the remote configuration's answer (default: remote_config.json in the save folder)\n"
           "  --screen WxH          screen size in pixels (default 1080x1920); a window opens at this size\n"
           "                        (default 540x960) and draws at its own size as it is resized\n"
           "  --dpi N               screen density (default 420)\n"
           "  --language L          system language (English, Russian)\n"
           "  --offline             report no network\n"
           "  --app-version V       application version (default 1.0.0)\n"
           "  --development         development build (developer tools on)\n"
           "  --verbose             debug-level log lines\n"
           "  --fake-ads            simulated ads: an on-screen stand-in shows every ad (close it to go on)\n";
}

namespace {
// Whole numbers only, without overflow; `min`..`max` inclusive.
bool ToLong(const char* s, long min, long max, long& out) {
    // The end pointer shows where reading stopped: "12x" stops at the x and is refused, and an
    // empty text leaves end at s. errno is cleared first because strtol sets it on overflow but
    // does not reset it. out is written even when the result is false, so callers must look at the
    // result first.
    char* end = nullptr;
    errno = 0;
    out = std::strtol(s, &end, 10);
    return errno == 0 && end && *end == '\0' && end != s && out >= min && out <= max;
}
// Finite numbers only ("nan", "inf" and overflows are refused); `min`..`max` inclusive.
bool ToDouble(const char* s, double min, double max, double& out) {
    // strtod reads exponents as well, so "1e3" gives 1000.
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s, &end);
    return errno == 0 && end && *end == '\0' && end != s && std::isfinite(out) && out >= min && out <= max;
}

// The whole-number options and what the game can run with.
struct Range {
    const char* option;
    long min, max;
    const char* meaning;
};
// Each name accepted by the whole-number branch of ParseOptions needs a row here, because the
// lookup there relies on finding one. The limits also keep the later casts exact: the largest seed
// is the top of a 32-bit unsigned, and a minimum of 1 for --fps keeps RunGame from dividing by
// zero.
constexpr Range kWholeNumbers[] = {
    {"--frames", 0, 1'000'000'000, "a number of frames"},
    {"--fps", 1, 1000, "frames per second"},
    {"--seed", 0, 4'294'967'295, "a seed"},
    {"--dpi", 0, 10'000, "a screen density"},
};
// About 115 days: longer runs are a typing slip, not a plan.
constexpr double kMaxSeconds = 1e7;
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error, bool& help) {
    Options o;
    help = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i onto the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--data --headless" names a folder called
        // "--headless".
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        long n = 0;
        double d = 0;
        if (a == "--help" || a == "-h") {
            help = true;
            return o;
        } else if (a == "--headless") {
            o.headless = o.headlessGiven = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--development") {
            o.development = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--fake-ads") {
            o.fakeAds = true;
        } else if (a == "--data" || a == "--save" || a == "--log" || a == "--input" || a == "--language" ||
                   a == "--app-version" || a == "--remote-config") {
            if (!value(v)) return std::nullopt;
            // RunGame reads an empty string as "not given" and falls back to its default, so an
            // empty value is refused here rather than silently ignored.
            if (!*v) {
                error = "option " + a + " needs a non-empty value";
                return std::nullopt;
            }
            (a == "--data" ? o.dataDir
             : a == "--save" ? o.saveDir
             : a == "--log" ? o.logFile
             : a == "--input" ? o.inputFile
             : a == "--remote-config" ? o.remoteConfigFile
             : a == "--language" ? o.language
                                 : o.appVersion) = v;
        } else if (a == "--frames" || a == "--fps" || a == "--seed" || a == "--dpi") {
            if (!value(v)) return std::nullopt;
            const Range* r = nullptr;
            for (const Range& k : kWholeNumbers)
                if (a == k.option) r = &k;
            if (!ToLong(v, r->min, r->max, n)) {
                error = "option " + a + " needs " + r->meaning + ", a whole number from " + std::to_string(r->min) +
                        " to " + std::to_string(r->max) + ", got '" + v + "'";
                return std::nullopt;
            }
            if (a == "--frames") o.frames = n;
            if (a == "--fps") o.fps = static_cast<int>(n);
            if (a == "--seed") o.seed = static_cast<unsigned>(n);
            if (a == "--dpi") o.dpi = static_cast<float>(n);
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ToDouble(v, 0, kMaxSeconds, d)) {
                error = "option --seconds needs a number of seconds from 0 to 10000000, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seconds = d;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            std::string text = v;
            size_t x = text.find('x');
            long w = 0, h = 0;
            // "1080x1920" splits at the first x into 1080 and 1920. The digit tests are there
            // because strtol skips leading spaces and accepts a sign, so "+1080x1920" would
            // otherwise pass. The order matters: a missing x is caught before x is used, and the
            // length is checked before text[x + 1] is read.
            if (x == std::string::npos || !ToLong(text.substr(0, x).c_str(), 16, 8192, w) ||
                !ToLong(text.substr(x + 1).c_str(), 16, 8192, h) || !std::isdigit(static_cast<unsigned char>(text[0])) ||
                x + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[x + 1]))) {
                error = "option --screen needs WIDTHxHEIGHT, each from 16 to 8192, such as 1080x1920, got '" + text + "'";
                return std::nullopt;
            }
            o.screenWidth = static_cast<int>(w);
            o.screenHeight = static_cast<int>(h);
            o.screenGiven = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace tp
