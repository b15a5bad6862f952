/*
 * Keeps the fish's hit points and mirrors them in a row of animated points. PixelFlappyHealth owns
 * the number and raises OnHealthChanges; the row subscribes in its Init and moves one point per
 * event. Changes of more than one point at once therefore set the row directly, through its Clear
 * or SetUpHealthIndex, instead of relying on the event.
 */
#include "minigames/pixelflappy/PixelFlappyHealth.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(PixelFlappyHealth);
TP_REGISTER_COMPONENT(PixelFlappyHealthUI);
TP_REGISTER_COMPONENT(PixelFlappyHealthPointUI);

// --- Hit points -------------------------------------------------------------------------------------

void PixelFlappyHealth::Fields(FieldReader& f) { f("_healthUI", _healthUI); }

void PixelFlappyHealth::Init(int health) {
    if (health <= 0) return;
    _maxHp = _currentHealth = health;
    if (PixelFlappyHealthUI* ui = _healthUI.Get()) ui->Init(this, health);
    m_inited = true;
}

// Raises the event even when the value was already 0; the row then finds nothing left to hide.
void PixelFlappyHealth::ApplyDamage(int damage) {
    _currentHealth = std::max(_currentHealth - damage, 0);
    Raise();
}

void PixelFlappyHealth::Heal() {
    ++_currentHealth;
    Raise();
}

// No event is raised: one Redraw step could not refill a row that lost several points, so the row
// resets itself.
void PixelFlappyHealth::Clear() {
    _currentHealth = _maxHp;
    if (PixelFlappyHealthUI* ui = _healthUI.Get()) ui->Clear();
}

void PixelFlappyHealth::SetupHealth(int count) {
    _currentHealth = count;
    // The row is aligned before the event, so its Redraw finds nothing to do: for count 1 the
    // index is 0, and 1 equals 0 + 1.
    if (PixelFlappyHealthUI* ui = _healthUI.Get()) ui->SetUpHealthIndex(count - 1);
    Raise();
}

// --- One point --------------------------------------------------------------------------------------

void PixelFlappyHealthPointUI::Fields(FieldReader& f) {
    f("_fillHealth", _fillHealth);
    f("_animationDuration", _animationDuration);
}

void PixelFlappyHealthPointUI::Show() {
    // Flips at once, ahead of the tween, so ShownCount is right while the fill is still growing.
    m_shown = true;
    if (Transform* t = _fillHealth.Get()) {
        Tweens::KillAll(t);
        Tweens::Scale(t, 1.0f, _animationDuration).SetEase(Ease::OutBack);
    }
}

void PixelFlappyHealthPointUI::Hide() {
    m_shown = false;
    if (Transform* t = _fillHealth.Get()) {
        // Stops a running Show tween, which would otherwise fight this one over the same scale.
        Tweens::KillAll(t);
        Tweens::Scale(t, 0.0f, _animationDuration).SetEase(Ease::InBack);
    }
}

// --- The row ----------------------------------------------------------------------------------------

void PixelFlappyHealthUI::Fields(FieldReader& f) {
    f("_prefab", _prefab);
    f("_parent", _parent);
}

void PixelFlappyHealthUI::Init(PixelFlappyHealth* health, int healthCount) {
    _health = health;
    for (int i = 0; i < healthCount; ++i) SpawnHealthPoint();
    // _currentHealthIndex is the last shown point, so the row stands for index + 1 hit points; -1
    // means none.
    _currentHealthIndex = healthCount - 1;
    if (health) health->OnHealthChanges.Add(this, &PixelFlappyHealthUI::Redraw);
}

void PixelFlappyHealthUI::SpawnHealthPoint() {
    if (!_prefab) {
        Log::Error("PIXEL FLAPPY HEALTH UI: no point template");
        return;
    }
    // Without a configured parent the points go under the row's own transform.
    Transform* parent = _parent.Get() ? _parent.Get() : GetTransform();
    GameObject* go = World::Current()->Instantiate(*_prefab, parent);
    PixelFlappyHealthPointUI* point = go ? go->GetComponent<PixelFlappyHealthPointUI>() : nullptr;
    if (!point) {
        Log::Error("PIXEL FLAPPY HEALTH UI: the point template has no PixelFlappyHealthPointUI");
        return;
    }
    _healthPoints.emplace_back(point);
}

// Hides the current point before stepping down, but steps up before showing. From index 2, health
// 2 hides point 2 and leaves index 1; health 3 then moves to index 2 and shows it again. The
// bounds check in `at` covers an index without a point, as when spawning failed.
void PixelFlappyHealthUI::Redraw(int currentHealth) {
    auto at = [this](int i) -> PixelFlappyHealthPointUI* {
        return i >= 0 && i < PointCount() ? _healthPoints[static_cast<size_t>(i)].Get() : nullptr;
    };
    if (currentHealth < _currentHealthIndex + 1) {
        if (PixelFlappyHealthPointUI* p = at(_currentHealthIndex)) p->Hide();
        --_currentHealthIndex;
    } else if (currentHealth > _currentHealthIndex + 1) {
        ++_currentHealthIndex;
        if (PixelFlappyHealthPointUI* p = at(_currentHealthIndex)) p->Show();
    }
}

void PixelFlappyHealthUI::Clear() {
    _currentHealthIndex = PointCount() - 1;
    for (auto& p : _healthPoints)
        if (PixelFlappyHealthPointUI* point = p.Get()) point->Show();
}

void PixelFlappyHealthUI::SetUpHealthIndex(int index) {
    _currentHealthIndex = index;
    for (int i = 0; i < PointCount(); ++i)
        if (PixelFlappyHealthPointUI* point = _healthPoints[static_cast<size_t>(i)].Get()) {
            // Index 0 of three points keeps the first and hides two; index -1 hides them all.
            if (i > index) point->Hide();
            else point->Show();
        }
}

int PixelFlappyHealthUI::ShownCount() const {
    int n = 0;
    for (auto& p : _healthPoints)
        if (PixelFlappyHealthPointUI* point = p.Get(); point && point->IsShown()) ++n;
    return n;
}

void PixelFlappyHealthUI::OnDestroy() {
    // Unsubscribes so that the event can't call a destroyed row; the health component may already
    // be gone.
    if (PixelFlappyHealth* h = _health.Get()) h->OnHealthChanges.Remove(this, &PixelFlappyHealthUI::Redraw);
}

}  // namespace tp
