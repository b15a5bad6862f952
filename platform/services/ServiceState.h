#pragma once
/// Per-run state of the stand-in services and their background work. A service's state belongs to
/// the running world (one world is one run of the game), so every run, and every test, starts with
/// services that know nothing yet. Background jobs run on threads of their own, joined when the
/// world ends; they hand results back through the main-thread queue.
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/World.h"

namespace tp::sdk {

/// The current world's state of type S, made on first use (a detached one without a world).
/// Background jobs keep it alive by holding the shared pointer; main-thread hand-backs hold a weak one.
template <class S>
std::shared_ptr<S> ServiceState() {
    struct Holder : World::ExtensionBase {
        std::shared_ptr<S> state = std::make_shared<S>();
    };
    World* w = World::Current();
    if (!w) {
        static std::shared_ptr<S> detached = std::make_shared<S>();
        return detached;
    }
    return w->Extension<Holder>().state;
}

class ServiceWorkers : public World::ExtensionBase {
public:
    ~ServiceWorkers() override;
    /// Runs `job` on a background thread of the current world (inline without a world).
    static void Run(std::function<void()> job);
    /// Waits for every job started so far in the current world (tests).
    static void WaitAll();

private:
    void JoinAll();
    std::mutex m_mutex;
    std::vector<std::thread> m_threads;
};

/// Hands `fn` to the main thread for the next frame; it runs only while `alive` still exists.
template <class S>
void PostWhileAlive(const std::shared_ptr<S>& alive, std::function<void(S&)> fn) {
    std::weak_ptr<S> weak = alive;
    Application::PostToMainThread([weak, fn = std::move(fn)] {
        if (auto s = weak.lock()) fn(*s);
    });
}
}  // namespace tp::sdk
