#pragma once
/// Reader of a stage's parameter text: parts separated by ";", each a key and a value separated
/// by "=". Parts that are not exactly one key and one value are skipped; white space is removed
/// from keys (everywhere in them, not only at the ends); values are kept as written.
#include <map>
#include <string>
#include <vector>

namespace tp {

class LevelParameters {
public:
    enum class BoolKey { Prolog = 0, End = 1, FinalLevel = 2 };

    explicit LevelParameters(const std::string& data);

    /// When the key is present, `value` takes its truth value ("true"/"false" in any case, blanks
    /// around allowed); an unreadable value logs "LEVEL PARAMETERS: Cant parse!" and gives false.
    /// An absent key leaves `value` unchanged.
    void SetBoolValue(BoolKey key, bool& value) const;

    static const char* KeyName(BoolKey key);
    /// A mini-game's own value (its level number) in a parameter text that may also carry keyed
    /// switches: the text before the first ";", or the whole text when it has none.
    static std::string LeadingValue(const std::string& data);
    /// The parts of a parameter text that are not keyed switches (no "="), blanks around them
    /// dropped and blank parts skipped, in their order: "Prolog=false;2;5" gives {"2", "5"}.
    static std::vector<std::string> Values(const std::string& data);
    /// The value of a key, or nullptr.
    const std::string* Find(const std::string& key) const;
    const std::map<std::string, std::string>& Parameters() const { return _parameters; }

private:
    std::map<std::string, std::string> _parameters;
};

}  // namespace tp
