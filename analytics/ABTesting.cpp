#include "analytics/ABTesting.h"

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
    for (auto g : {eABGroup::None, eABGroup::Group1, eABGroup::Group2})
        if (stored == GroupName(g)) {
            m_group = g;
            return;
        }
    Log::Warning("ABTesting: stored group '" + stored + "' is unknown; drawing a new one");
    CreateABGroup();
}

void ABTesting::CreateABGroup() {
    m_group = Random::Range(0, 2) == 0 ? eABGroup::Group1 : eABGroup::Group2;
    Store();
}

std::string ABTesting::GetABGroup() const {
    auto it = dict.find(m_group);
    return it == dict.end() ? std::string() : it->second;
}

void ABTesting::SwitchABGroup() {
    m_group = m_group == eABGroup::Group1 ? eABGroup::Group2 : eABGroup::Group1;
    Store();
}

void ABTesting::Store() {
    Preferences::SetString(KEY_AB_TEST_GROUP, GroupName(m_group));
    Preferences::Save();
}

void ABTesting::Reset() {
    if (Preferences::HasKey(KEY_AB_TEST_GROUP)) Preferences::DeleteKey(KEY_AB_TEST_GROUP);
}

}  // namespace tp
