#pragma once
/// The two-piranhas-and-key level: the hero waits behind a locked door while the player's handles
/// let a top and a bottom piranha swim on. The top one reaching the end of its path fights the
/// bottom one and both die; the bottom one reaching the end of its path catches the hero. A key
/// falling into the lock opens the lock, then the door, and the hero swims out.
#include <string>

#include "core/levels/LevelProcessorBase.h"
#include "fishlevels/common/Subscription.h"

namespace tp {

class FishHero;
class FishPirania;
class KeyTrigger;
class SkeletonAnimation;

class LevelProcessorTwoPiraniaAndKey : public LevelProcessorBase {
public:
    using LevelProcessorBase::StartLevel;

    Ref<FishHero> fishHero;
    Ref<FishPirania> piraniaTop;
    Ref<FishPirania> piraniaBottom;
    Ref<KeyTrigger> keyTrigger;
    Ref<SkeletonAnimation> skeletonLock;
    Ref<SkeletonAnimation> skeletonDoor;

    void Fields(FieldReader& f) override;
    void StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) override;
    void StartMainScene() override;
    void Clear() override;

    bool IsFail() const { return m_isFail; }
    bool IsFailAnimation() const { return m_isFailAnimation; }
    bool InFight() const { return m_inFight; }

protected:
    void OnClickHandler(int handler) override;

private:
    void Release(FishPirania* p, Subscription<>& path, void (LevelProcessorTwoPiraniaAndKey::*onEnd)());
    void OnKeyTriggered();
    void OnLockClip(const std::string& clip);
    void OpenDoor();
    void OnDoorClip(const std::string& clip);
    void OnHeroPathComplete();
    void OnBottomPathComplete();
    void OnTopPathComplete();
    Task WaitFighting();
    void OnTopDeathClip();
    void WaitAndFail();

    bool m_isFail = false;
    bool m_isFailAnimation = false;
    bool m_inFight = false;
    bool m_doorOpening = false;
    Subscription<> m_key, m_topPath, m_bottomPath, m_heroPath, m_topClip;
    Subscription<const std::string&> m_lockClip, m_doorClip;
};

}  // namespace tp
