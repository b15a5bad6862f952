#pragma once
/// Logs the mediation network's consent flow: its creation and the network's initialisation.
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class ConsentController : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSdkInitialized();
    Event<>::HandlerId m_handler = 0;
};

}  // namespace tp
