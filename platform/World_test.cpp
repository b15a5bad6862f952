// Lifecycle order, deferred destruction and weak handles: the semantics the game's start-up
// and level flow are built on.
#include <gtest/gtest.h>

#include "platform/ComponentRegistry.h"
#include "platform/World.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Stays null outside a WorldTest case, and Log then drops the hook instead of writing through a
// dead pointer. The fixture must set it before a Recorder awakes.
std::vector<std::string>* g_calls = nullptr;

/// Records each hook as "<name>.<hook>".
class Recorder : public Component {
public:
    std::string label = "r";
    std::function<void(Recorder*)> onAwake;
    void Fields(FieldReader& f) override { f("label", label); }
    void Awake() override { Log("Awake"); if (onAwake) onAwake(this); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) {
        if (g_calls) g_calls->push_back(label + "." + hook);
    }
};
TP_REGISTER_COMPONENT(Recorder);

// Has no hooks and no registration: adding a component by its C++ type needs neither, so queries
// and handles can be tested without touching the call list.
class Quiet : public Component {};

class WorldTest : public ::testing::Test {
protected:
    // Each test's World is a local of the test body, so it is destroyed before TearDown. Hooks run
    // by that destruction still find a live list.
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    std::vector<std::string> calls;
};

// Start runs once, in the first frame and ahead of that frame's Update; the second frame adds only
// Update and LateUpdate.
TEST_F(WorldTest, HooksRunInTheDocumentedOrder) {
    World w;
    GameObject* go = w.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    // Awake and OnEnable run synchronously inside AddComponent; Start waits for the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    w.Step(0.016);
    w.Step(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate",
                                               "r.Update", "r.LateUpdate"}));
    calls.clear();
    Ref<Recorder> handle(r);
    w.Destroy(go);
    EXPECT_TRUE(handle);  // destruction waits for the end of the frame
    w.Step(0.016);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    // The list holds no Update from this step: an object already marked for destruction is passed
    // over by the frame that removes it.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

// The list is cleared after the first frame, so Awake and Start would show up again if
// reactivation repeated them. Only OnEnable may come back.
TEST_F(WorldTest, DeactivationDisablesAndReactivationDoesNotAwakeAgain) {
    World w;
    GameObject* parent = w.CreateObject("P");
    GameObject* child = w.CreateObject("C", parent->GetTransform());
    child->AddComponent<Recorder>();
    w.Step(0.016);
    calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Deactivating a parent leaves the child's own flag alone, which is how the child returns by
    // itself when the parent does.
    EXPECT_TRUE(child->ActiveSelf());
    w.Step(0.016);  // no Update while inactive
    parent->SetActive(true);
    w.Step(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));
}

// Adding to an inactive object holds back both hooks. SetActive(true) then runs them before it
// returns, with no frame step in between.
TEST_F(WorldTest, ComponentAddedInactiveAwakesOnFirstActivation) {
    World w;
    GameObject* go = w.CreateObject("A");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(WorldTest, DestroyedChildrenAndComponentsReadEmptyAfterTheFrame) {
    World w;
    GameObject* root = w.CreateObject("Root");
    GameObject* child = w.CreateObject("Child", root->GetTransform());
    auto* quiet = child->AddComponent<Quiet>();
    Ref<GameObject> childRef(child);
    Ref<Quiet> quietRef(quiet);
    Ref<Transform> tRef(child->GetTransform());
    w.Destroy(root);
    // Destroy marks the whole subtree at the call, though the memory and the handles last until
    // the end of the frame.
    EXPECT_TRUE(child->IsDestroyPending());
    EXPECT_EQ(w.FindObjectOfType<Quiet>(), nullptr);  // pending objects are no longer found
    w.Step(0.016);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(quietRef);
    EXPECT_FALSE(tRef);
    EXPECT_TRUE(w.RootObjects().empty());
}

// The target may be a single component; its object and the transform on it must survive.
TEST_F(WorldTest, DestroyingOneComponentKeepsTheObject) {
    World w;
    GameObject* go = w.CreateObject("A");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    w.Step(0.016);
    w.Destroy(r);
    w.Step(0.016);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go->GetTransform(), nullptr);
}

TEST_F(WorldTest, DelayedDestroyWaitsForGameTime) {
    World w;
    GameObject* go = w.CreateObject("A");
    Ref<GameObject> ref(go);
    w.Destroy(go, 0.5f);
    // The delay is 0.5 game seconds: the object is still there after 0.4 and gone by 0.6.
    test::StepSeconds(w, 0.4);
    EXPECT_TRUE(ref);
    test::StepSeconds(w, 0.2);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    World w;
    GameObject* go = w.CreateObject("Spawner");
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            // Without this guard a new Recorder would appear in each frame and the second list
            // would hold more than one object's hooks.
            if (spawned) return;
            spawned = true;
            auto* r = World::Current()->CreateObject("New")->AddComponent<Recorder>();
            r->label = "new";
        }
    };
    go->AddComponent<Spawner>();
    w.Step(0.016);
    // The new object gets neither Start nor LateUpdate in the frame that made it, although
    // LateUpdate runs after the Update that created it.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));  // label set after Awake
    calls.clear();
    w.Step(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"new.Start", "new.Update", "new.LateUpdate"}));
}

// Both objects match by tag and by component, so the answer depends on creation order alone until
// the first one is deactivated.
TEST_F(WorldTest, FindQueriesFollowCreationOrderAndSkipInactive) {
    World w;
    GameObject* a = w.CreateObject("A");
    GameObject* b = w.CreateObject("B");
    a->SetTag("MainCamera");
    b->SetTag("MainCamera");
    auto* qa = a->AddComponent<Quiet>();
    auto* qb = b->AddComponent<Quiet>();
    EXPECT_EQ(w.FindObjectOfType<Quiet>(), qa);
    EXPECT_EQ(w.FindWithTag("MainCamera"), a);
    a->SetActive(false);
    EXPECT_EQ(w.FindObjectOfType<Quiet>(), qb);
    EXPECT_EQ(w.FindObjectOfType<Quiet>(true), qa);
    EXPECT_EQ(w.FindWithTag("MainCamera"), b);
    EXPECT_EQ(w.FindObjectsOfType<Quiet>(true).size(), 2u);
    EXPECT_EQ(w.Find("B"), b);
}

TEST_F(WorldTest, TransformsKeepOrNotKeepTheWorldPose) {
    World w;
    GameObject* parent = w.CreateObject("P");
    parent->GetTransform()->SetPosition({10, 0});
    parent->GetTransform()->SetRotation(90);
    parent->GetTransform()->SetLocalScale({2, 2});
    GameObject* a = w.CreateObject("A");
    a->GetTransform()->SetPosition({10, 2});
    // Keeping the world pose means solving for the local one. The offset from the parent is (0,
    // 2); turned by -90 it is (2, 0), and divided by the scale 2 it is (1, 0). The local scale
    // becomes 0.5, so the lossy scale stays 1.
    a->GetTransform()->SetParent(parent->GetTransform(), true);
    EXPECT_NEAR(a->GetTransform()->Position().x, 10, 1e-4);
    EXPECT_NEAR(a->GetTransform()->Position().y, 2, 1e-4);
    EXPECT_NEAR(a->GetTransform()->LocalPosition().x, 1, 1e-4);  // rotated by -90, halved
    EXPECT_NEAR(a->GetTransform()->LossyScale().x, 1, 1e-4);

    GameObject* b = w.CreateObject("B");
    b->GetTransform()->SetPosition({1, 0});
    // Here the local pose is kept and the world pose moves: (1, 0) doubled is (2, 0), turned by 90
    // it is (0, 2), and added to the parent's (10, 0) it gives (10, 2).
    b->GetTransform()->SetParent(parent->GetTransform(), false);
    EXPECT_NEAR(b->GetTransform()->Position().x, 10, 1e-4);
    EXPECT_NEAR(b->GetTransform()->Position().y, 2, 1e-4);

    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 0);
    // Moving one sibling to the front shifts the other from index 0 to 1.
    b->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(parent->GetTransform()->Find("B"), b->GetTransform());

    // A cycle is refused with a log line, not built.
    LogCapture log;
    parent->GetTransform()->SetParent(a->GetTransform());
    EXPECT_EQ(parent->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own child"));
}

}  // namespace
}  // namespace tp

namespace tp {
namespace {
// A world's destructor may clear the current pointer only if it points at that same world.
// Destroying the older one first must not disturb the newer.
TEST(WorldLifetimeTest, CurrentWorldNeverPointsAtADestroyedOne) {
    auto first = std::make_unique<World>();
    auto second = std::make_unique<World>();
    EXPECT_EQ(World::Current(), second.get());
    World* survivor = second.get();
    first.reset();  // out of order: the current one stays
    EXPECT_EQ(World::Current(), survivor);
    second.reset();
    EXPECT_EQ(World::Current(), nullptr);
}
}  // namespace
}  // namespace tp
