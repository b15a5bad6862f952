/*
 * Turns injected pointer, back and key events into input state that stays the same for a whole
 * frame. The Inject functions stamp each event with the first frame that may show it and queue it.
 * The reading functions, apart from Frame, call Sync first, which runs BeginFrame when the world's
 * frame number differs from the one shown. BeginFrame then moves forward through StepOnce, which
 * applies due events and leaves the rest in the queue. Everything shares the one InputState behind
 * S(), which outlives single worlds.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <set>

#include "platform/World.h"

namespace tp {
namespace {

struct Queued {
    enum class Kind { Pointer, Back, Key } kind;
    int id = 0;  // the pointer, or the key
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    int64_t eligible = 0;  // first frame that may show it
};

struct InputState {
    int64_t frame = 0;
    std::vector<Touch> touches;
    std::vector<Queued> queue;
    int primary = -1;  // finger id of the primary pointer, -1 when none is held
    Vec2 mousePosition;
    bool mouseDown = false, mouseUp = false, back = false;
    std::set<int> keys;  // keys that went down this frame
    bool syncing = false;
};

InputState& S() {
    static InputState s;
    return s;
}

// Skips touches that have ended, so an entry still listed for its last frame cannot take further
// events.
Touch* FindTouch(int id) {
    for (Touch& t : S().touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
    return nullptr;
}

/// Current frame of the world, or the frame last shown when there is none.
int64_t WorldFrame() {
    if (World* w = World::Current()) return w->GetClock().frameCount;
    return S().frame;
}

// Does nothing without a current world; BeginFrame must then be called by hand.
void Sync() {
    InputState& s = S();
    if (s.syncing) return;
    if (World* w = World::Current()) {
        int64_t f = w->GetClock().frameCount;
        // Tests for a different frame, not a later one, because a new world's count may be lower
        // and BeginFrame handles that as a restart.
        if (f != s.frame) Input::BeginFrame(f);
    }
}

// True when StepOnce would change nothing but the frame number unless a queued event is due;
// BeginFrame relies on this to skip frames.
bool Settled() {
    const InputState& s = S();
    if (s.mouseDown || s.mouseUp || s.back || !s.keys.empty()) return false;
    for (const Touch& t : s.touches)
        if (t.phase != TouchPhase::Stationary || t.deltaPosition != Vec2{}) return false;
    return true;
}

/// One frame: the previous frame's endings go, the rest stand still, then queued events apply,
/// at most one phase change per pointer.
void StepOnce(int64_t frame) {
    InputState& s = S();
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(),
                                   [](const Touch& t) {
                                       return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                   }),
                    s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.mouseDown = s.mouseUp = s.back = false;
    s.keys.clear();

    // Example: Began, Moved and Ended of one pointer, all due now. Began applies and locks the id,
    // so the others wait; the next frame applies Moved and defers Ended; the third applies Ended.
    std::set<int> locked;  // pointers whose next events wait for a later frame
    std::set<int> moved;   // pointers that moved this frame: more moves merge, anything else waits
    bool backLocked = false;
    std::set<int> keysLocked;  // a key pressed twice shows in two frames
    std::vector<Queued> later;
    for (Queued& q : s.queue) {
        // An event that is not yet due also holds back later ones of its pointer or key, or later
        // back presses.
        if (q.eligible > frame) {
            later.push_back(q);
            if (q.kind == Queued::Kind::Pointer) locked.insert(q.id);  // keep per-pointer order
            else if (q.kind == Queued::Kind::Key) keysLocked.insert(q.id);
            else backLocked = true;
            continue;
        }
        if (q.kind == Queued::Kind::Key) {
            if (keysLocked.count(q.id)) {
                later.push_back(q);
                continue;
            }
            s.keys.insert(q.id);
            keysLocked.insert(q.id);
            continue;
        }
        if (q.kind == Queued::Kind::Back) {
            if (backLocked) {
                later.push_back(q);
                continue;
            }
            s.back = true;
            backLocked = true;
            continue;
        }
        if (locked.count(q.id) || (moved.count(q.id) && q.phase != TouchPhase::Moved)) {
            later.push_back(q);
            // Locking on a deferred event matters: after Moved, Ended, Moved, the last move would
            // otherwise merge into this frame and overtake the end.
            locked.insert(q.id);
            continue;
        }
        Touch* t = FindTouch(q.id);
        switch (q.phase) {
            case TouchPhase::Began:
                if (!t) {
                    Touch nt;
                    nt.fingerId = q.id;
                    nt.phase = TouchPhase::Began;
                    nt.position = nt.startPosition = q.position;
                    s.touches.push_back(nt);
                    locked.insert(q.id);
                    // A negative primary means that none is held, so pointer ids must not be
                    // negative.
                    if (s.primary < 0) {
                        s.primary = q.id;
                        s.mouseDown = true;
                        s.mousePosition = q.position;
                    }
                    break;
                }
                [[fallthrough]];  // already down: a move
            case TouchPhase::Moved:
                if (t) {
                    // Adding each step makes merged moves sum up: from (10, 20) to (15, 20) to
                    // (30, 25) gives (5, 0) + (15, 5) = (20, 5).
                    t->deltaPosition += q.position - t->position;
                    t->position = q.position;
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                    if (q.id == s.primary) s.mousePosition = q.position;
                    // Set only for a touch that is down, so a dropped stray move does not delay a
                    // Began behind it.
                    moved.insert(q.id);
                }
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (t) {
                    t->deltaPosition += q.position - t->position;
                    t->position = q.position;
                    t->phase = q.phase;
                    // A new Began with this id waits for the next frame, when the ended entry has
                    // been erased; no two entries share an id.
                    locked.insert(q.id);
                    if (q.id == s.primary) {
                        s.mousePosition = q.position;
                        s.mouseUp = true;
                        // Fingers still down are not promoted, but another pointer's Began later
                        // in this queue can take over at once, so mouseUp and mouseDown may both
                        // be true in one frame.
                        s.primary = -1;
                    }
                }
                break;
            case TouchPhase::Stationary: break;
        }
    }
    s.queue = std::move(later);
    s.frame = frame;
}

}  // namespace

void Input::BeginFrame(int64_t frame) {
    InputState& s = S();
    s.syncing = true;
    if (frame < s.frame) {
        // A new world started counting again: nothing held carries over.
        s.touches.clear();
        s.primary = -1;
        s.mouseDown = s.mouseUp = s.back = false;
        s.keys.clear();
        // Brings old stamps into the new count. An event stamped 500 would otherwise wait for the
        // new world's frame 500; with the count back at 0 it becomes due at 0 and shows in frame
        // 1.
        for (Queued& q : s.queue) q.eligible = std::min(q.eligible, frame);
        s.frame = frame;
    }
    while (s.frame < frame) {
        if (Settled()) {
            // Nothing changes until the next queued event is due: skip the idle frames.
            int64_t next = frame;
            for (const Queued& q : s.queue) next = std::min(next, std::max(q.eligible, s.frame + 1));
            // Stops one short, as StepOnce still has to run for the due frame. With frame 10
            // shown, 100 wanted and an event due at 60, it jumps to 59 and steps into 60.
            if (next > s.frame + 1) s.frame = next - 1;
        }
        StepOnce(s.frame + 1);
    }
    s.syncing = false;
}

// Does not sync, so it can lag behind the world until something reads the state.
int64_t Input::Frame() { return S().frame; }

void Input::Reset() {
    InputState& s = S();
    s = InputState{};
    // Starts at the world's present frame, so the next read has no past frames to catch up on;
    // without a world this gives 0.
    s.frame = WorldFrame();
}

void Input::InjectPointer(int id, TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::Stationary) return;
    Sync();  // so that the event cannot show in a frame that has already been read
    Queued q;
    q.kind = Queued::Kind::Pointer;
    q.id = id;
    q.phase = phase;
    q.position = position;
    q.eligible = std::max(WorldFrame(), S().frame) + 1;
    S().queue.push_back(q);
}

void Input::InjectBack() {
    Sync();
    Queued q;
    q.kind = Queued::Kind::Back;
    q.eligible = std::max(WorldFrame(), S().frame) + 1;
    S().queue.push_back(q);
}

void Input::InjectKey(char key) {
    int k = static_cast<unsigned char>(key);
    // Folds 'l' to 'L' before queueing. GetKeyDown does not fold its argument, so asking it for
    // 'l' reads false.
    if (k >= 'a' && k <= 'z') k = k - 'a' + 'A';
    if (!((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9'))) return;
    Sync();
    Queued q;
    q.kind = Queued::Kind::Key;
    q.id = k;
    q.eligible = std::max(WorldFrame(), S().frame) + 1;
    S().queue.push_back(q);
}

bool Input::GetKeyDown(char key) {
    Sync();
    return S().keys.count(static_cast<unsigned char>(key)) > 0;
}

int Input::TouchCount() {
    Sync();
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    Sync();
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}

// The reference is to the live list, whose contents change when a later call moves on to a new
// frame; copy what must last longer.
const std::vector<Touch>& Input::Touches() {
    Sync();
    return S().touches;
}

bool Input::GetMouseButton(int button) {
    Sync();
    // Already false in the frame of the release, where GetMouseButtonUp is true, because the end
    // clears primary.
    return button == 0 && S().primary >= 0;
}

bool Input::GetMouseButtonDown(int button) {
    Sync();
    return button == 0 && S().mouseDown;
}

bool Input::GetMouseButtonUp(int button) {
    Sync();
    return button == 0 && S().mouseUp;
}

Vec2 Input::MousePosition() {
    Sync();
    return S().mousePosition;
}

bool Input::GetBackKeyDown() {
    Sync();
    return S().back;
}

}  // namespace tp
