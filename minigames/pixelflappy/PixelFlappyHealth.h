#pragma once
/// The fish's hit points and their row of points on the panel.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Template.h"

namespace tp {

class PixelFlappyHealthUI;
class Transform;

class PixelFlappyHealth : public Component {
public:
    Ref<PixelFlappyHealthUI> _healthUI;
    /// The new hit points.
    Event<int> OnHealthChanges;

    /// Nothing for 0 or less; else full hit points and their row on the panel.
    void Init(int health);
    /// Hit points drop by `damage`, never below 0.
    void ApplyDamage(int damage);
    void Heal();
    /// Back to the maximum, silently.
    void Clear();
    /// Exactly `count` hit points (a revived fish).
    void SetupHealth(int count);

    bool IsInited() const { return m_inited; }
    bool IsAlive() const { return _currentHealth > 0; }
    int Current() const { return _currentHealth; }
    int Max() const { return _maxHp; }

    void Fields(FieldReader& f) override;

private:
    void Raise() {
        if (OnHealthChanges.HasSubscribers()) OnHealthChanges.Invoke(_currentHealth);
    }
    int _maxHp = 0;
    int _currentHealth = 0;
    bool m_inited = false;
};

/// One point of the row: its fill grows in and shrinks away.
class PixelFlappyHealthPointUI : public Component {
public:
    Ref<Transform> _fillHealth;
    float _animationDuration = 0.25f;
    void Show();
    void Hide();
    bool IsShown() const { return m_shown; }
    void Fields(FieldReader& f) override;

private:
    bool m_shown = true;
};

/// The row of points: one per hit point, hidden one by one as they are lost.
class PixelFlappyHealthUI : public Component {
public:
    std::shared_ptr<Template> _prefab;
    Ref<Transform> _parent;

    void Init(PixelFlappyHealth* health, int healthCount);
    /// One step towards `currentHealth` per call.
    void Redraw(int currentHealth);
    /// Every point shown.
    void Clear();
    /// Points above `index` hidden, the others shown.
    void SetUpHealthIndex(int index);

    int ShownCount() const;
    int PointCount() const { return static_cast<int>(_healthPoints.size()); }

    void Fields(FieldReader& f) override;
    void OnDestroy() override;

private:
    void SpawnHealthPoint();

    std::vector<Ref<PixelFlappyHealthPointUI>> _healthPoints;
    Ref<PixelFlappyHealth> _health;
    int _currentHealthIndex = -1;
};

}  // namespace tp
