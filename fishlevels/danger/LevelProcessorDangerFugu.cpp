/*
 * Runs an attempt as a chain of callbacks. StartMainScene starts a once-a-second ray check; when
 * both fish have a clear ray, OpenDoor plays the opening clip, the end of that clip starts the
 * swim, and the end of the hero's path completes the stage. A loss comes from a click while the
 * jet is active and unguarded, or from a death detector, and both routes meet in WaitAndFail. The
 * m_...Heard flags record which event subscriptions are in place, so that none is added twice and
 * OnDestroy can take them back.
 */
#include "fishlevels/danger/LevelProcessorDangerFugu.h"

#include <cmath>

#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/PathNavigations.h"
#include "fishlevels/danger/DangerRays.h"
#include "fishlevels/danger/JetPipeController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorDangerFugu);

using namespace FishLevelScript;

namespace {
constexpr const char* kClipGirlIdle = "girl_fish_idle";
constexpr const char* kClipGirlSwim = "girl_fish_swiming";

/// Both fish keep the way they face while they shrink into the jet: half of each one's own size.
Vec2 HalfScale(Transform* t) {
    Vec2 s = t->LocalScale();
    // The size comes from x alone and each sign from its own axis: a scale of (-0.8, 0.8) gives
    // half = 0.4 and the result (-0.4, 0.4), so a mirrored fish stays mirrored.
    float half = std::fabs(s.x) * 0.5f;
    return {s.x < 0.0f ? -half : half, s.y < 0.0f ? -half : half};
}

/// The pull toward the jet: shrink after 0.5 s, move in, turn nose down, and sink 3 units.
Tween PullToward(Transform* t, Vec2 jet) {
    // Of the four tweens this one alone is delayed: it runs from 0.5 s to 1.0 s, while the others
    // fill the first 0.5 s. All four carry the transform as target, which is how KillAll in the
    // death handlers finds and stops them.
    Tweens::Scale(t, HalfScale(t), 0.5f).SetDelay(0.5f).SetTarget(t);
    Tweens::Move(t, jet - t->Position(), 0.5f).SetRelative().SetEase(Ease::OutCubic).SetTarget(t);
    Tweens::LocalRotate(t, -90.0f, 0.5f).SetTarget(t);
    Tween down = Tweens::Move(t, {0.0f, -3.0f}, 0.5f).SetRelative().SetEase(Ease::InCirc);
    down.SetTarget(t);
    // The caller hangs its follow-up on the sinking tween, which ends at 0.5 s, just as the shrink
    // begins.
    return down;
}
}  // namespace

void LevelProcessorDangerFugu::Fields(FieldReader& f) {
    f("skeletonDoor", skeletonDoor);
    f("skeletonFish", skeletonFish);
    f("skeletonGirl", skeletonGirl);
    f("skeletonJet", skeletonJet);
    f("navigationFish", navigationFish);
    f("navigationGirl", navigationGirl);
}

void LevelProcessorDangerFugu::Awake() {
    if (auto* s = skeletonFish.Get()) m_fishDeathDetector = s->GetGameObject()->GetComponent<DeathFishDetector>();
    if (auto* s = skeletonGirl.Get()) m_girlDeathDetector = s->GetGameObject()->GetComponent<DeathFishDetector>();
    if (auto* s = skeletonJet.Get()) m_jetController = s->GetGameObject()->GetComponent<JetPipeController>();
}

void LevelProcessorDangerFugu::OnDestroy() {
    // The events were given a plain this pointer, so a subscription left behind would call into a
    // destroyed object. The flags limit the removal to what was added.
    if (m_deathsHeard) {
        if (auto* d = m_fishDeathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &LevelProcessorDangerFugu::OnFishDeath);
        if (auto* d = m_girlDeathDetector.Get()) d->OnDeathCollisionEvent.Remove(this, &LevelProcessorDangerFugu::OnGirlDeath);
    }
    if (m_doorHeard)
        if (auto* s = skeletonDoor.Get()) s->OnComplete.Remove(this, &LevelProcessorDangerFugu::OnDoorClip);
    if (m_pathHeard)
        if (auto* n = navigationFish.Get()) n->OnCompletePathEvent.Remove(this, &LevelProcessorDangerFugu::OnHeroPathComplete);
    if (m_fishClipHeard)
        if (auto* s = skeletonFish.Get()) s->OnComplete.Remove(this, &LevelProcessorDangerFugu::OnFishDeathClip);
    if (m_girlClipHeard)
        if (auto* s = skeletonGirl.Get()) s->OnComplete.Remove(this, &LevelProcessorDangerFugu::OnGirlDeathClip);
}

void LevelProcessorDangerFugu::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    m_isFail = false;
    m_isFailAnimation = false;
    if (auto* h = m_userHandler.Get()) h->RegisterHandlers([self = Ref<LevelProcessorDangerFugu>(this)](int n) {
        if (self) self->OnClickHandler(n);
    });
    if (auto* door = skeletonDoor.Get()) door->SetAnimation("idle_close", true);
    Tweens::DelayedCall(0.01f, [self = Ref<LevelProcessorDangerFugu>(this)] {
        if (self) self->CompleteProlog();
    }).SetTarget(this);
}

void LevelProcessorDangerFugu::StartMainScene() {
    StartCoroutine(CheckFreePass());
    // This flag outlives Clear, so a replayed level does not subscribe again and get one death
    // reported twice.
    if (!m_deathsHeard) {
        if (auto* d = m_fishDeathDetector.Get()) d->OnDeathCollisionEvent.Add(this, &LevelProcessorDangerFugu::OnFishDeath);
        if (auto* d = m_girlDeathDetector.Get()) d->OnDeathCollisionEvent.Add(this, &LevelProcessorDangerFugu::OnGirlDeath);
        m_deathsHeard = true;
    }
    auto setUp = [](SkeletonAnimation* s, ExitPathNavigation* nav, const char* idle) {
        if (!s) return;
        s->SetToSetupPose();
        s->ClearTracks();
        if (nav) nav->SetStartPosition(s->GetTransform());
        s->SetAnimation(idle, true);
    };
    setUp(skeletonFish.Get(), navigationFish.Get(), kClipWaiting);
    setUp(skeletonGirl.Get(), navigationGirl.Get(), kClipGirlIdle);
    SetTutorialSettings();
}

// With a length of 10, a fish at (-3, 0) is tested as far as (7, 0); an obstacle further off or
// behind it does not count.
bool LevelProcessorDangerFugu::WayFree(Vec2 from) { return DangerRays::Free(from, {1.0f, 0.0f}, kRayLength, "jet"); }

Task LevelProcessorDangerFugu::CheckFreePass() {
    while (true) {
        co_await WaitForSeconds(1.0);
        // Tested after the wait, since the attempt may have been lost during it. m_isFailAnimation
        // is needed as well because a pull sets m_isFail only at its end; without it the door
        // could open while the fish are being sucked in.
        if (m_isFail || m_isFailAnimation) co_return;
        SkeletonAnimation* hero = skeletonFish.Get();
        SkeletonAnimation* girl = skeletonGirl.Get();
        bool heroFree = !hero || WayFree(hero->GetTransform()->Position());
        bool girlFree = !girl || WayFree(girl->GetTransform()->Position());
        if (heroFree && girlFree) {
            OpenDoor();
            co_return;
        }
    }
}

void LevelProcessorDangerFugu::OpenDoor() {
    ProgressBarAction(true);
    StopBubbleAnimation();
    FishFx::PlaySoundMisc("door_open");
    SkeletonAnimation* door = skeletonDoor.Get();
    // Without a door there is no clip end to wait for, so the swim starts at once; otherwise
    // OnDoorClip starts it.
    if (!door) {
        DoFishesGoOut();
        return;
    }
    if (!m_doorHeard) {
        door->OnComplete.Add(this, &LevelProcessorDangerFugu::OnDoorClip);
        m_doorHeard = true;
    }
    door->SetAnimation("opening", false);
}

void LevelProcessorDangerFugu::OnDoorClip(const std::string& clip) {
    if (clip != "opening") return;
    SkeletonAnimation* door = skeletonDoor.Get();
    // The handler acts once per opening; clearing the flag as well lets the next OpenDoor
    // subscribe again.
    if (door) door->OnComplete.Remove(this, &LevelProcessorDangerFugu::OnDoorClip);
    m_doorHeard = false;
    if (door) door->SetAnimation("idle_open", true);
    DoFishesGoOut();
}

void LevelProcessorDangerFugu::DoFishesGoOut() {
    BeginFinalAnimation();
    ProgressBarAction(true);
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    if (auto* s = skeletonFish.Get()) s->SetAnimation(kClipSwimming, true);
    if (auto* s = skeletonGirl.Get()) s->SetAnimation(kClipGirlSwim, true);
    if (auto* n = navigationGirl.Get()) n->Move();
    if (ExitPathNavigation* n = navigationFish.Get()) {
        if (!m_pathHeard) {
            // Subscribed before Move, so that even a path that ends at once is heard. The girl's
            // path has no listener: the stage completes on the hero's alone.
            n->OnCompletePathEvent.Add(this, &LevelProcessorDangerFugu::OnHeroPathComplete);
            m_pathHeard = true;
        }
        n->Move();
    }
}

void LevelProcessorDangerFugu::OnHeroPathComplete() {
    if (auto* n = navigationFish.Get()) n->OnCompletePathEvent.Remove(this, &LevelProcessorDangerFugu::OnHeroPathComplete);
    m_pathHeard = false;
    // A fish killed on the way out loses the level, it does not also win it.
    if (m_fishIsDead || m_isFail) return;
    CompleteStage();
}

void LevelProcessorDangerFugu::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    LevelProcessorBase::OnClickHandler(n);
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    JetPipeController* jet = m_jetController.Get();
    if (!jet || !jet->Active()) return;
    // With the jet at (4, 0) the ray covers x from 4 down to -6, and a handle met there guards the
    // mouth.
    if (DangerRays::MeetsHandle(jet->GetTransform()->Position(), {-1.0f, 0.0f}, kRayLength)) return;
    PullIn();
}

void LevelProcessorDangerFugu::PullIn() {
    // One pull per attempt: a second click while the fish are pulled in adds no second move.
    if (m_isFailAnimation) return;
    // This cannot be m_isFail: setting that here would make WaitAndFail return early when the
    // tween ends, and the base class would not hear of the loss.
    m_isFailAnimation = true;
    StopBubbleAnimation();
    JetPipeController* jet = m_jetController.Get();
    Vec2 to = jet ? jet->GetTransform()->Position() : GetTransform()->Position();
    if (SkeletonAnimation* hero = skeletonFish.Get()) {
        hero->SetAnimation("fish_run_away_tile", true);
        Tween down = PullToward(hero->GetTransform(), to);
        // The hero's tween alone reports the loss. Should the hero die during the pull,
        // OnFishDeath kills this tween, and the end of the death clip leads to WaitAndFail
        // instead.
        down.OnComplete([self = Ref<LevelProcessorDangerFugu>(this)] {
            if (self) self->WaitAndFail();
        });
    } else {
        WaitAndFail();
    }
    if (SkeletonAnimation* girl = skeletonGirl.Get()) {
        girl->SetAnimation("girl_fish_swiming_fast_danger", true);
        PullToward(girl->GetTransform(), to);
    }
}

void LevelProcessorDangerFugu::OnFishDeath(Transform* killer) {
    Log::Info(std::string(kDeathLog) + (killer ? killer->GetGameObject()->Name() : std::string()));
    if (m_fishIsDead) return;
    m_fishIsDead = true;
    SkeletonAnimation* hero = skeletonFish.Get();
    if (!hero) return;
    // Both ways of moving are stopped before the death clip: KillAll ends a pull toward the jet,
    // StopMove the swim along the exit path.
    Tweens::KillAll(hero->GetTransform());
    if (auto* n = navigationFish.Get()) n->StopMove();
    if (!m_fishClipHeard) {
        hero->OnComplete.Add(this, &LevelProcessorDangerFugu::OnFishDeathClip);
        m_fishClipHeard = true;
    }
    hero->SetAnimation(kClipDeathCrush, false);
}

void LevelProcessorDangerFugu::OnFishDeathClip(const std::string& clip) {
    if (clip != kClipDeathCrush) return;
    SkeletonAnimation* hero = skeletonFish.Get();
    if (hero) hero->OnComplete.Remove(this, &LevelProcessorDangerFugu::OnFishDeathClip);
    m_fishClipHeard = false;
    if (hero) hero->SetAnimation(kClipDeathCrushIdle, true);
    WaitAndFail();
}

void LevelProcessorDangerFugu::OnGirlDeath(Transform*) {
    if (m_girlIsDead) return;
    m_girlIsDead = true;
    SkeletonAnimation* girl = skeletonGirl.Get();
    if (!girl) return;
    Tweens::KillAll(girl->GetTransform());
    if (auto* n = navigationGirl.Get()) n->StopMove();
    if (!m_girlClipHeard) {
        girl->OnComplete.Add(this, &LevelProcessorDangerFugu::OnGirlDeathClip);
        m_girlClipHeard = true;
    }
    girl->SetAnimation("girl_fish_death_crush", false);
}

void LevelProcessorDangerFugu::OnGirlDeathClip(const std::string& clip) {
    // This text must stay equal to the clip set in OnGirlDeath; if they differ, the handler
    // returns here and the end of her death clip reports no loss.
    if (clip != "girl_fish_death_crush") return;
    SkeletonAnimation* girl = skeletonGirl.Get();
    if (girl) girl->OnComplete.Remove(this, &LevelProcessorDangerFugu::OnGirlDeathClip);
    m_girlClipHeard = false;
    if (girl) girl->SetAnimation("girl_fish_death_crush_idle", true);
    WaitAndFail();
}

void LevelProcessorDangerFugu::WaitAndFail() {
    // The end of the pull and the two death clips can all arrive in one attempt; the first sets
    // the flag and the others return.
    if (m_isFail) return;
    m_isFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorDangerFugu::Clear() {
    // Stops the ray loop before the flags it reads are reset; a loop left running would take the
    // next attempt for its own and run beside the new one.
    StopAllCoroutines();
    m_fishIsDead = false;
    m_girlIsDead = false;
    m_isFail = false;
    m_isFailAnimation = false;
}

}  // namespace tp
