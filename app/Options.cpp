#include "app/Options.h"

#include <cstdlib>
#include <cstring>

namespace tp {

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
           "  --verbose             debug-level log lines\n";
}

namespace {
bool ToLong(const char* s, long& out) {
    char* end = nullptr;
    out = std::strtol(s, &end, 10);
    return end && *end == '\0' && end != s;
}
bool ToDouble(const char* s, double& out) {
    char* end = nullptr;
    out = std::strtod(s, &end);
    return end && *end == '\0' && end != s;
}
}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error, bool& help) {
    Options o;
    help = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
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
        } else if (a == "--data" || a == "--save" || a == "--log" || a == "--input" || a == "--language" ||
                   a == "--app-version" || a == "--remote-config") {
            if (!value(v)) return std::nullopt;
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
            if (!ToLong(v, n) || n < 0 || (a == "--fps" && (n < 1 || n > 1000))) {
                error = "option " + a + " needs a whole number" + (a == "--fps" ? " from 1 to 1000" : "") + ", got '" +
                        v + "'";
                return std::nullopt;
            }
            if (a == "--frames") o.frames = n;
            if (a == "--fps") o.fps = static_cast<int>(n);
            if (a == "--seed") o.seed = static_cast<unsigned>(n);
            if (a == "--dpi") o.dpi = static_cast<float>(n);
        } else if (a == "--seconds") {
            if (!value(v)) return std::nullopt;
            if (!ToDouble(v, d) || d < 0) {
                error = "option --seconds needs a number of seconds, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.seconds = d;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            int w = 0, h = 0;
            char extra = 0;
            if (std::sscanf(v, "%dx%d%c", &w, &h, &extra) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "option --screen needs WIDTHxHEIGHT such as 1080x1920, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            o.screenWidth = w;
            o.screenHeight = h;
            o.screenGiven = true;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace tp
