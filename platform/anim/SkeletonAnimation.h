#pragma once
/// Our small skeletal-animation player: one track (track 0) of clips from a SkeletonData asset,
/// played once or looped, with a queue; bones posed by the clip's keys; notices of clip start,
/// timed events, completion and end. Runs in game time × its own time scale (0 freezes).
/// It draws as one sprite: with a SpriteRenderer on the same object, colour, alpha and sorting
/// order are the renderer's; without one they are only kept here.
///
/// Notices, in order at a change of clip: OnComplete (old, when it reached an end), OnEnd (old),
/// OnStart (new). OnComplete comes at every loop end of a looping clip and once at the end of a
/// one-shot (which then holds its last pose). Handlers may set, queue or clear clips: the change
/// wins and the rest of that frame's notices of the replaced clip are dropped.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/anim/SkeletonData.h"
#include "platform/render/SpriteRenderer.h"

namespace tp {

class SkeletonAnimation;

/// A bone's current pose. Pointers stay valid until the skeleton's data is replaced.
class SkeletonBone {
public:
    const std::string& Name() const;
    SkeletonBone* Parent() const { return m_parent; }
    /// In the parent bone's space.
    Vec2 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec2 p) { m_position = p; }
    Vec2 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec2 s) { m_scale = s; }
    /// In the skeleton's space (its object's local space).
    Vec2 SkeletonPosition() const;
    Vec2 SkeletonScale() const;
    /// In scene coordinates, through the skeleton object's transform.
    Vec2 WorldPosition() const;
    /// The skeleton-space scale times the object's world scale.
    Vec2 WorldScale() const;

private:
    friend class SkeletonAnimation;
    const BoneDef* m_def = nullptr;
    SkeletonBone* m_parent = nullptr;
    const SkeletonAnimation* m_owner = nullptr;
    Vec2 m_position{};
    Vec2 m_scale{1.0f, 1.0f};
};

class SkeletonAnimation : public Component, public SpritePoseSource {
public:
    /// Scene data: "skeletonData" (resource path), "animationName" and "loop" (played on
    /// creation), "timeScale", "skin".
    void Fields(FieldReader& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::shared_ptr<SkeletonData>& Data() const { return m_data; }
    /// Replaces the data: bones rebuilt in the set-up pose, tracks cleared (without notices).
    void SetSkeletonData(std::shared_ptr<SkeletonData> data);
    /// True once the skeleton is built from its data (on creation, or on first use).
    bool IsStateReady() const { return m_ready; }

    // --- Track 0 ------------------------------------------------------------------------------
    /// Plays `clipName` now, dropping the queue; the current clip ends. An unknown clip is
    /// logged and the current one goes on (returns false).
    bool SetAnimation(const std::string& clipName, bool loop);
    /// Queues `clipName` to start `delay` seconds after the clip before it ends (a looping one
    /// at the end of the loop in progress); on an empty track it starts after `delay`.
    bool AddAnimation(const std::string& clipName, bool loop, float delay = 0.0f);
    /// Ends the current clip (OnEnd) and drops the queue; bones keep their pose.
    void ClearTracks();
    /// Bones back to the data's set-up pose; the clips go on.
    void SetToSetupPose();
    bool HasAnimation(const std::string& clipName) const;
    /// Name of the clip on track 0, or "".
    const std::string& CurrentClipName() const;
    /// Position in the current clip in seconds (wrapped for loops, held at the end of one-shots).
    float CurrentClipTime() const;
    /// Seconds since the current clip started (unbounded).
    double TrackTime() const;
    bool IsCurrentLooping() const;
    /// Clips waiting in the queue.
    int QueuedCount() const { return static_cast<int>(m_queue.size()); }

    float TimeScale() const { return m_timeScale; }
    /// Negative values are taken as 0.
    void SetTimeScale(float scale);

    const std::string& Skin() const { return m_skin; }
    /// False (and a log line) for a skin the data does not have; the skin is kept.
    bool SetSkin(const std::string& skin);

    Color GetColor() const;
    void SetColor(Color c);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float a);
    int SortingOrder() const;
    void SetSortingOrder(int order);

    /// How the sprite on this object is drawn: moved and scaled by the "body" bone (else the first
    /// bone), and multiplied by the playing clip's tint.
    Affine2 DrawPose() const override;
    Color DrawTint() const override;

    /// The bone of this name, or nullptr.
    SkeletonBone* FindBone(const std::string& boneName);
    const std::vector<SkeletonBone>& Bones() const { return m_bones; }

    /// A clip started (clip name).
    Event<const std::string&> OnStart;
    /// A timed event of the playing clip passed (clip name, the event).
    Event<const std::string&, const SkeletonEvent&> OnEvent;
    /// The clip reached the end of a pass (clip name): every loop of a looping clip.
    Event<const std::string&> OnComplete;
    /// The clip left the track: replaced, followed by the queue, or cleared (clip name).
    Event<const std::string&> OnEnd;

    /// Advances track 0 by `seconds` of game time (× time scale); the frame system calls this.
    void Advance(float seconds);

private:
    struct Entry {
        const SkeletonClip* clip = nullptr;
        std::string name;
        bool loop = false;
        float delay = 0.0f;
        double time = 0.0;
        bool fresh = true;
        bool holdFirst = false;
    };
    bool EnsureReady(const char* action, const std::string& clipName);
    void Build();
    void Begin(Entry e);
    void UpdateSwitchTime();
    void ApplyPose();
    std::string Who() const;

    std::shared_ptr<SkeletonData> m_data;
    std::string m_initialAnimation;
    bool m_initialLoop = false;
    float m_timeScale = 1.0f;
    std::string m_skin = "default";
    Color m_color = Color::White();
    int m_sortingOrder = 0;

    bool m_ready = false;
    std::vector<SkeletonBone> m_bones;
    std::optional<Entry> m_current;
    std::deque<Entry> m_queue;
    double m_switchAt = 0.0;   // track time of the current clip at which the queue's head starts
    double m_emptyWait = 0.0;  // seconds the queue's head has waited on an empty track
    uint64_t m_generation = 0;
};

}  // namespace tp
