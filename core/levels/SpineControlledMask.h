#pragma once
/// The "dream" prologue of some levels: a sprite mask follows a bone of a bubble skeleton and
/// shows, inside the bubble, a second skeleton chosen by the stage parameter
/// ("<resource under aquarium_dream/>;<masked clip>;<runAtStart | trigger event | none>").
/// Bound to the animation-choice processor's custom prologue hook: the level's first clip group
/// starts when the bubble clip ends.
#include <functional>
#include <string>

#include "core/levels/ICustomPrologHandler.h"
#include "platform/Component.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

class SpineControlledMask : public Component, public ICustomPrologHandler {
public:
    /// The frame in which bone positions are taken (the bubble skeleton's own when not set).
    Ref<Transform> gameObject;
    /// The bubble skeleton, its clip and the bone the mask follows.
    Ref<SkeletonAnimation> skeleton;
    std::string bubbleAnimation;
    std::string bone;
    Ref<Transform> mask;

    // Filled from the stage parameter at creation.
    Ref<SkeletonAnimation> maskedSkeleton;
    std::string maskedAnimation;
    std::string triggerEvent;
    bool runBubbleAtStart = false;

    void Fields(FieldReader& f) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// With a masked skeleton: plays its clip and calls `handler` when the bubble ends; without
    /// one, calls `handler` at once.
    void StartProlog(std::function<void()> handler) override;

    bool BubbleActive() const { return bubbleActive; }

private:
    void StartBubble();
    void OnClipStart(const std::string& clip);
    void OnMaskedEvent(const std::string& clip, const SkeletonEvent& e);
    void OnBubbleEnd(const std::string& clip);
    Vec2 BoneWorldPosition(const SkeletonBone& b) const;

    SkeletonBone* spineBone = nullptr;
    SkeletonBone* maskedBone = nullptr;
    Vec2 maskScale{1.0f, 1.0f};
    Vec2 maskedScale{1.0f, 1.0f};
    Vec2 maskedBase{1.0f, 1.0f};
    bool bubbleActive = false;
    bool initBubbleParams = false;
    std::function<void()> prologCallback;
};

}  // namespace tp
