#pragma once
// Private to the engine: the scheduler's record of one running sequence.
#include <coroutine>
#include <functional>
#include <memory>

#include "platform/Coroutine.h"
#include "platform/Object.h"

namespace tp {

class Component;

struct CoroutineState {
    std::coroutine_handle<> root;  // owned: destroying it destroys nested tasks too
    std::coroutine_handle<> leaf;  // innermost suspended task, resumed next
    Component* owner = nullptr;
    std::shared_ptr<LifeToken> ownerToken;
    WaitKind waitKind = WaitKind::None;
    std::unique_ptr<std::function<bool()>> condition;
    double until = 0.0;
    int64_t frame = 0;
    bool done = false;
    bool running = false;
    bool stopRequested = false;

    CoroutineState() = default;
    CoroutineState(const CoroutineState&) = delete;
    CoroutineState& operator=(const CoroutineState&) = delete;
    ~CoroutineState() { DestroyFrame(); }
    void DestroyFrame() {
        if (root) {
            auto r = root;
            root = {};
            leaf = {};
            r.destroy();
        }
        condition.reset();  // a stopped sequence keeps nothing its condition captured
    }
};

/// The sequence being resumed right now (awaitables record their wait into it).
CoroutineState*& CurrentCoroutine();

}  // namespace tp
