#pragma once
/// The coins and chests of a run. Coins are made ahead (and in steps when the pool runs dry), handed
/// out and taken back; chests are made for their layout and destroyed when they leave. Every list
/// holds weak handles: an object destroyed elsewhere drops out of it.
#include <deque>
#include <memory>
#include <vector>

#include "minigames/pixelflappy/PixelFlappyRewards.h"
#include "platform/Component.h"
#include "platform/Template.h"

namespace tp {

class PixelFlappyRewardPool : public Component {
public:
    /// Local x at or below which a reward leaves.
    float _xBorder = -4.0f;
    /// The coin template (a PixelFlappyCoin at its root).
    std::shared_ptr<Template> _prefab;
    /// The chest template (a PixelFlappyCoinChest at its root).
    std::shared_ptr<Template> _chestPrefab;
    /// Coins made when the scene starts.
    int _poolSize = 10;
    /// Coins made whenever the pool runs dry.
    int _poolStep = 5;

    /// A free coin, shown and counted as out (nullptr when none can be made).
    FlappyPixel::PixelFlappyCoin* SpawnCoin();
    /// A new chest under the pool, with the pool's speed and border.
    PixelFlappyCoinChest* SpawnChest();
    /// Takes a coin back (hidden, free again); a coin that is not out is left as it is.
    void Despawn(FlappyPixel::PixelFlappyCoin* coin);
    /// Destroys a chest; coins still riding on it come back to the pool first.
    void DespawnChest(PixelFlappyCoinChest* chest);
    void AddElements(int count);
    /// The speed of the next coins out (the free ones take it now; those out keep theirs).
    void SetSpeed(float speed);
    /// Every coin and chest out stands still.
    void StopGame();
    /// Every coin and chest out is taken back.
    void Clear();

    int FreeCount() const;
    int CoinsOut() const;
    int ChestsOut() const;
    float CurrentSpeed() const { return _speed; }

    void Fields(FieldReader& f) override;
    void Start() override;

private:
    void SpawnPoolMember();

    std::deque<Ref<FlappyPixel::PixelFlappyCoin>> _instances;
    std::vector<Ref<FlappyPixel::PixelFlappyCoin>> _spawnedCoin;
    std::vector<Ref<PixelFlappyCoinChest>> _spawnedChests;
    float _speed = 1.0f;
    bool m_started = false;
};

}  // namespace tp
