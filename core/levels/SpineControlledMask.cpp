/*
 * Awake reads the stage parameter and creates the masked skeleton, and Start finds the bones and
 * hides the mask. StartProlog queues the masked clip; the start of that clip, or a named event
 * inside it, opens the bubble through StartBubble, unless it was already opened at start-up. While
 * the bubble is active, LateUpdate fits the masked skeleton to the mask. OnBubbleEnd hides both
 * and calls the stored prologue handler.
 */
#include "core/levels/SpineControlledMask.h"

#include <cstdio>
#include <vector>

#include "core/GameManager.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Template.h"
#include "platform/World.h"

namespace tp {

TP_REGISTER_COMPONENT(SpineControlledMask);

namespace {
// Keeps empty fields: "a;;b" gives "a", "" and "b". The result holds at least one field even for
// empty text, so the caller may read index 0 unchecked.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(';', start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}
// A zero divisor gives the numerator back, so a bone whose baseline scale is 0 yields no infinity.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : a; }
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}
}  // namespace

void SpineControlledMask::Fields(FieldReader& f) {
    f("gameObject", gameObject);
    f("skeleton", skeleton);
    f("bubbleAnimation", bubbleAnimation);
    f("bone", bone);
    f("mask", mask);
}

void SpineControlledMask::Awake() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->CurrentLevelInfo) return;
    std::string parameter = gm->CurrentLevelInfo->StageParameter();
    if (parameter.empty()) return;
    std::vector<std::string> fields = SplitFields(parameter);
    const std::string path = "aquarium_dream/" + fields[0];
    auto tmpl = Resources::Load<Template>(path);
    // A failed load is only logged. The clip and trigger fields are still read, and StartProlog
    // then takes its path without a masked skeleton.
    if (!tmpl) {
        Log::Error("SPINE CONTROLLED MASK: no dream template at " + path);
    } else if (GameObject* go = World::Current()->Instantiate(*tmpl, GetTransform())) {
        maskedSkeleton.Reset(go->GetComponentInChildren<SkeletonAnimation>(true));
    }
    if (fields.size() > 1) maskedAnimation = fields[1];
    // "fish;swim;pop" waits for the event "pop" inside the clip "swim". "fish;swim" and
    // "fish;swim;none" leave the trigger empty, so the bubble opens when "swim" starts.
    if (fields.size() > 2) {
        if (fields[2] == "runAtStart")
            runBubbleAtStart = true;
        else if (fields[2] != "none")
            triggerEvent = fields[2];
    }
}

void SpineControlledMask::Start() {
    if (SkeletonAnimation* s = skeleton.Get()) spineBone = s->FindBone(bone);
    bubbleActive = false;
    if (Transform* m = mask.Get()) {
        // The authored scale is kept because LateUpdate overwrites the mask's scale and needs the
        // original as a factor.
        maskScale = m->LocalScale();
        m->GetGameObject()->SetActive(false);
    }
    if (spineBone) maskedScale = spineBone->LocalScale();
    if (SkeletonAnimation* ms = maskedSkeleton.Get()) {
        ms->OnStart.Add(this, &SpineControlledMask::OnClipStart);
        maskedBone = ms->FindBone(bone);
        if (maskedBone) maskedBase = maskedBone->LocalScale();
    }
    // Comes last because StartBubble shows the mask hidden above and reads the bone found above.
    if (runBubbleAtStart) StartBubble();
}

void SpineControlledMask::OnDestroy() {
    if (SkeletonAnimation* ms = maskedSkeleton.Get()) {
        ms->OnStart.Remove(this, &SpineControlledMask::OnClipStart);
        ms->OnEvent.Remove(this, &SpineControlledMask::OnMaskedEvent);
    }
    if (SkeletonAnimation* s = skeleton.Get()) {
        s->OnStart.Remove(this, &SpineControlledMask::OnClipStart);
        s->OnComplete.Remove(this, &SpineControlledMask::OnBubbleEnd);
    }
}

void SpineControlledMask::StartProlog(std::function<void()> handler) {
    SkeletonAnimation* ms = maskedSkeleton.Get();
    if (!ms) {
        if (handler) handler();
        return;
    }
    // Stored rather than called, since the prologue is over only when OnBubbleEnd sees the bubble
    // clip finish.
    prologCallback = std::move(handler);
    ms->GetGameObject()->SetActive(true);
    ms->AddAnimation(maskedAnimation, false, 0.0f);
    if (spineBone) maskedScale = spineBone->LocalScale();
    ms->OnEvent.Add(this, &SpineControlledMask::OnMaskedEvent);
}

void SpineControlledMask::StartBubble() {
    SkeletonAnimation* s = skeleton.Get();
    // One bubble at a time: a bubble started at start-up is not started again by the masked clip,
    // which would queue it twice and call the prologue handler twice.
    if (!s || bubbleActive) return;
    s->GetGameObject()->SetActive(true);
    s->OnComplete.Add(this, &SpineControlledMask::OnBubbleEnd);
    s->OnStart.Add(this, &SpineControlledMask::OnClipStart);
    s->AddAnimation(bubbleAnimation, false, 0.0f);
    if (Transform* m = mask.Get()) m->GetGameObject()->SetActive(true);
    bubbleActive = true;
    // Asks the next LateUpdate to take the baseline scales again, from the pose the bones have by
    // then.
    initBubbleParams = true;
    if (spineBone) maskedScale = spineBone->LocalScale();
}

void SpineControlledMask::OnClipStart(const std::string& clip) {
    if (clip == maskedAnimation) {
        if (SkeletonAnimation* ms = maskedSkeleton.Get()) ms->OnStart.Remove(this, &SpineControlledMask::OnClipStart);
        // With a trigger event set, the start of the clip does not open the bubble; OnMaskedEvent
        // does.
        if (triggerEvent.empty()) StartBubble();
    }
    if (clip == bubbleAnimation) bubbleActive = true;
}

void SpineControlledMask::OnMaskedEvent(const std::string&, const SkeletonEvent& e) {
    if (!triggerEvent.empty() && e.name == triggerEvent) StartBubble();
}

void SpineControlledMask::OnBubbleEnd(const std::string& clip) {
    if (clip != bubbleAnimation) return;
    if (SkeletonAnimation* s = skeleton.Get()) s->OnComplete.Remove(this, &SpineControlledMask::OnBubbleEnd);
    if (Transform* m = mask.Get()) m->GetGameObject()->SetActive(false);
    // Cleared before the handler runs, so BubbleActive() is already false for the code it calls.
    bubbleActive = false;
    if (SkeletonAnimation* ms = maskedSkeleton.Get()) ms->GetGameObject()->SetActive(false);
    if (prologCallback) prologCallback();
}

Vec2 SpineControlledMask::BoneWorldPosition(const SkeletonBone& b) const {
    if (Transform* frame = gameObject.Get()) return frame->TransformPoint(b.SkeletonPosition());
    return b.WorldPosition();
}

// Runs after the frame's ordinary updates. The mask follows its bone even without a bubble, while
// the masked skeleton is moved and scaled only during one.
void SpineControlledMask::LateUpdate() {
    Transform* m = mask.Get();
    if (!spineBone || !m) return;
    if (initBubbleParams) {
        maskedScale = spineBone->LocalScale();
        if (maskedBone) maskedBase = maskedBone->LocalScale();
        initBubbleParams = false;
    }
    m->SetPosition(BoneWorldPosition(*spineBone));
    Vec2 ws = spineBone->WorldScale();
    // A bone at world scale 0.5 and a mask authored at scale 2 give a mask scale of 1.
    m->SetLocalScale({ws.x * maskScale.x, ws.y * maskScale.y});
    if (!bubbleActive) return;
    SkeletonAnimation* ms = maskedSkeleton.Get();
    if (maskedBone && ms) {
        Vec2 ls = maskedBone->LocalScale();
        Log::Debug("scale=" + Num(ls.x) + "," + Num(ls.y) + ", ms=(" + Num(maskedScale.x) + ", " + Num(maskedScale.y) + ")");
        Vec2 lp = maskedBone->LocalPosition();
        Vec2 mp = m->Position();
        // Shifts the skeleton so that its own bone falls on the mask. With the mask at x = 10, the
        // bone at local x = 2 and its scale grown from 1 to 1.5, the skeleton goes to 10 - 2 * 1.5
        // = 7.
        ms->GetTransform()->SetPosition(
            {mp.x - lp.x * SafeDiv(ls.x, maskedBase.x), mp.y - lp.y * SafeDiv(ls.y, maskedBase.y)});
    }
    if (ms) {
        Vec2 bs = spineBone->LocalScale();
        // Scales by the change since the baseline: a bubble bone that went from 0.5 to 1 doubles
        // the masked skeleton.
        ms->GetTransform()->SetLocalScale({SafeDiv(bs.x, maskedScale.x), SafeDiv(bs.y, maskedScale.y)});
    }
}

}  // namespace tp
