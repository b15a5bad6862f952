// The manager base's look-up and the value that announces its writes.
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "core/SmartValue.h"
#include "platform/World.h"
#include "tests/support/TestSupport.h"

namespace tp {
namespace {

// Passing itself as T gives this type a cache of its own, separate from other managers'.
class ProbeManager : public Singleton<ProbeManager> {
public:
    int id = 0;
};

ProbeManager* MakeManager(World& w, int id, const char* name = "Manager") {
    auto* m = w.CreateObject(name)->AddComponent<ProbeManager>();
    m->id = id;
    return m;
}

TEST(SingletonTest, FindsTheManagerOnlyOnceItExistsAndForgetsItWhenDestroyed) {
    World w;
    EXPECT_EQ(ProbeManager::Instance(), nullptr) << "before creation: nothing, and nothing is created";
    // Shows that the failed look-up above left no object behind.
    EXPECT_TRUE(w.FindObjectsOfType<ProbeManager>().empty());

    ProbeManager* first = MakeManager(w, 1);
    EXPECT_EQ(ProbeManager::Instance(), first) << "an empty cache is looked up again";

    Destroy(first->GetGameObject());
    // The step lets the destruction be carried out before the next read.
    w.Step(0.016);
    EXPECT_EQ(ProbeManager::Instance(), nullptr);

    ProbeManager* next = MakeManager(w, 2);
    EXPECT_EQ(ProbeManager::Instance(), next);
}

TEST(SingletonTest, KeepsTheCachedManagerUntilAnyManagerOfItsTypeIsDestroyed) {
    World w;
    ProbeManager* a = MakeManager(w, 1, "A");
    ASSERT_EQ(ProbeManager::Instance(), a);
    ProbeManager* b = MakeManager(w, 2, "B");
    // The filled cache answers without searching the scene, so B goes unnoticed.
    EXPECT_EQ(ProbeManager::Instance(), a) << "a second object is neither reported nor preferred";

    // Destroying the other one also empties the cache; the next read finds the survivor.
    Destroy(b->GetGameObject());
    w.Step(0.016);
    EXPECT_EQ(ProbeManager::Instance(), a);
    // Destroys only the component, not its object; that is enough to empty the cache.
    Destroy(a);
    w.Step(0.016);
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
}

TEST(SingletonTest, AManagerOfAnEndedWorldIsNotReturnedByTheNextWorld) {
    {
        World w;
        MakeManager(w, 1);
        // Fills the cache inside the first world; without this read the check after it would prove
        // nothing about a stale entry.
        ASSERT_NE(ProbeManager::Instance(), nullptr);
    }
    World next;
    EXPECT_EQ(ProbeManager::Instance(), nullptr);
}

TEST(SmartValueTest, AnnouncesEveryWriteEvenOfTheSameValue) {
    SmartValue<float> v;
    EXPECT_EQ(v.Value(), 0.0f) << "the type's default until first set";
    std::vector<float> seen;
    // Records each announced value in order, so repeats show up as separate entries.
    auto handler = [&](float x) { seen.push_back(x); };
    v.OnValueChanged.Add(handler);
    v.SetValue(0.5f);
    v.SetValue(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.5f}));

    // A handler added twice is called twice.
    v.OnValueChanged.Add(handler);
    // One write now reaches the handler twice, adding 1.0 two times to the earlier pair.
    v.SetValue(1.0f);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.5f, 1.0f, 1.0f}));
    EXPECT_EQ(v.Value(), 1.0f);
}

TEST(SmartValueTest, StoresReferenceTypesAndRaisesWithTheNewValue) {
    SmartValue<std::string> v;
    std::string last;
    // The added "!" shows that the text came through the handler and was not merely read from the
    // stored value.
    v.OnValueChanged.Add([&](std::string s) { last = s + "!"; });
    v.SetValue("cut");
    EXPECT_EQ(v.Value(), "cut");
    EXPECT_EQ(last, "cut!");
}

}  // namespace
}  // namespace tp
