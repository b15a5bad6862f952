// Scene and template files: parse, build every object with its components (creation hooks run),
// then play a few frames so that values read at start and in the first updates are used too.
#include "platform/Preferences.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    auto tmpl = tp::Template::FromText(tp::fuzz::Text(data, size), "scenes/fuzz.json");
    if (!tmpl) return 0;
    {
        tp::World world;
        tp::BuildObjects(world, tmpl->Data(), "scenes/fuzz.json", nullptr);
        for (int i = 0; i < 3; ++i) world.Step(1.0 / 60.0);
    }
    tp::Preferences::DeleteAll();
    return 0;
}
