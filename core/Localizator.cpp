/*
 * Keeps one static state: the parsed table of all languages and a copy of the current language's
 * column, from which Get answers. InitDictionary refills that copy through LoadDictionary, which
 * tries the file once until Unload, or a Refresh with no table held, clears the flag. A lookup
 * that finds the copy empty first takes the language from the system again, then refills it.
 */
#include "core/Localizator.h"

#include <optional>

#include "core/CSVParser.h"
#include "platform/Application.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace tp {

TP_REGISTER_COMPONENT(Localizator);

namespace {
struct State {
    std::string language;
    std::map<std::string, std::string> phrases;
    /// The parsed table, once read; a failed read is remembered too.
    std::optional<CSVTable> table;
    bool loadTried = false;
};
State& S() {
    // Built on first use, so a lookup made during static initialisation finds it ready.
    static State s;
    return s;
}
}  // namespace

void Localizator::Awake() {
    Singleton<Localizator>::Awake();
    SetupLanguage();
    InitDictionary();
}

void Localizator::SetupLanguage() {
    S().language = Application::SystemLanguage() == "Russian" ? "Russian" : "English";
}

const std::string& Localizator::CurrentLanguage() {
    if (S().language.empty()) SetupLanguage();
    return S().language;
}

void Localizator::SetCurrentLanguage(const std::string& language) { S().language = language; }

bool Localizator::LoadDictionary() {
    State& s = S();
    if (s.loadTried) return s.table.has_value();
    // Set before the read, so that a missing file is logged once and not on every lookup.
    s.loadTried = true;
    auto asset = Resources::Load<TextAsset>("languages");
    if (!asset || asset->text.empty()) {
        Log::Error("LOCALIZATION: File not found! ");
        return false;
    }
    CSVParser parser;
    parser.Parse(asset->text, [&s](const CSVTable* table) {
        if (table) s.table = *table;
    });
    return s.table.has_value();
}

void Localizator::InitDictionary() {
    State& s = S();
    // Cleared before the load, so a failed read or a language without a column leaves no text of
    // the old language behind.
    s.phrases.clear();
    if (!LoadDictionary()) return;
    auto it = s.table->find(CurrentLanguage());
    if (it != s.table->end()) s.phrases = it->second;
}

void Localizator::CheckDictionary() {
    if (!S().phrases.empty()) return;
    SetupLanguage();
    InitDictionary();
}

std::string Localizator::Get(const std::string& index) {
    CheckDictionary();
    const auto& phrases = S().phrases;
    auto it = phrases.find(index);
    return it == phrases.end() ? index : it->second;
}

void Localizator::SetLanguage(const std::string& language) {
    S().language = language;
    InitDictionary();
}

void Localizator::Refresh() {
    State& s = S();
    // A table already read is kept, so a refresh then costs no second parse.
    if (!s.table) s.loadTried = false;
    SetupLanguage();
    InitDictionary();
}

std::vector<std::string> Localizator::Keys() {
    CheckDictionary();
    std::vector<std::string> keys;
    for (const auto& [k, v] : S().phrases) keys.push_back(k);
    return keys;
}

void Localizator::Unload() {
    State& s = S();
    s.phrases.clear();
    s.table.reset();
    s.loadTried = false;
    s.language.clear();
}

}  // namespace tp
