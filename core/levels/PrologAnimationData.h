#pragma once
/// Plays one named prologue clip on a skeleton among its children and reports its end; without a
/// clip name or a skeleton the prologue ends at once, in the same call.
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class PrologAnimationData : public Component {
public:
    Event<> OnCompletePrologEvent;
    std::string PrologAnimationName;

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartProlog();

private:
    Task WaitAndShowProlog();
    void OnComplete(const std::string& clip);
    void Raise();
    Ref<SkeletonAnimation> m_skeleton;
};

}  // namespace tp
