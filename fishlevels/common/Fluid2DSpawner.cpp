/*
 * Keeps a pool of drop objects that are switched on and off instead of being created and
 * destroyed. Awake fills the pool from the template, and Start sizes the drops, switches them off
 * and then launches them all. Spawning uses inactive drops only, so drops must be switched off
 * before they can be launched again. A melt-down runs as a coroutine that walks the pool by
 * distance, replacing drops with stones through the scene's Stone2DSpawner.
 */
#include "fishlevels/common/Fluid2DSpawner.h"

#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/Stone2DSpawner.h"
#include "fishlevels/common/Water2DDrop.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Template.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(Fluid2DSpawner);

void Fluid2DSpawner::Fields(FieldReader& f) {
    f("WaterDropsObjects", WaterDropsObjects);
    f("waterDropPositionData", waterDropPositionData);
    f("DefaultCount", DefaultCount, kCountRange);
    f("size", size, kSizeRange);
    f("LifeTime", LifeTime, kDurationRange);
    f("initSpeed", initSpeed, kSpeedRange);
    f("dropTemplate", dropTemplate);
    f("dropCount", dropCount, Range{0, 5000});
}

void Fluid2DSpawner::Awake() {
    // Without a template or a count the pool is just the drops listed in the scene data; otherwise
    // the built drops are added after those.
    if (!dropTemplate || dropCount <= 0) return;
    World* w = World::Current();
    Transform* parent = GetTransform()->Parent();
    for (int k = 0; k < dropCount; ++k) {
        GameObject* drop = w->Instantiate(*dropTemplate, parent);
        if (!drop) break;
        drop->SetName(GetGameObject()->Name() + "_drop" + std::to_string(k));
        drop->GetTransform()->SetPosition(GetTransform()->Position());
        // Built inactive, so a drop stays out of play until Start launches it.
        drop->SetActive(false);
        WaterDropsObjects.emplace_back(drop);
    }
}

void Fluid2DSpawner::Start() {
    m_stoneSpawner = FindObjectOfType<Stone2DSpawner>();
    // Must come before the spawn, which passes over drops that are already active.
    WaterLaunch();
    SpawnAllDrops(initSpeed, static_cast<int>(WaterDropsObjects.size()));
}

Water2DDrop* Fluid2DSpawner::DropAt(size_t index) const {
    // Gives null for an index past the end, an object that is gone or one without a Water2DDrop,
    // so callers need just one check.
    GameObject* go = index < WaterDropsObjects.size() ? WaterDropsObjects[index].Get() : nullptr;
    return go ? go->GetComponent<Water2DDrop>() : nullptr;
}

int Fluid2DSpawner::ActiveCount() const {
    int n = 0;
    for (size_t k = 0; k < WaterDropsObjects.size(); ++k)
        if (Water2DDrop* d = DropAt(k); d && d->Active()) ++n;
    return n;
}

void Fluid2DSpawner::WaterLaunch() {
    for (size_t k = 0; k < WaterDropsObjects.size(); ++k) {
        if (Water2DDrop* d = DropAt(k)) d->SetActive(false);
        if (GameObject* go = WaterDropsObjects[k].Get()) go->GetTransform()->SetLocalScale({size, size});
    }
}

void Fluid2DSpawner::SpawnAllDrops(Vec2 velocity, int count) {
    const WaterPositionData* stored = waterDropPositionData.get();
    // Stored positions mean a resting pool, so the velocity is dropped even when the count does
    // not match and the positions go unused.
    if (stored) velocity = {};
    // The stored layout is used only when the count equals its size. With 50 stored positions, a
    // count of 50 restores them, while 20 or -1 scatters the drops within 0.1 units of the
    // spawner.
    bool useStored = stored && count == static_cast<int>(stored->positions.size());
    Vec2 origin = GetTransform()->Position();
    int spawned = 0;
    for (size_t k = 0; k < WaterDropsObjects.size(); ++k) {
        if (count >= 0 && spawned >= count) break;
        Water2DDrop* drop = DropAt(k);
        if (!drop || drop->Active()) continue;
        // Indexed by the drop's place in the pool and not by the number spawned, so each drop gets
        // its own stored position even when active ones are skipped.
        Vec2 pos = useStored && k < stored->positions.size() ? stored->positions[k]
                                                             : origin + Random::InsideUnitCircle() * 0.1f;
        WaterDropsObjects[k]->GetTransform()->SetPosition(pos);
        // Position, lifetime and velocity are set while the drop is inactive, so it does not come
        // into play with old values.
        drop->Setup(this, LifeTime, velocity);
        drop->SetActive(true);
        ++spawned;
    }
}

void Fluid2DSpawner::Spawn() { SpawnAllDrops(initSpeed, DefaultCount); }

void Fluid2DSpawner::Restore() {
    for (size_t k = 0; k < WaterDropsObjects.size(); ++k)
        if (Water2DDrop* d = DropAt(k); d && d->Active()) d->SetActive(false);
    GetTransform()->SetLocalRotation(0.0f);
}

void Fluid2DSpawner::EnablePhysics() {
    for (size_t k = 0; k < WaterDropsObjects.size(); ++k)
        if (Water2DDrop* d = DropAt(k)) d->EnablePhysics();
}

void Fluid2DSpawner::DisableDrops() {
    for (size_t k = 0; k < WaterDropsObjects.size(); ++k)
        if (Water2DDrop* d = DropAt(k)) d->SetActive(false);
}

void Fluid2DSpawner::Dissolve(GameObject* drop) {
    if (!drop) return;
    if (auto* d = drop->GetComponent<Water2DDrop>()) d->SetActive(false);
}

void Fluid2DSpawner::MeltDownLava(GameObject* touched) {
    // The melting flag is never cleared, which limits a spawner to one melt-down. The empty check
    // matters too, because the sequence marks index `start` at once and that would be out of
    // range.
    if (m_inMelting || WaterDropsObjects.empty()) return;
    FishFx::PlaySoundMisc("ice_lava");
    size_t start = 0;
    for (size_t k = 0; k < WaterDropsObjects.size(); ++k)
        if (touched && WaterDropsObjects[k].Get() == touched) {
            start = k;
            break;
        }
    StopAllCoroutines();
    StartCoroutine(MeltDownSequence(start));
}

// Spreads breadth first: each wave melts its drops, then collects the active, untaken drops within
// 1 unit of them. For drops at x = 0, 0.9 and 1.8, starting at 0, the second wave is 0.9 and the
// third is 1.8; a drop at 3.0 is 1.2 away from the last and stays lava.
Task Fluid2DSpawner::MeltDownSequence(size_t start) {
    m_inMelting = true;
    std::vector<size_t> wave{start};
    // Sized once, so the pool must not grow while the sequence runs.
    std::vector<bool> taken(WaterDropsObjects.size(), false);
    taken[start] = true;
    while (!wave.empty()) {
        for (size_t k : wave) {
            GameObject* go = WaterDropsObjects[k].Get();
            if (!go) continue;
            // Dissolving only deactivates the drop; its position stays readable for the stone and
            // for the neighbour search below.
            Dissolve(go);
            GenerateStone(go);
            FishFx::SetCounterSpeed(1000.0f, 0.5f);
            // One pause per drop and one per wave set the pace: a wave of 10 drops waits at least
            // 10 * 0.01 + 0.02 = 0.12 s.
            co_await WaitForSeconds(0.01);
        }
        co_await WaitForSeconds(0.02);
        std::vector<size_t> next;
        for (size_t k : wave) {
            GameObject* done = WaterDropsObjects[k].Get();
            if (!done) continue;
            Vec2 at = done->GetTransform()->Position();
            for (size_t j = 0; j < WaterDropsObjects.size(); ++j) {
                if (taken[j]) continue;
                GameObject* go = WaterDropsObjects[j].Get();
                if (!go || !go->ActiveSelf()) continue;
                if (Vec2::Distance(at, go->GetTransform()->Position()) <= 1.0f) {
                    // Marked when queued, so a drop near two melting ones joins the wave only
                    // once.
                    taken[j] = true;
                    next.push_back(j);
                }
            }
        }
        wave = std::move(next);
    }
}

void Fluid2DSpawner::GenerateStone(GameObject* drop) {
    Stone2DSpawner* stones = m_stoneSpawner.Get();
    // Without a Stone2DSpawner in the scene the drops still dissolve, but leave no stone or steam.
    if (!drop || !stones) return;
    Vec2 at = drop->GetTransform()->Position();
    stones->SpawnStone(at);
    stones->SpawnSteam(at, Random::Range(-360.0f, 360.0f));
}

void Fluid2DSpawner::SaveDropsPositions() {
    // An existing asset is overwritten in place, so others holding the same pointer see the new
    // positions.
    if (!waterDropPositionData) waterDropPositionData = std::make_shared<WaterPositionData>();
    waterDropPositionData->positions.clear();
    // A missing drop is stored as (0, 0) to keep indices in step with the pool and the count equal
    // to its size, which SpawnAllDrops needs to use the positions.
    for (auto& go : WaterDropsObjects)
        waterDropPositionData->positions.push_back(go ? go->GetTransform()->Position() : Vec2{});
    Log::Info("Positions are saved! " + std::to_string(waterDropPositionData->positions.size()));
}

}  // namespace tp
