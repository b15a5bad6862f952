/*
 * Plays one track of skeleton clips with a queue behind it and poses the bones from the playing
 * clip. SetAnimation and AddAnimation fill the track or the queue; Advance then moves the play
 * time, raises the notices through WalkClipTime, switches to the queue's head when its time comes
 * and finally writes the bones. Handlers can call back into the player in the middle of this, so
 * whatever replaces or clears the track bumps m_generation, and running code compares it after
 * each notice. Bones and entries hold raw pointers into m_data, so changing the data must go
 * through Build.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/anim/AnimationTicker.h"
#include "platform/anim/ClipTimeline.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {

TP_REGISTER_COMPONENT(SkeletonAnimation);

namespace {
// Lets the name getters return a reference even when there is no definition or clip.
const std::string kNone;
}

// --- Bones ------------------------------------------------------------------------------------

const std::string& SkeletonBone::Name() const { return m_def ? m_def->name : kNone; }

// Multiplies the scales up the parent chain: a local scale of 0.5 under a parent of 2 gives 1. The
// recursion ends because Build links a bone only to an earlier one.
Vec2 SkeletonBone::SkeletonScale() const {
    return m_parent ? Vec2::Scale(m_parent->SkeletonScale(), m_scale) : m_scale;
}

// The local offset is stretched by the parent's accumulated scale, not by the bone's own. With the
// parent at x = 10 and scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
Vec2 SkeletonBone::SkeletonPosition() const {
    if (!m_parent) return m_position;
    return m_parent->SkeletonPosition() + Vec2::Scale(m_parent->SkeletonScale(), m_position);
}

// Without an owner or a transform, the skeleton-space value is returned as it is.
Vec2 SkeletonBone::WorldPosition() const {
    Transform* t = m_owner ? m_owner->GetTransform() : nullptr;
    return t ? t->TransformPoint(SkeletonPosition()) : SkeletonPosition();
}

Vec2 SkeletonBone::WorldScale() const {
    Transform* t = m_owner ? m_owner->GetTransform() : nullptr;
    return t ? Vec2::Scale(SkeletonScale(), t->LossyScale()) : SkeletonScale();
}

// --- Set-up -------------------------------------------------------------------------------------

void SkeletonAnimation::Fields(FieldReader& f) {
    f("skeletonData", m_data);
    f("animationName", m_initialAnimation);
    f("loop", m_initialLoop);
    f("timeScale", m_timeScale, Range{0.0f, 100.0f});
    f("skin", m_skin);
    // A negative scale would make play time run backwards, while the clip walk looks for moments
    // between an earlier and a later time.
    if (m_timeScale < 0.0f) m_timeScale = 0.0f;
}

std::string SkeletonAnimation::Who() const { return GetGameObject() ? GetGameObject()->Name() : std::string(); }

// Resets bones, track and queue without raising OnEnd. The generation is bumped so that an Advance
// whose handler led here stops walking the old clip. Without data the player stays not ready, and
// a later call can build it.
void SkeletonAnimation::Build() {
    m_bones.clear();
    m_current.reset();
    m_queue.clear();
    m_emptyWait = 0.0;
    ++m_generation;
    m_ready = false;
    if (!m_data) return;
    // Sized once, before any address is taken: m_parent points into this vector, and growing it
    // later would leave those pointers dangling.
    m_bones.resize(m_data->bones.size());
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const BoneDef& def = m_data->bones[i];
        SkeletonBone& b = m_bones[i];
        b.m_def = &def;
        b.m_owner = this;
        // A parent counts only if its index is lower than the bone's own. Bone 2 with parent 1 is
        // linked; with parent 2, 5 or -1 it becomes a root. This rules out cycles, which would
        // make the recursive getters endless.
        b.m_parent = def.parent >= 0 && static_cast<size_t>(def.parent) < i ? &m_bones[static_cast<size_t>(def.parent)]
                                                                             : nullptr;
    }
    if (!m_data->HasSkin(m_skin)) {
        Log::Warning("SKELETON: '" + Who() + "': unknown skin '" + m_skin + "' (using \"default\")");
        m_skin = "default";
    }
    m_ready = true;
    SetToSetupPose();
}

// Builds on first use, so clips can be set or queued before Awake has run.
bool SkeletonAnimation::EnsureReady(const char* action, const std::string& clipName) {
    if (!m_ready && m_data) Build();
    if (m_ready) return true;
    Log::Warning("SKELETON: '" + Who() + "' has no skeleton data; cannot " + action + " '" + clipName + "'");
    return false;
}

void SkeletonAnimation::Awake() {
    if (!m_ready && m_data) Build();
    // A clip already started by an earlier call is left playing; the scene's initial clip does not
    // replace it.
    if (m_ready && !m_current && !m_initialAnimation.empty()) SetAnimation(m_initialAnimation, m_initialLoop);
}

void SkeletonAnimation::OnEnable() {
    if (auto* t = anim::AnimationTicker::Current()) anim::AnimationTicker::Add(t->skeletons, this);
}

void SkeletonAnimation::OnDisable() {
    if (auto* t = anim::AnimationTicker::Current()) anim::AnimationTicker::Remove(t->skeletons, this);
}

// The ticker's list was given a raw `this`, so the component leaves it here as well.
void SkeletonAnimation::OnDestroy() { OnDisable(); }

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<SkeletonData> data) {
    // This may release the last owner of the old data while bones and entries still point into it,
    // so Build has to follow at once.
    m_data = std::move(data);
    Build();
}

// Bones keyed by the playing clip are overwritten again at the next ApplyPose; the others stay in
// this pose.
void SkeletonAnimation::SetToSetupPose() {
    for (SkeletonBone& b : m_bones) {
        b.m_position = b.m_def->position;
        b.m_scale = b.m_def->scale;
    }
}

// --- Track 0 ------------------------------------------------------------------------------------

bool SkeletonAnimation::HasAnimation(const std::string& clipName) const {
    return m_data && m_data->FindClip(clipName);
}

// Expects an empty track, or one whose clip has already been given its OnEnd. The entry and its
// switch time are in place before OnStart, so handlers see the new clip.
void SkeletonAnimation::Begin(Entry e) {
    e.time = 0.0;
    e.fresh = true;
    m_current = std::move(e);
    UpdateSwitchTime();
    // A copy, because an OnStart handler may replace m_current and with it the string being
    // passed.
    std::string name = m_current->name;
    OnStart(name);
}

void SkeletonAnimation::UpdateSwitchTime() {
    if (!m_current || m_queue.empty()) return;
    const Entry& c = *m_current;
    double length = c.clip->duration;
    double delay = m_queue.front().delay;
    if (!c.loop || length <= 0.0)
        m_switchAt = std::max(length, 0.0) + delay;
    else
        m_switchAt = (std::floor(c.time / length) + 1.0) * length + delay;
}

bool SkeletonAnimation::SetAnimation(const std::string& clipName, bool loop) {
    if (!EnsureReady("play", clipName)) return false;
    const SkeletonClip* clip = m_data->FindClip(clipName);
    if (!clip) {
        Log::Warning("SKELETON: '" + Who() + "': unknown clip '" + clipName + "' (the current clip goes on)");
        return false;
    }
    // Remembers this call's own generation, so that after OnEnd it can tell whether a handler has
    // made a newer choice.
    const uint64_t gen = ++m_generation;
    m_queue.clear();
    m_emptyWait = 0.0;
    if (m_current) {
        std::string old = m_current->name;
        // The track is emptied before OnEnd, so a handler finds no current clip and cannot end the
        // same one twice.
        m_current.reset();
        OnEnd(old);
        if (gen != m_generation) return true;  // an end handler chose another clip: it wins
    }
    Entry e;
    e.clip = clip;
    e.name = clipName;
    e.loop = loop;
    // When the next tick still belongs to this frame, no time has passed since the play, so the
    // first advance is held to 0 s.
    e.holdFirst = anim::AnimationTicker::NextTickIsThisFrame();
    Begin(std::move(e));
    return true;
}

// Starts the clip at once on an empty track with no delay, and otherwise queues it. The generation
// is not bumped, so a handler that queues a clip does not cut short the walk that called it.
bool SkeletonAnimation::AddAnimation(const std::string& clipName, bool loop, float delay) {
    if (!EnsureReady("queue", clipName)) return false;
    const SkeletonClip* clip = m_data->FindClip(clipName);
    if (!clip) {
        Log::Warning("SKELETON: '" + Who() + "': unknown clip '" + clipName + "' (not queued)");
        return false;
    }
    Entry e;
    e.clip = clip;
    e.name = clipName;
    e.loop = loop;
    e.delay = std::max(delay, 0.0f);
    if (!m_current && m_queue.empty() && e.delay <= 0.0f) {
        e.holdFirst = anim::AnimationTicker::NextTickIsThisFrame();
        Begin(std::move(e));
        return true;
    }
    // The new head of the queue starts its wait from zero.
    if (!m_current && m_queue.empty()) m_emptyWait = 0.0;
    m_queue.push_back(std::move(e));
    // Only the head has a switch time. Later entries get theirs in Begin, when the clip before
    // them starts.
    if (m_queue.size() == 1) UpdateSwitchTime();
    return true;
}

// Nothing is touched after OnEnd, so a handler may start a new clip from it.
void SkeletonAnimation::ClearTracks() {
    ++m_generation;
    m_queue.clear();
    m_emptyWait = 0.0;
    if (m_current) {
        std::string old = m_current->name;
        m_current.reset();
        OnEnd(old);
    }
}

const std::string& SkeletonAnimation::CurrentClipName() const { return m_current ? m_current->name : kNone; }

float SkeletonAnimation::CurrentClipTime() const {
    if (!m_current) return 0.0f;
    return static_cast<float>(anim::ClipTimeAt(m_current->clip->duration, m_current->loop, m_current->time));
}

double SkeletonAnimation::TrackTime() const { return m_current ? m_current->time : 0.0; }

Affine2 SkeletonAnimation::DrawPose() const {
    if (m_bones.empty()) return Affine2::Identity();
    // The first bone is the fallback when none is named "body".
    const SkeletonBone* bone = &m_bones.front();
    for (const SkeletonBone& b : m_bones)
        if (b.Name() == "body") bone = &b;
    return Affine2::Translate(bone->SkeletonPosition()) * Affine2::Scale(bone->SkeletonScale());
}

Color SkeletonAnimation::DrawTint() const {
    if (!m_current || m_current->clip->tint.empty()) return Color::White();
    return SampleKeys(m_current->clip->tint, CurrentClipTime(), Color::White());
}

bool SkeletonAnimation::IsCurrentLooping() const { return m_current && m_current->loop; }

void SkeletonAnimation::SetTimeScale(float scale) { m_timeScale = std::max(scale, 0.0f); }

bool SkeletonAnimation::SetSkin(const std::string& skin) {
    if (!m_ready && m_data) Build();
    if (!m_data || !m_data->HasSkin(skin)) {
        Log::Warning("SKELETON: '" + Who() + "': unknown skin '" + skin + "' (keeps '" + m_skin + "')");
        return false;
    }
    m_skin = skin;
    return true;
}

// --- Drawing state ------------------------------------------------------------------------------

Color SkeletonAnimation::GetColor() const {
    if (auto* sr = GetComponent<SpriteRenderer>()) return sr->GetColor();
    return m_color;
}

// The colour is kept here too, so the getter still has it if there is no renderer. A colour set
// directly on the renderer is not copied back to m_color.
void SkeletonAnimation::SetColor(Color c) {
    m_color = c;
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->SetColor(c);
}

void SkeletonAnimation::SetAlpha(float a) {
    // Starts from the renderer's colour if there is one, so changing the alpha keeps a colour that
    // was set there directly.
    Color c = GetColor();
    c.a = a;
    SetColor(c);
}

int SkeletonAnimation::SortingOrder() const {
    if (auto* sr = GetComponent<SpriteRenderer>()) return sr->SortingOrder();
    return m_sortingOrder;
}

void SkeletonAnimation::SetSortingOrder(int order) {
    m_sortingOrder = order;
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->SetSortingOrder(order);
}

// The pointer leads into m_bones, so it must be looked up again after the data is replaced.
SkeletonBone* SkeletonAnimation::FindBone(const std::string& boneName) {
    if (!m_ready && m_data) Build();
    for (SkeletonBone& b : m_bones)
        if (b.Name() == boneName) return &b;
    return nullptr;
}

// --- Playing ------------------------------------------------------------------------------------

void SkeletonAnimation::Advance(float seconds) {
    if (!m_ready) return;
    auto keep = m_data;  // a handler may replace the data whose clips we walk
    const uint64_t gen = m_generation;
    // Asked after each notice: a handler may have changed the track or destroyed the object, and
    // then the walk must stop.
    auto unchanged = [&] { return gen == m_generation && IsAlive() && !IsDestroyPending(); };
    double remaining = static_cast<double>(std::max(seconds, 0.0f)) * m_timeScale;

    // Each pass either waits on an empty track, or plays the current clip up to its end,
    // its switch to the next clip, or the end of the step; leftover time goes to the next clip.
    for (int pass = 0; pass < 64 && unchanged(); ++pass) {
        // Passes are capped because clips of zero length can follow each other without using up
        // any time; what is left of the step after the cap is dropped.
        if (!m_current) {
            if (m_queue.empty()) break;
            // With a delay of 0.5 s, 0.4 s already waited and a step of 0.3 s, need is 0.1 and the
            // clip starts with the remaining 0.2 s.
            double need = m_queue.front().delay - m_emptyWait;
            if (remaining < need) {
                m_emptyWait += remaining;
                break;
            }
            remaining -= std::max(need, 0.0);
            m_emptyWait = 0.0;
            Entry next = std::move(m_queue.front());
            m_queue.pop_front();
            next.holdFirst = false;
            Begin(std::move(next));
            continue;
        }
        Entry& e = *m_current;
        // A step of 0 s still runs the walk below, so events at time 0 fire in the frame of the
        // play.
        if (e.fresh && e.holdFirst) remaining = 0.0;
        double step = remaining;
        // The step is cut at the switch: at time 1.9 with the switch at 2.0 and 0.3 s left, the
        // old clip gets 0.1 s and the next one 0.2 s.
        if (!m_queue.empty()) step = std::min(remaining, std::max(0.0, m_switchAt - e.time));
        const double from = e.time, to = from + step;
        // Only the first step includes its starting moment. Later steps leave it out, since the
        // step before already covered it.
        const bool includeFrom = e.fresh;
        e.fresh = false;
        e.holdFirst = false;
        // Stored before the walk, so handlers read the time at the end of the step, and a clip
        // they start does not have its own time overwritten afterwards.
        e.time = to;
        const SkeletonClip* clip = e.clip;
        const std::string clipName = e.name;  // handlers may replace `e`
        std::vector<float> times;
        times.reserve(clip->events.size());
        for (const SkeletonEvent& ev : clip->events) times.push_back(ev.time);
        bool walked = anim::WalkClipTime(
            clip->duration, e.loop, times, from, to, includeFrom,
            [&](size_t k) {
                SkeletonEvent ev = clip->events[k];
                OnEvent(clipName, ev);
                return unchanged();
            },
            [&] {
                OnComplete(clipName);
                return unchanged();
            });
        if (!walked) break;
        remaining -= step;
        // Past the walk m_current is still set, since clearing it would have bumped the
        // generation. The tolerance covers rounding: adding the cut step to the old time may land
        // just short of m_switchAt and delay the switch.
        if (m_queue.empty() || m_current->time < m_switchAt - 1e-9) break;
        // A handler may have queued a clip after the switch time had passed within this step.
        remaining += std::clamp(m_current->time - m_switchAt, 0.0, step);
        m_current.reset();
        OnEnd(clipName);
        // The OnEnd handler may have set, cleared or rebuilt the track, and then the queue's old
        // head must not start.
        if (!unchanged() || m_queue.empty()) break;
        Entry next = std::move(m_queue.front());
        m_queue.pop_front();
        // The leftover time belongs to this clip, so it must not be held at its start.
        next.holdFirst = false;
        Begin(std::move(next));
    }
    // Runs even when a handler stopped the walk, so a clip it started shows its pose in this same
    // frame.
    if (IsAlive()) ApplyPose();
}

// Writes only bones that have a track in this clip; the others keep the pose left by an earlier
// clip or by SetLocalPosition. With an empty track nothing changes, so the last pose stays.
void SkeletonAnimation::ApplyPose() {
    if (!m_current || !m_data) return;
    const SkeletonClip& clip = *m_current->clip;
    float t = static_cast<float>(anim::ClipTimeAt(clip.duration, m_current->loop, m_current->time));
    for (const BoneTrack& track : clip.bones) {
        // A track whose bone index is not in this skeleton is skipped.
        if (track.bone < 0 || static_cast<size_t>(track.bone) >= m_bones.size()) continue;
        SkeletonBone& b = m_bones[static_cast<size_t>(track.bone)];
        b.m_position = SampleKeys(track.position, t, b.m_position);
        b.m_scale = SampleKeys(track.scale, t, b.m_scale);
    }
}

}  // namespace tp
