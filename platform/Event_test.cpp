// The delegate semantics that every publisher and subscriber of the game relies on.
#include <gtest/gtest.h>

#include "platform/Event.h"
#include "platform/World.h"

namespace tp {
namespace {

struct Listener {
    std::vector<int>* seen;
    void OnValue(int v) { seen->push_back(v); }
    void OnOther(int v) { seen->push_back(-v); }
};

TEST(EventTest, AddTwiceCallsTwiceAndRemoveTakesOneInstance) {
    std::vector<int> seen;
    Listener l{&seen};
    Event<int> e;
    EXPECT_FALSE(e.HasSubscribers());
    e.Add(&l, &Listener::OnValue);
    e.Add(&l, &Listener::OnValue);
    e.Add(&l, &Listener::OnOther);
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, -1}));
    seen.clear();
    e.Remove(&l, &Listener::OnValue);
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, -2}));
    e.Remove(&l, &Listener::OnValue);
    e.Remove(&l, &Listener::OnValue);  // removing what is not there is harmless
    e.Remove(&l, &Listener::OnOther);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(EventTest, RaiseWorksOnASnapshot) {
    Event<> e;
    std::vector<std::string> calls;
    Event<>::HandlerId second = 0;
    Event<>::HandlerId first = e.Add([&] {
        calls.push_back("first");
        e.Remove(first);   // itself
        e.Remove(second);  // and the next one: still called in this raise
        e.Add([&] { calls.push_back("added"); });
    });
    second = e.Add([&] { calls.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

int g_freeCalls = 0;
void FreeHandler(int v) { g_freeCalls += v; }

TEST(EventTest, FreeFunctionHandlersAreRemovableByPointer) {
    Event<int> e;
    e.Add(&FreeHandler);
    e.Add(&FreeHandler);
    e.Invoke(1);
    e.Remove(&FreeHandler);
    e.Invoke(10);
    EXPECT_EQ(g_freeCalls, 12);
}

// Counted outside the owner, which is freed by the time a skipped call would come.
int g_ownerHits = 0;
struct Owner : Component {
    void Hit() { ++g_ownerHits; }
};

TEST(EventTest, HandlersOfDestroyedComponentsAreSkipped) {
    g_ownerHits = 0;
    World w;
    auto* o = w.CreateObject("O")->AddComponent<Owner>();
    Event<> e;
    e.Add(o, &Owner::Hit);
    e.Invoke();
    EXPECT_EQ(g_ownerHits, 1);
    w.Destroy(o->GetGameObject());
    w.Step(0.016);
    e.Invoke();
    EXPECT_EQ(g_ownerHits, 1) << "the destroyed owner's handler was called";
}

TEST(EventTest, AHandlerWhoseOwnerIsDestroyedDuringTheRaiseIsNotCalled) {
    g_ownerHits = 0;
    World w;
    auto* o = w.CreateObject("O")->AddComponent<Owner>();
    Event<> e;
    e.Add([&] { w.DestroyImmediate(o->GetGameObject()); });  // runs first and frees the owner
    e.Add(o, &Owner::Hit);
    e.Invoke();
    EXPECT_EQ(g_ownerHits, 0) << "the snapshot still held the handler of the destroyed owner";
}

}  // namespace
}  // namespace tp
