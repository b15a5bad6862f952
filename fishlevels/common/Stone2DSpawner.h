#pragma once
/// Hands out the stones and the steam of cooling lava from two pools. Stones fade out 3 s after
/// they appear and go back to their pool; steam goes back once its puff is over.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tp {

class Pool;
class Stone2DSpawner;

class Stone2DSpawner : public Component {
public:
    Ref<Pool> stonePool;
    Ref<Pool> steamPool;
    /// Seconds a steam puff lasts before it goes back to its pool.
    float steamLifeTime = 1.5f;

    void Fields(FieldReader& f) override;

    /// A stone at `position`: random turn, uniform random scale 0.1 to 0.3.
    GameObject* SpawnStone(Vec2 position);
    /// A steam puff at `position`, facing forward (`forwardZ` >= 0) or backward along the depth
    /// axis, which in the plane shows it mirrored.
    GameObject* SpawnSteam(Vec2 position, float forwardZ);
    /// Gives a stone back to the stone pool.
    void Dissolve(GameObject* stone);
    /// Gives a steam puff back to the steam pool.
    void DissolveSteam(GameObject* steam);

    /// Every stone and steam object ever handed out.
    const std::vector<Ref<GameObject>>& Stones() const { return stones; }
    const std::vector<Ref<GameObject>>& Steams() const { return steams; }

private:
    std::vector<Ref<GameObject>> stones;
    std::vector<Ref<GameObject>> steams;
};

/// On each stone: it shows at full alpha whenever it comes out of the pool, fades out over 0.3 s
/// after 3 s, and then goes back to its spawner's pool.
class Stone2DDrop : public Component {
public:
    void Setup(Stone2DSpawner* spawner) { m_spawner = spawner; }
    void OnEnable() override;
    void OnDisable() override;

    static constexpr float kFadeDelay = 3.0f;
    static constexpr float kFadeTime = 0.3f;

private:
    void OnFadeComplete();
    Ref<Stone2DSpawner> m_spawner;
    bool m_returned = false;
};

}  // namespace tp
