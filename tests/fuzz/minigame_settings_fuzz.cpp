// libFuzzer target: the mini-games' settings assets (scissors, painter and chat levels) read
// through their field lists, and each level looked up by index as the processors do.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "minigames/chatmaster/ChatMasterSettings.h"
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
    for (int i = -1; i <= static_cast<int>(settings.Levels.size()); ++i) (void)settings.GetLevel(i);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::Log::SetEcho(false);
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    ReadAndLookUp<tp::ScissorsSettings>(j);
    ReadAndLookUp<tp::PainterSettings>(j);
    ReadAndLookUp<tp::ChatMasterSettings>(j);
    return 0;
}
