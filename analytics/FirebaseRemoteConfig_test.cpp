// The remote switches of Firebase: the rate-us decision from "rtm" (fixtures under
// tests/data/remoteconfig), the consent switch, and the reuse of fetched values between runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "analytics/AnalyticsTestFixture.h"
#include "analytics/FirebaseInitializer.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "platform/services/Firebase.h"
#include "platform/services/RemoteConfigSource.h"

namespace tp {
namespace {

// Run makes a new world but deletes neither the preferences nor the cache file, so successive
// calls in one test act like successive starts of the application. A test that needs a first start
// has to clear both itself.
class RemoteConfigTest : public test::AnalyticsFixture {
protected:
    // The source file and the development flag are set through static calls and would outlive the
    // test, so they are put back before the base fixture takes down its own state.
    void TearDown() override {
        sdk::RemoteConfigSource::SetFile("");
        Application::Facts().developmentBuild = false;
        test::AnalyticsFixture::TearDown();
    }
    /// One run: Firebase starts, the switches are fetched and read.
    FirebaseRemoteConfig* Run(const std::string& file) {
        // The source is named before the components exist, so whatever they fetch already comes
        // from this file. The returned component lives in m_world; callers finish with it before
        // the next Run builds another world.
        sdk::RemoteConfigSource::SetFile(file);
        NewWorld();
        m_world->CreateObject("Firebase")->AddComponent<FirebaseInitializer>();
        auto* rc = m_world->CreateObject("firebaseremote")->AddComponent<FirebaseRemoteConfig>();
        Frames(8);
        return rc;
    }
    static std::string Fixture(const char* name) { return test::TestDataDir() + "/remoteconfig/" + name; }
};

TEST_F(RemoteConfigTest, RateUsIsOfferedOnlyWhenSwitchedOnAndTheRunningVersionIsNotListedForAndroid) {
    struct Case {
        const char* fixture;
        bool initialized;
        bool rateUs;
        const char* error;  // an error line the read must write, or ""
    };
    // The two results are separate: no_android.json and no_rtm.json end initialized with the offer
    // off, while broken.json and wrong_shape.json do not initialize at all.
    const Case cases[] = {
        {"listed.json", true, false, ""},
        {"listed_elsewhere.json", true, true, ""},
        {"no_android.json", true, false, "FIREBASE RATEUS: platform not found!"},
        {"global_off.json", true, false, ""},
        {"two_android.json", true, true, ""},
        {"version_prefix.json", true, true, ""},
        {"no_versions.json", true, true, ""},
        {"no_rtm.json", true, false, "FIREBASE RATEUS: data is null!"},
        {"broken.json", false, false, "FIREBASE RATEUS: rtm is not valid: not JSON"},
        {"wrong_shape.json", false, false, "FIREBASE RATEUS: rtm is not valid: a version is not a text"},
    };
    for (const Case& c : cases) {
        // Both stores are emptied for each row. These are not development builds, so an answer
        // kept from the row before would still be fresh and would be read in place of this row's
        // fixture.
        Preferences::DeleteAll();
        std::remove(m_dir.File(sdk::FirebaseRemoteConfig::CACHE_FILE_NAME).c_str());
        LogCapture cap;
        FirebaseRemoteConfig* rc = Run(Fixture(c.fixture));
        EXPECT_EQ(rc->IsInitialized(), c.initialized) << c.fixture;
        EXPECT_EQ(rc->IsRateUsEnabled(), c.rateUs) << c.fixture;
        // An empty error only skips this check; it does not assert that the log holds no errors.
        if (*c.error) { EXPECT_TRUE(cap.Contains(LogLevel::Error, c.error)) << c.fixture << "\n" << cap.Joined(); }
        if (c.initialized) { EXPECT_TRUE(cap.Contains("FIREBASE RATEUS Inited!")) << c.fixture; }
    }
}

TEST_F(RemoteConfigTest, TheConsentSwitchIsStoredEvenWhenRtmIsBroken) {
    Application::Facts().developmentBuild = true;  // each run fetches
    Run(Fixture("broken.json"));
    // The default of -1 tells "never stored" apart from a stored 0, which the second run expects.
    EXPECT_EQ(Preferences::GetInt("google_consent_enabled", -1), 1);
    Run(Fixture("no_rtm.json"));
    EXPECT_EQ(Preferences::GetInt("google_consent_enabled", -1), 0);
}

TEST_F(RemoteConfigTest, WithoutFirebaseNothingIsFetchedOrStored) {
    // Firebase's dependency check fails: it never becomes ready.
    sdk::RemoteConfigSource::SetFile(Fixture("listed_elsewhere.json"));
    NewWorld();
    // The status is forced before FirebaseInitializer is added, so its check meets the failure
    // from the start.
    sdk::FirebaseApp::SetDependencyStatusForTesting(sdk::DependencyStatus::UnavailableMissing);
    m_world->CreateObject("Firebase")->AddComponent<FirebaseInitializer>();
    auto* rc = m_world->CreateObject("firebaseremote")->AddComponent<FirebaseRemoteConfig>();
    // The capture begins after the components are added, so the expected error has to be written
    // during the frames.
    LogCapture cap;
    Frames(8);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(rc->IsInitialized() || rc->IsRateUsEnabled());
    EXPECT_FALSE(Preferences::HasKey("google_consent_enabled"));
}

TEST_F(RemoteConfigTest, AReleaseBuildReusesValuesFetchedWithinTheHourADevelopmentBuildFetchesEachStart) {
    // One path serves all the runs and only its content is swapped, so a changed result cannot
    // come from a changed file name.
    std::string source = m_dir.File("answer.json");
    auto answer = [&](const char* fixture) {
        std::remove(source.c_str());
        std::ifstream in(Fixture(fixture));
        std::stringstream text;
        text << in.rdbuf();
        m_dir.Write("answer.json", text.str());
    };
    answer("listed.json");
    EXPECT_FALSE(Run(source)->IsRateUsEnabled());
    answer("listed_elsewhere.json");
    // 600 seconds lies inside the hour, so the false from listed.json stands although the file now
    // holds the other answer. 3700 seconds is 100 past the hour, and the new answer gives true.
    WallClock::SetForTesting(kNoon + 600, 3600);
    EXPECT_FALSE(Run(source)->IsRateUsEnabled()) << "ten minutes later the first answer stands";
    WallClock::SetForTesting(kNoon + 3700, 3600);
    EXPECT_TRUE(Run(source)->IsRateUsEnabled()) << "an hour later it is fetched again";

    // The clock is not set again, so the last fetch is still recent; the result can turn back to
    // false only because a development build ignores that age.
    answer("listed.json");
    Application::Facts().developmentBuild = true;
    EXPECT_FALSE(Run(source)->IsRateUsEnabled()) << "a development build does not wait";
    std::remove(source.c_str());
    LogCapture cap;
    FirebaseRemoteConfig* offline = Run(source);
    EXPECT_TRUE(offline->IsInitialized());
    EXPECT_FALSE(offline->IsRateUsEnabled()) << "a failed fetch reads the values of the run before";
    EXPECT_TRUE(cap.Contains("FIREBASE REMOTE CONFIG: fetch failed"));
}

}  // namespace
}  // namespace tp
