// The tagged logger: line shapes, the active set, caller names and call traces.
#include <gtest/gtest.h>

#include "core/MDebug.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

// Frames are named from exported symbols, so these two must not have internal linkage.
__attribute__((noinline)) void TraceInner(int stack) {
    MDebug::CallTrace(stack);
    // The empty asm statement keeps the call above from being the last action. As a tail call it
    // could become a jump, and this function's frame would vanish from the trace.
    asm volatile("");
}
__attribute__((noinline)) void TraceOuter(int stack) {
    TraceInner(stack);
    asm volatile("");
}

namespace {

// Drops the levels so that a whole capture can be compared with one list of strings.
std::vector<std::string> Texts(const LogCapture& cap) {
    std::vector<std::string> out;
    for (const auto& l : cap.Lines()) out.push_back(l.text);
    return out;
}

// The methods pass no location, so the names expected below come from the default argument
// evaluated inside them.
class LevelLoader {
public:
    void OnSceneLoaded(const std::string& tag, const std::string& text) { MDebug::LogTag(tag, text); }
    void Fail(const std::string& text) { MDebug::Error(text); }
    void Plain() { MDebug::Log(); }
};

TEST(MDebugTest, WritesTwoLinesNamingTheCallingClassAndMethod) {
    LogCapture cap;
    LevelLoader().OnSceneLoaded("DAU", "new session");
    EXPECT_EQ(Texts(cap), (std::vector<std::string>{"!****: DAU : LevelLoader:OnSceneLoaded : new session", "!****: DAU"}));
    ASSERT_EQ(cap.Lines().size(), 2u);
    EXPECT_EQ(cap.Lines()[0].level, LogLevel::Info);
}

TEST(MDebugTest, UntaggedCallsAlwaysWriteWithAnEmptyTag) {
    LogCapture cap;
    LevelLoader().Plain();
    LevelLoader().Fail("broken");
    EXPECT_EQ(Texts(cap), (std::vector<std::string>{"!****:  : LevelLoader:Plain : ", "!****: ",
                                                    "!****:  : LevelLoader:Fail : broken", "!****: "}));
    EXPECT_EQ(cap.Lines()[2].level, LogLevel::Error);
    EXPECT_EQ(cap.Lines()[3].level, LogLevel::Error);
}

TEST(MDebugTest, OnlyTagsInTheShippedActiveSetWrite) {
    struct Case {
        const char* tag;
        bool writes;
    };
    // "ADS_" writes because the stored form is matched literally, and "dau" fails on case. The
    // empty tag is silent here, although the untagged calls write with one.
    const Case cases[] = {
        {"DAU", true},   {"ADS", false},     {"ADS_", true}, {"dau", false},      {"GAME_RUN", false},
        {"GAME_RUN_", true}, {"LevelStep", false}, {"Dev2Dev", false}, {"Unknown", false}, {"", false},
    };
    for (const Case& c : cases) {
        LogCapture cap;
        MDebug::LogTag(c.tag, "x");
        MDebug::ErrorTag(c.tag, "y");
        // Two calls with two lines each make four.
        EXPECT_EQ(cap.Lines().size(), c.writes ? 4u : 0u) << c.tag;
    }
    EXPECT_EQ(MDebug::ACTICE_TAGS().size(), 10u);
    EXPECT_TRUE(MDebug::ACTICE_TAGS().count("DAU"));
    EXPECT_TRUE(MDebug::ACTICE_TAGS().count("AppOpen_"));
}

TEST(MDebugTest, FormatsWithAtLeastOneValue) {
    {
        LogCapture cap;
        MDebug::LogTagFormat("DAU", "day {0} of {1}", {"3", "7"});
        ASSERT_EQ(cap.Lines().size(), 2u);
        // Only the end of the line is searched for, since the caller's name in front of it belongs
        // to the class gtest generates for this test.
        EXPECT_NE(cap.Lines()[0].text.find(" : day 3 of 7"), std::string::npos) << cap.Lines()[0].text;
    }
    {
        // A single value is a whole message too; it is not dropped.
        LogCapture cap;
        MDebug::LogTagFormat("DAU", "session {0}", {"12"});
        ASSERT_EQ(cap.Lines().size(), 2u);
        EXPECT_NE(cap.Lines()[0].text.find(" : session 12"), std::string::npos);
    }
    {
        LogCapture cap;
        MDebug::LogTagFormat("ADS", "silenced {0} {1}", {"a", "b"});
        EXPECT_TRUE(cap.Lines().empty());
    }
    {
        // Nothing to fill: not a message, even under an active tag.
        LogCapture cap;
        MDebug::LogTagFormat("DAU", "day {0}", {});
        EXPECT_TRUE(cap.Lines().empty());
    }
    // Covers reordered indexes, doubled braces, an index past the two values and a name that is
    // not a number; the last two stay as written.
    EXPECT_EQ(MDebug::Format("{1}{0} {{x}} {2} {a}", {"a", "b"}), "ba {x} {2} {a}");
}

TEST(MDebugTest, NamesCallersFromCompilerSignatures) {
    struct Case {
        const char* signature;
        const char* name;
    };
    // Both spellings of the unnamed namespace are listed, since compilers differ in how they print
    // it. Nested classes keep only the innermost, and a template loses its arguments.
    const Case cases[] = {
        {"void tp::GameManager::SetState(tp::GameManager::eGameState)", "GameManager:SetState"},
        {"tp::Task tp::DataLoader::StartSequence()", "DataLoader:StartSequence"},
        {"static void tp::DataLoader::MrecABSelector(const std::string&)", "DataLoader:MrecABSelector"},
        {"T* tp::Singleton<T>::Instance() [with T = tp::GameManager]", "Singleton:Instance"},
        {"tp::GameManager::Awake()::<lambda()>", "GameManager:Awake"},
        {"bool tp::UserProgress::IsSoundEnabled() const", "UserProgress:IsSoundEnabled"},
        {"void tp::{anonymous}::Helper()", "UnknownClass:Helper"},
        {"void tp::(anonymous namespace)::Helper(int)", "UnknownClass:Helper"},
        {"int main(int, char**)", "UnknownClass:main"},
        {"tp::Outer::Inner::Run(int)", "Inner:Run"},
        {"", "UnknownClass:UnknownMethod"},
    };
    for (const Case& c : cases) EXPECT_EQ(MDebug::MethodNameOf(c.signature, true), c.name) << c.signature;
    EXPECT_EQ(MDebug::MethodNameOf("void tp::GameManager::SetState(int)", false), "SetState");
}

TEST(MDebugTest, CallTraceListsTheCallersBetweenItsFrameLines) {
    {
        LogCapture cap;
        TraceOuter(1);
        auto t = Texts(cap);
        // CallTrace logs three times, opening line, chain and closing line, and each log writes a
        // pair. The texts therefore sit at 0, 2 and 4, with the bare prefix lines between them.
        ASSERT_EQ(t.size(), 6u);
        EXPECT_EQ(t[0], "!****:  : MDebug:CallTrace : !*************** CallTrace <<");
        EXPECT_EQ(t[2], "!****:  : MDebug:CallTrace : TraceInner");
        EXPECT_EQ(t[4], "!****:  : MDebug:CallTrace : !*************** CallTrace >>");
    }
    {
        LogCapture cap;
        TraceOuter(2);
        // The innermost caller comes first, and a depth of 2 stops after TraceOuter without a
        // trailing arrow.
        EXPECT_EQ(Texts(cap)[2], "!****:  : MDebug:CallTrace : TraceInner<-TraceOuter");
    }
    {
        // 0 walks the whole stack, out to the program's entry.
        LogCapture cap;
        TraceOuter(0);
        std::string chain = Texts(cap)[2];
        // rfind with position 0 can match only at the start, so this is a prefix test. What
        // follows TraceOuter depends on gtest's own frames and is left open.
        EXPECT_EQ(chain.rfind("!****:  : MDebug:CallTrace : TraceInner<-TraceOuter<-", 0), 0u) << chain;
        EXPECT_NE(chain.find("main"), std::string::npos) << chain;
        // With no depth limit the chain ends at the last frame, which must not be followed by an
        // arrow.
        EXPECT_NE(chain.substr(chain.size() - 2), "<-");
    }
}

TEST(MDebugTest, HierarchyPathJoinsObjectNamesFromTheRoot) {
    World w;
    GameObject* root = w.CreateObject("Canvas");
    GameObject* panel = w.CreateObject("Panel", root->GetTransform());
    GameObject* button = w.CreateObject("Button", panel->GetTransform());
    // A plain component on the deepest object is enough, as the path is built from the transforms
    // above it.
    auto* probe = button->AddComponent<Component>();
    EXPECT_EQ(MDebug::GetHierarchyPath(probe), "Canvas/Panel/Button");
    // A transform is itself accepted as the component, and a root object gives its bare name.
    EXPECT_EQ(MDebug::GetHierarchyPath(root->GetTransform()), "Canvas");
    EXPECT_EQ(MDebug::GetHierarchyPath(nullptr), "");
}

}  // namespace
}  // namespace tp
