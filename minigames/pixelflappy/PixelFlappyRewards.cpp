/*
 * Scrolls coins and chests left each frame and turns the fish's touch into money. A touched coin
 * pays first and then fades, while a touched chest asks the spawner for coins that fly out, fade
 * and pay at the end of the fade. Both Update methods compare local x with the border and hand the
 * object back through the pool, with a fallback when no pool is set. A coin keeps its fade in one
 * sequence, which is killed before a new one starts or the coin leaves.
 */
#include "minigames/pixelflappy/PixelFlappyRewards.h"

#include "core/GameManager.h"
#include "minigames/pixelflappy/PixelFlappyFish.h"
#include "minigames/pixelflappy/PixelFlappyRewardPool.h"
#include "minigames/pixelflappy/PixelFlappyRewardSpawner.h"
#include "minigames/pixelflappy/SpriteAnimation.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

using FlappyPixel::PixelFlappyCoin;
TP_REGISTER_COMPONENT(PixelFlappyCoin);
TP_REGISTER_COMPONENT(PixelFlappyCoinChest);

void PixelFlappyReward::SetPool(PixelFlappyRewardPool* pool) { _pool = pool; }

bool PixelFlappyReward::IsFish(const Collider2D* other) {
    if (!other) return false;
    if (other->GetGameObject()->GetComponent<PixelFlappyFish>()) return true;
    // The fish component may sit on the body's object while the collider is on a child, so the
    // body is asked next. A collider with no body is not a fish.
    Rigidbody2D* body = other->AttachedRigidbody();
    return body && body->GetGameObject()->GetComponent<PixelFlappyFish>();
}

// --- Coin -------------------------------------------------------------------------------------------

namespace FlappyPixel {

void PixelFlappyCoin::Fields(FieldReader& f) {
    f("_money", _money);
    f("_hideDuration", _hideDuration);
    f("_collider", _collider);
    f("_spriteRenderer", _spriteRenderer);
    f("_defaultScale", _defaultScale);
}

void PixelFlappyCoin::Reset() {
    _collider = GetGameObject()->GetComponentInChildren<Collider2D>(true);
    _spriteRenderer = GetGameObject()->GetComponentInChildren<SpriteRenderer>(true);
}

// Undoes what a collect leaves behind, a picture with alpha 0 and 2.5 times its scale, so a reused
// coin looks new.
void PixelFlappyCoin::ResetVisual() {
    SetSpriteAlpha(1.0f);
    if (SpriteRenderer* s = _spriteRenderer.Get()) s->GetTransform()->SetLocalScale(_defaultScale);
}

void PixelFlappyCoin::SetSpriteAlpha(float a) {
    if (SpriteRenderer* s = _spriteRenderer.Get()) {
        Color c = s->GetColor();
        c.a = a;
        s->SetColor(c);
    }
}

float PixelFlappyCoin::SpriteAlpha() const {
    SpriteRenderer* s = _spriteRenderer.Get();
    return s ? s->GetColor().a : 1.0f;
}

void PixelFlappyCoin::Show() {
    ResetVisual();
    // Both ways of collecting switch the collider off, so a reused coin could not be touched
    // without this.
    if (Collider2D* c = _collider.Get()) c->SetEnabled(true);
    GetGameObject()->SetActive(true);
    _isMove = true;
}

void PixelFlappyCoin::Hide() {
    GetGameObject()->SetActive(false);
    _isMove = false;
}

bool PixelFlappyCoin::IsCollectable() const {
    Collider2D* c = _collider.Get();
    return c && c->Enabled() && GetGameObject()->ActiveInHierarchy();
}

void PixelFlappyCoin::Update() {
    if (!_isMove) return;
    Transform* t = GetTransform();
    Vec2 p = t->LocalPosition();
    p.x -= _speed * Time::DeltaTime();
    t->SetLocalPosition(p);
    if (p.x <= _xBorder) {
        // A fade still running would call AutoHide again on completion, after the coin has already
        // gone back.
        _hideAnimationSequence.Kill();
        AutoHide();
    }
}

void PixelFlappyCoin::OnTriggerEnter2D(Collider2D* other) {
    if (IsFish(other)) Collect();
}

void PixelFlappyCoin::Collect() {
    // Paying before the animation means a coin that crosses the border in mid-fade has still paid.
    AddMoney();
    // With the collider off, a second touch during the fade cannot pay again.
    if (Collider2D* c = _collider.Get()) c->SetEnabled(false);
    CollectAnimation();
}

void PixelFlappyCoin::AddMoney() {
    GameManager* gm = GameManager::Instance();
    // Without a game manager the coin pays nothing, yet its animation and return go on as usual.
    if (!gm) return;
    tp::UserProgress& up = gm->UserProgress();
    up.SetMoney(up.Money() + _money);
}

void PixelFlappyCoin::CollectAnimation() {
    _hideAnimationSequence.Kill();
    SpriteRenderer* s = _spriteRenderer.Get();
    Sequence seq = Tweens::NewSequence();
    seq.SetTarget(this);
    if (s) {
        Transform* st = s->GetTransform();
        seq.Append(Tweens::To(s, [this] { return SpriteAlpha(); }, [this](float a) { SetSpriteAlpha(a); }, 0.0f,
                              _hideDuration));
        // Join runs the growth alongside the fade. A picture at scale 1 ends at 2.5 just as its
        // alpha reaches 0.
        seq.Join(Tweens::Scale(st, st->LocalScale() * INCREASE_SCALE_K, _hideDuration).SetEase(Ease::OutBack));
    } else {
        // With no picture to fade, an empty wait of the same length keeps the moment of return
        // unchanged.
        seq.AppendInterval(_hideDuration);
    }
    seq.OnComplete([this] { AutoHide(); });
    _hideAnimationSequence = seq;
}

void PixelFlappyCoin::CollectFromChest(Vec2 delta, float duration) {
    if (Collider2D* c = _collider.Get()) c->SetEnabled(false);
    Transform* t = GetTransform();
    t->SetLocalScale({0.0f, 0.0f});
    Tweens::Scale(t, _defaultScale, duration).SetEase(Ease::OutBack);
    Tweens::LocalMove(t, delta, duration).SetEase(Ease::InOutSine).OnComplete([this] {
        // Moving to the pool with the world position kept lets the coin fade where it landed, even
        // if the chest goes meanwhile.
        if (PixelFlappyRewardPool* pool = _pool.Get()) GetTransform()->SetParent(pool->GetTransform(), true);
        CollectFromChestAnimation();
    });
}

void PixelFlappyCoin::CollectFromChestAnimation() {
    _hideAnimationSequence.Kill();
    Sequence seq = Tweens::NewSequence();
    seq.SetTarget(this);
    if (SpriteRenderer* s = _spriteRenderer.Get())
        seq.Append(Tweens::To(s, [this] { return SpriteAlpha(); }, [this](float a) { SetSpriteAlpha(a); }, 0.0f,
                              _hideDuration));
    else
        seq.AppendInterval(_hideDuration);
    seq.OnComplete([this] {
        AddMoney();
        AutoHide();
    });
    _hideAnimationSequence = seq;
}

void PixelFlappyCoin::AutoHide() {
    if (PixelFlappyRewardPool* pool = _pool.Get()) pool->Despawn(this);
    else Hide();
}

// The burst's scale and move tweens are not part of the sequence, so the coin's transform, the
// sprite and the sprite's transform are each cleared as well.
void PixelFlappyCoin::KillTweens() {
    _hideAnimationSequence.Kill();
    Tweens::KillAll(GetTransform());
    if (SpriteRenderer* s = _spriteRenderer.Get()) {
        Tweens::KillAll(s);
        Tweens::KillAll(s->GetTransform());
    }
}

void PixelFlappyCoin::OnDestroy() { _hideAnimationSequence.Kill(); }

}  // namespace FlappyPixel

// --- Chest ------------------------------------------------------------------------------------------

void PixelFlappyCoinChest::Fields(FieldReader& f) {
    f("_spriteAnimation", _spriteAnimation);
    f("_spriteRenderer", _spriteRenderer);
    f("_collider", _collider);
    f("_spawnRadius", _spawnRadius);
    f("_hideDuration", _hideDuration);
    f("_hideDelay", _hideDelay);
    f("_coinsCount", _coinsCount);
}

// Needed before the chest is of use: until then it stands still and, with no spawner, opens
// without coins. The count given here replaces the one read from the template.
void PixelFlappyCoinChest::Init(int coinsCount, PixelFlappyRewardSpawner* spawner) {
    _coinsCount = coinsCount;
    _spawner = spawner;
    _isMove = true;
}

void PixelFlappyCoinChest::Update() {
    if (!_isMove) return;
    Transform* t = GetTransform();
    Vec2 p = t->LocalPosition();
    p.x -= _speed * Time::DeltaTime();
    t->SetLocalPosition(p);
    if (p.x <= _xBorder) {
        // Cleared first, so the border branch runs only once for this chest.
        _isMove = false;
        if (PixelFlappyRewardPool* pool = _pool.Get()) pool->DespawnChest(this);
        else Destroy(GetGameObject());
    }
}

void PixelFlappyCoinChest::OnTriggerEnter2D(Collider2D* other) {
    // The flag stays set, so a chest opens once even if several fish colliders touch it.
    if (m_opened || !IsFish(other)) return;
    m_opened = true;
    if (Collider2D* c = _collider.Get()) c->SetEnabled(false);
    SpawnCoins();
    DisableAnimation();
}

void PixelFlappyCoinChest::SpawnCoins() {
    PixelFlappyRewardSpawner* spawner = _spawner.Get();
    if (!spawner) return;
    Transform* self = GetTransform();
    for (int i = 0; i < _coinsCount; ++i) {
        FlappyPixel::PixelFlappyCoin* coin = spawner->SpawnCoin();
        if (!coin) return;
        Transform* ct = coin->GetTransform();
        ct->SetPosition(self->Position());
        // The target is a random point within _spawnRadius of the chest. The flight lasts the
        // chest's _hideDuration and the fade the coin's own, so with the defaults a coin pays
        // after 0.4 + 0.3 = 0.7 s.
        coin->CollectFromChest(Random::InsideUnitCircle() * _spawnRadius, _hideDuration);
        // It rides with the chest until its burst flight ends.
        ct->SetParent(self, true);
    }
}

void PixelFlappyCoinChest::DisableAnimation() {
    if (SpriteAnimation* a = _spriteAnimation.Get()) a->Play();
    // With the defaults the chest waits 0.5 s and shrinks for 0.4 s, so it goes 0.9 s after
    // opening. The coins' flight takes only the 0.4 s, so they have left the chest by then.
    Tweens::DelayedCall(_hideDelay, [this] {
        SpriteRenderer* s = _spriteRenderer.Get();
        if (!s) {
            if (PixelFlappyRewardPool* pool = _pool.Get()) pool->DespawnChest(this);
            return;
        }
        Tweens::Scale(s->GetTransform(), 0.0f, _hideDuration).SetEase(Ease::InBack).SetTarget(this).OnComplete([this] {
            if (PixelFlappyRewardPool* pool = _pool.Get()) pool->DespawnChest(this);
            else Destroy(GetGameObject());
        });
    }).SetTarget(this);
}

}  // namespace tp
