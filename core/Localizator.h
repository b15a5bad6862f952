#pragma once
/// The game's texts in the current language. This form has no table: every key reads as itself.
/// The languages table comes with the localisation.
#include <string>

#include "core/Singleton.h"

namespace tp {

class Localizator : public Singleton<Localizator> {
public:
    /// The text of `key` in the current language, or the key itself when it has none.
    static std::string Get(const std::string& key) { return key; }
    /// The current language as the platform names it ("English", "Russian").
    static const std::string& CurrentLanguage();
    static void SetLanguage(const std::string& language);

    void Awake() override;
};

}  // namespace tp
