// Scene and template files: building, references, the scene-loaded notice, and errors that
// name the file and the object without stopping the rest of the file.
#include <gtest/gtest.h>

#include "platform/ComponentRegistry.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Filled by SceneProbe and by the tests' own handlers, in call order. It outlives a single test,
// so SetUp empties it.
std::vector<std::string> g_events;

// Reads a text, an object reference, a list, a template and a flag, and records when its Awake and
// Start run. Awake adds "->name" only when the reference is set, so an event such as "Awake a ->B"
// proves that references were resolved before Awake ran.
class SceneProbe : public Component {
public:
    std::string label;
    Ref<GameObject> other;
    std::vector<int> numbers;
    std::shared_ptr<Template> spawn;
    bool keep = false;
    void Fields(FieldReader& f) override {
        f("label", label);
        f("other", other);
        f("numbers", numbers);
        f("spawn", spawn);
        f("keep", keep);
    }
    void Awake() override {
        g_events.push_back("Awake " + label + (other ? " ->" + other->Name() : ""));
        // Marked during Awake, so the object is already kept when a later scene load clears the
        // world.
        if (keep) DontDestroyOnLoad(GetGameObject());
    }
    void Start() override { g_events.push_back("Start " + label); }
};
TP_REGISTER_COMPONENT(SceneProbe);

struct Nested {
    int count = 0;
    void Fields(FieldReader& f) { f("count", count); }
};
// The default ResourceLoader takes a type with a field list, so this needs no loader of its own;
// Nested covers an object inside an asset, both single and in a list.
struct Tuning {
    float speed = 0;
    std::vector<std::string> names;
    Color tint;
    Nested nested;
    std::vector<Nested> levels;
    void Fields(FieldReader& f) {
        f("speed", speed);
        f("names", names);
        f("tint", tint);
        f("nested", nested);
        f("levels", levels);
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Also empties the resource cache, so no test sees an asset loaded by an earlier one from
        // another folder.
        Resources::SetDataDir(test::TestDataDir());
        g_events.clear();
    }
};

TEST_F(SceneTest, BuildsObjectsResolvesReferencesAndNotifiesBeforeStart) {
    World w;
    std::vector<std::string> atLoad;
    w.OnSceneLoaded.Add([&](const SceneInfo& s) {
        atLoad = g_events;
        g_events.push_back("loaded " + s.name);
    });
    ASSERT_TRUE(w.LoadSceneNow("first"));
    w.Step(0.016);
    // Every Awake (references already set) comes before the notice, every Start after it;
    // the inactive child is not awake yet.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Awake keeper", "Awake a ->B", "Awake b ->A", "Awake spawned",
                                                  "Awake inner", "loaded first", "Start keeper", "Start a",
                                                  "Start b", "Start spawned", "Start inner"}));
    EXPECT_EQ(w.ActiveScene().name, "first");
    EXPECT_EQ(w.ActiveScene().buildIndex, 0);
    GameObject* a = w.Find("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Tag(), "Player");
    EXPECT_EQ(a->GetTransform()->Position(), Vec2(1, 2));
    EXPECT_FLOAT_EQ(a->GetTransform()->LocalRotation(), 45);
    auto* probe = a->GetComponent<SceneProbe>();
    EXPECT_EQ(probe->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(probe->spawn);
    EXPECT_EQ(w.Find("FromTemplate")->GetTransform()->Position(), Vec2(5, 5));
    EXPECT_NE(w.Find("FromTemplate/Inner"), nullptr);

    // A template instantiated under a parent runs its Awake inside the call.
    g_events.clear();
    GameObject* made = w.Instantiate(*probe->spawn, a->GetTransform());
    EXPECT_EQ(made->Parent(), a);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Awake spawned", "Awake inner"}));
}

TEST_F(SceneTest, LoadingReplacesAllButKeptObjects) {
    World w;
    ASSERT_TRUE(w.LoadSceneNow("first"));
    w.Step(0.016);
    // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
    // raw pointer would dangle.
    Ref<GameObject> a(w.Find("A"));
    Ref<GameObject> keeper(w.Find("Keeper"));
    w.LoadScene("second");
    EXPECT_TRUE(a);  // deferred to the next frame
    w.Step(0.016);
    EXPECT_FALSE(a);
    EXPECT_TRUE(keeper);
    EXPECT_NE(w.Find("C"), nullptr);
    EXPECT_EQ(w.ActiveScene().name, "second");
    EXPECT_EQ(w.ActiveScene().buildIndex, 1);
}

TEST_F(SceneTest, ALoadDuringTheFrameTakesPendingDestructionsWithIt) {
    World w;
    ASSERT_TRUE(w.LoadSceneNow("first"));
    w.Step(0.016);
    w.Destroy(w.Find("A")->GetComponent<SceneProbe>());
    w.Destroy(w.Find("B"));
    ASSERT_TRUE(w.LoadSceneNow("second"));  // frees both before the end-of-frame flush
    w.Step(0.016);                         // must not touch them again (sanitizer build)
    EXPECT_NE(w.Find("C"), nullptr);
}

TEST_F(SceneTest, ATemplateInstanceTakesChildrenThatReferToTheScenesObjects) {
    test::TempDir data;
    // The template's root is called Body, but the instance below names itself Fish, which is why
    // the lookups start with "Fish/".
    data.Write("resources/templates/body.json", R"({"name": "Body", "children": [{"name": "Inner", "components": []}]})");
    data.Write("scenes/withkids.json", R"({"objects": [
        {"id": "target", "name": "Target", "components": []},
        {"prefab": "templates/body", "name": "Fish", "position": [2, 0], "children": [
            {"name": "Sense", "position": [1, 0], "components": [{"type": "SceneProbe", "label": "sense", "other": {"ref": "target"}}]}]}]})");
    // This folder has no basedata.json, so there is no base and everything the scene needs must be
    // written above.
    Resources::SetDataDir(data.Path());
    World w;
    ASSERT_TRUE(w.LoadSceneNow("withkids"));
    GameObject* sense = w.Find("Fish/Sense");
    ASSERT_NE(sense, nullptr);
    EXPECT_NE(w.Find("Fish/Inner"), nullptr);  // the template's own child is still there
    // The world position adds the instance's offset to the child's own: 2 + 1 = 3.
    EXPECT_EQ(sense->GetTransform()->Position(), Vec2(3, 0));
    auto* probe = sense->GetComponent<SceneProbe>();
    ASSERT_NE(probe, nullptr);
    // The id "target" belongs to the scene file, so it is found only because the instance's extra
    // children are built with the scene's ids and not the template's.
    EXPECT_EQ(probe->other.Get(), w.Find("Target"));
}

TEST_F(SceneTest, BrokenEntriesAreLoggedByFileAndObjectAndTheRestIsBuilt) {
    World w;
    LogCapture log;
    // Errors in single entries do not fail the load: it still returns true, and the log tells what
    // went wrong.
    ASSERT_TRUE(w.LoadSceneNow("broken"));
    struct Case {
        const char* text;
    } cases[] = {
        {"scenes/broken.json: object 'BadFields': component SceneProbe: field 'label': expected a text"},
        {"scenes/broken.json: object 'BadFields': component SceneProbe: field 'numbers': expected a list"},
        {"object 'BadFields': component SceneProbe: unknown field 'bogus'"},
        {"scenes/broken.json: object 'UnknownType': unknown component type 'NoSuchComponent'"},
        {"object 'DanglingRef': component SceneProbe: field 'other': no object with id 'nobody'"},
        {"object 'MissingTemplate': template 'templates/nothing-here' not found"},
    };
    for (auto& c : cases) EXPECT_TRUE(log.Contains(c.text)) << c.text << "\n" << log.Joined();
    EXPECT_NE(w.Find("Survivor"), nullptr);
    EXPECT_NE(w.Find("UnknownType"), nullptr);
    EXPECT_EQ(w.Find("BadFields")->GetComponent<SceneProbe>()->label, "");  // default kept
}

TEST_F(SceneTest, UnreadableScenesAreRefusedWithAReason) {
    World w;
    LogCapture log;
    EXPECT_FALSE(w.LoadSceneNow("truncated"));
    EXPECT_TRUE(log.Contains("scenes/truncated.json"));
    EXPECT_FALSE(w.LoadSceneNow("no-such-scene"));
    EXPECT_TRUE(log.Contains("scene 'no-such-scene' not found"));
    // The empty name is turned down at the call itself, so the message is there before any step
    // and nothing is queued.
    w.LoadScene("");
    EXPECT_TRUE(log.Contains("empty scene name"));
    w.Step(0.016);  // nothing pending, nothing crashes
}

TEST_F(SceneTest, DataAssetsLoadThroughTheirFieldListAndAreCached) {
    auto t = Resources::Load<Tuning>("assets/tuning");
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->speed, 2.5f);
    EXPECT_EQ(t->names, (std::vector<std::string>{"x", "y"}));
    // An alpha of 128 out of 255 is about 0.502; the tolerance absorbs float rounding.
    EXPECT_NEAR(t->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(t->nested.count, 3);
    ASSERT_EQ(t->levels.size(), 2u);
    EXPECT_EQ(t->levels[1].count, 2);
    // Compares the pointers, so it passes only when the second call returns the same cached
    // object, not an equal copy.
    EXPECT_EQ(Resources::Load<Tuning>("assets/tuning"), t);
    LogCapture log;
    EXPECT_EQ(Resources::Load<Tuning>("assets/missing"), nullptr);
    EXPECT_EQ(Resources::Load<Tuning>("assets/missing"), nullptr);
    EXPECT_EQ(log.Count("not found: assets/missing"), 1);  // logged once
    EXPECT_EQ(Resources::Load<Tuning>("../scenes/first"), nullptr);  // stays inside the resources folder
}

TEST_F(SceneTest, AFolderOverABaseFolderReadsItsOwnFilesFirstAndTheRestFromTheBase) {
    test::TempDir over;
    over.Write("basedata.json", R"({"path": ")" + test::TestDataDir() + R"("})");
    // A file is taken whole from one folder and never merged: with this copy in front, only speed
    // is read and the base's names and levels do not show through.
    over.Write("resources/assets/tuning.json", R"({ "speed": 7 })");
    over.Write("scenes/build.json", R"({ "scenes": ["own", "first"] })");
    over.Write("scenes/own.json", R"({ "objects": [ { "name": "Own" } ] })");
    Resources::SetDataDir(over.Path());
    // Compared as text: the stored base is normalised and has no trailing slash, so TestDataDir
    // must have that form too.
    EXPECT_EQ(Resources::BaseDataDir(), test::TestDataDir());
    auto t = Resources::Load<Tuning>("assets/tuning");
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->speed, 7.0f) << "the folder's own copy wins";
    EXPECT_TRUE(Resources::Load<Template>("templates/spawned")) << "what it lacks comes from the base";
    {
        World w;
        EXPECT_EQ(w.BuildScenes(), (std::vector<std::string>{"own", "first"}));
        ASSERT_TRUE(w.LoadSceneNow("own"));
        ASSERT_TRUE(w.LoadSceneNow("first")) << "a scene of the base";
        EXPECT_TRUE(w.Find("FromTemplate"));
        // The index counts from 0 in this folder's own build.json, {"own", "first"}, so "first" is
        // now 1 where the base's list gave 0.
        EXPECT_EQ(w.ActiveScene().buildIndex, 1);
    }
    EXPECT_EQ(Resources::DataFile("scenes/missing.json"), over.Path() + "/scenes/missing.json");

    // A base that is not another folder is refused with a reason.
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"not JSON", "base"},
        {"no path", R"({"folder": "x"})"},
        {"missing folder", R"({"path": "no-such-folder"})"},
        {"itself", R"({"path": "."})"},
    };
    for (const Case& c : cases) {
        over.Write("basedata.json", c.content);
        // Capturing must start before SetDataDir, because that call reads basedata.json and logs
        // the reason.
        LogCapture log;
        Resources::SetDataDir(over.Path());
        EXPECT_EQ(Resources::BaseDataDir(), "") << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "basedata.json")) << c.what;
        // This template loaded from the base earlier in the test; it fails now only because
        // SetDataDir also cleared the cache.
        EXPECT_FALSE(Resources::Load<Template>("templates/spawned")) << c.what;
    }
    // The data folder is static and would otherwise still point into the temporary folder after
    // the test.
    Resources::SetDataDir(test::TestDataDir());
}

}  // namespace
}  // namespace tp
