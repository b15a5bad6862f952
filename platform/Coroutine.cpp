#include "platform/Coroutine.h"

#include <cstdlib>
#include <memory>

#include "platform/CoroutineState.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

CoroutineState*& CurrentCoroutine() {
    static CoroutineState* current = nullptr;
    return current;
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (CoroutineState* s = CurrentCoroutine()) s->leaf = p.continuation;
        return p.continuation;
    }
    if (p.rootState) p.rootState->done = true;
    return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
    // The frame loop has no exception boundary; an escaped exception is a programming error.
    Log::Error("COROUTINE: unhandled exception in a timed sequence");
    std::abort();
}

Task& Task::operator=(Task&& o) noexcept {
    if (this != &o) {
        if (m_handle) m_handle.destroy();
        m_handle = o.m_handle;
        o.m_handle = {};
    }
    return *this;
}

Task::~Task() {
    // Cleared before destroying: GCC 12 may run a co_await temporary's destructor twice when a
    // suspended frame is destroyed, and the second run must find nothing to free.
    if (m_handle) {
        Handle h = m_handle;
        m_handle = {};
        h.destroy();
    }
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<> parent) noexcept {
    m_handle.promise().continuation = parent;
    if (CoroutineState* s = CurrentCoroutine()) s->leaf = m_handle;
    return m_handle;
}

bool CoroutineHandle::IsRunning() const {
    auto s = m_state.lock();
    return s && !s->done && !s->stopRequested && s->root;
}

void WaitRequest::await_suspend(std::coroutine_handle<> h) noexcept {
    CoroutineState* s = CurrentCoroutine();
    std::unique_ptr<std::function<bool()>> owned(condition);
    condition = nullptr;
    if (!s) {
        Log::Error("COROUTINE: a wait was awaited outside a running sequence");
        return;
    }
    s->leaf = h;
    s->waitKind = kind;
    s->condition = std::move(owned);
    const World::Clock& c = World::Current()->GetClock();
    s->frame = c.frameCount;
    if (kind == WaitKind::GameTime) s->until = c.gameTime + seconds;
    if (kind == WaitKind::RealTime) s->until = c.realTime + seconds;
}

}  // namespace tp
