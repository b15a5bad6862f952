#pragma once
/// Sends "mv_first_open" once per install, as soon as the services it needs are ready (Firebase
/// when it is switched on, ByteBrew when it is switched on), then removes its own object.
#include "platform/Component.h"

namespace tp {

class SenderFirstOpenEvent : public Component {
public:
    static constexpr const char* PREFS_KEY_FIRST_OPEN = "mv_first_open";
    void Update() override;

private:
    bool m_sended = false;
};

}  // namespace tp
