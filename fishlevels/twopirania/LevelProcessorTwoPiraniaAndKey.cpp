/*
 * Decides between a key that frees the hero and two piranhas that can be let out by clicks. If the
 * top piranha completes its path first, it fights the bottom one and both die; if the bottom one
 * completes its own, the level fails. The key's event runs a separate chain of lock, door and
 * hero's swim that completes the stage. The chains meet only in shared flags: m_inFight and
 * m_doorOpening hold back further releases, m_isFailAnimation keeps the key from opening the door
 * and the top piranha from starting a fight, and m_isFail lets one failure through.
 */
#include "fishlevels/twopirania/LevelProcessorTwoPiraniaAndKey.h"

#include "fishlevels/common/Detectors.h"
#include "fishlevels/common/FishActors.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/twopirania/PiraniaFight.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorTwoPiraniaAndKey);

using namespace FishLevelScript;

void LevelProcessorTwoPiraniaAndKey::Fields(FieldReader& f) {
    f("fishHero", fishHero);
    f("piraniaTop", piraniaTop);
    f("piraniaBottom", piraniaBottom);
    f("keyTrigger", keyTrigger);
    f("skeletonLock", skeletonLock);
    f("skeletonDoor", skeletonDoor);
}

void LevelProcessorTwoPiraniaAndKey::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    // Cleared before clicks are registered: a leftover m_inFight or m_doorOpening would keep both
    // piranhas from being released.
    m_isFail = false;
    m_isFailAnimation = false;
    m_inFight = false;
    m_doorOpening = false;
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorTwoPiraniaAndKey>(this)](int n) {
            if (self) self->OnClickHandler(n);
        });
    CompleteProlog();
}

void LevelProcessorTwoPiraniaAndKey::StartMainScene() {
    if (FishHero* hero = fishHero.Get()) {
        hero->Setup();
        hero->SetStartPosition();
        hero->SetAnimation(kClipWaiting, true);
    } else {
        Log::Error("LEVEL PROCESSOR TWO PIRANIA AND KEY: no hero fish in the scene");
    }
    for (FishPirania* p : {piraniaTop.Get(), piraniaBottom.Get()}) {
        if (!p) continue;
        p->Setup();
        p->SetStartPosition();
        p->SetAnimation("piranha_idle", true);
    }
    FishFx::PlaySoundMisc("afraid");
    if (SkeletonAnimation* lock = skeletonLock.Get()) lock->SetAnimation("idle", true);
    if (SkeletonAnimation* door = skeletonDoor.Get()) door->SetAnimation("idle_close", true);
    // The key is listened to only from here on, once the fish, lock and door are in their starting
    // state.
    if (KeyTrigger* key = keyTrigger.Get())
        m_key.Start(key, key->OnKeyTriggerLockEvent, this, &LevelProcessorTwoPiraniaAndKey::OnKeyTriggered);
}

// Sends a piranha off only if its way is free. The caller supplies the subscription and the end
// handler, so both fish share this code yet finish differently; subscribing before Move ensures
// that the end of the path is heard.
void LevelProcessorTwoPiraniaAndKey::Release(FishPirania* p, Subscription<>& path,
                                             void (LevelProcessorTwoPiraniaAndKey::*onEnd)()) {
    if (!p || !p->CanMoveToNext()) return;
    path.Start(p, p->OnCompletePathEvent, this, onEnd);
    p->Move();
    p->SetAnimation("piranha_swimming", true);
}

void LevelProcessorTwoPiraniaAndKey::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    LevelProcessorBase::OnClickHandler(n);
    // Once the door opens the hero is on its way: no piranha is let out after it.
    if (!m_inFight && !m_doorOpening) {
        // Both are asked on the same click, so one click can release the two together.
        Release(piraniaTop.Get(), m_topPath, &LevelProcessorTwoPiraniaAndKey::OnTopPathComplete);
        Release(piraniaBottom.Get(), m_bottomPath, &LevelProcessorTwoPiraniaAndKey::OnBottomPathComplete);
    }
    // Done on every click, during a fight or an opening door too, so the handler keeps accepting
    // input.
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
}

void LevelProcessorTwoPiraniaAndKey::OnKeyTriggered() {
    m_key.Stop();
    if (KeyTrigger* key = keyTrigger.Get()) key->GetGameObject()->SetActive(false);
    // The key is used up and hidden even when the bottom piranha has already arrived, but then the
    // lock stays shut.
    if (m_isFailAnimation) return;
    SkeletonAnimation* lock = skeletonLock.Get();
    FishFx::PlaySoundMisc("key_open");
    if (!lock) {
        OpenDoor();
        return;
    }
    m_lockClip.Start(lock, lock->OnComplete, this, &LevelProcessorTwoPiraniaAndKey::OnLockClip);
    lock->SetAnimation("open", false);
}

void LevelProcessorTwoPiraniaAndKey::OnLockClip(const std::string& clip) {
    // The lock also plays "idle", whose end must not open the door.
    if (clip != "open") return;
    m_lockClip.Stop();
    // Checked again, because the bottom piranha may have arrived while the lock's clip was
    // playing.
    if (!m_isFailAnimation) OpenDoor();
}

void LevelProcessorTwoPiraniaAndKey::OpenDoor() {
    // Raised before the clip starts, so a click during the opening lets no piranha out.
    m_doorOpening = true;
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlow);
    StopBubbleAnimation();
    SkeletonAnimation* door = skeletonDoor.Get();
    if (!door) {
        // With no door to animate, the handler is called as if the clip had ended, and the hero
        // sets off at once.
        OnDoorClip("opening");
        return;
    }
    m_doorClip.Start(door, door->OnComplete, this, &LevelProcessorTwoPiraniaAndKey::OnDoorClip);
    door->SetAnimation("opening", false);
}

void LevelProcessorTwoPiraniaAndKey::OnDoorClip(const std::string& clip) {
    if (clip != "opening") return;
    m_doorClip.Stop();
    if (SkeletonAnimation* door = skeletonDoor.Get()) door->SetAnimation("idle_open", true);
    FishHero* hero = fishHero.Get();
    if (!hero) return;
    hero->SetAnimation(kClipSwimming, true);
    // Subscribed before Move, so the arrival that completes the stage is not missed.
    m_heroPath.Start(hero, hero->OnCompletePathEvent, this, &LevelProcessorTwoPiraniaAndKey::OnHeroPathComplete);
    hero->Move();
}

void LevelProcessorTwoPiraniaAndKey::OnHeroPathComplete() {
    m_heroPath.Stop();
    CompleteStage();
}

void LevelProcessorTwoPiraniaAndKey::OnBottomPathComplete() {
    // Raised first, so a key or a top piranha that arrives during the wait for the failure changes
    // nothing.
    m_isFailAnimation = true;
    m_bottomPath.Stop();
    if (FishPirania* p = piraniaBottom.Get()) p->SetAnimation("piranha_fight", true);
    if (FishHero* hero = fishHero.Get()) hero->SetAnimation("fish_idle_horror", true);
    WaitAndFail();
}

void LevelProcessorTwoPiraniaAndKey::OnTopPathComplete() {
    m_topPath.Stop();
    // The bottom piranha has already reached its end, so there is no fight and the failure stands.
    if (m_isFailAnimation) return;
    m_inFight = true;
    FishPirania* bottom = piraniaBottom.Get();
    FishPirania* top = piraniaTop.Get();
    if (bottom) {
        // The bottom piranha may be swimming after its own release; it is halted here to fight on
        // the spot.
        bottom->StopMove();
        bottom->SetAnimation("piranha_fight", true);
        Vec2 s = bottom->GetTransform()->LocalScale();
        // Changing the sign of x mirrors the fish so that it turns round: a scale of (1, 1)
        // becomes (-1, 1).
        bottom->GetTransform()->SetLocalScale({-s.x, s.y});
    }
    if (top) top->SetAnimation("piranha_fight", true);
    PiraniaFight::SpawnSmoke(top, bottom);
    StartCoroutine(WaitFighting());
}

Task LevelProcessorTwoPiraniaAndKey::WaitFighting() {
    co_await WaitForSeconds(PiraniaFight::kFightTime);
    // Either fighter may have gone meanwhile: each is looked up again.
    FishPirania* top = piraniaTop.Get();
    FishPirania* bottom = piraniaBottom.Get();
    // Both play the same death clip, so the end of the top one's stands for both and only that is
    // listened to.
    if (top) m_topClip.Start(top, top->OnCompleteAnimationEvent, this, &LevelProcessorTwoPiraniaAndKey::OnTopDeathClip);
    if (top) top->SetAnimation("piranha_death_crush", false);
    if (bottom) bottom->SetAnimation("piranha_death_crush", false);
    // Without the top fish no event would come, so the handler is called directly and the bottom
    // one still dies.
    if (!top) OnTopDeathClip();
}

void LevelProcessorTwoPiraniaAndKey::OnTopDeathClip() {
    m_topClip.Stop();
    if (FishPirania* top = piraniaTop.Get()) top->DoDeath();
    if (FishPirania* bottom = piraniaBottom.Get()) bottom->DoDeath();
}

void LevelProcessorTwoPiraniaAndKey::WaitAndFail() {
    // Repeated calls are dropped, so the base starts its failure once until the flag is cleared.
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail(false);
}

void LevelProcessorTwoPiraniaAndKey::Clear() {
    // Stops a fight still being waited for, so it cannot finish after the level has been cleared.
    StopAllCoroutines();
    m_inFight = false;
    m_isFail = false;
    m_isFailAnimation = false;
}

}  // namespace tp
