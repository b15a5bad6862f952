// libFuzzer target: the mini-games' settings assets (scissors, painter, chat, glass-pipe and
// picture-rings levels) read through their field lists, and each level looked up by index as the
// processors do.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "minigames/chatmaster/ChatMasterSettings.h"
#include "minigames/circles/CirclesSettings.h"
#include "minigames/pipes/PipesSettings.h"
#include "minigames/painter/PainterSettings.h"
#include "minigames/scissors/ScissorsSettings.h"
#include "platform/Fields.h"
#include "platform/Log.h"

namespace {
template <class T>
void ReadAndLookUp(const nlohmann::json& j) {
    T settings;
    tp::FieldReader f(&j, "fuzz");
    f.ReadValue(settings);
    int count = 0;
    if constexpr (requires { settings.PipeLevels; })
        count = static_cast<int>(settings.PipeLevels.size());
    else
        count = static_cast<int>(settings.Levels.size());
    for (int i = -1; i <= count; ++i) (void)settings.GetLevel(i);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::Log::SetEcho(false);
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    ReadAndLookUp<tp::ScissorsSettings>(j);
    ReadAndLookUp<tp::PainterSettings>(j);
    ReadAndLookUp<tp::ChatMasterSettings>(j);
    ReadAndLookUp<tp::PipesSettings>(j);
    ReadAndLookUp<tp::CirclesSettings>(j);
    return 0;
}
