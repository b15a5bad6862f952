#pragma once
/// A configurable A/B test description, listed in the game settings (`GameSettings.ABTests`): groups
/// with named parameters, a forced group and a group-selected event. The game does not run these
/// tests; the records are carried as data.
#include <map>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Fields.h"

namespace tp {

struct ABTest {
    struct TestParameter {
        std::string name;
        std::string value;
        void Fields(FieldReader& f) {
            f("name", name);
            f("value", value);
        }
    };
    struct TestGroup {
        std::string name;
        std::vector<TestParameter> parameters;
        /// The parameters by name, filled from `parameters` when the group is read (a later name wins).
        std::map<std::string, std::string> param;
        void Fields(FieldReader& f);
    };
    using Parameters = std::map<std::string, std::string>;

    /// An event that a copy of the description does not share: copies start without listeners.
    struct SelectedEvent : Event<const std::string&, const Parameters&> {
        SelectedEvent() = default;
        SelectedEvent(const SelectedEvent&) : Event() {}
        SelectedEvent& operator=(const SelectedEvent&) { return *this; }
    };

    std::string name;
    /// Which service runs the test.
    std::string provider;
    bool active = false;
    /// The stored keys are "AB." + key and "AB.force." + key.
    std::string remoteKey;
    std::vector<TestGroup> groups;
    /// Raised on every selection with the group in effect and its parameters.
    SelectedEvent onGroupSelected;
    std::string currentGroup;
    std::string forceGroup;
    Parameters currentParameters;

    /// Reads the selected and forced groups and announces the group in effect.
    void Init();
    /// Selects (or with `force`, forces) a group and stores it; without parameters its own are used.
    void SelectGroup(const std::string& group, const Parameters* parameters, bool force);
    std::string getCurrentGroup() const { return forceGroup.empty() ? currentGroup : forceGroup; }
    /// The selected group, or "*" + the forced one.
    std::string getCurrentGroupDisplayName() const { return forceGroup.empty() ? currentGroup : "*" + forceGroup; }
    /// The parameters of the first group of that name; nullptr when there is none.
    const Parameters* getGroupParameters(const std::string& group) const;

    void Fields(FieldReader& f) {
        f("name", name);
        f("provider", provider);
        f("active", active);
        f("remoteKey", remoteKey);
        f("groups", groups);
    }
};

}  // namespace tp
