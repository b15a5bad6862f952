#pragma once
/// On each drop: a water drop that touches lava is dissolved and starts the lava's melt-down
/// from the touched lava drop; a water drop that touches a stone is dissolved.
#include <string>

#include "platform/Component.h"

namespace tp {

class Water2DDrop;

class WaterDropCollideDetector : public Component {
public:
    void Start() override;
    void OnCollisionEnter2D(const Collision2D& c) override;

private:
    std::string m_tag;
    Ref<Water2DDrop> m_waterDrop;
};

}  // namespace tp
