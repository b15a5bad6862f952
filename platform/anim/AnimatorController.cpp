/*
 * Turns JSON text into an AnimatorController whose lists are ready to be walked in time order.
 * Load finds and reads the file, then hands its text to FromJson, which builds each state in a
 * local variable and appends it once its name is known to be present and new. The two static
 * readers fill that local state's events and active keys and sort them by time. A broken entry is
 * reported and left out while its neighbours are still read; nullptr comes back when the file is
 * not found or read, or the text is not a JSON object.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/anim/AnimJson.h"

namespace tp {

// Element i is the time of events[i]. WalkClipTime reports an event by its index in this list, so
// the two orders must match.
std::vector<float> AnimatorState::EventTimes() const {
    std::vector<float> t;
    t.reserve(events.size());
    for (const AnimatorEvent& e : events) t.push_back(e.time);
    return t;
}

// Linear search that returns the first match. The pointer leads into `states` and is void once
// that vector grows, so FromJson uses the result just as a yes/no test while it is still
// appending.
const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

namespace {
using anim::json;

// Appends the usable events to the state and then sorts them. An event without a method is dropped
// because there would be no handler to call.
void ReadEvents(anim::JsonReport& r, const json& list, AnimatorState& state, const std::string& where) {
    if (!list.is_array()) {
        r.Error(where, "'events' must be a list");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        std::string at = where + ": event " + std::to_string(i);
        if (!e.is_object()) {
            r.Error(at, "must be an object");
            continue;
        }
        r.CheckKeys(e, at, {"time", "method", "string"});
        AnimatorEvent ev;
        r.Number(e, "time", ev.time, at);
        if (!r.Text(e, "method", ev.method, at) || ev.method.empty()) {
            r.Error(at, "needs a 'method' (skipped)");
            continue;
        }
        r.Text(e, "string", ev.argument, at);
        state.events.push_back(std::move(ev));
    }
    // The clip walk visits events in list order without comparing their times, so an unsorted list
    // would fire out of order. The stable sort keeps file order among equals: times 0.5, 0.25, 0.5
    // become 0.25, the first 0.5, the second 0.5.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
}

void ReadActive(anim::JsonReport& r, const json& obj, AnimatorState& state, const std::string& where) {
    if (!obj.is_object()) {
        r.Error(where, "'active' must map child paths to [[time, true/false], ...]");
        return;
    }
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        std::string at = where + ": active '" + it.key() + "'";
        if (!it.value().is_array()) {
            r.Error(at, "must be a list of [time, true/false]");
            continue;
        }
        std::vector<ActiveKey> keys;
        for (const json& k : it.value()) {
            // The order of the tests matters: k[0] and k[1] may be read only after the array and
            // size checks have passed.
            if (!k.is_array() || k.size() != 2 || !anim::IsFloat(k[0]) || !k[1].is_boolean()) {
                r.Error(at, "each key must be [time, true/false] (skipped)");
                continue;
            }
            keys.push_back({k[0].get<float>(), k[1].get<bool>()});
        }
        std::stable_sort(keys.begin(), keys.end(), [](const ActiveKey& a, const ActiveKey& b) { return a.time < b.time; });
        // A path left with no usable key is not stored, so each list added here has at least one
        // key.
        if (!keys.empty()) state.activeKeys.emplace_back(it.key(), std::move(keys));
    }
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text, const std::string& where) {
    // With exceptions switched off, bad syntax gives a discarded value instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("ANIMATOR: " + where + ": not a JSON object");
        return nullptr;
    }
    anim::JsonReport r("ANIMATOR: ", where);
    r.CheckKeys(j, "controller", {"defaultState", "states"});
    auto c = std::make_shared<AnimatorController>();
    c->name = where;
    r.Text(j, "defaultState", c->defaultState, "controller");
    if (j.contains("states") && !j["states"].is_array()) r.Error("controller", "'states' must be a list");
    // Both arms of the conditional yield a temporary, so this is a copy of the list or an empty
    // array, kept alive by the const reference.
    const json& states = j.contains("states") && j["states"].is_array() ? j["states"] : json::array();
    for (size_t i = 0; i < states.size(); ++i) {
        const json& s = states[i];
        std::string at = "state " + std::to_string(i);
        if (!s.is_object()) {
            r.Error(at, "must be an object (skipped)");
            continue;
        }
        AnimatorState st;
        if (!r.Text(s, "name", st.name, at) || st.name.empty()) {
            r.Error(at, "needs a 'name' (skipped)");
            continue;
        }
        at = "state '" + st.name + "'";
        // Checked before the rest is read, so a second "show" is dropped whole, with its events
        // and keys, and nothing is merged into the first.
        if (c->FindState(st.name)) {
            r.Error(at, "appears twice (the first is kept)");
            continue;
        }
        r.CheckKeys(s, at, {"name", "length", "loop", "events", "active"});
        r.Number(s, "length", st.length, at);
        if (st.length < 0.0f) {
            r.Error(at, "negative length taken as 0");
            st.length = 0.0f;
        }
        r.Bool(s, "loop", st.loop, at);
        if (s.contains("events")) ReadEvents(r, s["events"], st, at);
        if (s.contains("active")) ReadActive(r, s["active"], st, at);
        c->states.push_back(std::move(st));
    }
    // This can be checked only after every state has been read. An unknown name is reported but
    // stays in defaultState, and the controller is still returned.
    if (!c->defaultState.empty() && !c->FindState(c->defaultState))
        r.Error("controller", "default state '" + c->defaultState + "' is not one of its states");
    return c;
}

std::shared_ptr<AnimatorController> ResourceLoader<AnimatorController>::Load(const std::string& path) {
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) {
        Resources::ReportMissing(path, "animator controller");
        return nullptr;
    }
    auto text = Resources::ReadFile(file);
    if (!text) {
        Log::Error("ANIMATOR: cannot read " + file);
        return nullptr;
    }
    // Passes the resource path, not the file found, so the controller's name and its messages show
    // what the caller asked for.
    return AnimatorController::FromJson(*text, path);
}

}  // namespace tp
