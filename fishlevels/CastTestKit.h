#pragma once
/// Helpers of the crab, shark and piranha levels' tests, beside the fish test kit: a skeleton with
/// every clip those levels play, characters that are only a skeleton with a death detector (the
/// field crossing moves them itself), touching hazards and a recorder of played sounds.
#include <memory>
#include <string>

#include "fishlevels/FishTestKit.h"
#include "platform/Log.h"
#include "tests/support/TestSupport.h"

namespace tp::casttest {

using namespace fishtest;

/// Every clip of the hero, the girl, the shark, the crab, the piranhas and the props, each
/// `seconds` long.
inline std::shared_ptr<SkeletonData> AllClips(float seconds = 0.5f) {
    static const char* const kClips[] = {
        "fish_surprise_tile", "fish_swimming_tile", "fish_idle_horror", "fish_death_crush", "fish_death_crush_idle",
        "fish_death_lava", "fish_death_lava_idle", "fish_idle_with_smartphone", "fish_swimming_with_smartphone",
        "fish_winner_with_smartphone", "girl_fish_idle", "girl_fish_swiming", "girl_fish_horror_sweat",
        "girl_fish_death_lava", "girl_fish_death_lava_idle", "shark_idle", "shark_swimming_ugly", "shark_hungry_twitch",
        "shark_eat_idle", "shark_eat_meat", "shark_swimming_to_eat", "shark_death_lava", "crab_idle1", "crab_angry",
        "crab_death", "crab_death_idle", "piranha_idle", "piranha_swimming", "piranha_fight", "piranha_death_crush",
        "piranha_death_lava", "piranha_stunned", "stunned_stars", "stunned_stars_hide", "idle", "idle_push", "push",
        "open", "idle_close", "opening", "idle_open", "start", "bg", "end"};
    std::string text = R"({"bones": [{"name": "root"}], "clips": [)";
    bool first = true;
    for (const char* name : kClips) {
        if (!first) text += ",";
        first = false;
        text += std::string(R"({"name": ")") + name + R"(", "duration": )" + std::to_string(seconds) + "}";
    }
    text += "]}";
    return SkeletonData::FromJson(text, "rescue test skeleton");
}

/// An actor of type T with every clip.
template <class T, class N = FreePointPathNavigation>
Actor<T, N> Character(const std::string& name, const std::string& tag, std::vector<Vec2> waypoints) {
    return MakeActor<T, N>(name, tag, std::move(waypoints), AllClips());
}

/// A skeleton object with a kinematic body, a life trigger, an ash collider and a death detector.
struct Skeletal {
    GameObject* go = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    DeathFishDetector* detector = nullptr;
    Rigidbody2D* body = nullptr;
};

inline Skeletal SkeletalCharacter(const std::string& name, const std::string& tag, Vec2 at, Transform* parent = nullptr) {
    Skeletal s;
    s.go = Obj(name, at, parent, tag);
    s.body = Body(s.go, RigidbodyType2D::Kinematic);
    auto* life = Circle(s.go, 0.3f, true);
    GameObject* ash = Obj(name + "Ash", at, s.go->GetTransform());
    auto* ashColl = Circle(ash, 0.25f);
    s.skeleton = s.go->AddComponent<SkeletonAnimation>();
    s.skeleton->SetSkeletonData(AllClips());
    s.detector = s.go->AddComponent<DeathFishDetector>();
    s.detector->lifeCollider = life;
    s.detector->ashCollider = ashColl;
    return s;
}

/// A small dynamic body tagged `tag` that floats where it is put (touching what lies there).
inline GameObject* Hazard(const std::string& tag, Vec2 at, float radius = 0.2f) {
    GameObject* go = Obj("Hazard_" + tag, at, nullptr, tag);
    Body(go, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
    Circle(go, radius);
    return go;
}

/// Debug lines on while it lives, so that the sounds ("FISH FX: sound ...") can be counted.
struct SoundLog {
    SoundLog() { Log::SetMinLevel(LogLevel::Debug); }
    ~SoundLog() { Log::SetMinLevel(LogLevel::Info); }
    int Count(const std::string& sound) const { return log.Count("FISH FX: sound " + sound); }
    LogCapture log;
};

}  // namespace tp::casttest
