#pragma once
/// Places one reward layout between each released pipe and the next: at each release the spawn
/// point goes half-way to the next release, between the two gaps, and a layout drawn by weight
/// from the level's preset settings lays its coins or chest around it.
#include <map>
#include <memory>
#include <vector>

#include "minigames/pixelflappy/PixelFlappyPresetSettings.h"
#include "minigames/pixelflappy/PixelFlappyRewards.h"
#include "platform/Component.h"
#include "platform/Template.h"

namespace tp {

class PixelFlappyPipesSpawner;
class PixelFlappyRewardPool;
class PixelFlappyRewardSpawner;
class Transform;

/// A reward layout (the root of a layout template); the base lays out nothing.
class PixelFlappyRewardPreset : public Component {
public:
    virtual void Execute(PixelFlappyRewardSpawner& spawner) { (void)spawner; }
};

/// Coins on the layout's points: the shape is the arrangement of its child points around its origin.
class PixelFlappyCoinsPreset : public PixelFlappyRewardPreset {
public:
    std::vector<Ref<Transform>> _points;
    void Execute(PixelFlappyRewardSpawner& spawner) override;
    /// Editor tool: the points become the children, in order.
    void Reset();
    void Fields(FieldReader& f) override;
};

namespace FlappyPixel {
/// One chest on the spawn point, bursting into `_coinsCount` coins.
class PixelFlappyChestPreset : public PixelFlappyRewardPreset {
public:
    int _coinsCount = 5;
    void Execute(PixelFlappyRewardSpawner& spawner) override;
    void Fields(FieldReader& f) override { f("_coinsCount", _coinsCount); }
};
}  // namespace FlappyPixel

/// Editor tool: the children on a circle of radius 0.5 around the world origin.
class CirclePreset : public Component {
public:
    void Reset();
};

/// Editor tool: the children in a row, 0.3 apart.
class LinePreset : public Component {
public:
    void Reset();
};

class PixelFlappyRewardSpawner : public Component {
public:
    /// Carried in the data; not read.
    float _spawnDelay = 0.0f;
    /// Moved to each layout's place.
    Ref<Transform> _spawnPoint;
    Ref<PixelFlappyRewardPool> _pool;
    Ref<PixelFlappyPipesSpawner> _pipeSpawner;
    /// The layouts of a level without its own.
    std::shared_ptr<PixelFlappyPresetSettings> _defaultPreset;
    /// When set, every layout is this one.
    std::shared_ptr<Template> _testPreset;

    /// The level's layouts, or the default ones when it has none.
    void Init(std::shared_ptr<PixelFlappyPresetSettings> presetSettings);
    FlappyPixel::PixelFlappyCoin* SpawnCoin();
    PixelFlappyCoinChest* SpawnChest();
    /// Puts `target` at the spawn point's world position plus `offset`.
    void SetUpPosition(Transform* target, Vec2 offset);
    PixelFlappyRewardPool* Pool() const { return _pool.Get(); }
    const PixelFlappyPresetSettings* CurrentPreset() const { return _currentPreset.get(); }

    void Fields(FieldReader& f) override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnPipeSpawned();
    void ExecutePreset();
    /// The layout component of a template, made once (inactive, under the spawner) and kept.
    PixelFlappyRewardPreset* LayoutOf(const std::shared_ptr<Template>& layout);

    std::shared_ptr<PixelFlappyPresetSettings> _currentPreset;
    std::map<const Template*, Ref<PixelFlappyRewardPreset>> m_layouts;
    bool m_listening = false;
};

}  // namespace tp
