#pragma once
/// An older, purely local A/B split between two ad-loading modes, drawn once per install and stored.
/// The game uses only `Reset`, when the application version changes.
#include <map>
#include <string>

namespace tp {

class ABTesting {
public:
    enum class eABGroup { None = 0, Group1 = 1, Group2 = 2 };
    /// Preference holding the member name of the group.
    static constexpr const char* KEY_AB_TEST_GROUP = "ab_test_group";

    ABTesting();

    eABGroup ABGroup() const { return m_group; }
    /// Reads the stored group by name (an empty or unknown name is None), or draws one and stores it
    /// when none is stored.
    void CreateGroup();
    /// Draws a group at random and stores it.
    void CreateABGroup();
    /// The group's ad-loading mode text ("" for `None`).
    std::string GetABGroup() const;
    /// The next group of `dict` (after the last, and from None, the first); not stored.
    void SwitchABGroup();
    /// Forgets the stored group.
    static void Reset();

    static const char* GroupName(eABGroup group);

    std::map<eABGroup, std::string> dict;

private:
    eABGroup m_group = eABGroup::None;
};

}  // namespace tp
