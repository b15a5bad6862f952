#pragma once
/// Timed sequences as C++20 coroutines. A function returning `Task` may `co_await` the waits
/// below or another Task; it runs when a component starts it (Component::StartCoroutine), at
/// once up to its first wait, and is resumed by the world each frame after Update. It dies with
/// its owner (destroyed, or its object deactivated) or when stopped.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace tp {

struct CoroutineState;

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        CoroutineState* rootState = nullptr;  // set on the outermost task only
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_handle(h) {}
    Task(Task&& o) noexcept : m_handle(o.m_handle) { o.m_handle = {}; }
    Task& operator=(Task&& o) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Valid() const { return static_cast<bool>(m_handle); }
    /// Hands the coroutine frame over (to the scheduler).
    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

    // Awaiting a Task runs it as a nested sequence and continues when it ends.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume() noexcept {}

private:
    Handle m_handle;
};

/// Handle to a running sequence; reads as not running once it ended or was stopped.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::weak_ptr<CoroutineState> s) : m_state(std::move(s)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { m_state.reset(); }
    const std::weak_ptr<CoroutineState>& State() const { return m_state; }

private:
    std::weak_ptr<CoroutineState> m_state;
};

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame, FixedUpdate, Until };

/// GCC 12 runs the destructors of a co_await expression's temporaries twice when a suspended
/// sequence is stopped (clang runs them once; a test checks both). The waits below own nothing,
/// but a condition lambda written inside the co_await is such a temporary: when it captures owning
/// values (shared_ptr, Ref, strings), build the wait first — `auto wait = WaitUntil([ref] {...});
/// co_await wait;` — so that GCC builds stay sound. Captures by reference or of `this` are safe
/// either way.
///
/// Shared by the awaitables: records what the running sequence waits for. Trivially
/// destructible on purpose: GCC 12 can destroy a co_await temporary twice when a suspended frame
/// is destroyed, so the awaiter owns nothing; the condition is handed to the scheduler.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()>* condition = nullptr;  // owned until the sequence suspends on it
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
};

/// Waits `s` seconds of game time (frozen at time scale 0); never less than one frame.
inline WaitRequest WaitForSeconds(double s) { return {WaitKind::GameTime, s, nullptr}; }
/// Waits `s` seconds of real time, ignoring the time scale.
inline WaitRequest WaitForSecondsRealtime(double s) { return {WaitKind::RealTime, s, nullptr}; }
/// Resumes in the next frame, after Update.
inline WaitRequest NextFrame() { return {WaitKind::NextFrame, 0.0, nullptr}; }
/// Resumes at the end of this frame, after rendering (also headless).
inline WaitRequest WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0.0, nullptr}; }
/// Resumes after the next fixed step.
inline WaitRequest WaitForFixedUpdate() { return {WaitKind::FixedUpdate, 0.0, nullptr}; }
/// Resumes in the first frame (after Update) where the condition holds; tested once per frame.
/// The condition is moved out of the argument, so the lambda temporary left in the frame holds
/// nothing that a second destruction could release again.
template <class F>
WaitRequest WaitUntil(F&& c) {
    return {WaitKind::Until, 0.0, new std::function<bool()>(std::forward<F>(c))};
}
template <class F>
WaitRequest WaitWhile(F&& c) {
    return {WaitKind::Until, 0.0,
            new std::function<bool()>([c = std::function<bool()>(std::forward<F>(c))] { return !c(); })};
}
/// Waits until another started sequence has ended or was stopped.
inline WaitRequest WaitFor(const CoroutineHandle& other) {
    return {WaitKind::Until, 0.0, new std::function<bool()>([other] { return !other.IsRunning(); })};
}

}  // namespace tp
