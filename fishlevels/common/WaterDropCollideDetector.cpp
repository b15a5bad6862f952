/*
 * Acts on a collision only for an active drop whose own tag is "water", so a lava drop with this
 * component does nothing itself. Tag and drop are read once in Start; a later change of tag goes
 * unnoticed.
 */
#include "fishlevels/common/WaterDropCollideDetector.h"

#include "fishlevels/common/Fluid2DSpawner.h"
#include "fishlevels/common/Water2DDrop.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace tp {

TP_REGISTER_COMPONENT(WaterDropCollideDetector);

void WaterDropCollideDetector::Start() {
    m_tag = GetGameObject()->Tag();
    m_waterDrop = GetComponent<Water2DDrop>();
}

void WaterDropCollideDetector::OnCollisionEnter2D(const Collision2D& c) {
    Water2DDrop* drop = m_waterDrop.Get();
    if (!drop || !drop->Active() || m_tag != "water" || !c.gameObject) return;
    GameObject* other = c.gameObject;
    if (other->CompareTag("lava")) {
        // Switched off first, so a further contact of this drop stops at the Active test above.
        drop->SetActive(false);
        if (auto* lavaDrop = other->GetComponent<Water2DDrop>())
            if (Fluid2DSpawner* lava = lavaDrop->Spawner.Get()) lava->MeltDownLava(other);
    } else if (other->CompareTag("stone")) {
        drop->SetActive(false);
    }
}

}  // namespace tp
