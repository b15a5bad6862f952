#pragma once
/// Something a scene binds to the animation-choice processor's custom prologue hook: it is
/// handed an action that starts the level's first clip group, and calls it when its own
/// prologue is over (the skeleton-driven mask of the "dream" levels).
#include <functional>

namespace tp {

class ICustomPrologHandler {
public:
    virtual ~ICustomPrologHandler() = default;
    virtual void StartProlog(std::function<void()> handler) = 0;
};

}  // namespace tp
