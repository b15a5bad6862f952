/*
 * Turns each pipe release into one group of rewards. OnPipeSpawned moves the spawn point,
 * ExecutePreset picks a layout template and LayoutOf supplies its single live instance, whose
 * Execute calls back into the spawner for coins or a chest and for their placement. The objects
 * come from the reward pool; the layouts hold only points and counts. Init chooses the preset
 * settings and should run before the first release, since without them only _testPreset can give a
 * layout.
 */
#include "minigames/pixelflappy/PixelFlappyRewardSpawner.h"

#include <cmath>

#include "minigames/pixelflappy/PixelFlappyPipesSpawner.h"
#include "minigames/pixelflappy/PixelFlappyRewardPool.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

using FlappyPixel::PixelFlappyChestPreset;
using FlappyPixel::PixelFlappyCoin;
TP_REGISTER_COMPONENT(PixelFlappyRewardPreset);
TP_REGISTER_COMPONENT(PixelFlappyCoinsPreset);
TP_REGISTER_COMPONENT(PixelFlappyChestPreset);
TP_REGISTER_COMPONENT(CirclePreset);
TP_REGISTER_COMPONENT(LinePreset);
TP_REGISTER_COMPONENT(PixelFlappyRewardSpawner);

// --- Layouts ---------------------------------------------------------------------------------------

void PixelFlappyCoinsPreset::Execute(PixelFlappyRewardSpawner& spawner) {
    for (const Ref<Transform>& point : _points) {
        Transform* p = point.Get();
        if (!p) continue;
        PixelFlappyCoin* coin = spawner.SpawnCoin();
        // The pool has nothing to give, so the remaining points are skipped instead of asking
        // again for each.
        if (!coin) return;
        spawner.SetUpPosition(coin->GetTransform(), p->LocalPosition());
    }
}

void PixelFlappyCoinsPreset::Fields(FieldReader& f) { f("_points", _points); }

void PixelFlappyCoinsPreset::Reset() {
    _points.clear();
    for (Transform* child : GetTransform()->Children()) _points.emplace_back(child);
}

namespace FlappyPixel {
void PixelFlappyChestPreset::Execute(PixelFlappyRewardSpawner& spawner) {
    PixelFlappyRewardPreset::Execute(spawner);
    PixelFlappyCoinChest* chest = spawner.SpawnChest();
    if (!chest) return;
    // A zero offset puts the chest exactly on the spawn point, before Init gives it its coin
    // count.
    spawner.SetUpPosition(chest->GetTransform(), {0.0f, 0.0f});
    chest->Init(_coinsCount, &spawner);
}
}  // namespace FlappyPixel

// Four children land at (0.5, 0), (0, 0.5), (-0.5, 0) and (0, -0.5). These are world positions
// while a coins layout reads local ones, so the circle is centred on the layout only if its root
// stands at the world origin.
void CirclePreset::Reset() {
    const auto& children = GetTransform()->Children();
    const size_t n = children.size();
    for (size_t i = 0; i < n; ++i) {
        float a = (360.0f / static_cast<float>(n) * static_cast<float>(i)) * 3.14159265f / 180.0f;
        children[i]->SetPosition({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
}

// The row starts at the parent's origin and runs right, at x 0, 0.3, 0.6; it is not centred.
void LinePreset::Reset() {
    const auto& children = GetTransform()->Children();
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetLocalPosition({0.3f * static_cast<float>(i), 0.0f});
}

// --- Spawner ----------------------------------------------------------------------------------------

void PixelFlappyRewardSpawner::Fields(FieldReader& f) {
    f("_spawnDelay", _spawnDelay);
    f("_spawnPoint", _spawnPoint);
    f("_pool", _pool);
    f("_pipeSpawner", _pipeSpawner);
    f("_defaultPreset", _defaultPreset);
    f("_testPreset", _testPreset);
}

void PixelFlappyRewardSpawner::Start() {
    if (PixelFlappyPipesSpawner* p = _pipeSpawner.Get(); p && !m_listening) {
        p->OnPipeSpawned.Add(this, &PixelFlappyRewardSpawner::OnPipeSpawned);
        m_listening = true;
    }
}

// The listener is taken off so that the pipes' event does not call a destroyed spawner.
void PixelFlappyRewardSpawner::OnDestroy() {
    if (PixelFlappyPipesSpawner* p = _pipeSpawner.Get(); p && m_listening)
        p->OnPipeSpawned.Remove(this, &PixelFlappyRewardSpawner::OnPipeSpawned);
    m_listening = false;
}

void PixelFlappyRewardSpawner::Init(std::shared_ptr<PixelFlappyPresetSettings> presetSettings) {
    _currentPreset = presetSettings ? std::move(presetSettings) : _defaultPreset;
}

PixelFlappyCoin* PixelFlappyRewardSpawner::SpawnCoin() {
    PixelFlappyRewardPool* pool = _pool.Get();
    return pool ? pool->SpawnCoin() : nullptr;
}

PixelFlappyCoinChest* PixelFlappyRewardSpawner::SpawnChest() {
    PixelFlappyRewardPool* pool = _pool.Get();
    return pool ? pool->SpawnChest() : nullptr;
}

void PixelFlappyRewardSpawner::SetUpPosition(Transform* target, Vec2 offset) {
    Transform* point = _spawnPoint.Get();
    if (!target || !point) return;
    target->SetPosition(point->Position() + offset);
}

void PixelFlappyRewardSpawner::OnPipeSpawned() {
    PixelFlappyPipesSpawner* pipes = _pipeSpawner.Get();
    if (!pipes) return;
    PixelFlappyPipe* current = pipes->CurrentPipe();
    PixelFlappyPipe* next = pipes->NextPipe();
    // The last entry of a finite run has no next pipe, so no layout follows it.
    if (!current || !next || !current->MiddlePoint() || !next->MiddlePoint()) return;
    Vec2 m = current->MiddlePoint()->Position();
    Vec2 n = next->MiddlePoint()->Position();
    float d = pipes->DistanceBetween();
    // The next pipe has not been released and its x says nothing yet, so x comes from the spacing:
    // a middle point at x 5 and a spacing of 2 give 6. Gaps at y 1 and y 3 give y 2.
    if (Transform* point = _spawnPoint.Get()) point->SetPosition({m.x + d / 2.0f, (m.y + n.y) / 2.0f});
    ExecutePreset();
}

// The test layout wins over the weighted draw. An empty row or an empty list leaves this gap
// without rewards.
void PixelFlappyRewardSpawner::ExecutePreset() {
    std::shared_ptr<Template> layout = _testPreset;
    if (!layout && _currentPreset) layout = _currentPreset->GetRandomPreset();
    if (!layout) return;
    if (PixelFlappyRewardPreset* preset = LayoutOf(layout)) preset->Execute(*this);
}

PixelFlappyRewardPreset* PixelFlappyRewardSpawner::LayoutOf(const std::shared_ptr<Template>& layout) {
    auto it = m_layouts.find(layout.get());
    // The handle is checked as well as the key: an instance destroyed in the meantime is made
    // anew, and the assignment below replaces its dead entry.
    if (it != m_layouts.end() && it->second) return it->second.Get();
    GameObject* go = World::Current()->Instantiate(*layout, GetTransform());
    PixelFlappyRewardPreset* preset = go ? go->GetComponent<PixelFlappyRewardPreset>() : nullptr;
    // A failed template is not remembered, so each later draw of it tries and logs again.
    if (!preset) {
        Log::Error("PIXEL FLAPPY REWARD SPAWNER: the layout has no PixelFlappyRewardPreset: " + layout->Path());
        if (go) Destroy(go);
        return nullptr;
    }
    // Kept out of sight: only its points are read.
    go->SetActive(false);
    m_layouts[layout.get()] = preset;
    return preset;
}

}  // namespace tp
