/*
 * Takes stones and steam puffs from two pools, places them and sees that they return. The spawner
 * runs the tweens of a puff itself and takes it back when the rise ends. A stone instead carries a
 * Stone2DDrop, which starts its own fade when enabled and hands the stone back through Dissolve.
 */
#include "fishlevels/common/Stone2DSpawner.h"

#include "core/utils/Pool.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(Stone2DSpawner);
TP_REGISTER_COMPONENT(Stone2DDrop);

namespace {
/// Every sprite of the object shown at full alpha again (a pooled object may come back faded).
std::vector<SpriteRenderer*> RestoreSprites(GameObject* go) {
    auto sprites = go->GetComponentsInChildren<SpriteRenderer>(true);
    for (SpriteRenderer* s : sprites) {
        // A fade still running from the last use would pull the alpha down again after the reset.
        Tweens::KillAll(s);
        s->SetColor(s->GetColor().WithAlpha(1.0f));
    }
    return sprites;
}

Tween FadeOut(SpriteRenderer* s, float duration) {
    // Reads the colour afresh at every step, so a tint changed during the fade is kept and only
    // alpha moves.
    return Tweens::To(
        s, [s] { return s->GetColor().a; }, [s](float a) { s->SetColor(s->GetColor().WithAlpha(a)); }, 0.0f, duration);
}
}  // namespace

void Stone2DSpawner::Fields(FieldReader& f) {
    f("stonePool", stonePool);
    f("steamPool", steamPool);
    f("steamLifeTime", steamLifeTime, kDurationRange);
}

GameObject* Stone2DSpawner::SpawnStone(Vec2 position) {
    Pool* pool = stonePool.Get();
    GameObject* stone = pool ? pool->GetObject() : nullptr;
    if (!stone) return nullptr;
    Transform* t = stone->GetTransform();
    t->SetParent(GetTransform(), true);
    t->SetPosition(position);
    t->SetRotation(Random::Range(-360.0f, 360.0f));
    float s = Random::Range(0.1f, 0.3f);
    t->SetLocalScale({s, s});
    // The drop needs its spawner only when its fade ends, 3.3 s after it was enabled; without one
    // the stone is just switched off.
    if (auto* drop = stone->GetComponent<Stone2DDrop>()) drop->Setup(this);
    // Added at each handout, so a reused stone appears more than once.
    stones.emplace_back(stone);
    return stone;
}

GameObject* Stone2DSpawner::SpawnSteam(Vec2 position, float forwardZ) {
    Pool* pool = steamPool.Get();
    GameObject* steam = pool ? pool->GetObject() : nullptr;
    if (!steam) return nullptr;
    Transform* t = steam->GetTransform();
    t->SetPosition(position);
    t->SetLocalScale({forwardZ < 0.0f ? -1.0f : 1.0f, 1.0f});
    steams.emplace_back(steam);
    // The puff rises and fades; then it goes back to its pool instead of staying out for ever.
    Tweens::KillAll(t);
    for (SpriteRenderer* s : RestoreSprites(steam)) FadeOut(s, steamLifeTime).SetEase(Ease::InQuad);
    // A puff at (2, 1) rises to (2, 1.6) while it fades. The callback holds Refs and tests them,
    // because spawner or puff may be gone by then.
    Tweens::Move(t, position + Vec2{0.0f, 0.6f}, steamLifeTime)
        .OnComplete([self = Ref<Stone2DSpawner>(this), go = Ref<GameObject>(steam)] {
            if (self && go) self->DissolveSteam(go.Get());
        });
    return steam;
}

void Stone2DSpawner::Dissolve(GameObject* stone) {
    if (Pool* pool = stonePool.Get())
        pool->Back(stone);
    else if (stone)
        stone->SetActive(false);
}

void Stone2DSpawner::DissolveSteam(GameObject* steam) {
    if (Pool* pool = steamPool.Get())
        pool->Back(steam);
    else if (steam)
        steam->SetActive(false);
}

void Stone2DDrop::OnEnable() {
    // Allows one return for this trip out of the pool.
    m_returned = false;
    std::vector<SpriteRenderer*> sprites = RestoreSprites(GetGameObject());
    if (sprites.empty()) {
        // With no sprite there is no tween to report the end, so a timer of the same 3.3 s does
        // it.
        Invoke([this] { OnFadeComplete(); }, kFadeDelay + kFadeTime);
        return;
    }
    // Every sprite reports its own end: a stone with two sprites calls OnFadeComplete twice, and
    // m_returned lets only the first through, so the stone is not given back twice.
    for (SpriteRenderer* s : sprites)
        FadeOut(s, kFadeTime).SetDelay(kFadeDelay).OnComplete([self = Ref<Stone2DDrop>(this)] {
            if (self) self->OnFadeComplete();
        });
}

void Stone2DDrop::OnDisable() {
    // Stops fades of a stone switched off early, so that they cannot end during its next use.
    for (SpriteRenderer* s : GetGameObject()->GetComponentsInChildren<SpriteRenderer>(true)) Tweens::KillAll(s);
}

void Stone2DDrop::OnFadeComplete() {
    if (m_returned) return;
    m_returned = true;
    if (Stone2DSpawner* spawner = m_spawner.Get())
        spawner->Dissolve(GetGameObject());
    else
        GetGameObject()->SetActive(false);
}

}  // namespace tp
