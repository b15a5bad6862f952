/*
 * Keeps one pipe's state, queues the clip that belongs to it, and passes a click on to whoever
 * listens. A click never changes the state itself; that happens only when SetState is called.
 */
#include "fishlevels/ninepipes/PipeController9Pipes.h"

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(PipeController9Pipes);

void PipeController9Pipes::Fields(FieldReader& f) {
    f("show", show);
    f("question", question);
    f("select", select);
    f("idle", idle);
    f("animationPrefix", animationPrefix);
}

void PipeController9Pipes::Awake() { skeleton = GetComponent<SkeletonAnimation>(); }

void PipeController9Pipes::SetState(PipeState s) {
    // The state is stored before the skeleton check, so a pipe without a skeleton still changes
    // state and answers clicks accordingly.
    state = s;
    SkeletonAnimation* sk = skeleton.Get();
    if (!sk) return;
    const std::string* clip = &idle;
    switch (s) {
        case PipeState::Show: clip = &show; break;
        case PipeState::Question: clip = &question; break;
        case PipeState::Select: clip = &select; break;
        case PipeState::Hide: clip = &idle; break;
    }
    sk->AddAnimation(*clip, false, 0.0f);
}

void PipeController9Pipes::OnPointerClick(PointerEventData&) {
    if (state != PipeState::Show && state != PipeState::Question) return;
    if (OnPipeSelected.HasSubscribers()) OnPipeSelected.Invoke(this);
}

}  // namespace tp
