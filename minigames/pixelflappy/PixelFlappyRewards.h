#pragma once
/// What floats in the gaps of a pixel flappy run and scrolls with the pipes: coins, which pay their
/// value the moment the fish touches them, and chests, which burst into coins that pay as they fade.
/// Coins come from the reward pool and go back to it; chests are made and destroyed.
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"

namespace tp {

class Collider2D;
class SpriteRenderer;
class SpriteAnimation;
class PixelFlappyRewardPool;
class PixelFlappyRewardSpawner;

/// Base of a scrolling reward: its pool, its speed and the local x at which it leaves.
class PixelFlappyReward : public Component {
public:
    virtual void SetPool(PixelFlappyRewardPool* pool);
    /// World units per second, to the left.
    virtual void SetSpeed(float speed) { _speed = speed; }
    virtual void SetBorder(float border) { _xBorder = border; }
    float Speed() const { return _speed; }

protected:
    /// True when the collider belongs to the player's fish (its own object or the body's).
    static bool IsFish(const Collider2D* other);

    Ref<PixelFlappyRewardPool> _pool;
    float _speed = 0.0f;
    float _xBorder = 0.0f;
};

namespace FlappyPixel {

class PixelFlappyCoin : public PixelFlappyReward {
public:
    static constexpr float INCREASE_SCALE_K = 2.5f;

    /// Money the coin is worth.
    int _money = 1;
    /// Seconds of the collect and fade tweens.
    float _hideDuration = 0.3f;
    Ref<Collider2D> _collider;
    /// The coin's picture, a child object.
    Ref<SpriteRenderer> _spriteRenderer;
    /// The picture's and the burst coin's normal scale.
    Vec2 _defaultScale{1.0f, 1.0f};

    /// Back to full view, pick-up on, scrolling.
    void Show();
    /// Out of sight, still.
    void Hide();
    /// The fish took it: it pays at once and fades out growing.
    void Collect();
    /// Flies out of an opened chest by `delta` (local to the chest) over `duration`, then fades
    /// and pays; it cannot be picked up meanwhile.
    void CollectFromChest(Vec2 delta, float duration);
    /// Back to the pool.
    void AutoHide();
    /// Adds `_money` to the player's money.
    void AddMoney();
    /// Stops every motion of its own (the collect sequence and the burst flight).
    void KillTweens();
    bool IsMoving() const { return _isMove; }
    bool IsCollectable() const;

    /// Editor tool: takes the first collider and sprite renderer of the coin or its children.
    void Reset();

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnDestroy() override;

private:
    void ResetVisual();
    void CollectAnimation();
    void CollectFromChestAnimation();
    void SetSpriteAlpha(float a);
    float SpriteAlpha() const;

    Sequence _hideAnimationSequence;
    bool _isMove = false;
};

}  // namespace FlappyPixel

/// A chest: touched by the fish it opens (its frames play), bursts into coins and shrinks away.
class PixelFlappyCoinChest : public PixelFlappyReward {
public:
    Ref<SpriteAnimation> _spriteAnimation;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Collider2D> _collider;
    /// Radius of the coin burst, world units.
    float _spawnRadius = 0.6f;
    /// Seconds of the burst and of the shrink.
    float _hideDuration = 0.4f;
    /// Seconds between opening and shrinking (real time).
    float _hideDelay = 0.5f;
    /// Coins in the burst.
    int _coinsCount = 5;

    void Init(int coinsCount, PixelFlappyRewardSpawner* spawner);
    bool IsMoving() const { return _isMove; }
    bool IsOpened() const { return m_opened; }

    void Fields(FieldReader& f) override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void SpawnCoins();
    void DisableAnimation();

    Ref<PixelFlappyRewardSpawner> _spawner;
    bool _isMove = false;
    bool m_opened = false;
};

}  // namespace tp
