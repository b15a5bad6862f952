/*
 * Reads a test's groups from the settings data, keeps the selected and the forced group name in
 * the preferences, and announces the group in effect when either is set.
 */
#include "analytics/ABTest.h"

#include "platform/Preferences.h"

namespace tp {

void ABTest::TestGroup::Fields(FieldReader& f) {
    f("name", name);
    f("parameters", parameters);
    // Emptied first, so that reading a group again leaves no name of the earlier list behind.
    param.clear();
    for (const TestParameter& p : parameters) param[p.name] = p.value;
}

void ABTest::Init() {
    currentGroup = Preferences::GetString("AB." + remoteKey, "");
    forceGroup = Preferences::GetString("AB.force." + remoteKey, "");
    onGroupSelected.Invoke(getCurrentGroup(), currentParameters);
}

void ABTest::SelectGroup(const std::string& group, const Parameters* parameters, bool force) {
    if (force) {
        forceGroup = group;
        Preferences::SetString("AB.force." + remoteKey, group);
    } else {
        currentGroup = group;
        Preferences::SetString("AB." + remoteKey, group);
    }
    if (!parameters) parameters = getGroupParameters(group);
    // Copied, so the caller's map need not outlive the call; an unknown group without given
    // parameters ends with an empty map.
    currentParameters = parameters ? *parameters : Parameters{};
    onGroupSelected.Invoke(getCurrentGroup(), currentParameters);
}

const ABTest::Parameters* ABTest::getGroupParameters(const std::string& group) const {
    for (const TestGroup& g : groups)
        if (g.name == group) return &g.param;
    return nullptr;
}

}  // namespace tp
