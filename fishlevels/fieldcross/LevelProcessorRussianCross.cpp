/*
 * Turns each accepted click into a walk of the hero followed by at most one shark step. A step
 * asks the board in m_navi for candidate fields, picks the first whose way is clear, and claims it
 * at departure, so hero and shark meet through board occupancy while lava deaths arrive as
 * detector events. Awake has to find the detectors before StartMainScene subscribes to them, and
 * StartMainScene has to build the board before a step can happen. The hero's arrival at the finish
 * leads to GoToExit; a meeting or the end of a hero or girl death clip leads to WaitAndFail, which
 * m_inFail limits to one base fail.
 */
#include "fishlevels/fieldcross/LevelProcessorRussianCross.h"

#include <algorithm>
#include <cctype>

#include "fishlevels/common/DeathFishDetector.h"
#include "fishlevels/common/FishFx.h"
#include "fishlevels/common/FishLevelScript.h"
#include "fishlevels/common/FishRays.h"
#include "fishlevels/common/Fluid2DSpawner.h"
#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

namespace tp {

TP_REGISTER_COMPONENT(LevelProcessorRussianCross);

using namespace FishLevelScript;
using Navi = LevelProcessorRussianCross::Navi4Field;

// --- The board -----------------------------------------------------------------------------------

Transform* Navi::Field::PointNamed(const char* part) const {
    // List order decides between several matches, and unset references are skipped. The start
    // field lists only hero and girl places, so a shark heading there gets startPositionFish
    // unless one of the object names contains "shark".
    for (const auto& p : points) {
        Transform* t = p.Get();
        if (!t) continue;
        std::string name = t->GetGameObject()->Name();
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII letters.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find(part) != std::string::npos) return t;
    }
    // The front entry can itself be unset, so null is possible even for a field that has points.
    // FirstOpen passes over such a field.
    return points.empty() ? nullptr : points.front().Get();
}

Navi::Navi4Field(std::vector<Ref<Transform>> start, std::vector<Ref<Transform>> top,
                 std::vector<Ref<Transform>> bottom, std::vector<Ref<Transform>> finish) {
    // The first point of each list doubles as the fallback in PointNamed, so the order inside the
    // lists matters as well as which list goes to which index.
    Fields[kStart].points = std::move(start);
    Fields[kTop].points = std::move(top);
    Fields[kBottom].points = std::move(bottom);
    Fields[kFinish].points = std::move(finish);
}

// Does not clear the field the character held before, so a step calls RemoveFish first. In the
// other order, a shark going from top (1) to start (0) would hold both, and RemoveFish would clear
// index 0, the field just claimed.
void Navi::AddFish(Transform* character, Transform* point, eFish type) {
    if (!point) return;
    for (Field& f : Fields)
        for (const auto& p : f.points)
            if (p.Get() == point) {
                f.fish = character;
                f.fishType = type;
                return;
            }
}

void Navi::RemoveFish(Transform* character) {
    for (Field& f : Fields)
        if (f.fish && f.fish.Get() == character) {
            // fishType keeps its old value here, so it means something only while fish is set;
            // callers test fish first.
            f.fish.Reset();
            return;
        }
}

int Navi::FieldOf(const Transform* character) const {
    for (size_t i = 0; i < Fields.size(); ++i)
        if (Fields[i].fish && Fields[i].fish.Get() == character) return static_cast<int>(i);
    return -1;
}

// The hero goes start, then top or bottom, then finish; the shark goes the opposite way. Top comes
// before bottom, so it wins when both are open. A character already at its far end gets that same
// field again: a click while the hero is still swimming to the finish restarts that move from
// where it is.
std::vector<Navi::Field*> Navi::GetNextPoint(Transform* character, eFish type) {
    int at = FieldOf(character);
    // This is also what stops a dead shark: OnSharkDeath takes it off the board, so it has no
    // candidates and no step.
    if (at < 0) return {};
    if (type == eFish::Normal) {
        if (at == kStart) return {&Fields[kTop], &Fields[kBottom]};
        return {&Fields[kFinish]};
    }
    if (at == kFinish) return {&Fields[kTop], &Fields[kBottom]};
    return {&Fields[kStart]};
}

bool Navi::IsFinishPoint(Transform* character) const {
    return Fields[kFinish].fish && Fields[kFinish].fish.Get() == character;
}

// --- Set-up ----------------------------------------------------------------------------------------

void LevelProcessorRussianCross::Fields(FieldReader& f) {
    f("skeletonFish", skeletonFish);
    f("skeletonGirl", skeletonGirl);
    f("skeletonShark", skeletonShark);
    f("lavaSpawner", lavaSpawner);
    f("startPositionFish", startPositionFish);
    f("startPositionGirl", startPositionGirl);
    f("topPositionFish", topPositionFish);
    f("topPositionGirl", topPositionGirl);
    f("topPositionShark", topPositionShark);
    f("bottomPositionFish", bottomPositionFish);
    f("bottomPositionGirl", bottomPositionGirl);
    f("bottomPositionShark", bottomPositionShark);
    f("rightPositionFish", rightPositionFish);
    f("rightPositionGirl", rightPositionGirl);
    f("rightPositionShark", rightPositionShark);
    // Lies outside the board: the shark only enters from here, while the board already counts it
    // in the finish field.
    f("startPositionShark", startPositionShark);
    f("exitPosition", exitPosition);
}

// A character without a skeleton or detector leaves a null reference, and StartMainScene then
// skips its death subscription.
void LevelProcessorRussianCross::Awake() {
    auto detectorOf = [](const Ref<SkeletonAnimation>& s) -> DeathFishDetector* {
        return s ? s->GetComponent<DeathFishDetector>() : nullptr;
    };
    m_fishDeathDetector = detectorOf(skeletonFish);
    m_girlDeathDetector = detectorOf(skeletonGirl);
    m_sharkDeathDetector = detectorOf(skeletonShark);
}

void LevelProcessorRussianCross::StartLevel(LevelSettings* ls, LevelUserHandlerBase* handler) {
    LevelProcessorBase::StartLevel(ls, handler);
    Log::Info(kStartLevelLog);
    // The callback holds a Ref and tests it, so a click arriving after this component is gone does
    // nothing.
    if (auto* h = m_userHandler.Get())
        h->RegisterHandlers([self = Ref<LevelProcessorRussianCross>(this)](int n) {
            if (self) self->OnClickHandler(n);
        });
    CompleteProlog();
}

void LevelProcessorRussianCross::Play(SkeletonAnimation* s, const char* clip, bool loop) {
    if (s) s->SetAnimation(clip, loop);
}

Tween LevelProcessorRussianCross::MoveTo(SkeletonAnimation* character, Transform* to, Tween& slot) {
    // Without a character or target the slot is left alone and an empty tween comes back, which is
    // why callers check IsActive before attaching a completion.
    if (!character || !to) return {};
    // One move drives a character at a time: a click that sends it on before it has arrived
    // takes it from where it is.
    slot.Kill();
    // The duration is fixed, so speed follows distance: 4 units and 2 units both take 1 s.
    slot = Tweens::Move(character->GetTransform(), to->Position(), kMoveTime);
    return slot;
}

void LevelProcessorRussianCross::StartMainScene() {
    if (auto* d = m_fishDeathDetector.Get())
        m_fishDeath.Start(d, d->OnDeathCollisionEvent, this, &LevelProcessorRussianCross::OnFishDeath);
    if (auto* d = m_girlDeathDetector.Get())
        m_girlDeath.Start(d, d->OnDeathCollisionEvent, this, &LevelProcessorRussianCross::OnGirlDeath);
    if (auto* d = m_sharkDeathDetector.Get())
        m_sharkDeath.Start(d, d->OnDeathCollisionEvent, this, &LevelProcessorRussianCross::OnSharkDeath);
    // Only these two flags are reset here; the three death flags are reset in Clear.
    m_inFail = false;
    m_isComplete = false;

    // A new board replaces the old one, so no occupancy survives from an earlier run.
    m_navi = std::make_unique<Navi4Field>(
        std::vector<Ref<Transform>>{startPositionFish, startPositionGirl},
        std::vector<Ref<Transform>>{topPositionFish, topPositionGirl, topPositionShark},
        std::vector<Ref<Transform>>{bottomPositionFish, bottomPositionGirl, bottomPositionShark},
        std::vector<Ref<Transform>>{rightPositionFish, rightPositionGirl, rightPositionShark});
    SkeletonAnimation* fish = skeletonFish.Get();
    SkeletonAnimation* girl = skeletonGirl.Get();
    SkeletonAnimation* shark = skeletonShark.Get();
    if (!fish || !shark) Log::Error("LEVEL PROCESSOR RUSSIAN CROSS: the hero or the shark is missing");
    if (fish) m_navi->AddFish(fish->GetTransform(), startPositionFish.Get(), Navi::eFish::Normal);
    // The shark holds the finish field from the start, although it is placed at startPositionShark
    // below and is still swimming in. A hero step to the finish during that entry counts as a
    // meeting.
    if (shark) m_navi->AddFish(shark->GetTransform(), rightPositionShark.Get(), Navi::eFish::Shark);

    // Tracks are cleared before the new clip is set; clearing them afterwards would remove that
    // clip too.
    auto place = [](SkeletonAnimation* s, const Ref<Transform>& at, const char* clip) {
        if (!s) return;
        s->SetToSetupPose();
        s->ClearTracks();
        if (Transform* t = at.Get()) s->GetTransform()->SetPosition(t->Position());
        s->SetAnimation(clip, true);
    };
    place(fish, startPositionFish, kClipWaiting);
    place(girl, startPositionGirl, "girl_fish_idle");
    place(shark, startPositionShark, "shark_swimming_ugly");
    if (shark) {
        Tween entry = MoveTo(shark, rightPositionShark.Get(), m_sharkMove);
        if (entry.IsActive())
            entry.OnComplete([self = Ref<LevelProcessorRussianCross>(this)] {
                if (!self) return;
                Play(self->skeletonShark.Get(), "shark_hungry_twitch", true);
                FishFx::PlaySoundMisc("shark_growl");
            });
    }
    SetTutorialSettings();
}

// --- Clicks and steps --------------------------------------------------------------------------------

bool LevelProcessorRussianCross::GetPassColliders(const Collider2D* collider) {
    // The match is case-sensitive: "Handle_1" blocks and "handle_1" does not. A null collider also
    // counts as blocking.
    return collider && collider->GetGameObject()->Name().find("Handle") == std::string::npos;
}

// Judges only handles, not occupants: an occupied field can be returned, and the caller then
// treats it as a meeting. The ray starts at the character's present position, which may be between
// two fields.
Navi::Field* LevelProcessorRussianCross::FirstOpen(const std::vector<Navi::Field*>& candidates, Vec2 from,
                                                   Transform* (Navi::Field::*point)() const) {
    for (Navi::Field* field : candidates) {
        Transform* target = (field->*point)();
        if (!target) continue;
        Vec2 d = target->Position() - from;
        float length = d.Length();
        // Normalises the offset, so (3, 4) with length 5 gives (0.6, 0.8). Below the threshold the
        // direction stays zero, which avoids dividing by zero when the character already stands on
        // the target.
        Vec2 dir = length > 1e-5f ? d / length : Vec2{};
        bool blocked = false;
        // The ray runs its full 10 units even past the target: with the target 3 units away, a
        // handle 7 units away on the same line still shuts the way.
        for (Collider2D* hit : FishRays::RaycastAll(from, dir, kRayLength))
            if (!GetPassColliders(hit)) {
                blocked = true;
                break;
            }
        if (!blocked) return field;
    }
    return nullptr;
}

void LevelProcessorRussianCross::OnClickHandler(int n) {
    Log::Info(std::string(kClickLog) + std::to_string(n));
    LevelProcessorBase::OnClickHandler(n);
    // Once the level is won or failing, clicks still reach the base class but cause no steps.
    if (m_inFail || m_isComplete) return;
    SkeletonAnimation* shark = skeletonShark.Get();
    // Only the waiting twitch is replaced, so a shark still swimming keeps its clip.
    if (shark && shark->CurrentClipName() == "shark_hungry_twitch") shark->SetAnimation("shark_idle", true);
    // A dying hero or girl takes no more steps: a step would replace the death clip whose end
    // starts the fail.
    if (!m_fishIsDead && !m_girlIsDead) TryFishMoveToNext();
    // Runs after the hero's step and therefore sees the field it has just claimed. With the hero
    // at start, the shark at finish and the ways to top open for both, the hero claims top, the
    // shark then finds it there, and the level fails.
    TrySharkMoveToNext();
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
}

void LevelProcessorRussianCross::TryFishMoveToNext() {
    SkeletonAnimation* fish = skeletonFish.Get();
    if (!fish || !m_navi) return;
    Transform* hero = fish->GetTransform();
    Navi::Field* field =
        FirstOpen(m_navi->GetNextPoint(hero, Navi::eFish::Normal), hero->Position(), &Navi::Field::GetPointFish);
    if (!field) return;
    // Checked before the board changes: on a meeting the hero keeps its old field and does not set
    // off.
    if (field->fish && field->fishType == Navi::eFish::Shark) {
        DoSharkEatFish();
        return;
    }
    Transform* target = field->GetPointFish();
    // The field is claimed at departure, so for the whole 1 s move the hero already counts as
    // being in the new field.
    m_navi->RemoveFish(hero);
    m_navi->AddFish(hero, target, Navi::eFish::Normal);
    fish->SetAnimation(kClipSwimming, true);
    Tween move = MoveTo(fish, target, m_fishMove);
    if (move.IsActive())
        move.OnComplete([self = Ref<LevelProcessorRussianCross>(this)] {
            if (self) self->OnFishMoved();
        });
    if (SkeletonAnimation* girl = skeletonGirl.Get()) {
        girl->SetAnimation("girl_fish_swiming", true);
        // The girl has no board entry; she is sent to the girl point of the field the hero has
        // just claimed.
        Tween gm = MoveTo(girl, field->GetPointGirl(), m_girlMove);
        if (gm.IsActive())
            gm.OnComplete([self = Ref<LevelProcessorRussianCross>(this)] {
                if (self) self->OnGirlMoved();
            });
    }
}

// Makes the walk continue without further clicks: from start the hero takes 1 s to top, goes on to
// finish in another 1 s if that way is open, and then exits. If the way is shut it waits, and the
// next click tries again.
void LevelProcessorRussianCross::OnFishMoved() {
    // Once the level is decided the hero walks no further and keeps its last clip; a dead girl
    // decides it too (her death clip's end starts the fail).
    if (m_inFail || m_fishIsDead || m_girlIsDead) return;
    SkeletonAnimation* fish = skeletonFish.Get();
    if (!fish || !m_navi) return;
    fish->SetAnimation(kClipWaiting, true);
    if (m_navi->IsFinishPoint(fish->GetTransform()))
        GoToExit();
    else
        TryFishMoveToNext();
}

void LevelProcessorRussianCross::OnGirlMoved() {
    // The m_isComplete test keeps the idle clip from replacing the swimming clip that GoToExit
    // gives her.
    if (m_inFail || m_girlIsDead || m_isComplete) return;
    Play(skeletonGirl.Get(), "girl_fish_idle", true);
}

void LevelProcessorRussianCross::TrySharkMoveToNext() {
    SkeletonAnimation* shark = skeletonShark.Get();
    if (!shark || !m_navi) return;
    Transform* self = shark->GetTransform();
    Navi::Field* field =
        FirstOpen(m_navi->GetNextPoint(self, Navi::eFish::Shark), self->Position(), &Navi::Field::GetPointShark);
    if (!field) return;
    if (field->fish && field->fishType == Navi::eFish::Normal) {
        DoSharkEatFish();
        return;
    }
    Transform* target = field->GetPointShark();
    m_navi->RemoveFish(self);
    m_navi->AddFish(self, target, Navi::eFish::Shark);
    shark->SetAnimation("shark_swimming_ugly", true);
    // No completion is attached, so the shark takes one step per click, unlike the hero, and keeps
    // its swimming clip after arriving.
    MoveTo(shark, target, m_sharkMove);
}

// Leaves the board and running moves as they are. Setting m_inFail through WaitAndFail also keeps
// a later arrival of the hero or girl from replacing these clips.
void LevelProcessorRussianCross::DoSharkEatFish() {
    FishFx::PlaySoundMisc("shark_growl");
    Play(skeletonFish.Get(), "fish_idle_horror", true);
    Play(skeletonGirl.Get(), "girl_fish_horror_sweat", true);
    Play(skeletonShark.Get(), "shark_eat_idle", true);
    WaitAndFail();
}

void LevelProcessorRussianCross::GoToExit() {
    // Set first, so that clicks can no longer redirect the hero or girl on the way out.
    m_isComplete = true;
    FishFx::PlaySoundMisc(kSoundFlowTogether);
    BeginFinalAnimation();
    ProgressBarAction(true);
    StopBubbleAnimation();
    if (SkeletonAnimation* girl = skeletonGirl.Get()) {
        girl->SetAnimation("girl_fish_swiming", true);
        MoveTo(girl, exitPosition.Get(), m_girlMove);
    }
    if (SkeletonAnimation* fish = skeletonFish.Get()) {
        fish->SetAnimation(kClipSwimming, true);
        Tween out = MoveTo(fish, exitPosition.Get(), m_fishMove);
        // The hero's arrival finishes the stage; the girl's move has no say in it. When no move
        // could start, for instance without an exitPosition, the stage finishes at once instead of
        // waiting for a completion that would not come.
        if (out.IsActive())
            out.OnComplete([self = Ref<LevelProcessorRussianCross>(this)] {
                if (self) self->LoadPostStoryOrCompleteStage();
            });
        else
            LoadPostStoryOrCompleteStage();
    }
    StopTutorial();
}

// --- Deaths ------------------------------------------------------------------------------------------

void LevelProcessorRussianCross::OnFishDeath(Transform* killer) {
    Log::Info(std::string(kDeathLog) + (killer ? killer->GetGameObject()->Name() : std::string()));
    // Later collisions are ignored, so the death clip is not restarted.
    if (m_fishIsDead) return;
    m_fishIsDead = true;
    SkeletonAnimation* fish = skeletonFish.Get();
    if (!fish) return;
    // Stops a move in progress, so the body stays where it was hit.
    Tweens::KillAll(fish->GetTransform());
    // Subscribed before the clip starts so that its end cannot be missed. The fail waits for that
    // end, not for the collision.
    m_fishClip.Start(fish, fish->OnComplete, this, &LevelProcessorRussianCross::OnFishClip);
    fish->SetAnimation(kClipDeathLava, false);
}

void LevelProcessorRussianCross::OnFishClip(const std::string& clip) {
    if (clip != kClipDeathLava) return;
    // Unsubscribing before the looping clip starts keeps its completions from coming back here.
    m_fishClip.Stop();
    Play(skeletonFish.Get(), kClipDeathLavaIdle, true);
    WaitAndFail();
}

// Follows the same path as the hero's death. If both die, each clip end calls WaitAndFail, but
// only the first starts the base fail.
void LevelProcessorRussianCross::OnGirlDeath(Transform*) {
    if (m_girlIsDead) return;
    m_girlIsDead = true;
    SkeletonAnimation* girl = skeletonGirl.Get();
    if (!girl) return;
    Tweens::KillAll(girl->GetTransform());
    m_girlClip.Start(girl, girl->OnComplete, this, &LevelProcessorRussianCross::OnGirlClip);
    girl->SetAnimation("girl_fish_death_lava", false);
}

void LevelProcessorRussianCross::OnGirlClip(const std::string& clip) {
    if (clip != "girl_fish_death_lava") return;
    m_girlClip.Stop();
    Play(skeletonGirl.Get(), "girl_fish_death_lava_idle", true);
    WaitAndFail();
}

void LevelProcessorRussianCross::OnSharkDeath(Transform* killer) {
    Log::Info(std::string(kDeathLog) + (killer ? killer->GetGameObject()->Name() : std::string()));
    if (m_sharkIsDead) return;
    m_sharkIsDead = true;
    // From now on lava cannot hurt the hero or the girl: nothing listens for their deaths, and
    // their detectors no longer touch anything, so they do not turn dead and fall either.
    m_fishDeath.Stop();
    m_girlDeath.Stop();
    // m_fishClip and m_girlClip stay subscribed, so a hero or girl death clip already playing
    // still ends in the fail.
    if (auto* d = m_fishDeathDetector.Get()) d->DisableColliders();
    if (auto* d = m_girlDeathDetector.Get()) d->DisableColliders();
    SkeletonAnimation* shark = skeletonShark.Get();
    // Frees the field, so the hero can enter it without a meeting.
    if (m_navi && shark) m_navi->RemoveFish(shark->GetTransform());
    FishFx::PlaySoundMisc("shark_growl");
    if (!shark) return;
    Tweens::KillAll(shark->GetTransform());
    m_sharkClip.Start(shark, shark->OnComplete, this, &LevelProcessorRussianCross::OnSharkClip);
    shark->SetAnimation("shark_death_lava", false);
    FishFx::SetCounterSpeed(1000.0f, -1.0f);
}

void LevelProcessorRussianCross::OnSharkClip(const std::string& clip) {
    if (clip != "shark_death_lava") return;
    m_sharkClip.Stop();
    // Unlike the other two deaths, this one does not fail the level: the hero stays where it is
    // and goes on with the next click.
    if (auto* d = m_sharkDeathDetector.Get()) d->DisableColliders();
    if (auto* h = m_userHandler.Get()) h->SetWaitUser();
    FishFx::SetCounterSpeed(1000.0f, 0.5f);
}

// --- Ends --------------------------------------------------------------------------------------------

void LevelProcessorRussianCross::WaitAndFail() {
    // Runs on every call, before the guard. One click can get here twice, when the hero's step
    // meets the shark and the shark's step then meets the hero.
    StopTutorial();
    if (m_inFail) return;
    m_inFail = true;
    LevelProcessorBase::WaitAndFail();
}

void LevelProcessorRussianCross::PreparingForPostStory() {
    LevelProcessorBase::PreparingForPostStory();
    for (Camera* cam : Camera::AllCameras()) {
        // Tags are compared exactly, including case; a camera with any other tag is switched off.
        const std::string& tag = cam->GetGameObject()->Tag();
        if (tag != "MainCamera" && tag != "uiCamera") cam->SetEnabled(false);
    }
    if (auto* lava = lavaSpawner.Get()) lava->DisableDrops();
}

// Leaves the board, m_inFail and m_isComplete alone; StartMainScene renews those. A death flag
// left set would make the matching death handler return early in the next run.
void LevelProcessorRussianCross::Clear() {
    m_sharkIsDead = false;
    m_fishIsDead = false;
    m_girlIsDead = false;
}

}  // namespace tp
