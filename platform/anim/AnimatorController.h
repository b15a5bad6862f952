#pragma once
/// The states an Animator can play, read from a JSON data asset (e.g. "animators/panel"):
///   { "defaultState": "idle",
///     "states": [ { "name": "show", "length": 0.5, "loop": false,
///                   "events": [ { "time": 0.5, "method": "OnShowComplete", "string": "" } ],
///                   "active": { "Container": [[0, true]], "Container/Shine": [[0, false], [0.25, true]] } } ] }
/// Times are in seconds of the state. "active" keys switch children (paths below the animator's
/// object) on and off; a child holds the value of the last key at or before the current time.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Resources.h"

namespace tp {

struct AnimatorEvent {
    float time = 0.0f;
    /// Name of the handler called on the animator's object (see AnimationEvents.h).
    std::string method;
    /// Passed to handlers that take a text; "" when the event has none.
    std::string argument;
};

struct ActiveKey {
    float time = 0.0f;
    bool active = true;
};

struct AnimatorState {
    std::string name;
    /// Seconds; 0 makes a state that ends as soon as it starts.
    float length = 0.0f;
    bool loop = false;
    /// Sorted by time (file order among equal times).
    std::vector<AnimatorEvent> events;
    /// Child path -> keys sorted by time.
    std::vector<std::pair<std::string, std::vector<ActiveKey>>> activeKeys;

    /// The events' times, in the order of `events` (what the clip walker takes).
    std::vector<float> EventTimes() const;
};

class AnimatorController {
public:
    /// Where it came from, for messages ("animators/panel").
    std::string name;
    /// Played when an animator with this controller is enabled with no state playing ("" = none).
    std::string defaultState;
    std::vector<AnimatorState> states;

    const AnimatorState* FindState(const std::string& stateName) const;

    /// Parses a controller; nullptr and an error line when the text is not a JSON object.
    /// Broken entries are logged and skipped.
    static std::shared_ptr<AnimatorController> FromJson(const std::string& text, const std::string& where);
};

template <>
struct ResourceLoader<AnimatorController> {
    static std::shared_ptr<AnimatorController> Load(const std::string& path);
};

}  // namespace tp
