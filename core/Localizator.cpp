#include "core/Localizator.h"

#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

namespace tp {

TP_REGISTER_COMPONENT(Localizator);

namespace {
std::string& Language() {
    static std::string lang;
    return lang;
}
}  // namespace

const std::string& Localizator::CurrentLanguage() {
    if (Language().empty()) Language() = Application::SystemLanguage();
    return Language();
}

void Localizator::SetLanguage(const std::string& language) {
    Language() = language;
    Log::Info("LOCALIZATOR: language " + language);
}

void Localizator::Awake() {
    Singleton<Localizator>::Awake();
    Language() = Application::SystemLanguage();
}

}  // namespace tp
