/*
 * Turns the JSON text of a skeleton into bones, skins and clips, and works out the value of a
 * clip's keys at a given time. Loading finds and reads the file, parses it, then fills bones
 * first, skins next and clips last, because a clip's tracks store bone indices looked up in the
 * list already built. Problems go to one JsonReport, and a bad entry costs just itself, so a
 * partly broken file still yields a skeleton. The key readers sort by time, and the two samplers
 * rely on that order.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>

#include "platform/anim/AnimJson.h"

namespace tp {

// The pointer aims into `clips`, so adding or removing clips can leave it dangling. Names are
// matched exactly.
const SkeletonClip* SkeletonData::FindClip(const std::string& clipName) const {
    for (const SkeletonClip& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

// The index is a place in `bones`, which parents and tracks store, so the list must not be
// reordered once they are filled in.
int SkeletonData::FindBone(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

bool SkeletonData::HasSkin(const std::string& skin) const {
    return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

Vec2 SampleKeys(const std::vector<Vec2Key>& keys, float time, Vec2 fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Vec2Key& b = keys[i];
        if (time < b.time) {
            const Vec2Key& a = keys[i - 1];
            float span = b.time - a.time;
            // The scan has already passed a, so time is at or after a.time and before b.time,
            // which keeps the fraction between 0 and 1.
            return span > 0.0f ? Vec2::Lerp(a.value, b.value, (time - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

Color SampleKeys(const std::vector<ColorKey>& keys, float time, Color fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ColorKey& b = keys[i];
        if (time < b.time) {
            const ColorKey& a = keys[i - 1];
            float span = b.time - a.time;
            float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return Color(a.value.r + (b.value.r - a.value.r) * t, a.value.g + (b.value.g - a.value.g) * t,
                         a.value.b + (b.value.b - a.value.b) * t, a.value.a + (b.value.a - a.value.a) * t);
        }
    }
    return keys.back().value;
}

namespace {
using anim::json;

std::vector<ColorKey> ReadColorKeys(anim::JsonReport& r, const json& list, const std::string& where) {
    std::vector<ColorKey> keys;
    if (!list.is_array()) {
        r.Error(where, "must be a list of [time, r, g, b, a]");
        return keys;
    }
    for (const json& k : list) {
        bool ok = k.is_array() && k.size() == 5;
        // `ok` is tested before each index, so a key that is not a list of five is never indexed.
        for (size_t i = 0; ok && i < 5; ++i) ok = anim::IsFloat(k[i]);
        if (!ok) {
            r.Error(where, "each key must be [time, r, g, b, a] (skipped)");
            continue;
        }
        keys.push_back({k[0].get<float>(), Color(k[1].get<float>(), k[2].get<float>(), k[3].get<float>(), k[4].get<float>())});
    }
    // SampleKeys needs ascending times. The stable sort keeps file order among equal times, so the
    // file decides which of two such keys comes first.
    std::stable_sort(keys.begin(), keys.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    return keys;
}

std::vector<Vec2Key> ReadKeys(anim::JsonReport& r, const json& list, const std::string& where) {
    std::vector<Vec2Key> keys;
    if (!list.is_array()) {
        r.Error(where, "must be a list of [time, x, y]");
        return keys;
    }
    for (const json& k : list) {
        if (!k.is_array() || k.size() != 3 || !anim::IsFloat(k[0]) || !anim::IsFloat(k[1]) || !anim::IsFloat(k[2])) {
            r.Error(where, "each key must be [time, x, y] of finite numbers (skipped)");
            continue;
        }
        keys.push_back({k[0].get<float>(), {k[1].get<float>(), k[2].get<float>()}});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Vec2Key& a, const Vec2Key& b) { return a.time < b.time; });
    return keys;
}

// Adds the clip to `data` as the last step, so an early return leaves `data` untouched.
// `data.bones` must be complete by then, or tracks are dropped as unknown bones.
void ReadClip(anim::JsonReport& r, const json& c, SkeletonData& data, const std::string& where) {
    SkeletonClip clip;
    if (!r.Text(c, "name", clip.name, where) || clip.name.empty()) {
        r.Error(where, "needs a 'name' (skipped)");
        return;
    }
    std::string at = "clip '" + clip.name + "'";
    if (data.FindClip(clip.name)) {
        r.Error(at, "appears twice (the first is kept)");
        return;
    }
    r.CheckKeys(c, at, {"name", "duration", "bones", "events", "tint"});
    if (c.contains("tint")) clip.tint = ReadColorKeys(r, c["tint"], at + ": tint");
    r.Number(c, "duration", clip.duration, at);
    if (clip.duration < 0.0f) {
        r.Error(at, "negative duration taken as 0");
        clip.duration = 0.0f;
    }
    if (c.contains("bones")) {
        const json& bones = c["bones"];
        if (!bones.is_object()) r.Error(at, "'bones' must map bone names to their keys");
        // it.key() is valid only for a JSON object, so the loop condition checks the type again
        // after the error is logged.
        for (auto it = bones.begin(); bones.is_object() && it != bones.end(); ++it) {
            std::string bat = at + ": bone '" + it.key() + "'";
            BoneTrack track;
            track.bone = data.FindBone(it.key());
            if (track.bone < 0) {
                r.Error(bat, "no such bone (skipped)");
                continue;
            }
            if (!it.value().is_object()) {
                r.Error(bat, "must be an object with 'position' and/or 'scale'");
                continue;
            }
            r.CheckKeys(it.value(), bat, {"position", "scale"});
            if (it.value().contains("position")) track.position = ReadKeys(r, it.value()["position"], bat + ": position");
            if (it.value().contains("scale")) track.scale = ReadKeys(r, it.value()["scale"], bat + ": scale");
            clip.bones.push_back(std::move(track));
        }
    }
    if (c.contains("events")) {
        const json& list = c["events"];
        if (!list.is_array()) r.Error(at, "'events' must be a list");
        for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
            const json& e = list[i];
            std::string eat = at + ": event " + std::to_string(i);
            if (!e.is_object()) {
                r.Error(eat, "must be an object");
                continue;
            }
            r.CheckKeys(e, eat, {"time", "name", "string", "audio"});
            SkeletonEvent ev;
            r.Number(e, "time", ev.time, eat);
            if (!r.Text(e, "name", ev.name, eat) || ev.name.empty()) {
                r.Error(eat, "needs a 'name' (skipped)");
                continue;
            }
            r.Text(e, "string", ev.stringValue, eat);
            r.Text(e, "audio", ev.audioPath, eat);
            clip.events.push_back(std::move(ev));
        }
        // Sorting waits until the whole list is read, so the indices in the messages above match
        // the file.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    }
    data.clips.push_back(std::move(clip));
}
}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const std::string& text, const std::string& where) {
    // With exceptions turned off, a syntax error comes back as a discarded value instead of a
    // throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("SKELETON: " + where + ": not a JSON object");
        return nullptr;
    }
    anim::JsonReport r("SKELETON: ", where);
    r.CheckKeys(j, "skeleton", {"bones", "skins", "clips"});
    auto data = std::make_shared<SkeletonData>();
    data->name = where;

    // Both this and `j` outlive the references handed out by `list`. A missing list and one of the
    // wrong type both read as empty, the second with an error.
    const json empty = json::array();
    auto list = [&](const char* key) -> const json& {
        if (!j.contains(key)) return empty;
        if (!j[key].is_array()) {
            r.Error("skeleton", std::string("'") + key + "' must be a list");
            return empty;
        }
        return j[key];
    };
    const json& bones = list("bones");
    for (size_t i = 0; i < bones.size(); ++i) {
        const json& b = bones[i];
        std::string at = "bone " + std::to_string(i);
        BoneDef def;
        if (!b.is_object() || !r.Text(b, "name", def.name, at) || def.name.empty()) {
            r.Error(at, "needs a 'name' (skipped)");
            continue;
        }
        at = "bone '" + def.name + "'";
        if (data->FindBone(def.name) >= 0) {
            r.Error(at, "appears twice (the first is kept)");
            continue;
        }
        r.CheckKeys(b, at, {"name", "parent", "position", "scale"});
        std::string parent;
        if (r.Text(b, "parent", parent, at) && !parent.empty()) {
            // Just the bones accepted so far are searched, so a parent's index is always below its
            // child's and no cycle can form; a bone naming itself becomes a root too.
            def.parent = data->FindBone(parent);
            if (def.parent < 0) r.Error(at, "parent '" + parent + "' is not an earlier bone (made a root)");
        }
        r.Vector(b, "position", def.position, at);
        r.Vector(b, "scale", def.scale, at);
        data->bones.push_back(std::move(def));
    }
    for (const json& s : list("skins")) {
        if (!s.is_string())
            r.Error("skins", "each skin must be a name");
        else if (!data->HasSkin(s.get<std::string>()))
            data->skins.push_back(s.get<std::string>());
    }
    // A file listing just "mind_stop" ends up with "default", "mind_stop"; a default that is
    // already listed stays where it is.
    if (!data->HasSkin("default")) data->skins.insert(data->skins.begin(), "default");
    const json& clips = list("clips");
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i].is_object()) {
            r.Error("clip " + std::to_string(i), "must be an object (skipped)");
            continue;
        }
        ReadClip(r, clips[i], *data, "clip " + std::to_string(i));
    }
    return data;
}

// Returns nullptr when the file is missing, unreadable or not a JSON object. The skeleton is named
// after `path`, not after the file found.
std::shared_ptr<SkeletonData> ResourceLoader<SkeletonData>::Load(const std::string& path) {
    std::string file = Resources::FindFile(path, {".json"});
    if (file.empty()) {
        Resources::ReportMissing(path, "skeleton data");
        return nullptr;
    }
    auto text = Resources::ReadFile(file);
    if (!text) {
        Log::Error("SKELETON: cannot read " + file);
        return nullptr;
    }
    return SkeletonData::FromJson(*text, path);
}

}  // namespace tp
