#pragma once
/// The game's texts in English or Russian, from the table "languages" (see CSVParser). The state
/// is static, so texts can be asked for before the manager exists. The table is read and parsed
/// once per run; the language only picks its column.
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tp {

class Localizator : public Singleton<Localizator> {
public:
    /// The text of `index` in the current language, or `index` itself when it has none. Loads
    /// the table first when no text is held.
    static std::string Get(const std::string& index);
    /// Switches the texts to `language` ("English", "Russian"). Labels already shown keep their
    /// text until they are shown or updated again.
    static void SetLanguage(const std::string& language);
    /// Back to the system's language (and a new attempt when the table could not be read).
    static void Refresh();
    /// The keys of the current language.
    static std::vector<std::string> Keys();
    /// The language in use, as the platform names system languages.
    static const std::string& CurrentLanguage();
    /// Writes the language without reloading the texts.
    static void SetCurrentLanguage(const std::string& language);
    /// Russian for a Russian system, English for every other.
    static void SetupLanguage();
    /// Forgets the table and the texts: the next lookup reads the file again (tests).
    static void Unload();

    void Awake() override;

private:
    static void InitDictionary();
    static void CheckDictionary();
    static bool LoadDictionary();
};

}  // namespace tp
