#pragma once
/// A configurable A/B test description, listed in the game settings (`GameSettings.ABTests`).
/// The game does not run these tests; the records are carried as data.
#include <string>
#include <vector>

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
        void Fields(FieldReader& f) {
            f("name", name);
            f("parameters", parameters);
        }
    };

    std::string name;
    /// Which service runs the test.
    std::string provider;
    bool active = false;
    /// The stored keys are "AB." + key and "AB.force." + key.
    std::string remoteKey;
    std::vector<TestGroup> groups;

    void Fields(FieldReader& f) {
        f("name", name);
        f("provider", provider);
        f("active", active);
        f("remoteKey", remoteKey);
        f("groups", groups);
    }
};

}  // namespace tp
