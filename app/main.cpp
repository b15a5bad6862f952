// tidepin: starts the boot scene "preloader" and runs the frame loop, in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameHost.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    std::string error;
    bool help = false;
    auto options = tp::ParseOptions(argc, argv, error, help);
    if (help) {
        std::fputs(tp::UsageText(), stdout);
        return 0;
    }
    if (!options) {
        std::fprintf(stderr, "tidepin: %s\n%s", error.c_str(), tp::UsageText());
        return 2;
    }
    return tp::RunGame(*options);
}
