#pragma once
/// The jet pipe of the puffer-fish danger levels: while it blows, its trigger stream blocks the
/// fishes' way and a click that leaves its mouth unguarded sucks them in. A puffer fish that
/// falls into the stream is caught, parked at `target` inside the pipe, and the jet goes off.
#include "platform/Component.h"
#include "platform/Transform.h"

namespace tp {

class Collider2D;
class SkeletonAnimation;

class JetPipeController : public Component {
public:
    static constexpr const char* kClipOn = "jet_on";
    static constexpr const char* kClipOff = "jet_off";

    /// Where a caught puffer fish is parked.
    Ref<Transform> target;

    void Fields(FieldReader& f) override;
    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;

    bool Active() const { return m_active; }
    void EnableFlow();
    void DisableFlow();
    /// Disarms the puffer fish `go`, moves it to `target` in 0.5 s, then the jet goes off.
    void CatchFugu(GameObject* go);

private:
    bool m_active = false;
    bool m_found = false;
    Ref<Collider2D> m_collider;
    Ref<SkeletonAnimation> m_skeleton;
};

}  // namespace tp
