// Data assets, every type that has a field list. The first line of an input names the type
// (as the seed corpus does); the rest is the asset's JSON, read as the resource loader reads it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsSettings.h"
#include "analytics/ABTestManager.h"
#include "core/GameSettings.h"
#include "core/SoundScheme.h"
#include "core/levels/ChapterListSettings.h"
#include "core/levels/LevelDescListSettings.h"
#include "minigames/chatmaster/ChatMasterSettings.h"
#include "minigames/circles/CirclesSettings.h"
#include "minigames/flow/FlowSettings.h"
#include "minigames/painter/PainterSettings.h"
#include "minigames/pipes/PipesSettings.h"
#include "minigames/pixelflappy/PixelFlappySettings.h"
#include "minigames/scissors/ScissorsSettings.h"
#include "platform/Resources.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Reader = std::function<void(const std::string& json)>;

// Each call of the returned reader fills a new T and drops it when the reader ends, so no field
// values carry over from one input to the next.
template <class T>
Reader Read() {
    return [](const std::string& json) {
        auto asset = std::make_shared<T>();
        tp::Resources::ReadJsonInto(json, "fuzz", [&](tp::FieldReader& f) { f.ReadValue(*asset); });
    };
}

// Additional settings are made by the type their file names.
void ReadAdditional(const std::string& json) {
    // Stays empty when no maker is found for the type, in which case nothing beyond "type" is read
    // from the text.
    std::shared_ptr<tp::AdditionalGameSettings> asset;
    tp::Resources::ReadJsonInto(json, "fuzz", [&](tp::FieldReader& f) {
        std::string type;
        // The type has to be read first, because it decides which class is made and so which field
        // list reads the rest.
        f("type", type);
        if (auto make = tp::AdditionalGameSettings::Find(type)) {
            asset = make();
            asset->Fields(f);
            f.WarnUnknownMembers();
        }
    });
}

// Pairs the name expected on an input's first line with the reader for that type; the match is
// exact, including case.
struct Kind {
    const char* name;
    Reader read;
};

// Built on the first call and kept for later runs. The order and number of entries matter for
// inputs with an unknown name, since those are picked by index: adding or moving an entry can send
// the same input to another type.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"GameSettings", Read<tp::GameSettings>()},
        {"PublishSettings", Read<tp::PublishSettings>()},
        {"ChapterListSettings", Read<tp::ChapterListSettings>()},
        {"LevelDescListSettings", Read<tp::LevelDescListSettings>()},
        {"LevelListSettings", Read<tp::LevelListSettings>()},
        {"SoundScheme", Read<tp::SoundScheme>()},
        {"AnalyticsSettings", Read<tp::AnalyticsSettings>()},
        {"DevToDevPredefinedConfig", Read<tp::DevToDevPredefinedConfig>()},
        {"AdditionalGameSettings", ReadAdditional},
        {"PipesSettings", Read<tp::PipesSettings>()},
        {"ScissorsSettings", Read<tp::ScissorsSettings>()},
        {"FlowSettings", Read<tp::FlowSettings>()},
        {"CirclesSettings", Read<tp::CirclesSettings>()},
        {"PainterSettings", Read<tp::PainterSettings>()},
        {"ChatMasterSettings", Read<tp::ChatMasterSettings>()},
        {"PixelFlappySettings", Read<tp::PixelFlappySettings>()},
    };
    return kinds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tp::fuzz::FuzzInit();
    std::string text = tp::fuzz::Text(data, size);
    // For "FlowSettings\n{}" the break is at 12, giving the name "FlowSettings" and the JSON "{}".
    // Without a line break the whole input is the name and the JSON is empty.
    size_t eol = text.find('\n');
    std::string name = text.substr(0, eol);
    std::string json = eol == std::string::npos ? std::string() : text.substr(eol + 1);
    const auto& kinds = Kinds();
    // An unknown name still reaches some reader, so a mutated first line does not waste the run.
    // With 16 kinds, a hash of 35 gives index 3, LevelDescListSettings.
    const Kind* kind = &kinds[std::hash<std::string>{}(name) % kinds.size()];
    // An exact name replaces the hashed choice.
    for (const Kind& k : kinds)
        if (name == k.name) kind = &k;
    kind->read(json);
    return 0;
}
