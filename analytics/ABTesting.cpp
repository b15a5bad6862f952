/*
 * Draws a group at random when none is stored, and reads the stored name back on later starts so
 * that the player stays in it. `dict` gives the text of each drawable group; None is not in it and
 * so is never drawn.
 */
#include "analytics/ABTesting.h"

#include <iterator>

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"

namespace tp {

ABTesting::ABTesting() {
    dict[eABGroup::Group1] = "CASOptimaModel";
    dict[eABGroup::Group2] = "CASFastestMode";
}

const char* ABTesting::GroupName(eABGroup group) {
    switch (group) {
        case eABGroup::None: return "None";
        case eABGroup::Group1: return "Group1";
        case eABGroup::Group2: return "Group2";
    }
    return "None";
}

void ABTesting::CreateGroup() {
    Log::Info("ABTesting: setup!");
    if (!Preferences::HasKey(KEY_AB_TEST_GROUP)) {
        CreateABGroup();
        return;
    }
    std::string stored = Preferences::GetString(KEY_AB_TEST_GROUP, "");
    m_group = eABGroup::None;
    for (auto g : {eABGroup::None, eABGroup::Group1, eABGroup::Group2})
        if (stored == GroupName(g)) {
            m_group = g;
            return;
        }
    // Unlike a missing key, an unknown name is not drawn again: the group stays None and
    // `GetABGroup` returns an empty text.
    if (!stored.empty()) Log::Warning("ABTesting: the stored group '" + stored + "' is no group; it counts as None");
}

void ABTesting::CreateABGroup() {
    // The upper bound has to be exclusive: with two entries the pick is 0 or 1, and 2 would step
    // to the end of the map.
    int pick = Random::Range(0, static_cast<int>(dict.size()));
    auto it = dict.begin();
    std::advance(it, pick);
    m_group = it->first;
    Preferences::SetString(KEY_AB_TEST_GROUP, GroupName(m_group));
    Preferences::Save();
    Log::Info(std::string("ABTesting: Created Group ") + GroupName(m_group));
}

std::string ABTesting::GetABGroup() const {
    auto it = dict.find(m_group);
    return it == dict.end() ? std::string() : it->second;
}

// From None or the last entry it goes to the first. The change is not stored, so the next
// `CreateGroup` returns to the stored group.
void ABTesting::SwitchABGroup() {
    auto it = dict.find(m_group);
    if (it == dict.end() || ++it == dict.end()) it = dict.begin();
    m_group = it->first;
}

// Only the stored name goes; the group in memory stays until `CreateGroup` draws anew.
void ABTesting::Reset() {
    if (Preferences::HasKey(KEY_AB_TEST_GROUP)) Preferences::DeleteKey(KEY_AB_TEST_GROUP);
}

}  // namespace tp
