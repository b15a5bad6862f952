/*
 * Tests the debug tools at two levels. The menu tests boot a whole game session, hold the hidden
 * trigger and tap the panel's buttons as a player would, once with the development flag on and
 * once with it off. The other tests put single widgets into a bare world, then call their handlers
 * directly or step frames. Time scale, settings, the development flag and the leaderboard's factor
 * mode are static state shared between tests, so fixtures and helpers reset them around the cases.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "analytics/ABTestManager.h"
#include "core/GameSettings.h"
#include "core/Localizator.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "tests/support/GameSession.h"
#include "tests/support/TestSupport.h"
#include "tools/debug/DebugBuild.h"
#include "tools/debug/DebugWidgets.h"
#include "tools/debug/LongPressEventTrigger.h"
#include "tools/debug/UIDebugManager.h"
#include "ui/UIManager.h"
#include "ui/leaderboard/UIPanelLeaderboard.h"

namespace tp {
namespace {

using test::StepFrames;

/// The executable's development flag for the length of a test.
class DevelopmentFlag {
public:
    // Remembers the previous value so that the destructor can restore it even when an assertion
    // ends the test early. Tests declare the flag before their session or world, so it is restored
    // only after those have been destroyed.
    explicit DevelopmentFlag(bool on) : m_was(Application::Facts().developmentBuild) {
        Application::Facts().developmentBuild = on;
    }
    ~DevelopmentFlag() { Application::Facts().developmentBuild = m_was; }

private:
    bool m_was;
};

std::string LabelOf(const char* name, World& w) {
    GameObject* go = w.Find(name);
    ui::Text* t = go ? go->GetComponentInChildren<ui::Text>(true) : nullptr;
    return t ? t->GetText() : "<none>";
}

/// Holds the hidden trigger (top right corner) for `seconds`, then lets go.
void LongPress(test::GameSession& s, double seconds) {
    // The position is looked up once and used for both touches, so the finger does not slide off
    // the trigger, which would cancel the press.
    Vec2 at = s.ScreenOf("debugMenuTrigger");
    s.Touch(TouchPhase::Began, at);
    s.Seconds(seconds);
    s.Touch(TouchPhase::Ended, at);
}

// False both when the panel does not exist and when it or a parent is hidden, so a caller that
// needs to tell these apart must look further.
bool PanelShown(World& w) {
    GameObject* p = w.Find("panelButtons");
    return p && p->ActiveInHierarchy();
}

TEST(DebugMenu, ALongPressInADevelopmentBuildOpensThePanelAndItsActionsWork) {
    DevelopmentFlag dev(true);
    LogCapture log;
    test::GameSession s;
    ASSERT_TRUE(s.Booted());
    ASSERT_TRUE(s.UntilPlayable("level_fluidtutor", 0.5));
    World& w = s.GetWorld();
    EXPECT_TRUE(log.Contains("UI DEBUG MANAGER: Start!"));

    // The two holds bracket the trigger's duration: 0.5 s must leave the panel closed and 1.3 s
    // must open it.
    LongPress(s, 0.5);  // too short
    EXPECT_FALSE(PanelShown(w));
    LongPress(s, 1.3);
    ASSERT_TRUE(PanelShown(w));
    EXPECT_EQ(LabelOf("btnLanguage", w), "Language English");
    EXPECT_EQ(LabelOf("btnNoAds", w), "No Ads Build: False");
    EXPECT_EQ(LabelOf("btnABTest", w), "AB Group: " + ABTestManager::Instance()->CurrentGroup());
    // The interface toggle is offered only where the settings ask for it.
    EXPECT_FALSE(w.Find("btnToggleUI"));

    // The no-ads switch flips the manager's flag in memory and closes the panel.
    s.Tap("btnNoAds", 0.1);
    EXPECT_TRUE(AdsManager::Instance()->IsNoAdsBuild);
    EXPECT_FALSE(PanelShown(w));
    // The tap closed the panel, so it is opened again to read the label that now reflects the
    // flipped flag.
    LongPress(s, 1.3);
    EXPECT_EQ(LabelOf("btnNoAds", w), "No Ads Build: True");

    // A/B: the panel stays open and shows the forced group with its mark.
    s.Tap("btnABTest", 0.1);
    EXPECT_TRUE(PanelShown(w));
    EXPECT_TRUE(ABTestManager::Instance()->isForced());
    EXPECT_EQ(LabelOf("btnABTest", w), "AB Group: *" + ABTestManager::Instance()->CurrentGroup());

    // Open levels marks every level before the flappy level as passed, then closes.
    s.Tap("btnOpenLevels", 0.1);
    EXPECT_FALSE(PanelShown(w));
    UserProgress& up = s.Gm()->UserProgress();
    // Stops before FLAPPY_LEVEL, so the state of the flappy level itself is not checked here.
    for (int i = 0; i < UserProgress::FLAPPY_LEVEL; ++i)
        EXPECT_EQ(up.GetLevelState(i), UserProgress::eLevelState::Passed) << "level " << i;

    // Language: English to Russian, and any other language back to English.
    LongPress(s, 1.3);
    s.Tap("btnLanguage", 0.1);
    EXPECT_EQ(Localizator::CurrentLanguage(), "Russian");
    EXPECT_FALSE(PanelShown(w));
    EXPECT_TRUE(log.Contains("LANGUAGE!"));
    // Set directly because the button alone only leads between English and Russian; a third
    // language shows that everything else falls back to English.
    Localizator::SetLanguage("German");
    LongPress(s, 1.3);
    s.Tap("btnLanguage", 0.1);
    EXPECT_EQ(Localizator::CurrentLanguage(), "English");

    // The interface manager's message dialog freezes the game until Continue.
    UIManager::Instance()->ShowMessageDlg("Saved!");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(LabelOf("text", w), "Saved!");
    s.Tap("btnContinue", 0.1);
    // The scale has to be back at 1 before the next long press: the trigger counts game time and
    // would never fire in a frozen game.
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // The close button closes; the panel lives on through the next scene load.
    LongPress(s, 1.3);
    s.Tap("btnHide", 0.1);
    EXPECT_FALSE(PanelShown(w));
    s.Gm()->RestartLevel(false);
    // The new scene must be playable before the trigger is pressed again; the long press after it
    // then shows that the panel still responds.
    ASSERT_TRUE(s.UntilPlayable("level_fluidtutor", 0.5));
    LongPress(s, 1.3);
    EXPECT_TRUE(PanelShown(w));

    // The level-list button of development builds opens the level list.
    EXPECT_FALSE(UIManager::Instance()->DialogLevelListIsActive());
    s.Tap("btnLevelList", 0.5);
    EXPECT_TRUE(UIManager::Instance()->DialogLevelListIsActive());
}

TEST(DebugMenu, AReleaseBuildCannotOpenThePanel) {
    DevelopmentFlag dev(false);
    test::GameSession s;
    ASSERT_TRUE(s.Booted());
    // A precondition: with the settings' debug switch on, the build would count as a debug build
    // whatever the development flag says, and the checks below would not apply.
    ASSERT_FALSE(GameSettings::Instance()->IsDebugBuild);
    ASSERT_TRUE(s.UntilPlayable("level_fluidtutor", 0.5));
    World& w = s.GetWorld();
    // Neither the trigger nor the panel is on screen, and nothing listens for the trigger.
    EXPECT_FALSE(w.Find("debugMenuTrigger"));
    EXPECT_FALSE(UIManager::OnSwitchDebugMenuEvent.HasSubscribers());
    // Passes when no manager exists as well as when one exists but is inactive; the search
    // includes inactive objects so that the second case is seen.
    EXPECT_FALSE(w.FindObjectOfType<UIDebugManager>(true) && w.FindObjectOfType<UIDebugManager>(true)->IsActiveAndEnabled());

    // Even a manager made by hand refuses to open, and so no action behind it can run.
    GameObject* panel = w.CreateObject("handPanel");
    panel->SetActive(false);
    GameObject* go = w.CreateObject("handDebug");
    auto* dbg = go->AddComponent<UIDebugManager>();
    dbg->panelButtons = panel;
    // Tried by a direct call first and then through the event, and the panel must stay closed both
    // times.
    dbg->OnSwitchMenu();
    EXPECT_FALSE(panel->ActiveSelf());
    UIManager::OnSwitchDebugMenuEvent.Invoke();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST(DebugMenu, TheDebugSwitchOfTheSettingsOrTheDevelopmentFlagMakesADebugBuild) {
    auto saved = std::make_shared<GameSettings>();
    struct Case {
        bool settingsDebug, development, expected;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    // The four cases are the truth table of an "or": only settings off together with flag off
    // gives false.
    for (const Case& c : cases) {
        DevelopmentFlag dev(c.development);
        auto gs = std::make_shared<GameSettings>();
        gs->IsDebugBuild = c.settingsDebug;
        GameSettings::SetInstance(gs);
        EXPECT_EQ(IsDebugToolsBuild(), c.expected) << c.settingsDebug << " " << c.development;
    }
    // Drops the settings of the last case, whose debug switch is on, so that later tests do not
    // inherit them.
    GameSettings::SetInstance(nullptr);
}

// --- Long press ----------------------------------------------------------------------------------

class LongPressTest : public ::testing::Test {
protected:
    // The time scale is static, so it is set before the trigger is made. The single frame at the
    // end lets the component start before a test sends it pointer events.
    void SetUp() override {
        Time::SetTimeScale(1.0f);
        m_trigger = m_world.CreateObject("trigger")->AddComponent<LongPressEventTrigger>();
        m_trigger->OnLongPressEvent.Add([this] { ++m_fired; });
        StepFrames(m_world, 1, kDt);
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }
    void Frames(int n) { StepFrames(m_world, n, kDt); }

    // Quarter seconds add up exactly, so "exactly one second" is exact.
    static constexpr double kDt = 0.25;
    World m_world;
    LongPressEventTrigger* m_trigger = nullptr;
    PointerEventData m_event;
    int m_fired = 0;
};

// Four frames of 0.25 s add up to exactly 1 s, which must not fire yet; the fifth brings the hold
// to 1.25 s and fires.
TEST_F(LongPressTest, FiresOnceOnTheFirstFrameAfterTheDurationAndNotAtIt) {
    LogCapture log;
    m_trigger->OnPointerDown(m_event);
    EXPECT_TRUE(log.Contains("LONG PRESS DOWN!"));
    Frames(4);  // held exactly 1 s
    EXPECT_EQ(m_fired, 0);
    Frames(1);
    EXPECT_EQ(m_fired, 1);
    EXPECT_TRUE(m_trigger->longPressTriggered);
    // Two more seconds of holding would be enough for further presses if the trigger repeated.
    Frames(8);  // still held: once per press
    EXPECT_EQ(m_fired, 1);
    m_trigger->OnPointerUp(m_event);
    EXPECT_TRUE(log.Contains("LONG PRESS UP!"));
    // A new press times again from its own start.
    m_trigger->OnPointerDown(m_event);
    // Five frames are needed again because time from the first press does not carry over. The
    // count of 2 is the sum over both presses.
    Frames(5);
    EXPECT_EQ(m_fired, 2);
}

TEST_F(LongPressTest, ReleasingEarlyOrSlidingOffFiresNothing) {
    for (bool exit : {false, true}) {
        m_trigger->OnPointerDown(m_event);
        // Held for 0.75 s, short of the duration. The eight frames after letting go add 2 s, so a
        // press that was still being timed would show up as a fired event.
        Frames(3);
        if (exit) m_trigger->OnPointerExit(m_event);
        else m_trigger->OnPointerUp(m_event);
        Frames(8);
        EXPECT_EQ(m_fired, 0) << (exit ? "exit" : "up");
        EXPECT_FALSE(m_trigger->isPointerDown);
    }
}

TEST_F(LongPressTest, CountsGameTimeSoAFrozenGameNeverFires) {
    Time::SetTimeScale(0.0f);
    m_trigger->OnPointerDown(m_event);
    // Twenty frames are 5 s of unscaled time but no game time at all. The pointer is never
    // released, so the same press goes on counting once the scale is 1 and fires on the fifth
    // frame.
    Frames(20);
    EXPECT_EQ(m_fired, 0);
    Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_EQ(m_fired, 1);
}

TEST(PressTrigger, DownRaisesDownAndBothUpAndExitRaiseUp) {
    World w;
    auto* t = w.CreateObject("press")->AddComponent<PressEventTrigger>();
    std::string seen;
    t->OnPressDownEvent.Add([&] { seen += "d"; });
    t->OnPressUpEvent.Add([&] { seen += "u"; });
    PointerEventData e;
    t->OnPointerDown(e);
    t->OnPointerUp(e);
    t->OnPointerDown(e);
    t->OnPointerExit(e);
    // Each event appends its letter, so the string checks the order as well as the number of
    // calls: one press ended by lifting, one by leaving.
    EXPECT_EQ(seen, "dudu");
}

// --- Debug-only objects, factor buttons, message dialog --------------------------------------------

TEST(DebugObjects, ActivatedInADebugBuildOnlyAndEmptyEntriesSkipped) {
    for (bool debug : {false, true}) {
        DevelopmentFlag dev(debug);
        // Fresh settings are expected to have their debug switch off, so that the development flag
        // alone decides the outcome.
        auto gs = std::make_shared<GameSettings>();
        GameSettings::SetInstance(gs);
        World w;
        GameObject* a = w.CreateObject("a");
        a->SetActive(false);
        GameObject* gone = w.CreateObject("gone");
        auto* act = w.CreateObject("activator")->AddComponent<DebugObjectsActivator>();
        // One live entry, one that was never set and one whose object is destroyed on the next
        // line, after the reference was stored. The activator has to pass over the last two
        // without failing.
        act->GO = {Ref<GameObject>(a), Ref<GameObject>(), Ref<GameObject>(gone)};
        w.DestroyImmediate(gone);
        // The list is filled before this frame because the activator reads it only once, in Start.
        StepFrames(w, 1);
        EXPECT_EQ(a->ActiveSelf(), debug);
    }
    GameSettings::SetInstance(nullptr);
}

TEST(DebugLevelsList, TheButtonStaysOnlyInADevelopmentBuild) {
    for (bool development : {false, true}) {
        DevelopmentFlag dev(development);
        World w;
        GameObject* go = w.CreateObject("btnLevelList");
        go->AddComponent<ui::Button>();
        go->AddComponent<UIDebugLevelsList>();
        // Start runs in this frame and hides the button's object when the development flag is off.
        // The settings play no part in this choice.
        StepFrames(w, 1);
        EXPECT_EQ(go->ActiveSelf(), development);
    }
}

class FactorButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mode is static and belongs to the leaderboard, so it is saved here and put back in
        // TearDown.
        m_saved = UIPanelLeaderboard::FactorMode;
        m_fb = m_world.CreateObject("factor")->AddComponent<UIDebugFactorButtons>();
        // Walks over pointers to the four fields so that one loop can create each toggle and store
        // it. Only the first entry spells out std::pair; the others take their type from it.
        for (auto [slot, name] : {std::pair{&m_fb->NormalMode, "normal"}, {&m_fb->Form2Mode, "form2"},
                                  {&m_fb->ExpMode, "exp"}, {&m_fb->LinearMode, "linear"}})
            *slot = m_world.CreateObject(name)->AddComponent<ui::Toggle>();
        m_apply = m_world.CreateObject("apply");
        m_fb->Apply = m_apply->AddComponent<ui::Button>();
        m_fb->OnModeSelect.Add([this] { ++m_selected; });
    }
    void TearDown() override { UIPanelLeaderboard::FactorMode = m_saved; }
    // One digit for each toggle in the order normal, second form, exponential, linear, so "0100"
    // means that only Form2Mode is on.
    std::string On() const {
        std::string s;
        for (auto* t : {&m_fb->NormalMode, &m_fb->Form2Mode, &m_fb->ExpMode, &m_fb->LinearMode}) s += (*t)->IsOn() ? "1" : "0";
        return s;
    }

    World m_world;
    UIDebugFactorButtons* m_fb = nullptr;
    GameObject* m_apply = nullptr;
    int m_selected = 0;
    int m_saved = 0;
};

TEST_F(FactorButtonsTest, TogglesShowTheLeaderboardsModeAndApplyStoresTheChosenOne) {
    // Toggle order: normal (0), second form (3), exponential (1), linear (2).
    struct Case {
        int mode;
        const char* on;
    } cases[] = {{0, "1000"}, {3, "0100"}, {1, "0010"}, {2, "0001"}, {-1, "0000"}};
    // Mode -1 means that nothing is chosen: it matches no toggle, and it is the one case in which
    // the apply button shows.
    for (const Case& c : cases) {
        UIPanelLeaderboard::FactorMode = c.mode;
        m_fb->SetupToggles(true);
        EXPECT_EQ(m_fb->FactorMode, c.mode);
        EXPECT_EQ(On(), c.on) << c.mode;
        EXPECT_EQ(m_apply->ActiveSelf(), c.mode == -1) << c.mode;
    }

    // Nothing chosen: apply does nothing.
    UIPanelLeaderboard::FactorMode = -1;
    m_fb->SetupToggles(true);
    m_fb->OnApply();
    EXPECT_EQ(m_selected, 0);
    EXPECT_EQ(UIPanelLeaderboard::FactorMode, -1);

    // Two toggles on: the first in toggle order wins and the toggles show only it.
    m_fb->LinearMode->SetIsOnWithoutNotify(true);
    m_fb->ExpMode->SetIsOnWithoutNotify(true);
    m_fb->OnToggleChanged(true);
    EXPECT_EQ(m_fb->FactorMode, 1);
    EXPECT_EQ(On(), "0010");

    m_fb->OnApply();
    EXPECT_EQ(UIPanelLeaderboard::FactorMode, 1);
    EXPECT_EQ(m_selected, 1);
    EXPECT_TRUE(m_apply->ActiveSelf()) << "stays until the next setup";
    // Setup now reads the stored mode 1 instead of -1, which is what finally hides the button.
    m_fb->SetupToggles(true);
    EXPECT_FALSE(m_apply->ActiveSelf());
}

TEST(MessageDialog, FreezesTheGameUntilContinueThenCallsBackOnce) {
    World w;
    GameObject* container = w.CreateObject("container");
    container->SetActive(false);
    auto* d = w.CreateObject("dlg")->AddComponent<UIDbgMsgDialog>();
    d->container = container;
    d->text = w.CreateObject("text")->AddComponent<ui::Text>();
    d->caption = w.CreateObject("caption")->AddComponent<ui::Text>();
    int calls = 0;
    d->Show("body", "title", [&] { ++calls; });
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    EXPECT_EQ(d->text->GetText(), "body");
    EXPECT_EQ(d->caption->GetText(), "title");
    d->OnContinue();
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(calls, 1);
    // The first call used up the callback, so a second press must leave the count at 1.
    d->OnContinue();
    EXPECT_EQ(calls, 1);
    // Without a callback.
    d->Show("again", "");
    d->OnContinue();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace tp
