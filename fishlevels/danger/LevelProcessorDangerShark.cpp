/*
 * Plays the cut-scene with the main cameras and skeletons switched off, then switches them on and
 * waits for a clear way out. Control passes through events: the end of the cut-scene clip
 * completes the prolog, a zero-length camera tween starts the once-a-second ray check, the end of
 * the door clip starts the swim, and the hero's arrival completes the stage. A death kills the
 * fish's tweens and plays a clip whose end leads to WaitAndFail, which passes on one failure per
 * attempt. The m_...Heard flags track the event subscriptions, so that they are neither doubled
 * nor left behind in OnDestroy.
 */
#include "fishlevels/danger/LevelProcessorDangerShark.h"

#include "core/levels/LevelUi.h"
#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "fishlevels/danger/DangerRays.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorDangerShark);

using namespace FishLevelScript;

void LevelProcessorDangerShark::Fields(FieldReader& f) {
    f("camerasRoot", camerasRoot);
    f("cameraStart", cameraStart);
    f("skeletonStartAnimation", skeletonStartAnimation);
    f("skeletonDoor", skeletonDoor);
    f("skeletonFish", skeletonFish);
    f("skeletonGirl", skeletonGirl);
    f("startPositionFish", startPositionFish);
    f("startPositionGirl", startPositionGirl);
    f("endPositionFish", endPositionFish);
    f("endPositionGirl", endPositionGirl);
}

void LevelProcessorDangerShark::Awake() {
    if (auto* s = skeletonFish.Get()) m_fishDeathDetector = s->GetGameObject()->GetComponent<DeathFishDetector>();
    if (auto* s = skeletonGirl.Get()) m_girlDeathDetector = s->GetGameObject()->GetComponent<DeathFishDetector>();
    // The list is built once, so a spawner created later is not in it. StartMainScene tests each
    // reference before use, as a spawner may be gone by then.
    for (Fluid2DSpawner* s : FindObjectsOfType<Fluid2DSpawner>(true)) m_spawners.emplace_back(s);
}

void LevelProcessorDangerShark::OnDestroy() {
    if (m_deathsHeard) {
        if (auto* d = m_fishDeathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &LevelProcessorDangerShark::OnFishDeath);
        if (auto* d = m_girlDeathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &LevelProcessorDangerShark::OnGirlDeath);
    }
    if (m_cutHeard)
        if (auto* s = skeletonStartAnimation.Get()) s->OnComplete.Remove(this, &LevelProcessorDangerShark::OnCutSceneClip);
    if (m_doorHeard)
        if (auto* s = skeletonDoor.Get()) s->OnComplete.Remove(this, &LevelProcessorDangerShark::OnDoorClip);
    if (m_fishClipHeard)
        if (auto* s = skeletonFish.Get()) s->OnComplete.Remove(this, &LevelProcessorDangerShark::OnFishDeathClip);
    if (m_girlClipHeard)
        if (auto* s = skeletonGirl.Get()) s->OnComplete.Remove(this, &LevelProcessorDangerShark::OnGirlDeathClip);
}

void LevelProcessorDangerShark::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    if (auto* h = m_userHandler.Get()) h->RegisterHandlers([self = Ref<LevelProcessorDangerShark>(this)](int n) {
        if (self) self->OnClickHandler(n);
    });
    if (auto* door = skeletonDoor.Get()) door->SetAnimation("idle_close", true);
    ShowCutScene();
    StartProlog(false);
}

void LevelProcessorDangerShark::ShowCutScene() {
    if (auto* s = skeletonStartAnimation.Get()) s->GetGameObject()->SetActive(true);
    Camera* cam = cameraStart.Get();
    if (cam)
        if (Transform* parent = cam->GetTransform()->Parent()) parent->GetGameObject()->SetActive(true);
    if (Transform* root = camerasRoot.Get()) root->SetPosition({0.0f, 12.0f});
    SetMainAssets(false);
    if (cam) cam->GetTransform()->SetLocalPosition({0.0f, 24.0f});
    if (auto* hero = skeletonFish.Get()) {
        hero->SetToSetupPose();
        hero->ClearTracks();
    }
    SkeletonAnimation* cut = skeletonStartAnimation.Get();
    if (!cut) {
        CompleteProlog();
        return;
    }
    // The flag keeps a restart during the cut-scene from subscribing twice, which would complete
    // the prolog twice.
    if (!m_cutHeard) {
        cut->OnComplete.Add(this, &LevelProcessorDangerShark::OnCutSceneClip);
        m_cutHeard = true;
    }
    cut->SetAnimation(kClipStart, false);
}

// No clip name is tested, so the first clip to end on this skeleton ends the prolog. The handler
// unsubscribes before CompleteProlog, so a later clip end cannot complete it again.
void LevelProcessorDangerShark::OnCutSceneClip(const std::string&) {
    if (auto* cut = skeletonStartAnimation.Get()) cut->OnComplete.Remove(this, &LevelProcessorDangerShark::OnCutSceneClip);
    m_cutHeard = false;
    CompleteProlog();
}

// Switches components, not objects: the cameras below camerasRoot and the skeletons below the
// processor's own object. ShowCutScene turns them off and StartMainScene must turn them on again.
void LevelProcessorDangerShark::SetMainAssets(bool enabled) {
    if (Transform* root = camerasRoot.Get())
        for (Camera* c : root->GetGameObject()->GetComponentsInChildren<Camera>(true)) c->SetEnabled(enabled);
    for (SkeletonAnimation* s : GetGameObject()->GetComponentsInChildren<SkeletonAnimation>(true)) s->SetEnabled(enabled);
}

void LevelProcessorDangerShark::StartMainScene() {
    LevelUi::ShowFlash();
    for (const Ref<Fluid2DSpawner>& s : m_spawners)
        if (Fluid2DSpawner* spawner = s.Get()) spawner->EnablePhysics();
    SetMainAssets(true);
    if (Camera* cam = cameraStart.Get()) {
        // Takes back, in zero time, the 24 units that ShowCutScene gave the start camera. The ray
        // loop starts in this tween's completion, so killing the tween before it ends would leave
        // the level with no door check. Without a start camera the loop is started directly.
        Tweens::LocalMoveY(cam->GetTransform(), 0.0f, 0.0f).SetTarget(this).OnComplete([self = Ref<LevelProcessorDangerShark>(this)] {
            LevelProcessorDangerShark* p = self.Get();
            if (!p) return;
            if (auto* cut = p->skeletonStartAnimation.Get()) cut->GetGameObject()->SetActive(false);
            if (Camera* c = p->cameraStart.Get())
                if (Transform* parent = c->GetTransform()->Parent()) parent->GetGameObject()->SetActive(false);
            p->StartCoroutine(p->CheckFreePass());
        });
    } else {
        StartCoroutine(CheckFreePass());
    }
    // Brings the root from y = 12, set in ShowCutScene, down to 0 in 0.5 s, ahead of the ray
    // loop's first check after 1 s.
    if (Transform* root = camerasRoot.Get()) Tweens::MoveY(root, 0.0f, 0.5f).SetTarget(this);
    if (!m_deathsHeard) {
        if (auto* d = m_fishDeathDetector.Get()) d->OnDeathCollisionEvent.Add(this, &LevelProcessorDangerShark::OnFishDeath);
        if (auto* d = m_girlDeathDetector.Get()) d->OnDeathCollisionEvent.Add(this, &LevelProcessorDangerShark::OnGirlDeath);
        m_deathsHeard = true;
    }
    auto setUp = [](SkeletonAnimation* s, Transform* start, const char* idle) {
        if (!s) return;
        s->SetToSetupPose();
        s->ClearTracks();
        // Brings the fish back from wherever an earlier attempt left it; without a start point it
        // stays where it is.
        if (start) s->GetTransform()->SetPosition(start->Position());
        s->SetAnimation(idle, true);
    };
    setUp(skeletonFish.Get(), startPositionFish.Get(), kClipWaiting);
    setUp(skeletonGirl.Get(), startPositionGirl.Get(), "girl_fish_idle");
    SetTutorialSettings();
}

Task LevelProcessorDangerShark::CheckFreePass() {
    while (true) {
        co_await WaitForSeconds(1.0);
        // A death sets its own flag at once, while m_isFail waits for the death clip to end.
        // Without the two death flags the door could open for a dying fish.
        if (m_isFail || m_fishIsDead || m_girlIsDead) co_return;
        Transform* a = startPositionFish.Get();
        Transform* b = startPositionGirl.Get();
        // The rays leave from the start points, not from the fish, so they do not follow a fish
        // that has moved. From (-4, 1) a ray of 10 reaches (6, 1). A start point that is not set
        // counts as free.
        bool heroFree = !a || DangerRays::Free(a->Position(), {1.0f, 0.0f}, kRayLength, "lava");
        bool girlFree = !b || DangerRays::Free(b->Position(), {1.0f, 0.0f}, kRayLength, "lava");
        if (heroFree && girlFree) {
            OpenDoor();
            co_return;
        }
    }
}

void LevelProcessorDangerShark::OpenDoor() {
    ProgressBarAction(true);
    StopBubbleAnimation();
    FishFx::PlaySoundMisc("door_open");
    SkeletonAnimation* door = skeletonDoor.Get();
    if (!door) {
        DoFishesGoOut();
        return;
    }
    if (!m_doorHeard) {
        door->OnComplete.Add(this, &LevelProcessorDangerShark::OnDoorClip);
        m_doorHeard = true;
    }
    door->SetAnimation("opening", false);
}

void LevelProcessorDangerShark::OnDoorClip(const std::string& clip) {
    if (clip != "opening") return;
    SkeletonAnimation* door = skeletonDoor.Get();
    if (door) {
        door->OnComplete.Remove(this, &LevelProcessorDangerShark::OnDoorClip);
        // The collider goes off before the swim begins, so the open door does not block the fish
        // as a body.
        if (auto* c = door->GetGameObject()->GetComponent<Collider2D>()) c->SetEnabled(false);
        door->SetAnimation("idle_open", true);
    }
    m_doorHeard = false;
    DoFishesGoOut();
}

void LevelProcessorDangerShark::DoFishesGoOut() {
    // A fish can die while the door is opening, when the ray loop has already ended, so the deaths
    // are tested again here.
    if (m_fishIsDead || m_girlIsDead) return;
    BeginFinalAnimation();
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    SkeletonAnimation* hero = skeletonFish.Get();
    SkeletonAnimation* girl = skeletonGirl.Get();
    if (hero) hero->SetAnimation(kClipSwimming, true);
    if (girl) girl->SetAnimation("girl_fish_swiming", true);
    // The tween's target is the fish's own transform, not this, which lets KillAll in the death
    // handlers stop the swim. Both swims take 3 s, and the hero's arrival completes the stage.
    if (girl && endPositionGirl) Tweens::Move(girl->GetTransform(), endPositionGirl->Position(), 3.0f).SetTarget(girl->GetTransform());
    if (hero && endPositionFish) {
        Tweens::Move(hero->GetTransform(), endPositionFish->Position(), 3.0f).SetTarget(hero->GetTransform()).OnComplete(
            [self = Ref<LevelProcessorDangerShark>(this)] {
                LevelProcessorDangerShark* p = self.Get();
                // A fish that dies on the way out (its tweens are killed) never gets here; a fail
                // sequence begun meanwhile keeps the stage lost.
                if (p && !p->m_isFail && !p->m_fishIsDead) p->CompleteStage();
            });
    } else {
        // With no hero or no end point there is no arrival to wait for, so the stage completes at
        // once.
        CompleteStage();
    }
}

// A click does not test the way out itself: the handles are armed again, and a way that has come
// free is found by the next pass of CheckFreePass, up to a second later.
void LevelProcessorDangerShark::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
}

void LevelProcessorDangerShark::OnFishDeath(Transform* killer) {
    Log::Info(std::string(kDeathLog) + (killer ? killer->GetGameObject()->Name() : std::string()));
    if (m_fishIsDead) return;
    m_fishIsDead = true;
    SkeletonAnimation* hero = skeletonFish.Get();
    if (!hero) return;
    Tweens::KillAll(hero->GetTransform());
    if (!m_fishClipHeard) {
        // Subscribed before the clip is set, so its end cannot be missed. The clip is played once,
        // not looped, because the loss is reported at its end.
        hero->OnComplete.Add(this, &LevelProcessorDangerShark::OnFishDeathClip);
        m_fishClipHeard = true;
    }
    hero->SetAnimation(kClipDeathLava, false);
}

void LevelProcessorDangerShark::OnFishDeathClip(const std::string& clip) {
    if (clip != kClipDeathLava) return;
    SkeletonAnimation* hero = skeletonFish.Get();
    if (hero) hero->OnComplete.Remove(this, &LevelProcessorDangerShark::OnFishDeathClip);
    m_fishClipHeard = false;
    if (hero) hero->SetAnimation(kClipDeathLavaIdle, true);
    WaitAndFail();
}

void LevelProcessorDangerShark::OnGirlDeath(Transform*) {
    // The girl has flags of her own, so both fish can die in one attempt and each plays its clip;
    // the first clip to end reports the loss.
    if (m_girlIsDead) return;
    m_girlIsDead = true;
    SkeletonAnimation* girl = skeletonGirl.Get();
    if (!girl) return;
    Tweens::KillAll(girl->GetTransform());
    if (!m_girlClipHeard) {
        girl->OnComplete.Add(this, &LevelProcessorDangerShark::OnGirlDeathClip);
        m_girlClipHeard = true;
    }
    girl->SetAnimation("girl_fish_death_lava", false);
}

void LevelProcessorDangerShark::OnGirlDeathClip(const std::string& clip) {
    if (clip != "girl_fish_death_lava") return;
    SkeletonAnimation* girl = skeletonGirl.Get();
    if (girl) girl->OnComplete.Remove(this, &LevelProcessorDangerShark::OnGirlDeathClip);
    m_girlClipHeard = false;
    if (girl) girl->SetAnimation("girl_fish_death_lava_idle", true);
    WaitAndFail();
}

void LevelProcessorDangerShark::WaitAndFail() {
    if (m_isFail) return;
    m_isFail = true;
    // The qualified name matters: a bare WaitAndFail() would call this method again, which would
    // return at the flag just set.
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorDangerShark::Clear() {
    // The ray loop is stopped before its flags are reset, or it would run on into the next
    // attempt. The m_...Heard flags stay as they are, because no subscription is removed here.
    StopAllCoroutines();
    m_fishIsDead = false;
    m_girlIsDead = false;
    m_isFail = false;
}

}  // namespace tp
