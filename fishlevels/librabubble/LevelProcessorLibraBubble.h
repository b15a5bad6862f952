#pragma once
/// The scales-and-bubble level: a balance and a rolling stone. The player moves handles, one of
/// which lets a stone roll (with its sound), and the hero swims out once its way is free. If
/// anything blocks the hero while it swims out, its thought balloon shows a stop sign and the
/// level fails.
#include "core/levels/LevelProcessorBase.h"

namespace tp {

class Camera;
class FishBaloonAnimator;
class FishHero;
class WaterColliderMover;

class LevelProcessorLibraBubble : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<Camera> cameraMain;
    Ref<FishHero> fishHero;
    Ref<FishBaloonAnimator> baloonAnimator;
    /// The handle that lets the stone go.
    Ref<WaterColliderMover> stoneHandler;

    static constexpr const char* kStopSkin = "mind_stop";

    void Fields(FieldReader& f) override;
    void OnDestroy() override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }

protected:
    void OnClickHandler(int handler) override;
    virtual Task CheckFreePass();
    virtual Task ScanFreePass();
    virtual void NavigateToExit();

private:
    void OnStoneMoved();
    void DoFishesGoOut();
    void OnCompletePath();
    void OnFail();
    void WaitAndFail();

    bool m_isFail = false;
    bool m_stoneHeard = false;
    bool m_pathHeard = false;
};

}  // namespace tp
