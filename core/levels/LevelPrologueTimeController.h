#pragma once
/// Ends a prologue after a fixed time: `time` seconds after its first frame it raises
/// OnTimeComplete (never when `time` is 0 or less).
#include "platform/Component.h"
#include "platform/Event.h"

namespace tp {

class LevelPrologueTimeController : public Component {
public:
    /// Seconds.
    float time = 0.0f;
    Event<> OnTimeComplete;

    void Fields(FieldReader& f) override;
    void Start() override;

private:
    Task OnTimeWait();
};

}  // namespace tp
