#pragma once
/// Helpers of the fish levels' tests: objects with bodies and colliders built in code, a skeleton
/// with named clips, and a hero fish on a free-point path. Header only; used by *_test.cpp files.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/levels/LevelProcessorBase.h"
#include "core/levels/LevelUserHandlerBase.h"
#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/PathNavigations.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tp::fishtest {

/// Skeleton data with these clips (name, seconds).
inline std::shared_ptr<SkeletonData> Skeleton(std::initializer_list<std::pair<const char*, float>> clips) {
    std::string text = R"({"bones": [{"name": "root"}], "skins": ["default", "mind_stop"], "clips": [)";
    bool first = true;
    for (auto& [name, seconds] : clips) {
        if (!first) text += ",";
        first = false;
        text += std::string(R"({"name": ")") + name + R"(", "duration": )" + std::to_string(seconds) + "}";
    }
    text += "]}";
    return SkeletonData::FromJson(text, "test skeleton");
}

/// Every clip the fish scripts play, each 0.5 s long.
inline std::shared_ptr<SkeletonData> FishSkeleton() {
    return Skeleton({{"fish_surprise_tile", 0.5f}, {"fish_swimming_tile", 0.5f}, {"fish_funk", 0.5f},
                     {"fish_death_crush", 0.5f}, {"fish_death_lava", 0.5f}, {"fish_death_crush_idle", 0.5f},
                     {"fish_death_lava_idle", 0.5f}, {"fish_swimming_item_hands", 0.5f}, {"girl_fish_idle", 0.5f},
                     {"girl_fish_swiming", 0.5f}, {"girl_fish_death_lava", 0.5f}, {"girl_fish_death_lava_idle", 0.5f},
                     {"idle", 0.5f}, {"idle_push", 0.5f}, {"push", 0.5f}});
}

inline GameObject* Obj(const std::string& name, Vec2 pos, Transform* parent = nullptr, const std::string& tag = "Untagged") {
    GameObject* go = World::Current()->CreateObject(name, parent);
    go->GetTransform()->SetPosition(pos);
    go->SetTag(tag);
    return go;
}

inline Rigidbody2D* Body(GameObject* go, RigidbodyType2D type) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
}

inline BoxCollider2D* Box(GameObject* go, Vec2 size, bool trigger = false) {
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    return c;
}

inline CircleCollider2D* Circle(GameObject* go, float radius, bool trigger = false) {
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
}

/// A static wall or gate (a solid box without a body).
inline GameObject* Wall(const std::string& name, Vec2 pos, Vec2 size, const std::string& tag = "Untagged") {
    GameObject* go = Obj(name, pos, nullptr, tag);
    Box(go, size);
    return go;
}

/// A fish actor of type T: kinematic body, life trigger (radius 0.3), ash collider, skeleton child,
/// death detector and a navigator of type N over `points`.
template <class T, class N = FreePointPathNavigation>
struct Actor {
    GameObject* go = nullptr;
    T* fish = nullptr;
    DeathFishDetector* detector = nullptr;
    N* nav = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    std::vector<GameObject*> points;
};

template <class T, class N = FreePointPathNavigation>
Actor<T, N> MakeActor(const std::string& name, const std::string& tag, std::vector<Vec2> waypoints,
                      std::shared_ptr<SkeletonData> skeleton = FishSkeleton()) {
    Actor<T, N> a;
    GameObject* go = Obj(name, waypoints.empty() ? Vec2{} : waypoints.front(), nullptr, tag);
    a.go = go;
    Body(go, RigidbodyType2D::Kinematic);
    GameObject* skel = Obj(name + "Skeleton", go->GetTransform()->Position(), go->GetTransform());
    a.skeleton = skel->AddComponent<SkeletonAnimation>();
    a.skeleton->SetSkeletonData(std::move(skeleton));
    auto* life = Circle(go, 0.3f, true);
    GameObject* ash = Obj(name + "Ash", go->GetTransform()->Position(), go->GetTransform());
    auto* ashColl = Circle(ash, 0.3f);
    a.detector = go->AddComponent<DeathFishDetector>();
    a.detector->lifeCollider = life;
    a.detector->ashCollider = ashColl;
    GameObject* path = Obj(name + "Path", {});
    a.nav = path->template AddComponent<N>();
    for (size_t i = 0; i < waypoints.size(); ++i) {
        GameObject* p = Obj(name + "Point" + std::to_string(i), waypoints[i], path->GetTransform());
        a.points.push_back(p);
        a.nav->waypoints.emplace_back(p->GetTransform());
    }
    a.fish = go->template AddComponent<T>();
    a.fish->navigation = a.nav;
    return a;
}

/// An input handler that hands the processor's click callback to the test.
class ScriptedHandler : public LevelUserHandlerBase {
public:
    IndexFn callback;
    int waits = 0;
    int unregistered = 0;

    void RegisterHandlers(LevelSettings::Answer&, CorrectFn, WrongFn) override {}
    void RegisterHandlers(IndexFn cb) override { callback = std::move(cb); }
    void UnRegisterHandlers() override {
        callback = nullptr;
        ++unregistered;
    }
    void ShowHandlers(int) override {}
    void HideHandlers() override {}
    void ResetHandlers() override {}
    void SetWaitUser() override { ++waits; }
    void RegisterKeyPressHandler(IndexFn) override {}
    /// The player moved handle `n` (its gate has finished moving).
    void Click(int n) {
        if (callback) callback(n);
    }

protected:
    void SetHandlerType() override { m_handlerType = eHandlerType::Valves; }
};

/// Records a processor's reports with the game time at which they came.
struct ProcessorWatch {
    std::vector<double> completes, fails, finals, progressTrue, progressFalse, prologs, bubbleStops;
    explicit ProcessorWatch(LevelProcessorBase* p) {
        auto now = [] { return Time::GameTime(); };
        p->OnCompleteStageEvent.Add([this, now] { completes.push_back(now()); });
        p->OnFailStageEvent.Add([this, now] { fails.push_back(now()); });
        p->OnBeginFinalAnimationEvent.Add([this, now] { finals.push_back(now()); });
        p->OnCompletePrologEvent.Add([this, now] { prologs.push_back(now()); });
        p->OnStopBubbleAnimationEvent.Add([this, now] { bubbleStops.push_back(now()); });
        p->OnProgressBarEvent.Add([this, now](bool r) { (r ? progressTrue : progressFalse).push_back(now()); });
    }
};

}  // namespace tp::fishtest
