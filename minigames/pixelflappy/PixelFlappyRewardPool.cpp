/*
 * Keeps two lists of coins, the free ones in _instances and those in play in _spawnedCoin, and
 * moves each coin between them. SpawnCoin takes from the front of the free queue and Despawn
 * appends to its back, so the coin that has been free longest goes out first. Chests have no free
 * list: SpawnChest instantiates one and DespawnChest destroys it. Both kinds receive the pool's
 * speed, border and a pointer back to the pool when they are made.
 */
#include "minigames/pixelflappy/PixelFlappyRewardPool.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace tp {

using FlappyPixel::PixelFlappyCoin;
TP_REGISTER_COMPONENT(PixelFlappyRewardPool);

namespace {
template <class T>
void Prune(std::vector<Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}
}  // namespace

void PixelFlappyRewardPool::Fields(FieldReader& f) {
    f("_xBorder", _xBorder);
    f("_prefab", _prefab);
    f("_chestPrefab", _chestPrefab);
    f("_poolSize", _poolSize);
    f("_poolStep", _poolStep);
}

void PixelFlappyRewardPool::Start() {
    // A second call must not fill the pool again.
    if (m_started) return;
    m_started = true;
    AddElements(_poolSize);
}

void PixelFlappyRewardPool::SpawnPoolMember() {
    if (!_prefab) {
        Log::Error("PIXEL FLAPPY REWARD POOL: no coin template");
        return;
    }
    GameObject* go = World::Current()->Instantiate(*_prefab, GetTransform());
    PixelFlappyCoin* coin = go ? go->GetComponent<PixelFlappyCoin>() : nullptr;
    if (!coin) {
        Log::Error("PIXEL FLAPPY REWARD POOL: the coin template has no PixelFlappyCoin: " + _prefab->Path());
        if (go) Destroy(go);
        return;
    }
    // The coin is fully set up and hidden before it enters the free queue, so SpawnCoin only has
    // to show it.
    coin->SetSpeed(_speed);
    coin->SetBorder(_xBorder);
    coin->SetPool(this);
    coin->Hide();
    _instances.push_back(coin);
}

void PixelFlappyRewardPool::AddElements(int count) {
    for (int i = 0; i < count; ++i) SpawnPoolMember();
}

PixelFlappyCoin* PixelFlappyRewardPool::SpawnCoin() {
    while (!_instances.empty() && !_instances.front()) _instances.pop_front();
    // New coins are made only when no free one is left. With a _poolStep of 0 the pool stays at
    // its first size and SpawnCoin returns nullptr once it is used up.
    if (_instances.empty() && _poolStep > 0) AddElements(_poolStep);
    while (!_instances.empty() && !_instances.front()) _instances.pop_front();
    if (_instances.empty()) {
        Log::Error("PIXEL FLAPPY REWARD POOL: no coin to hand out");
        return nullptr;
    }
    PixelFlappyCoin* coin = _instances.front().Get();
    _instances.pop_front();
    coin->Show();
    _spawnedCoin.push_back(coin);
    return coin;
}

PixelFlappyCoinChest* PixelFlappyRewardPool::SpawnChest() {
    if (!_chestPrefab) {
        Log::Error("PIXEL FLAPPY REWARD POOL: no chest template");
        return nullptr;
    }
    GameObject* go = World::Current()->Instantiate(*_chestPrefab, GetTransform());
    PixelFlappyCoinChest* chest = go ? go->GetComponent<PixelFlappyCoinChest>() : nullptr;
    if (!chest) {
        Log::Error("PIXEL FLAPPY REWARD POOL: the chest template has no PixelFlappyCoinChest: " + _chestPrefab->Path());
        if (go) Destroy(go);
        return nullptr;
    }
    _spawnedChests.push_back(chest);
    chest->SetSpeed(_speed);
    chest->SetBorder(_xBorder);
    chest->SetPool(this);
    return chest;
}

// Membership in _spawnedCoin decides whether a coin is out.
void PixelFlappyRewardPool::Despawn(PixelFlappyCoin* coin) {
    if (!coin) return;
    auto it = std::find(_spawnedCoin.begin(), _spawnedCoin.end(), coin);
    // A coin already back (a late end of its fade after a clear) must not be queued twice.
    if (it == _spawnedCoin.end()) return;
    _spawnedCoin.erase(it);
    coin->Hide();
    _instances.push_back(coin);
}

void PixelFlappyRewardPool::DespawnChest(PixelFlappyCoinChest* chest) {
    if (!chest) return;
    // Coins of its burst still ride on it: destroying the chest would destroy them with it and
    // leave them listed as out. They come back to the pool first.
    Transform* pool = GetTransform();
    for (PixelFlappyCoin* coin : chest->GetGameObject()->GetComponentsInChildren<PixelFlappyCoin>(true)) {
        // Running tweens are stopped before the coin changes parent, and the default scale is set
        // afterwards so that it holds under the pool.
        coin->KillTweens();
        coin->GetTransform()->SetParent(pool, true);
        coin->GetTransform()->SetLocalScale(coin->_defaultScale);
        Despawn(coin);
    }
    _spawnedChests.erase(std::remove(_spawnedChests.begin(), _spawnedChests.end(), chest), _spawnedChests.end());
    // The object may already be on its way out when this is called; it is then only taken off the
    // list.
    if (!chest->GetGameObject()->IsDestroyPending()) Destroy(chest->GetGameObject());
}

// Despawn hands no speed to a returning coin. After StopGame, call Clear before SetSpeed, so that
// the coins stopped while out are back in the free queue and take the new speed.
void PixelFlappyRewardPool::SetSpeed(float speed) {
    _speed = speed;
    for (auto& c : _instances)
        if (PixelFlappyCoin* coin = c.Get()) coin->SetSpeed(speed);
}

void PixelFlappyRewardPool::StopGame() {
    // The loops below use the handles without a check, so dead ones have to go first.
    Prune(_spawnedCoin);
    Prune(_spawnedChests);
    for (auto& c : _spawnedCoin) c->SetSpeed(0.0f);
    for (auto& c : _spawnedChests) c->SetSpeed(0.0f);
}

void PixelFlappyRewardPool::Clear() {
    Prune(_spawnedCoin);
    Prune(_spawnedChests);
    // Despawn erases from _spawnedCoin, which would invalidate a loop over that list, so a copy is
    // walked. The chests below need the same.
    auto coins = _spawnedCoin;
    for (auto& c : coins)
        if (PixelFlappyCoin* coin = c.Get()) Despawn(coin);
    // Coins riding on a chest are already in the free queue by now, but still its children.
    // DespawnChest moves them under the pool before the chest is destroyed.
    auto chests = _spawnedChests;
    for (auto& c : chests)
        if (PixelFlappyCoinChest* chest = c.Get()) DespawnChest(chest);
}

// Handles that died in the middle of the queue stay there until they reach the front, so only live
// ones are counted.
int PixelFlappyRewardPool::FreeCount() const {
    return static_cast<int>(std::count_if(_instances.begin(), _instances.end(), [](auto& r) { return bool(r); }));
}

int PixelFlappyRewardPool::CoinsOut() const {
    return static_cast<int>(std::count_if(_spawnedCoin.begin(), _spawnedCoin.end(), [](auto& r) { return bool(r); }));
}

int PixelFlappyRewardPool::ChestsOut() const {
    return static_cast<int>(std::count_if(_spawnedChests.begin(), _spawnedChests.end(), [](auto& r) { return bool(r); }));
}

}  // namespace tp
