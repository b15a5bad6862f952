#pragma once
/// Water or lava made of many small physical drops. The spawner owns a fixed set of drop objects
/// and activates them at its position (or at positions stored in an asset). When water touches
/// lava the lava cools: starting at the touched lava drop, lava drops turn into stones, with
/// steam, in waves that spread to neighbouring drops.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"

namespace tp {

class Stone2DSpawner;
class Template;
class Water2DDrop;

/// Stored drop positions, one per drop object, in the spawner's order.
struct WaterPositionData {
    std::vector<Vec2> positions;
    void Fields(FieldReader& f) { f("positions", positions); }
};

class Fluid2DSpawner : public Component {
public:
    /// The drop objects, each with a Water2DDrop.
    std::vector<Ref<GameObject>> WaterDropsObjects;
    /// Stored positions (may be empty).
    std::shared_ptr<WaterPositionData> waterDropPositionData;
    int DefaultCount = 50;
    /// The drops' scale.
    float size = 0.45f;
    /// The drops' lifetime, seconds.
    float LifeTime = 5.0f;
    /// The drops' starting velocity.
    Vec2 initSpeed{0.0f, -1.0f};
    /// Scene data may give a template and a count instead of listing every drop: the spawner then
    /// builds that many drops beside itself at creation.
    std::shared_ptr<Template> dropTemplate;
    int dropCount = 0;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;

    /// Every drop inactive with physics off, at the spawner's drop size.
    void WaterLaunch();
    /// Activates up to `count` inactive drops (all of them when negative) with `velocity`.
    void SpawnAllDrops(Vec2 velocity, int count);
    void Spawn();
    /// Every drop inactive, the spawner's rotation back to 0.
    void Restore();
    void EnablePhysics();
    void DisableDrops();
    /// The drop on `drop`, if any, becomes inactive.
    void Dissolve(GameObject* drop);
    /// Starts the melt-down from `touched` (the first drop when it is none of this spawner's);
    /// only the first call on a spawner counts.
    void MeltDownLava(GameObject* touched);
    /// A stone with steam where `drop` is.
    void GenerateStone(GameObject* drop);
    /// Stores the drops' current positions in the position asset (an authoring action).
    void SaveDropsPositions();

    bool InMelting() const { return m_inMelting; }
    /// Drops that are active now.
    int ActiveCount() const;
    Stone2DSpawner* StoneSpawner() const { return m_stoneSpawner.Get(); }

private:
    Task MeltDownSequence(size_t start);
    Water2DDrop* DropAt(size_t index) const;

    Ref<Stone2DSpawner> m_stoneSpawner;
    bool m_inMelting = false;
};

}  // namespace tp
