// Input scripts: parsed, then played against stand-in hooks until they finish or time runs out.
#include <optional>

#include "platform/InputScript.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    std::string error;
    auto actions = tp::ParseInputScript(tp::fuzz::Text(data, size), "fuzz.txt", error);
    if (!actions) return 0;
    tp::InputScriptRunner::Hooks hooks;
    hooks.locate = [](const std::string& name) -> std::optional<tp::Vec2> {
        if (name.size() % 2) return std::nullopt;
        return tp::Vec2{10.0f, 20.0f};
    };
    hooks.pointer = [](int, tp::Vec2) {};
    hooks.back = [] {};
    hooks.pause = [](double) {};
    hooks.screenshot = [](const std::string&) { return true; };
    hooks.quit = [] {};
    int frame = 0;
    hooks.activeScene = [&frame] { return frame % 120 < 60 ? std::string("main") : std::string("level"); };
    hooks.sceneLoads = [&frame] { return static_cast<uint64_t>(frame / 90); };
    tp::InputScriptRunner runner(std::move(*actions), hooks);
    // Ten minutes of play at 60 frames a second at most; the parser bounds every time.
    for (; frame < 36000 && !runner.Finished(); ++frame) runner.Update(frame / 60.0);
    return 0;
}
