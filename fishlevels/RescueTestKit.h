#pragma once
/// Skeletons for the tests of the rescue families beyond the hog levels: every clip their
/// processors play on the hero, the girl, piranhas and the crab, each 0.5 s long.
#include "fishlevels/FishTestKit.h"
#include "fishlevels/common/Detectors.h"

namespace tp::fishtest {

inline std::shared_ptr<SkeletonData> RescueSkeleton() {
    return Skeleton({{"fish_surprise_tile", 0.5f}, {"fish_swimming_tile", 0.5f}, {"fish_funk", 0.5f},
                     {"fish_death_crush", 0.5f}, {"fish_death_lava", 0.5f}, {"fish_death_crush_idle", 0.5f},
                     {"fish_death_lava_idle", 0.5f}, {"fish_swimming_item_hands", 0.5f}, {"fish_idle_horror", 0.5f},
                     {"fish_run_away_tile", 0.5f}, {"girl_fish_idle", 0.5f}, {"girl_fish_swiming", 0.5f},
                     {"girl_fish_swiming_fast_danger", 0.5f}, {"girl_fish_horror_sweat", 0.5f},
                     {"girl_fish_death_lava", 0.5f}, {"girl_fish_death_lava_idle", 0.5f},
                     {"girl_fish_death_crush", 0.5f}, {"girl_fish_death_crush_idle", 0.5f},
                     {"piranha_idle", 0.5f}, {"piranha_swimming", 0.5f}, {"piranha_fight", 0.5f},
                     {"piranha_funk", 0.5f}, {"piranha_death_crush", 0.5f}, {"piranha_death_lava", 0.5f},
                     {"crab_idle1", 0.5f}, {"crab_angry", 0.5f}, {"crab_agressive", 0.5f}, {"crab_death", 0.5f},
                     {"crab_death_idle", 0.5f}});
}

/// A hero fish as MakeActor builds one, with a mask detector that the hero takes at creation.
template <class N = FreePointPathNavigation>
Actor<FishHero, N> MakeMaskedHero(std::vector<Vec2> waypoints, MaskDetector** mask) {
    Actor<FishHero, N> a;
    GameObject* go = Obj("Hero", waypoints.front(), nullptr, "hero");
    a.go = go;
    Body(go, RigidbodyType2D::Kinematic);
    GameObject* skel = Obj("HeroSkeleton", go->GetTransform()->Position(), go->GetTransform());
    a.skeleton = skel->AddComponent<SkeletonAnimation>();
    a.skeleton->SetSkeletonData(RescueSkeleton());
    a.detector = go->AddComponent<DeathFishDetector>();
    a.detector->lifeCollider = Circle(go, 0.3f, true);
    GameObject* path = Obj("HeroPath", {});
    a.nav = path->template AddComponent<N>();
    for (Vec2 p : waypoints) a.nav->waypoints.emplace_back(Obj("HeroPoint", p, path->GetTransform())->GetTransform());
    *mask = go->AddComponent<MaskDetector>();
    a.fish = go->AddComponent<FishHero>();
    a.fish->navigation = a.nav;
    return a;
}

}  // namespace tp::fishtest
